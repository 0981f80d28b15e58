#include "BackupOrigins.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "BackupName.h"
#include "RecordFile.h"
#include "TemporaryNames.h"
#include "VersionNames.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxRecordSize = std::size_t{64} << 10;

// The record at path; nothing where there is none or it is not one.
std::optional<BackupRecord> ReadRecord(const fs::path& path) {
    try {
        const std::optional<std::string> text = ReadRecordFile(path, MaxRecordSize);
        return text ? ParseBackupRecord(*text) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // a path that cannot be converted, memory running out
    }
}

// The saved game a header file is, however it is reached: the name of its folder in the history.
std::string SavedGameOf(const fs::path& headerPath) {
    return SavedGameFolderName(headerPath, io::FollowedPath(headerPath));
}

}  // namespace

BackupOrigins::BackupOrigins(fs::path records) : records_(std::move(records)) {}

fs::path BackupOrigins::RecordFor(const fs::path& backupPath) const {
    return records_ / (HexText(PathHash(backupPath.lexically_normal())) + ".txt");
}

void BackupOrigins::Record(const fs::path& headerPath, const ContentDigest& digest,
                           VersionTime replaced) noexcept {
    try {
        const fs::path path = RecordFor(BackupPathFor(headerPath));
        const BackupRecord record{headerPath, digest, replaced};
        {
            const std::lock_guard lock(mutex_);
            written_.insert_or_assign(path, record);
        }
        io::CreateFolders(FolderOf(path));
        WriteRecordFile(path, BackupRecordText(record), RecordDurability::Unflushed);
    } catch (const std::exception&) {
        // The previous record matches no backup with other bytes: this one counts as of unknown
        // origin, unless this program remembers it.
    }
}

std::optional<BackupOrigins::Found> BackupOrigins::Beside(const fs::path& headerPath) {
    const fs::path backupPath = BackupPathFor(headerPath);
    try {
        io::File backup = io::File::OpenForSharedRead(backupPath);
        const std::int64_t size = backup.Size();
        const fs::path recordPath = RecordFor(backupPath);
        std::optional<BackupRecord> record = ReadRecord(recordPath);
        const std::optional<ContentDigest> digest = ContentDigest::OfFirst(backup, size);
        const auto matches = [&](const std::optional<BackupRecord>& r) {
            return r && r->content == digest;
        };
        if (!matches(record)) {
            // This program's own save, where its record could not be written.
            const std::lock_guard lock(mutex_);
            const auto written = written_.find(recordPath);
            record = written == written_.end() ? std::nullopt : std::optional(written->second);
        }
        Found found{{{backupPath, {}, size}, BackupOrigin::Unknown}, digest, std::move(backup)};
        if (matches(record)) {
            found.backup.origin = SavedGameOf(record->header) == SavedGameOf(headerPath)
                                      ? BackupOrigin::ThisGame
                                      : BackupOrigin::AnotherGame;
            found.backup.backup.replaced = record->replaced;
        } else {
            const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(backupPath));
            found.backup.backup.replaced =
                std::chrono::time_point_cast<VersionTime::duration>(written);
        }
        return found;
    } catch (const io::FileError&) {
        return std::nullopt;  // no backup, or none this program can read
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

}  // namespace vdhpromo
