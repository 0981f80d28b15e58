// How the model's operations end, as plain values: why a header file was refused, which message a
// save's failure shows, what stood in its way, why a version was not kept, what an interrupted
// write in place left. The application words them (app/MessageText.cpp). Includes
// nothing of the model, so that the messages and the operations can both take them from here.
#pragma once

namespace vdhpromo {

// Why the loader or its quest check refused a header file.
enum class FormatProblem {
    TooShort,            // the file ends before a field the walk reads: "File is too short: "
    Invalid,             // a field holds what no saved game holds: "Invalid savegame: "
    DuplicateQuestKeys,  // a quest key stands twice in the list
    OnSeveralQuests,     // a character is on two promotion quests (the error names it)
};

// Which of the save's messages a failure shows.
enum class SaveFailure {
    CannotOpen,           // "Unable to open " + path
    UnknownOpeningError,  // "Unknown error during opening of " + path
    BackupIncomplete,     // "Unknown error during file backup"
    BackupCopyFailed,     // a read or write failure while copying the backup: the system's text
    ChangedSinceLoad,     // "The saved game has changed since it was loaded: " + path
    RewriteFailed,        // "Error trying to write to new savegame"
    // The same, from a save that wrote the header file in place; the message adds that the
    // backup holds the saved game.
    InPlaceRewriteFailed,
    // A write in place of the header file named was interrupted, and "vdhpromo.bak" holds its
    // only whole copy: no save replaces that backup before it is put back.
    InterruptedSaveFound,
};

// What the save found in its way where the system's reason alone would not say it, or would
// seem to be about the file the message names. The message's second line says what it is.
enum class SaveRefusal {
    None,                   // the system's reason, if any, about the file the message names
    FolderRefusesFile,      // the folder takes no new file (a read-only folder): names the folder
    BackupIsFolder,         // "vdhpromo.bak" names a folder
    BackupReadOnly,         // "vdhpromo.bak" is marked read-only
    BackupNotDurable,       // the backup's name could not be flushed before a write in place
    FileInUse,              // another program opened the header file (seen through a write lease)
    InPlaceNoteNotWritten,  // the note that the header file is written in place failed
    HeaderIsBackup,         // the header file is "vdhpromo.bak" itself, by name or through a link
    // A failed rewrite left the saved game as it was; "vdhpromo.bak" holds its previous bytes
    // (not this saved game as it is), or the saved game's own bytes.
    UnchangedBackupAsBefore,
    UnchangedBackupIsGame,
};

// Where a save failed. Before the rewrite the saved game is untouched and the same save can be
// tried again; a failed rewrite leaves the saved game as it was too, but the edit has been
// applied to the loaded state, so a further save needs a new load.
enum class SaveStage { BeforeRewrite, Rewrite };

// Why the version a save replaced was not kept.
enum class VersionRefusal {
    TooLarge,     // larger than the size limit on its own: keeping it would drop every other
    CannotWrite,  // the versions folder or the copy failed; the reason says why
    NoRoom,       // the disk is too full for it and the save, even without the older versions
    // A symbolic link to nothing on the way to the versions folder; the reason is its path.
    FolderLeadsNowhere,
};

// What the next reader of a header file finds of a write in place (see InterruptedSave.h).
enum class InterruptedSaveStatus {
    None,           // no note, or one whose save reached its end after all (dropped)
    Interrupted,    // the header file is torn; "vdhpromo.bak" holds the bytes before that save
    BackupChanged,  // the header file is torn, and "vdhpromo.bak" no longer holds those bytes
};

}  // namespace vdhpromo
