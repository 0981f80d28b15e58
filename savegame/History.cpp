#include "History.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "BackupName.h"
#include "BackupOrigins.h"
#include "ContentDigest.h"
#include "HistoryCache.h"
#include "Housekeeping.h"
#include "NamingLedger.h"
#include "TemporaryNames.h"
#include "Utf8.h"
#include "VersionNames.h"

namespace vdhpromo {

namespace fs = std::filesystem;

struct PendingVersion::Copy {
    io::File file;  // the complete copy under its temporary name
    // The save's backup, read for the backup's record where the version is refused; never after
    // the new header file is written, when the save may have let go of it.
    io::File* source = nullptr;
    fs::path headerPath;
    KeptVersion version;  // what it becomes
    std::size_t droppedForRoom = 0;
    std::optional<VersionNotKept> refusal;
    // The backup's bytes, read from the source when the version was refused: there is no copy
    // to read them from after the save.
    std::optional<ContentDigest> backupDigest;

    ~Copy() { CloseAndRemoveTemporary(file); }
};

namespace {

// Versions up to this size are read once into memory, for their digest and for comparing kept
// versions with them; larger ones are read from the file as often as needed.
constexpr std::int64_t HeldInMemory = std::int64_t{32} << 20;

// The digest of the version's first size bytes, read into bytes where they are few enough;
// nothing where the source is shorter or cannot be read.
std::optional<ContentDigest> DigestOfVersion(io::File& source, std::int64_t size,
                                             std::vector<std::byte>& bytes) noexcept {
    try {
        return size > HeldInMemory ? ContentDigest::OfFirst(source, size)
                                   : ContentDigest::OfFirst(source, size, bytes);
    } catch (const std::exception&) {
        bytes.clear();
        return std::nullopt;
    }
}

// The versions among the files of a saved game's folder, newest first.
std::vector<KeptVersion> VersionsAmong(const std::vector<fs::path>& files, HistoryCache& cache) {
    std::vector<std::pair<VersionTimeAndCount, KeptVersion>> found;
    for (const fs::path& path : files) {
        if (const auto name = ParseVersionFileName(AsciiName(path))) {
            const std::int64_t size = cache.SizeOf(path);
            if (size >= 0) {
                found.push_back({*name, {path, name->replaced, size}});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.replaced, a.first.count) >
               std::tie(b.first.replaced, b.first.count);
    });
    std::vector<KeptVersion> versions;
    versions.reserve(found.size());
    for (auto& entry : found) {
        versions.push_back(std::move(entry.second));
    }
    return versions;
}

VersionNotKept RefusalFor(const io::FileError& error) {
    return error.ErrorKind() == io::FileError::Kind::NoSpace
               ? VersionNotKept{VersionRefusal::NoRoom, {}}
               : VersionNotKept{VersionRefusal::CannotWrite, error.Reason()};
}

// The history's work after a save that kept a version: its copy flushed and named, the backup's
// record, and the versions that go with it. A power cut at any moment leaves a version whole or
// unnamed (its copy a leftover the next save clears away), and every byte the new version holds
// kept under a name on the disk.
void SettleVersion(PendingVersion::Copy& copy, HistoryCache& cache, NamingLedger& ledger,
                   BackupOrigins& origins, const HistoryLimits& limits) noexcept {
    const fs::path folder = FolderOf(copy.version.path);
    const std::int64_t size = copy.version.size;
    std::vector<std::byte> bytes;
    const std::optional<ContentDigest> digest = DigestOfVersion(copy.file, size, bytes);
    std::optional<VersionNotKept> refusal;
    try {
        copy.file.Flush();
        // The bytes are on the disk; the name follows with the folder's next write. A power cut
        // before that loses the name, never leaves a version with part of its bytes.
        copy.file.RenameTo(copy.version.path);
        if (digest) {
            cache.Remember(copy.version.path, *digest);
        } else {
            cache.RememberSize(copy.version.path, size);
        }
    } catch (const io::FileError& error) {
        refusal = RefusalFor(error);
        CloseAndRemoveTemporary(copy.file);
    }
    if (digest) {
        // Whether or not its version is kept, the backup is now this saved game's.
        origins.Record(copy.headerPath, *digest, copy.version.replaced);
    }
    ledger.Settle(copy.version.path, refusal);
    if (refusal) {
        return;
    }
    try {
        const std::vector<fs::path> files = io::ListFiles(folder);
        RemoveStaleTemporariesAmong(files);
        std::vector<KeptVersion> others;
        for (KeptVersion& version : VersionsAmong(files, cache)) {
            if (version.path != copy.version.path) {
                others.push_back(std::move(version));
            }
        }
        // Older versions with the same bytes as the new one.
        std::vector<fs::path> same;
        if (digest) {
            const SoughtBytes sought{*digest, &copy.file, bytes};
            std::erase_if(others, [&](const KeptVersion& version) {
                if (!cache.Holds(version, sought)) {
                    return false;
                }
                same.push_back(version.path);
                return true;
            });
        }
        std::vector<fs::path> going = BeyondLimits(others, size, limits);
        if (!same.empty()) {
            // An equal version goes only once the new one's name is on the disk.
            try {
                io::FlushFolder(folder);
                going.insert(going.end(), same.begin(), same.end());
            } catch (const io::FileError&) {
            }
        }
        for (const fs::path& old : going) {
            io::RemoveFileQuietly(old);
        }
    } catch (const std::exception&) {
        // What could not go now goes after a later save.
    }
    try {
        copy.file.Close();
    } catch (const io::FileError&) {
        // Flushed already: a late error on closing changes nothing on the disk.
    }
}

// The version is not kept: its copy goes, and the backup's bytes are read now, while the save
// surely holds its source open. A rename over the header file may have to let go of the source
// before the save ends (Windows without POSIX rename semantics closes it).
void Refuse(PendingVersion::Copy& copy, VersionNotKept refusal) noexcept {
    CloseAndRemoveTemporary(copy.file);
    if (copy.source != nullptr && copy.version.size >= 0) {
        try {
            copy.backupDigest = ContentDigest::OfFirst(*copy.source, copy.version.size);
        } catch (const std::exception&) {
            // Unread: the backup counts as of unknown origin.
        }
    }
    copy.refusal = std::move(refusal);
}

}  // namespace

PendingVersion::PendingVersion(std::unique_ptr<Copy> copy) : copy_(std::move(copy)) {}
PendingVersion::PendingVersion() = default;
PendingVersion::PendingVersion(PendingVersion&&) noexcept = default;
PendingVersion& PendingVersion::operator=(PendingVersion&&) noexcept = default;
PendingVersion::~PendingVersion() = default;

bool PendingVersion::HasCopy() const noexcept {
    return copy_ && !copy_->refusal;
}

void PendingVersion::GiveWay() noexcept {
    if (HasCopy()) {
        Refuse(*copy_, VersionNotKept{VersionRefusal::NoRoom, {}});
    }
}

VersionHistory::VersionHistory(fs::path root, HistoryLimits limits)
    : root_(std::move(root)),
      limits_(limits),
      housekeeping_(std::make_shared<Housekeeping>()),
      cache_(std::make_shared<HistoryCache>()),
      ledger_(std::make_shared<NamingLedger>()),
      origins_(std::make_shared<BackupOrigins>(root_ / "backups")) {}

fs::path VersionHistory::FolderFor(const fs::path& headerPath) const {
    return root_ / SavedGameFolderName(headerPath, io::FollowedPath(headerPath));
}

std::vector<KeptVersion> VersionHistory::List(const fs::path& headerPath) const {
    housekeeping_->Wait();
    return VersionsAmong(io::ListFiles(FolderFor(headerPath)), *cache_);
}

fs::path VersionHistory::BackupRecordFor(const fs::path& backupPath) const {
    return origins_->RecordFor(backupPath);
}

std::optional<FolderBackup> VersionHistory::BackupBeside(const fs::path& headerPath) const {
    housekeeping_->Wait();  // the record of the last save's backup
    std::optional<BackupOrigins::Found> found = origins_->Beside(headerPath);
    if (!found) {
        return std::nullopt;
    }
    return found->backup;
}

std::optional<KeptVersion> VersionHistory::DistinctBackup(const fs::path& headerPath) const {
    housekeeping_->Wait();
    std::optional<BackupOrigins::Found> found = origins_->Beside(headerPath);
    if (!found || found->backup.origin != BackupOrigin::ThisGame || !found->digest) {
        return std::nullopt;
    }
    const SoughtBytes sought{*found->digest, &found->file, {}};
    try {
        for (const KeptVersion& version : List(headerPath)) {
            if (cache_->Holds(version, sought)) {
                return std::nullopt;
            }
        }
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    return found->backup.backup;
}

std::optional<KeptVersion> VersionHistory::BackupOfUnknownOrigin(const fs::path& headerPath) const {
    const std::optional<FolderBackup> found = BackupBeside(headerPath);
    if (!found || found->origin != BackupOrigin::Unknown) {
        return std::nullopt;
    }
    return found->backup;
}

PendingVersion VersionHistory::Prepare(const fs::path& headerPath, io::File& source,
                                       std::int64_t size, VersionTime replaced) const noexcept {
    auto copy = std::make_unique<PendingVersion::Copy>();
    const auto refuse = [&](VersionRefusal refusal, std::string reason) {
        Refuse(*copy, VersionNotKept{refusal, std::move(reason)});
        return PendingVersion(std::move(copy));
    };
    try {
        copy->source = &source;
        copy->headerPath = headerPath;
        copy->version.replaced = std::chrono::floor<std::chrono::milliseconds>(replaced);
        copy->version.size = size;
        if (size < 0) {
            return refuse(VersionRefusal::CannotWrite, {});
        }
        if (limits_.maxBytes != 0 && static_cast<std::uint64_t>(size) > limits_.maxBytes) {
            return refuse(VersionRefusal::TooLarge, {});
        }
        const fs::path folder = FolderFor(headerPath);
        try {
            io::CreateFolders(folder);
        } catch (const io::FileError&) {
            // A link to nothing anywhere on the way would only say "File exists".
            for (fs::path link = folder; link.has_relative_path(); link = link.parent_path()) {
                if (io::LeadsNowhere(link)) {
                    return refuse(VersionRefusal::FolderLeadsNowhere, io::PathToUtf8(link));
                }
            }
            throw;
        }
        // The work after an earlier save may still be naming and dropping versions: only a disk
        // short of room needs to wait for it, and list them.
        if (!HasRoomFor(folder, source, size)) {
            housekeeping_->Wait();
            std::vector<KeptVersion> versions = VersionsAmong(io::ListFiles(folder), *cache_);
            if (!MakeRoom(folder, source, size, versions, copy->droppedForRoom)) {
                return refuse(VersionRefusal::NoRoom, {});
            }
        }
        copy->file = CreateTemporary(folder);
        if (copy->file.CopyFrom(source, 0, size) != size) {
            return refuse(VersionRefusal::CannotWrite, {});
        }
        // A name is taken by a file, or promised to a version still on its way to the disk.
        const std::vector<fs::path> promised = ledger_->Promised(folder);
        copy->version.path =
            FreeVersionPath(folder, copy->version.replaced, [&](const fs::path& candidate) {
                return std::find(promised.begin(), promised.end(), candidate) != promised.end() ||
                       io::SizeOf(candidate) >= 0;
            });
    } catch (const io::FileError& error) {
        const VersionNotKept refusal = RefusalFor(error);
        return refuse(refusal.refusal, refusal.reason);
    } catch (const std::exception& error) {
        return refuse(VersionRefusal::CannotWrite, error.what());
    }
    return PendingVersion(std::move(copy));
}

VersionOutcome VersionHistory::Commit(PendingVersion&& pending) const noexcept {
    if (!pending.copy_) {
        return NoHistory{};
    }
    std::shared_ptr<PendingVersion::Copy> copy;
    try {
        copy = std::move(pending.copy_);
    } catch (...) {
        return VersionNotKept{VersionRefusal::CannotWrite, {}};  // no memory left
    }
    copy->source = nullptr;  // the save may have let go of it
    if (copy->refusal) {
        if (copy->backupDigest) {
            housekeeping_->Start([origins = origins_, copy] {
                origins->Record(copy->headerPath, *copy->backupDigest, copy->version.replaced);
            });
        }
        return *copy->refusal;
    }
    ledger_->Promise(copy->version.path);
    housekeeping_->Start(
        [cache = cache_, ledger = ledger_, origins = origins_, copy, limits = limits_] {
            SettleVersion(*copy, *cache, *ledger, *origins, limits);
        });
    return VersionKept{copy->version, copy->droppedForRoom};
}

void VersionHistory::Settle() const noexcept {
    housekeeping_->Wait();
}

VersionOutcome VersionHistory::Settled(const VersionOutcome& outcome) const noexcept {
    Settle();
    if (const auto* kept = std::get_if<VersionKept>(&outcome)) {
        if (std::optional<VersionNotKept> refusal = ledger_->RefusalOf(kept->version.path)) {
            return *std::move(refusal);
        }
    }
    return outcome;
}

}  // namespace vdhpromo
