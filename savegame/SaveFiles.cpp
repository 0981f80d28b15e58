/*
 * Releases what a save holds when it stops early: the previous backup gets its name back,
 * temporary files are removed and handles closed, and a save refused because the header file is in
 * use does this before it throws.
 */
#include "SaveFiles.h"

#include <utility>

namespace vdhpromo {

void PendingSave::Files::Abandon() noexcept {
    version = PendingVersion();
    if (!previousBackup.empty()) {
        // The new backup takes the temporary name, which is removed below. Where the swap fails,
        // the new backup, complete, keeps the name.
        previousBackupLost = true;
        // The flag is cleared only after SwapNames returns, so a swap that throws leaves it true.
        Quietly([&] {
            io::SwapNames(previousBackup, backupPath);
            previousBackupLost = false;
        });
        if (backupKind == BackupKind::Copied) {
            Quietly([&] { backup.Close(); });
        }
        io::RemoveFileQuietly(std::exchange(previousBackup, fs::path()));
    }
    if (!backupLink.empty()) {
        io::RemoveFileQuietly(std::exchange(backupLink, fs::path()));
    }
    CloseAndRemoveTemporary(newHeader);
    // A path other than backupPath means the backup still has its temporary name.
    if (backup.IsOpen() && backup.Path() != backupPath) {
        CloseAndRemoveTemporary(backup);
    }
    Quietly([&] { backup.Close(); });
    Quietly([&] { header.Close(); });
}

void FailInUse(PendingSave::Files& f) {
    f.Abandon();
    throw SavegameSaveError(SaveFailure::UnknownOpeningError, SaveStage::Rewrite, f.headerPath, {},
                            SaveRefusal::FileInUse);
}

bool IsLeaseBroken(const PendingSave::Files& f, const io::FileError& error) {
    return f.leased && error.ErrorKind() == io::FileError::Kind::SharingViolation;
}

}  // namespace vdhpromo
