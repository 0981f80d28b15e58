#include "HistoryCache.h"

#include "File.h"

namespace vdhpromo {

namespace fs = std::filesystem;

std::int64_t HistoryCache::SizeOf(const fs::path& version) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = sizes_.find(version.native());
        if (known != sizes_.end()) {
            return known->second;
        }
    }
    // Not under the lock: a save and the history's thread may both ask.
    const std::int64_t size = io::SizeOf(version);
    if (size >= 0) {
        const std::lock_guard lock(mutex_);
        sizes_.emplace(version.native(), size);
    }
    return size;
}

std::optional<ContentDigest> HistoryCache::DigestOf(const fs::path& version) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = digests_.find(version.native());
        if (known != digests_.end()) {
            return known->second;
        }
    }
    std::optional<ContentDigest> digest;
    try {
        io::File file = io::File::OpenForSharedRead(version);
        digest = ContentDigest::OfFirst(file, file.Size());
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    if (digest) {
        const std::lock_guard lock(mutex_);
        digests_.insert_or_assign(version.native(), *digest);
    }
    return digest;
}

void HistoryCache::Remember(const fs::path& version, const ContentDigest& digest) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version.native(), digest.Size());
    digests_.insert_or_assign(version.native(), digest);
}

void HistoryCache::RememberSize(const fs::path& version, std::int64_t size) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version.native(), size);
}

void HistoryCache::RememberBackup(const fs::path& record, const BackupRecord& backup) {
    const std::lock_guard lock(mutex_);
    backups_.insert_or_assign(record, backup);
}

std::optional<BackupRecord> HistoryCache::BackupWritten(const fs::path& record) {
    const std::lock_guard lock(mutex_);
    const auto known = backups_.find(record);
    if (known == backups_.end()) {
        return std::nullopt;
    }
    return known->second;
}

void HistoryCache::Promise(const fs::path& version) {
    const std::lock_guard lock(mutex_);
    promised_.insert(version);
    refused_.erase(version);
}

std::vector<fs::path> HistoryCache::Promised(const fs::path& folder) {
    const std::lock_guard lock(mutex_);
    std::vector<fs::path> names;
    for (const fs::path& version : promised_) {
        if (version.parent_path() == folder) {
            names.push_back(version);
        }
    }
    return names;
}

void HistoryCache::Settle(const fs::path& version,
                          std::optional<std::pair<VersionRefusal, std::string>> refusal) {
    const std::lock_guard lock(mutex_);
    promised_.erase(version);
    if (refusal) {
        refused_.insert_or_assign(version, std::move(*refusal));
    }
}

std::optional<std::pair<VersionRefusal, std::string>> HistoryCache::RefusalOf(
    const fs::path& version) {
    const std::lock_guard lock(mutex_);
    const auto found = refused_.find(version);
    if (found == refused_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace vdhpromo
