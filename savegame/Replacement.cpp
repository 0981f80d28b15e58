#include "Replacement.h"

#include <string>
#include <variant>

#include "Backup.h"
#include "InPlaceNote.h"
#include "Overloaded.h"
#include "Rewriter.h"

namespace vdhpromo {

namespace {

// Runs the edit's sequence of the rewriter's primitives; a restore writes the version's bytes as
// they are.
void RunEdit(SavegameRewriter& rewriter, const SavegameState& state, const SaveEdit& edit) {
    std::visit(Overloaded{
                   [&](const PromotionChoices&) { RewriteQuestKeyList(rewriter, state); },
                   [&](const ExperienceAndGoldTexts&) { WriteExperienceAndGold(rewriter, state); },
                   [&](const RestoredVersion& version) { rewriter.WriteBytes(*version.bytes); },
               },
               edit);
    rewriter.Finish();
}

// Writes the edited header file from the backup into destination.
void Rewrite(const SavegameState& state, const SaveEdit& edit, io::File& destination,
             PendingSave::Files& f) {
    SavegameRewriter rewriter(f.BackupSource(), destination);
    RunEdit(rewriter, state, edit);
}

// Writes the new header file and flushes it. Where the disk runs full,
// the version gives way and the write is made once more: keeping a version never fails a save.
void WriteNewHeader(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    try {
        Rewrite(state, edit, f.newHeader, f);
        f.newHeader.CopyMetadataFrom(f.header);  // again: writing may clear set-ID bits
        f.newHeader.Flush();
        return;
    } catch (const io::FileError& error) {
        if (error.ErrorKind() != io::FileError::Kind::NoSpace || !f.version.HasCopy()) {
            throw;
        }
    } catch (const SavegameWriteError& error) {
        if (!error.DiskFull() || !f.version.HasCopy()) {
            throw;
        }
    }
    f.version.GiveWay();
    f.newHeader.Rewind();
    Rewrite(state, edit, f.newHeader, f);
    f.newHeader.TruncateAtWritePosition();
    f.newHeader.CopyMetadataFrom(f.header);
    f.newHeader.Flush();
}

// Builds the new file beside the header file and renames it over the header file.
void ReplaceWithNewFile(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    // Where the file system cannot swap names, a linked backup that took its name is the header
    // file's second name until the header file is replaced.
    const bool linkToName = f.backupKind == BackupKind::Linked;
    bool backupNamed = false;
    // What "vdhpromo.bak" holds should the rewrite fail, for the message's second line: the
    // saved game's bytes once the backup took its name over the previous one for good, and its
    // previous bytes otherwise.
    const auto rewriteFailed = [&](std::string reason) {
        const bool replacedForGood = f.previousBackup.empty();
        f.Abandon();
        const bool backupIsGame = backupNamed && (replacedForGood || f.previousBackupLost);
        throw SavegameSaveError(SaveFailure::RewriteFailed, SaveStage::Rewrite, {},
                                std::move(reason),
                                backupIsGame ? SaveRefusal::UnchangedBackupIsGame
                                             : SaveRefusal::UnchangedBackupAsBefore);
    };
    try {
        WriteNewHeader(state, edit, f);
        // The rename replaces whatever carries the name now: another program may have put a
        // file of its own there since the header file was taken hold of, and that file has no
        // backup.
        io::FileIdentity atName;
        if (!io::TryIdentify(f.replacePath, atName) || atName != f.header.Identity()) {
            f.Abandon();
            Fail(SaveFailure::ChangedSinceLoad, SaveStage::Rewrite, state.headerPath);
        }
        NameBackupOrStop(f);
        backupNamed = true;
        if (FolderOf(f.backupPath) != FolderOf(f.replacePath)) {
            Quietly([&] { io::FlushFolder(FolderOf(f.backupPath)); });
        }
        f.newHeader.RenameTo(f.replacePath, &f.header, f.Lease());
    } catch (const io::FileError& error) {
        if (IsLeaseBroken(f, error)) {
            FailInUse(f);
        }
        if (backupNamed && linkToName && f.previousBackup.empty()) {
            SeparateBackup(f);
        }
        rewriteFailed(error.Reason());
    } catch (const SavegameWriteError&) {
        rewriteFailed({});
    }
    DropPreviousBackup(f);
    if (f.settlesNote) {
        RemoveInPlaceNote(f.backupPath);
    }
    // The new file is complete and in place; should the folder not reach the disk, a crash
    // brings back the previous file, which is complete too. Nothing is lost by going on.
    Quietly([&] { io::FlushFolder(FolderOf(f.replacePath)); });
}

// The bytes the rewrite is about to write, as their digest.
ContentDigest DigestOfNewBytes(const SavegameState& state, const SaveEdit& edit,
                               PendingSave::Files& f) {
    ContentDigest digest;
    SavegameRewriter rewriter(f.BackupSource(), digest);
    RunEdit(rewriter, state, edit);
    return digest;
}

// Notes beside the backup, on the disk, that the header file is being written in place: should
// this save be cut off, whoever reads the header file next learns that it may be torn and that
// the backup holds it whole.
void NoteWriteInPlace(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    InPlaceNote note;
    note.headerName = f.headerPath.filename();
    try {
        note.backup = ContentDigest::Of(f.BackupSource());
        note.written = DigestOfNewBytes(state, edit, f);
        WriteInPlaceNote(f.backupPath, note);
    } catch (const io::FileError& error) {
        f.Abandon();
        throw SavegameSaveError(SaveFailure::UnknownOpeningError, SaveStage::Rewrite, f.headerPath,
                                error.Reason(), SaveRefusal::InPlaceNoteNotWritten);
    } catch (const SavegameWriteError&) {
        f.Abandon();
        Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
    }
}

// Before the header file's own bytes are overwritten: the backup has its name, on the disk, no
// other program opened the header file since the lease was taken, and the write is noted.
void CommitToWriteInPlace(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    NameBackupOrStop(f);
    try {
        io::FlushFolder(FolderOf(f.backupPath));
    } catch (const io::FileError& error) {
        f.Abandon();
        throw SavegameSaveError(SaveFailure::UnknownOpeningError, SaveStage::Rewrite, f.headerPath,
                                error.Reason(), SaveRefusal::BackupNotDurable);
    }
    if (f.leased) {
        try {
            f.header.RequireUnbrokenLease();
        } catch (const io::FileError&) {
            FailInUse(f);
        }
    }
    NoteWriteInPlace(state, edit, f);
    DropPreviousBackup(f);
}

// Puts the backup's bytes back into the header file after a failed rewrite in place, as far as
// it can: the failure's message names the backup, which holds them whatever happens here.
// True where the header file holds them again, on the disk.
bool RestoreFromBackup(PendingSave::Files& f) noexcept {
    try {
        const std::int64_t size = f.backup.Size();
        f.header.Rewind();
        if (f.header.CopyFrom(f.backup, 0, size) == size) {
            f.header.TruncateAtWritePosition();
            f.header.Flush();
            return true;
        }
    } catch (...) {
    }
    return false;
}

// Writes the new bytes over the header file's own, through the handle that held it throughout.
void RewriteHeaderInPlace(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    CommitToWriteInPlace(state, edit, f);
    std::string reason;
    try {
        Rewrite(state, edit, f.header, f);
        f.header.TruncateAtWritePosition();
        f.header.Flush();
        RemoveInPlaceNote(f.backupPath);
        return;
    } catch (const io::FileError& error) {
        reason = error.Reason();
    } catch (const SavegameWriteError&) {
    }
    if (RestoreFromBackup(f)) {
        RemoveInPlaceNote(f.backupPath);
    }
    f.Abandon();
    Fail(SaveFailure::InPlaceRewriteFailed, SaveStage::Rewrite, f.backupPath, reason);
}

}  // namespace

// Decides how the header file gets its new bytes: a new file beside it that takes over
// everything about it but its bytes, renamed over it at the end; or, where that cannot be (an
// owner this process may not give, an attribute it may not set, names the file has besides this
// one and its backup), the header file itself rewritten in place, like careful editors do, from
// a backup that is by then complete and on the disk.
void ChooseHowToReplace(PendingSave::Files& f, bool sharesName) {
    try {
        f.replacePath = io::ResolveLinks(f.headerPath);
        if (f.header.LinkCount() > (sharesName ? 2U : 1U)) {
            f.replacement = Replacement::InPlace;
        }
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
    if (f.replacement == Replacement::InPlace) {
        return;
    }
    const fs::path folder = FolderOf(f.replacePath);
    try {
        f.newHeader = CreateTemporary(folder);
    } catch (const io::FileError& error) {
        // The backup would have been refused first had it been made first: the message names
        // it, as it names the file a save creates first in that folder.
        const fs::path& named = folder == FolderOf(f.backupPath) ? f.backupPath : f.headerPath;
        FailUnknownOpeningError(named, error.Reason(), SaveRefusal::FolderRefusesFile, folder);
    }
    try {
        if (!f.newHeader.CopyMetadataFrom(f.header)) {
            f.replacement = Replacement::InPlace;
        }
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
    if (f.replacement == Replacement::InPlace) {
        CloseAndRemoveTemporary(f.newHeader);
    }
}

void ReplaceHeader(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    switch (f.replacement) {
        case Replacement::NewFile:
            ReplaceWithNewFile(state, edit, f);
            break;
        case Replacement::InPlace:
            RewriteHeaderInPlace(state, edit, f);
            break;
    }
}

}  // namespace vdhpromo
