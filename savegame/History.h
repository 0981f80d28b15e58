// Earlier versions of saved games, kept outside the game's folder: every save copies the version
// it replaced into the player's own data folder, one folder per saved game, so that any of them
// can be brought back by a later save (a restore).
//
// A kept version is a complete header file of its own, written under a temporary name, flushed,
// and only then given its name: it never changes after that, whatever later saves do. Keeping a
// version never fails a save; the save reports what became of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "BackupRecord.h"
#include "File.h"
#include "KeptVersion.h"
#include "Outcomes.h"
#include "Retention.h"

namespace vdhpromo {

class HistoryCache;
class Housekeeping;

// Whose bytes "vdhpromo.bak" holds, as far as the record a save of this program leaves of it
// tells: a backup that matches no record (another program's, a save without a history, or one
// changed since) belongs to no saved game in particular.
enum class BackupOrigin {
    ThisGame,
    AnotherGame,
    Unknown,
};

struct FolderBackup {
    KeptVersion backup;
    BackupOrigin origin = BackupOrigin::Unknown;
};

struct VersionKept {
    KeptVersion version;
    // The oldest versions removed first to make room for it on a full disk.
    std::size_t droppedForRoom = 0;
};
struct VersionNotKept {
    VersionRefusal refusal = VersionRefusal::CannotWrite;
    std::string reason;  // the system's words, where there are any
};
struct NoHistory {};  // the save was made without a history
using VersionOutcome = std::variant<NoHistory, VersionKept, VersionNotKept>;

// A version being kept: written in full under a temporary name while the save goes on, named
// by Commit once the save has succeeded, removed where it is dropped unnamed.
class PendingVersion {
  public:
    PendingVersion();
    PendingVersion(PendingVersion&&) noexcept;
    PendingVersion& operator=(PendingVersion&&) noexcept;
    ~PendingVersion();

    // Whether there is a copy that has not been flushed yet.
    bool NeedsFlush() const noexcept;
    // Forces the copy to the disk; a failure is kept for Commit.
    void Flush() noexcept;
    // Whether there is a copy, kept or about to be.
    bool HasCopy() const noexcept;
    // The disk ran full while the save wrote: the copy goes, so that the save needs no more room
    // than without it (NoRoom for Commit).
    void GiveWay() noexcept;

    struct Copy;  // the temporary file, or why there is none

  private:
    friend class VersionHistory;
    explicit PendingVersion(std::unique_ptr<Copy> copy);
    std::unique_ptr<Copy> copy_;
};

class VersionHistory {
  public:
    // root: the folder that holds one folder per saved game (created when first needed).
    VersionHistory(std::filesystem::path root, HistoryLimits limits);

    const std::filesystem::path& Root() const noexcept { return root_; }
    const HistoryLimits& Limits() const noexcept { return limits_; }

    // The folder for the saved game whose header file is headerPath: its name and a hash of its
    // full path with every symbolic link followed, so that saved games of the same name in
    // different folders stay apart and one saved game reached through a link is the same.
    std::filesystem::path FolderFor(const std::filesystem::path& headerPath) const;
    // The saved game's kept versions, newest first; empty where there are none.
    std::vector<KeptVersion> List(const std::filesystem::path& headerPath) const;
    // "vdhpromo.bak" beside the header file where a save of this saved game wrote it, it has not
    // changed since, and its bytes differ from every kept version's (its version was dropped or
    // could not be kept).
    std::optional<KeptVersion> DistinctBackup(const std::filesystem::path& headerPath) const;
    // "vdhpromo.bak" beside the header file where no record says which saved game it came from;
    // never one of the saved game's earlier versions.
    std::optional<KeptVersion> BackupOfUnknownOrigin(const std::filesystem::path& headerPath) const;
    // "vdhpromo.bak" beside the header file and whose it is; nothing where there is none.
    std::optional<FolderBackup> BackupBeside(const std::filesystem::path& headerPath) const;
    // Where the record of the backup at backupPath is kept: which header file a save copied
    // there, its size and a hash of its bytes.
    std::filesystem::path BackupRecordFor(const std::filesystem::path& backupPath) const;

    // Copies size bytes of source (the version a save is about to replace, at the time
    // `replaced`) to a temporary file in the saved game's folder, and works out its name and
    // which versions go when it comes. Never throws: a failure is kept for Commit.
    PendingVersion Prepare(const std::filesystem::path& headerPath, io::File& source,
                           std::int64_t size, VersionTime replaced) const noexcept;
    // Flushes the prepared copy where that has not been done, gives it its name, records whose
    // bytes the folder's backup now holds and drops an older version with the same bytes and the
    // oldest versions beyond the limits. Never throws.
    VersionOutcome Commit(PendingVersion&& pending) const noexcept;

  private:
    std::vector<KeptVersion> VersionsAmong(const std::vector<std::filesystem::path>& files) const;
    std::vector<std::filesystem::path> SameBytesAs(const std::vector<KeptVersion>& versions,
                                                   const ContentDigest& digest, io::File& source,
                                                   std::span<const std::byte> bytes) const;

    std::filesystem::path root_;
    HistoryLimits limits_;
    std::shared_ptr<Housekeeping> housekeeping_;
    std::shared_ptr<HistoryCache> cache_;
};

}  // namespace vdhpromo
