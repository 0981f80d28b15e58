// Earlier versions of saved games, kept outside the game's folder: every save copies the version
// it replaced into the player's own data folder, one folder per saved game, so that any of them
// can be brought back by a later save (a restore).
//
// A kept version is a complete header file of its own, written under a temporary name, flushed,
// and only then given its name: it never changes after that, whatever later saves do. The save
// waits for the copy only; the flush, the name, the backup's record and the versions that go
// follow on the history's own thread. Keeping a version never fails a save; the save reports what
// became of it, and Settled what finally did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "BackupRecord.h"
#include "File.h"
#include "KeptVersion.h"
#include "Outcomes.h"
#include "Retention.h"

namespace vdhpromo {

class BackupOrigins;
class HistoryCache;
class Housekeeping;
class NamingLedger;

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

// A version being kept: written in full under a temporary name while the save goes on, handed
// by Commit to the history's thread once the save has succeeded, removed where it is dropped.
class PendingVersion {
  public:
    PendingVersion();
    PendingVersion(PendingVersion&&) noexcept;
    PendingVersion& operator=(PendingVersion&&) noexcept;
    ~PendingVersion();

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
    // `replaced`) to a temporary file in the saved game's folder and works out its name. Never
    // throws: a failure is kept for Commit. source stays open until the new header file is
    // written (GiveWay reads it), not necessarily until Commit: a rename over the header file
    // may have to let go of it first.
    PendingVersion Prepare(const std::filesystem::path& headerPath, io::File& source,
                           std::int64_t size, VersionTime replaced) const noexcept;
    // Hands the prepared copy to the history's thread and says what becomes of it. There, after
    // the save, the copy is flushed and given its name, whose bytes the folder's backup now holds
    // is recorded, and an older version with the same bytes and the oldest versions beyond the
    // limits go. Never throws.
    VersionOutcome Commit(PendingVersion&& pending) const noexcept;
    // Returns once the history's work after earlier saves is done: their versions have their
    // names, the backup's record is written. Reading the history waits for this by itself;
    // another program reading its folders does not.
    void Settle() const noexcept;
    // What finally became of the version a save reported (Commit's outcome), once the history's
    // work after it is done: a version whose flush or name failed there was not kept after all.
    VersionOutcome Settled(const VersionOutcome& outcome) const noexcept;

  private:
    std::filesystem::path root_;
    HistoryLimits limits_;
    std::shared_ptr<Housekeeping> housekeeping_;
    std::shared_ptr<HistoryCache> cache_;
    std::shared_ptr<NamingLedger> ledger_;
    std::shared_ptr<BackupOrigins> origins_;
};

}  // namespace vdhpromo
