#include "History.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "BackupName.h"
#include "ContentDigest.h"
#include "HistoryCache.h"
#include "Housekeeping.h"
#include "TemporaryNames.h"
#include "Utf8.h"
#include "VersionNames.h"

namespace vdhpromo {

namespace fs = std::filesystem;

struct PendingVersion::Copy {
    io::File file;                 // the complete copy under its temporary name
    KeptVersion version;           // what it becomes
    std::vector<fs::path> beyond;  // the versions that go when it comes
    // Kept versions with the same bytes: the new one takes their place.
    std::vector<fs::path> sameBytes;
    // Whose bytes the folder's backup holds once the save is done; nothing where that could not
    // be worked out.
    std::optional<BackupRecord> backup;
    fs::path backupRecord;
    bool flushed = false;
    std::size_t droppedForRoom = 0;
    std::optional<VersionNotKept> refusal;

    ~Copy() { CloseAndRemoveTemporary(file); }
};

namespace {

// Versions up to this size are read once into memory, for their digest and for comparing kept
// versions with them; larger ones are read from the file as often as needed.
constexpr std::int64_t HeldInMemory = std::int64_t{32} << 20;

// Reads size bytes of source into bytes, in the chunks every whole read of the history takes;
// false where the source is shorter.
bool ReadInto(io::File& source, std::int64_t size, std::vector<std::byte>& bytes) {
    constexpr std::int64_t Chunk = std::int64_t{64} << 10;
    bytes.resize(static_cast<std::size_t>(size));
    for (std::int64_t offset = 0; offset < size;) {
        const std::int64_t want = std::min(Chunk, size - offset);
        const std::size_t n =
            source.ReadAt(offset, std::span(bytes).subspan(static_cast<std::size_t>(offset),
                                                           static_cast<std::size_t>(want)));
        if (n == 0) {
            return false;
        }
        offset += static_cast<std::int64_t>(n);
    }
    return true;
}

// The digest of the version's first size bytes, read into bytes where they are few enough;
// nothing where the source is shorter.
std::optional<ContentDigest> DigestOfVersion(io::File& source, std::int64_t size,
                                             std::vector<std::byte>& bytes) {
    if (size > HeldInMemory) {
        return ContentDigest::OfFirst(source, size);
    }
    if (!ReadInto(source, size, bytes)) {
        bytes.clear();
        return std::nullopt;
    }
    ContentDigest digest;
    digest.Add(bytes);
    return digest;
}

}  // namespace

PendingVersion::PendingVersion(std::unique_ptr<Copy> copy) : copy_(std::move(copy)) {}
PendingVersion::PendingVersion() = default;
PendingVersion::PendingVersion(PendingVersion&&) noexcept = default;
PendingVersion& PendingVersion::operator=(PendingVersion&&) noexcept = default;
PendingVersion::~PendingVersion() = default;

bool PendingVersion::NeedsFlush() const noexcept {
    return copy_ && !copy_->refusal && !copy_->flushed;
}

void PendingVersion::Flush() noexcept {
    if (!NeedsFlush()) {
        return;
    }
    try {
        copy_->file.Flush();
        copy_->flushed = true;
    } catch (const io::FileError& error) {
        CloseAndRemoveTemporary(copy_->file);
        copy_->refusal = error.ErrorKind() == io::FileError::Kind::NoSpace
                             ? VersionNotKept{VersionRefusal::NoRoom, {}}
                             : VersionNotKept{VersionRefusal::CannotWrite, error.Reason()};
    }
}

bool PendingVersion::HasCopy() const noexcept {
    return copy_ && !copy_->refusal;
}

void PendingVersion::GiveWay() noexcept {
    if (HasCopy()) {
        CloseAndRemoveTemporary(copy_->file);
        copy_->refusal = VersionNotKept{VersionRefusal::NoRoom, {}};
    }
}

VersionHistory::VersionHistory(fs::path root, HistoryLimits limits)
    : root_(std::move(root)),
      limits_(limits),
      housekeeping_(std::make_shared<Housekeeping>()),
      cache_(std::make_shared<HistoryCache>()) {}

fs::path VersionHistory::FolderFor(const fs::path& headerPath) const {
    return root_ / SavedGameFolderName(headerPath, io::FollowedPath(headerPath));
}

// The versions among the files of a saved game's folder, newest first.
std::vector<KeptVersion> VersionHistory::VersionsAmong(const std::vector<fs::path>& files) const {
    std::vector<std::pair<VersionName, KeptVersion>> found;
    for (const fs::path& path : files) {
        if (const auto name = ParseVersionFileName(AsciiName(path))) {
            const std::int64_t size = cache_->SizeOf(path);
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

std::vector<KeptVersion> VersionHistory::List(const fs::path& headerPath) const {
    housekeeping_->Wait();
    return VersionsAmong(io::ListFiles(FolderFor(headerPath)));
}

fs::path VersionHistory::BackupRecordFor(const fs::path& backupPath) const {
    return root_ / "backups" / BackupRecordName(backupPath);
}

std::optional<FolderBackup> VersionHistory::BackupBeside(const fs::path& headerPath) const {
    const fs::path backupPath = BackupPathFor(headerPath);
    try {
        io::File backup = io::File::OpenForSharedRead(backupPath);
        const std::int64_t size = backup.Size();
        FolderBackup found{{backupPath, {}, size}, BackupOrigin::Unknown};
        std::optional<BackupRecord> record = ReadBackupRecord(BackupRecordFor(backupPath));
        const std::optional<ContentDigest> digest = ContentDigest::OfFirst(backup, size);
        const auto matches = [&](const std::optional<BackupRecord>& r) {
            return r && r->content == digest;
        };
        if (!matches(record)) {
            // This program's own save, where its record could not be written.
            record = cache_->BackupWritten(BackupRecordFor(backupPath));
        }
        if (matches(record)) {
            found.origin = FolderFor(record->header) == FolderFor(headerPath)
                               ? BackupOrigin::ThisGame
                               : BackupOrigin::AnotherGame;
            found.backup.replaced = record->replaced;
        } else {
            const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(backupPath));
            found.backup.replaced = std::chrono::time_point_cast<VersionTime::duration>(written);
        }
        return found;
    } catch (const io::FileError&) {
        return std::nullopt;  // no backup, or none this program can read
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

std::optional<KeptVersion> VersionHistory::DistinctBackup(const fs::path& headerPath) const {
    const std::optional<FolderBackup> found = BackupBeside(headerPath);
    if (!found || found->origin != BackupOrigin::ThisGame) {
        return std::nullopt;
    }
    try {
        io::File backup = io::File::OpenForSharedRead(found->backup.path);
        const std::int64_t size = found->backup.size;
        for (const KeptVersion& version : List(headerPath)) {
            if (version.size != size) {
                continue;
            }
            io::File kept = io::File::OpenForSharedRead(version.path);
            if (SameBytes(backup, kept, size)) {
                return std::nullopt;
            }
        }
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    return found->backup;
}

std::optional<KeptVersion> VersionHistory::BackupOfUnknownOrigin(const fs::path& headerPath) const {
    const std::optional<FolderBackup> found = BackupBeside(headerPath);
    if (!found || found->origin != BackupOrigin::Unknown) {
        return std::nullopt;
    }
    return found->backup;
}

// Those of versions with the same bytes as the new one, of the given digest: read from source, or
// held in bytes where they are.
std::vector<fs::path> VersionHistory::SameBytesAs(const std::vector<KeptVersion>& versions,
                                                  const ContentDigest& digest, io::File& source,
                                                  std::span<const std::byte> bytes) const {
    std::vector<fs::path> same;
    const std::int64_t size = digest.Size();
    for (const KeptVersion& version : versions) {
        if (version.size != size || cache_->DigestOf(version.path) != digest) {
            continue;
        }
        io::File kept = io::File::OpenForSharedRead(version.path);
        if (std::ssize(bytes) == size ? SameBytes(kept, bytes) : SameBytes(source, kept, size)) {
            same.push_back(version.path);
        }
    }
    return same;
}

PendingVersion VersionHistory::Prepare(const fs::path& headerPath, io::File& source,
                                       std::int64_t size, VersionTime replaced) const noexcept {
    auto copy = std::make_unique<PendingVersion::Copy>();
    const auto refuse = [&](VersionRefusal refusal, std::string reason) {
        CloseAndRemoveTemporary(copy->file);
        copy->refusal = VersionNotKept{refusal, std::move(reason)};
        return PendingVersion(std::move(copy));
    };
    try {
        if (size < 0) {
            return refuse(VersionRefusal::CannotWrite, {});
        }
        const auto time = std::chrono::floor<std::chrono::milliseconds>(replaced);
        // The backup's record, whatever becomes of the version.
        std::vector<std::byte> bytes;
        if (const auto digest = DigestOfVersion(source, size, bytes)) {
            copy->backup = BackupRecord{headerPath, *digest, time};
            copy->backupRecord = BackupRecordFor(BackupPathFor(headerPath));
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
        housekeeping_->Wait();
        const std::vector<fs::path> files = io::ListFiles(folder);
        RemoveStaleTemporariesAmong(files);
        std::vector<KeptVersion> versions = VersionsAmong(files);
        if (!MakeRoom(folder, source, size, versions, copy->droppedForRoom)) {
            return refuse(VersionRefusal::NoRoom, {});
        }
        copy->file = CreateTemporary(folder);
        if (copy->file.CopyFrom(source, 0, size) != size) {
            return refuse(VersionRefusal::CannotWrite, {});
        }
        // On its way to the disk while the save writes the new header file.
        copy->file.StartWriteback();
        copy->version = {FreeVersionPath(folder, time, versions), time, size};
        std::vector<KeptVersion> others;
        if (copy->backup) {
            copy->sameBytes = SameBytesAs(versions, copy->backup->content, source, bytes);
            for (const KeptVersion& version : versions) {
                if (std::find(copy->sameBytes.begin(), copy->sameBytes.end(), version.path) ==
                    copy->sameBytes.end()) {
                    others.push_back(version);
                }
            }
        } else {
            others = versions;
        }
        copy->beyond = BeyondLimits(others, size, limits_);
    } catch (const io::FileError& error) {
        if (error.ErrorKind() == io::FileError::Kind::NoSpace) {
            return refuse(VersionRefusal::NoRoom, {});
        }
        return refuse(VersionRefusal::CannotWrite, error.Reason());
    } catch (const std::exception& error) {
        return refuse(VersionRefusal::CannotWrite, error.what());
    }
    return PendingVersion(std::move(copy));
}

VersionOutcome VersionHistory::Commit(PendingVersion&& pending) const noexcept {
    pending.Flush();
    const std::unique_ptr<PendingVersion::Copy> copy = std::move(pending.copy_);
    if (!copy) {
        return NoHistory{};
    }
    if (copy->backup) {
        // Whether or not its version is kept, the backup is now this saved game's.
        cache_->RememberBackup(copy->backupRecord, *copy->backup);
        try {
            WriteBackupRecord(copy->backupRecord, *copy->backup);
        } catch (const std::exception&) {
            // The previous record matches no backup with other bytes: this one counts as of
            // unknown origin.
        }
    }
    if (copy->refusal) {
        return *copy->refusal;
    }
    try {
        // The bytes are on the disk; the name follows with the folder's next write. A power cut
        // before that loses the name, never leaves a version with part of its bytes.
        copy->file.RenameTo(copy->version.path);
        if (copy->backup) {
            cache_->Remember(copy->version.path, copy->backup->content);
        } else {
            cache_->RememberSize(copy->version.path, copy->version.size);
        }
        copy->file.Close();
    } catch (const io::FileError& error) {
        return VersionNotKept{VersionRefusal::CannotWrite, error.Reason()};
    }
    std::vector<fs::path> going = std::move(copy->sameBytes);
    going.insert(going.end(), copy->beyond.begin(), copy->beyond.end());
    if (!going.empty()) {
        // The save is done: copies and the oldest go while the caller goes on.
        housekeeping_->Start([going = std::move(going)] {
            for (const fs::path& old : going) {
                io::RemoveFileQuietly(old);
            }
        });
    }
    return VersionKept{copy->version, copy->droppedForRoom};
}

}  // namespace vdhpromo
