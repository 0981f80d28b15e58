// What the history has learnt of its files so far: a version never changes once it has its name,
// so its size is read once and its bytes are hashed once; the backups this program's saves
// wrote, known even where their record could not be written; and the names of versions still on
// their way to the disk, with what became of them. Shared by copies of a history and safe to use
// from its housekeeping thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BackupRecord.h"
#include "ContentDigest.h"
#include "Outcomes.h"

namespace vdhpromo {

class HistoryCache {
  public:
    // The size of the version at path; -1 where it cannot be examined.
    std::int64_t SizeOf(const std::filesystem::path& version);
    // The digest of the version's bytes; nothing where it cannot be read.
    std::optional<ContentDigest> DigestOf(const std::filesystem::path& version);
    // A version just named, whose bytes are known.
    void Remember(const std::filesystem::path& version, const ContentDigest& digest);
    // A version just named, whose bytes have not been hashed.
    void RememberSize(const std::filesystem::path& version, std::int64_t size);

    // The backups this program's saves wrote, by their record's path.
    void RememberBackup(const std::filesystem::path& record, const BackupRecord& backup);
    std::optional<BackupRecord> BackupWritten(const std::filesystem::path& record);

    // A name given to a version whose copy is still to be flushed and named: no other version
    // takes it meanwhile.
    void Promise(const std::filesystem::path& version);
    // The names promised in folder and not yet settled.
    std::vector<std::filesystem::path> Promised(const std::filesystem::path& folder);
    // The version promised at path has its name, or could not get it (why).
    void Settle(const std::filesystem::path& version,
                std::optional<std::pair<VersionRefusal, std::string>> refusal);
    // Why the version promised at path did not get its name; nothing where it did.
    std::optional<std::pair<VersionRefusal, std::string>> RefusalOf(
        const std::filesystem::path& version);

  private:
    std::mutex mutex_;
    // By the paths' own text: comparing paths part by part costs more than their sizes' lookup.
    using PathText = std::filesystem::path::string_type;
    std::map<PathText, std::int64_t> sizes_;
    std::map<PathText, ContentDigest> digests_;
    std::map<std::filesystem::path, BackupRecord> backups_;
    std::set<std::filesystem::path> promised_;
    std::map<std::filesystem::path, std::pair<VersionRefusal, std::string>> refused_;
};

}  // namespace vdhpromo
