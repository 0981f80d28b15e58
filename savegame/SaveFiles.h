// Internal to saving: what a save holds from its first step to its last, the ways it decided on,
// and how a step stops it. Shared by the procedure (Save.cpp), the backup (Backup.cpp) and the
// header file's replacement (Replacement.cpp); how the held files are released and how a save
// stops when another program opens the header file are defined in SaveFiles.cpp.
#pragma once

#include <filesystem>
#include <string>

#include "File.h"
#include "Save.h"
#include "TemporaryNames.h"

namespace vdhpromo {

// How "vdhpromo.bak" comes to hold the header file's bytes.
enum class BackupKind {
    // Another name of the header file itself, whose bytes the save never writes: the header
    // file's handle reads the backup. The name is a temporary one until the header file is
    // about to be replaced, so that a save that stops leaves no second name of the saved game.
    Linked,
    // A copy of its own, under a temporary name until the header file is about to get its new
    // bytes; read back through the handle that wrote it.
    Copied,
    // "vdhpromo.bak" already is another name of the header file (a save killed between its
    // renames left it so): nothing to make.
    SharedName,
    // "vdhpromo.bak" holds the saved game already: a write in place was interrupted and left the
    // header file torn, and this save puts the backup back. Read through a handle of its own and
    // never written.
    Kept,
};

// How the header file gets its new bytes.
enum class Replacement {
    // A new file beside it that takes over everything about it but its bytes, renamed over it.
    NewFile,
    // The header file itself, rewritten through its own handle, where a new file could not carry
    // over everything about it (its owner, an attribute, other names it has).
    InPlace,
};

namespace fs = std::filesystem;

struct PendingSave::Files {
    fs::path headerPath;
    fs::path backupPath;
    fs::path replacePath;  // where the new file goes: the header file, or a link's target
    io::File header;       // held against other writers throughout
    io::File backup;       // a copied backup, read back as the rewrite's source
    io::File newHeader;    // the new header file, under a temporary name until it is complete
    BackupKind backupKind = BackupKind::Copied;
    fs::path backupLink;  // a linked backup's temporary name, until it takes its name
    Replacement replacement = Replacement::NewFile;
    // The header file's write lease was granted: until the header file is replaced (or written
    // in place), a program that opens it shows as a broken lease.
    bool leased = false;
    // Where the previous backup waits, after the new backup took its name, until the header file
    // is replaced: a save that stops before puts it back.
    fs::path previousBackup;
    // The previous backup could not get its name back: the new one, complete, keeps it.
    bool previousBackupLost = false;
    bool finished = false;
    // The version being replaced, copied into the history before the new header file is
    // written; the history flushes and names it after the save.
    PendingVersion version;

    // The note of an interrupted write in place that this save settles: removed once the header
    // file has its new bytes.
    bool settlesNote = false;

    io::File& BackupSource() {
        return backupKind == BackupKind::Copied || backupKind == BackupKind::Kept ? backup : header;
    }
    const io::File* Lease() const { return leased ? &header : nullptr; }

    // Removes the unfinished new header file, a backup that has not taken its name and the
    // version's copy, and gives the previous backup its name back; the header file stays as it
    // is.
    void Abandon() noexcept;
};

template <typename F>
void Quietly(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        // Releasing after a failure: the first failure is the one that counts.
    }
}

[[noreturn]] inline void Fail(SaveFailure failure, SaveStage stage, const fs::path& path,
                              std::string reason = {}) {
    throw SavegameSaveError(failure, stage, path, std::move(reason));
}

[[noreturn]] inline void FailUnknownOpeningError(const fs::path& path, std::string reason = {},
                                                 SaveRefusal refusal = SaveRefusal::None,
                                                 const fs::path& refusedPath = {}) {
    throw SavegameSaveError(SaveFailure::UnknownOpeningError, SaveStage::BeforeRewrite, path,
                            std::move(reason), refusal, refusedPath);
}

// "Unable to open" is for a file that is missing, forbidden or held by another program; every
// other failure to open is an unknown error.
[[noreturn]] inline void FailForOpenError(const io::FileError& error, const fs::path& path) {
    switch (error.ErrorKind()) {
        case io::FileError::Kind::NotFound:
        case io::FileError::Kind::AccessDenied:
        case io::FileError::Kind::SharingViolation:
            Fail(SaveFailure::CannotOpen, SaveStage::BeforeRewrite, path, error.Reason());
        default:
            FailUnknownOpeningError(path, error.Reason());
    }
}

// The save stops without a change: another program opened the header file and waits for it.
[[noreturn]] void FailInUse(PendingSave::Files& f);
// Whether a file operation failed because another program opened the leased header file.
bool IsLeaseBroken(const PendingSave::Files& f, const io::FileError& error);

}  // namespace vdhpromo
