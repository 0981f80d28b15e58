/*
 * Tells whether a write in place was cut short, by comparing what the files hold now with the two
 * digests in the note. A header file that matches either digest clears the note; otherwise the
 * backup's own digest decides between Interrupted and BackupChanged. The result may speak of
 * another header file than the one asked about, since the note names its own.
 */
#include "InterruptedSave.h"

#include <optional>

#include "BackupName.h"
#include "InPlaceNote.h"
#include "TemporaryNames.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

// Where either file cannot be examined, for instance because it is gone, only the spelling counts:
// "a/./b" equals "a/b", but a link no longer equals its target.
bool SameFile(const fs::path& a, const fs::path& b) {
    io::FileIdentity first;
    io::FileIdentity second;
    if (io::TryIdentify(a, first) && io::TryIdentify(b, second)) {
        return first == second;
    }
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

InterruptedSave FindInterruptedSave(const fs::path& headerPath, io::File* held) noexcept {
    InterruptedSave found;
    try {
        found.backupPath = BackupPathFor(headerPath);
        const fs::path notePath = InPlaceNotePath(found.backupPath);
        if (io::SizeOf(notePath) < 0) {
            return found;
        }
        // Set before the note is read, because the outer handler takes a filled headerPath as the
        // sign that a note was found.
        found.headerPath = headerPath;
        const std::optional<InPlaceNote> note = ReadInPlaceNote(notePath);
        if (!note) {
            found.status = InterruptedSaveStatus::BackupChanged;
            return found;
        }
        const fs::path noted = FolderOf(found.backupPath) / note->headerName;
        const bool asked = SameFile(noted, headerPath);
        if (!asked) {
            found.headerPath = noted;
        }
        std::optional<ContentDigest> now;
        try {
            if (asked && held != nullptr) {
                now = ContentDigest::Of(*held);
                found.foundFile = held->Stamp();
            } else {
                io::File file = io::File::OpenForSharedRead(found.headerPath);
                now = ContentDigest::Of(file);
                found.foundFile = file.Stamp();
            }
        } catch (const io::FileError& error) {
            if (error.ErrorKind() == io::FileError::Kind::SharingViolation) {
                // A save is writing it now; that save's note is no leftover.
                return InterruptedSave{};
            }
        }
        // A header file that could not be read leaves now empty: the note stays and the backup is
        // still checked, so a missing header file can count as interrupted.
        if (now && (*now == note->written || *now == note->backup)) {
            // That save reached its end, or never began to write: nothing is lost.
            io::RemoveFileQuietly(notePath);
            return InterruptedSave{};
        }
        // Presumed until the backup proves to hold the noted bytes; one that cannot be opened or
        // read leaves it so.
        found.status = InterruptedSaveStatus::BackupChanged;
        try {
            io::File backup = io::File::OpenForSharedRead(found.backupPath);
            if (ContentDigest::Of(backup) == note->backup) {
                found.status = InterruptedSaveStatus::Interrupted;
            }
        } catch (const io::FileError&) {
        }
    } catch (...) {
        // Memory running out, a path that cannot be converted: nothing to go by.
        if (found.status == InterruptedSaveStatus::None && !found.headerPath.empty()) {
            found.status = InterruptedSaveStatus::BackupChanged;
        }
    }
    return found;
}

InterruptedSave FindInterruptedSave(const fs::path& headerPath) noexcept {
    return FindInterruptedSave(headerPath, nullptr);
}

}  // namespace vdhpromo
