// Whose bytes "vdhpromo.bak" holds. Each save with a history records, in one small file per game
// folder, which header file it copied to the folder's backup, with the size and digest of those
// bytes; the backup counts as that saved game's only while it still holds them. This program
// also remembers what its own saves wrote, for a record that could not be written.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "BackupRecord.h"
#include "ContentDigest.h"
#include "File.h"
#include "History.h"
#include "KeptVersion.h"

namespace vdhpromo {

class BackupOrigins {
  public:
    // records: the folder that holds the records, one for each game folder.
    explicit BackupOrigins(std::filesystem::path records);

    // Where the record of the backup at backupPath is kept: named by a hash of that path.
    std::filesystem::path RecordFor(const std::filesystem::path& backupPath) const;

    // Records that the backup beside headerPath now holds the bytes of digest, replaced at
    // `replaced`. Not flushed: a record lost or cut short by a power cut matches no backup, which
    // then counts as of unknown origin. Never throws.
    void Record(const std::filesystem::path& headerPath, const ContentDigest& digest,
                VersionTime replaced) noexcept;

    // The backup beside headerPath, open for reading, with whose it is and its bytes' digest
    // (nothing where it was shorter than its size as it was read: it counts as of unknown origin).
    struct Found {
        FolderBackup backup;
        std::optional<ContentDigest> digest;
        io::File file;
    };
    // Nothing where there is no backup, or none this program can read.
    std::optional<Found> Beside(const std::filesystem::path& headerPath);

  private:
    std::filesystem::path records_;
    std::mutex mutex_;
    // What this program's saves recorded, by the record's path: known even where the record
    // could not be written.
    std::map<std::filesystem::path, BackupRecord> written_;
};

}  // namespace vdhpromo
