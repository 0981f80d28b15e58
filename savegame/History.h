// Earlier versions of saved games, kept outside the game's folder: every save copies the version
// it replaced into the player's own data folder, one folder per saved game, so that any of them
// can be brought back by a later save (a restore).
//
// A kept version is a complete header file of its own, written under a temporary name, flushed,
// and only then given its name: it never changes after that, whatever later saves do. Keeping a
// version never fails a save; the save reports what became of it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "File.h"
#include "Outcomes.h"

namespace vdhpromo {

// How many versions of one saved game are kept, and how many bytes they may take together;
// the oldest go first, the newest never. 0 means no limit.
struct HistoryLimits {
    std::size_t maxVersions = 50;
    std::uint64_t maxBytes = std::uint64_t{256} << 20;
};

using VersionTime = std::chrono::system_clock::time_point;

struct KeptVersion {
    std::filesystem::path path;
    VersionTime replaced;  // when a save replaced it (a backup of unknown origin: last written)
    std::int64_t size = 0;
};

// What a save of this program wrote to a folder's "vdhpromo.bak": the header file it copied, and
// its bytes' size and hash, so that the backup counts as that saved game's only while it holds
// them.
struct BackupRecord {
    std::filesystem::path header;
    std::int64_t size = 0;
    std::uint64_t hash = 0;
    VersionTime replaced;
};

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
    // Drops the versions beyond the limits after a save, on a thread of its own; whatever reads
    // the folder waits for it first. Shared by copies of the history.
    class Housekeeping {
      public:
        void Start(std::function<void()> work) noexcept;
        void Wait() noexcept;
        ~Housekeeping();

      private:
        std::mutex mutex_;
        std::thread thread_;
    };

    // The sizes and hashes of the versions seen so far: a version never changes once it has its
    // name, so each is read once. Shared by copies of the history.
    class KnownSizes {
      public:
        // The size of the version at path; -1 where it cannot be examined.
        std::int64_t Of(const std::filesystem::path& version);
        void Remember(const std::filesystem::path& version, std::int64_t size);
        // The hash of the version's bytes; nothing where it cannot be read.
        std::optional<std::uint64_t> HashOf(const std::filesystem::path& version);
        void RememberHash(const std::filesystem::path& version, std::uint64_t hash);
        // The backups this program's saves wrote, by their record's path: known even where the
        // record could not be written.
        void RememberBackup(const std::filesystem::path& record, const BackupRecord& backup);
        std::optional<BackupRecord> BackupWritten(const std::filesystem::path& record);

      private:
        std::mutex mutex_;
        std::map<std::filesystem::path, std::int64_t> sizes_;
        std::map<std::filesystem::path, std::uint64_t> hashes_;
        std::map<std::filesystem::path, BackupRecord> backups_;
    };

    std::vector<KeptVersion> VersionsAmong(const std::vector<std::filesystem::path>& files) const;

    std::filesystem::path root_;
    HistoryLimits limits_;
    std::shared_ptr<Housekeeping> housekeeping_;
    std::shared_ptr<KnownSizes> sizes_;
};

}  // namespace vdhpromo
