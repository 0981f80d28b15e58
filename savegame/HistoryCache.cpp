#include "HistoryCache.h"

#include "File.h"

namespace vdhpromo {

namespace fs = std::filesystem;

std::int64_t HistoryCache::SizeOf(const fs::path& version) {
    const std::lock_guard lock(mutex_);
    const auto known = sizes_.find(version);
    if (known != sizes_.end()) {
        return known->second;
    }
    const std::int64_t size = io::SizeOf(version);
    if (size >= 0) {
        sizes_.emplace(version, size);
    }
    return size;
}

std::optional<ContentDigest> HistoryCache::DigestOf(const fs::path& version) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = digests_.find(version);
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
        digests_.insert_or_assign(version, *digest);
    }
    return digest;
}

void HistoryCache::Remember(const fs::path& version, const ContentDigest& digest) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version, digest.Size());
    digests_.insert_or_assign(version, digest);
}

void HistoryCache::RememberSize(const fs::path& version, std::int64_t size) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version, size);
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

}  // namespace vdhpromo
