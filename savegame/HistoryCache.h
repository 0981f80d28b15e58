// What the history has learnt of its files so far: a version never changes once it has its name,
// so its size is read once and its bytes are hashed once; and the backups this program's saves
// wrote, known even where their record could not be written. Shared by copies of a history and
// safe to use from its housekeeping thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "BackupRecord.h"
#include "ContentDigest.h"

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

  private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::int64_t> sizes_;
    std::map<std::filesystem::path, ContentDigest> digests_;
    std::map<std::filesystem::path, BackupRecord> backups_;
};

}  // namespace vdhpromo
