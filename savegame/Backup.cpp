#include "Backup.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vdhpromo {

namespace {

bool NamedAsBackup(const fs::path& path) {
    const std::string name = AsciiName(path);
    return std::equal(name.begin(), name.end(), BackupFileName.begin(), BackupFileName.end(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The backup as another name of the header file: no byte is copied, and the header file is
// only ever replaced, never written, while the backup shares its bytes. False where the file
// system has no links (FAT, some network shares, another file system than the header's).
bool LinkBackup(PendingSave::Files& f, const fs::path& folder) {
    try {
        f.backupLink = LinkTemporary(f.header, folder);
    } catch (const io::FileError&) {
        return false;  // copy it instead
    }
    // Bytes the game wrote just before may not be on the disk yet; they are the backup's now.
    // Where they cannot be flushed, a copy of its own must carry them.
    try {
        f.header.Flush();
    } catch (const io::FileError&) {
        io::RemoveFileQuietly(std::exchange(f.backupLink, fs::path()));
        return false;
    }
    return true;
}

// Copies the header file to a new file beside the backup and flushes it, keeping it open under
// its temporary name: the rest of the save reads this file and no other. The copy counts only
// where it has every byte and the file did not change while it was copied: a program that takes
// no lock (the game under Wine, where no lease shows it) may shrink the file meanwhile, or shrink
// it and write it again, and the rewrite would take the saved game's tail from a short or mixed
// copy, which the loader, reading only up to the gold, would not notice.
void CopyBackup(PendingSave::Files& f, const fs::path& folder) {
    io::FileStamp before;
    try {
        before = f.header.Stamp();
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
    try {
        f.backup = CreateTemporary(folder);
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.backupPath, error.Reason(), SaveRefusal::FolderRefusesFile,
                                folder);
    }
    try {
        const std::int64_t copied = f.backup.CopyFrom(f.header, 0, before.size);
        if (copied != before.size || f.header.Stamp() != before) {
            Fail(SaveFailure::BackupIncomplete, SaveStage::BeforeRewrite, {});
        }
        f.backup.CopyAttributesFrom(f.header, io::File::WriteProtection::Drop);
        f.backup.Flush();
    } catch (const io::FileError& error) {
        CloseAndRemoveTemporary(f.backup);
        Fail(SaveFailure::BackupCopyFailed, SaveStage::BeforeRewrite, {}, error.what());
    } catch (...) {
        CloseAndRemoveTemporary(f.backup);
        throw;
    }
}

// Where the file system swaps names, the previous backup keeps existing under the new one's
// temporary name until the header file is replaced, so that a save stopped now can put it back.
void NameBackup(PendingSave::Files& f) {
    switch (f.backupKind) {
        case BackupKind::Linked:
            if (io::SwapNames(f.backupLink, f.backupPath, f.Lease())) {
                f.previousBackup = f.backupLink;
            }
            f.backupLink.clear();
            break;
        case BackupKind::Copied: {
            const fs::path temporary = f.backup.Path();
            if (f.backup.SwapNamesWith(f.backupPath, f.Lease())) {
                f.previousBackup = temporary;
            }
            f.backup.HoldShared();
            break;
        }
        case BackupKind::SharedName:
        case BackupKind::Kept:
            break;  // it has the name already
    }
}

}  // namespace

// Writing the backup over the header file itself would destroy the saved game: a header file
// that is the backup by name (in any case, as Windows compares names), or through a symbolic
// link, is refused before anything is written. One file with exactly two names, each a name of
// its own, the header file's and the backup's, is what a save killed between its two renames
// leaves: the backup holds the saved game's bytes, as it should, and the save goes on from there
// (true). The same two names made by hand cannot be told apart, and come to no harm either: the
// backup keeps the bytes, the header file gets a new file.
bool SharesFileWithBackup(PendingSave::Files& f) {
    try {
        io::FileIdentity backupIdentity;
        if (!io::TryIdentify(f.backupPath, backupIdentity) ||
            !(backupIdentity == f.header.Identity())) {
            return false;
        }
        const bool twoOwnNames =
            !NamedAsBackup(f.headerPath) && io::ResolveLinks(f.headerPath) == f.headerPath &&
            io::ResolveLinks(f.backupPath) == f.backupPath && f.header.LinkCount() == 2;
        if (!twoOwnNames) {
            FailUnknownOpeningError(f.backupPath, {}, SaveRefusal::HeaderIsBackup);
        }
        return true;
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
}

// Makes a backup of the header file's bytes as they are, under a name of its own until the
// header file is about to get its new bytes.
void MakeBackup(PendingSave::Files& f, bool sharesName) {
    // The backup takes its name only once the save can go on: what would stop that must stop
    // the save now.
    if (io::IsFolder(f.backupPath)) {
        FailUnknownOpeningError(f.backupPath, {}, SaveRefusal::BackupIsFolder);
    }
    // A backup the player made read-only is not replaced, on any system. One that shares a
    // read-only saved game's protection is that saved game's earlier file (a linked backup keeps
    // everything about it), which the next save replaces.
    if (!sharesName && io::IsWriteProtected(f.backupPath) && !io::IsWriteProtected(f.headerPath)) {
        FailUnknownOpeningError(f.backupPath, {}, SaveRefusal::BackupReadOnly);
    }
    const fs::path folder = FolderOf(f.backupPath);
    const bool inPlace = f.replacement == Replacement::InPlace;
    // A header file this save cannot replace stops it once the backup is made (as it always
    // has); a copy leaves nothing behind then, where a link's temporary name might stay.
    if (sharesName && !inPlace && f.header.Writable()) {
        f.backupKind = BackupKind::SharedName;
    } else if (!inPlace && f.header.Writable() && LinkBackup(f, folder)) {
        f.backupKind = BackupKind::Linked;
        // A crash before the header file is replaced would lose only the link's temporary name.
        Quietly([&] { io::FlushFolder(folder); });
    } else {
        f.backupKind = BackupKind::Copied;
        CopyBackup(f, folder);
    }
}

void NameBackupOrStop(PendingSave::Files& f) {
    try {
        NameBackup(f);
    } catch (const io::FileError& error) {
        if (IsLeaseBroken(f, error)) {
            FailInUse(f);
        }
        f.Abandon();
        Fail(SaveFailure::UnknownOpeningError, SaveStage::Rewrite, f.backupPath, error.Reason());
    }
}

// The backup took its name, but the header file could not be replaced: the two names share one
// file now, which the next save would refuse as a header file that is its own backup. The backup
// becomes a copy of its own where it can.
void SeparateBackup(PendingSave::Files& f) noexcept {
    try {
        CopyBackup(f, FolderOf(f.backupPath));
        f.backup.RenameTo(f.backupPath, &f.header);
        io::FlushFolder(FolderOf(f.backupPath));
    } catch (...) {
        // The saved game is intact either way; removing vdhpromo.bak then lets a save work again.
    }
}

// The previous backup is no longer needed once the header file has its new bytes.
void DropPreviousBackup(PendingSave::Files& f) noexcept {
    if (!f.previousBackup.empty()) {
        io::RemoveFileQuietly(std::exchange(f.previousBackup, fs::path()));
    }
}

}  // namespace vdhpromo
