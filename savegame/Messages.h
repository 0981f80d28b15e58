// Every text the user sees of the model, load and save alike, and the one place that builds the
// messages from them: the error types carry what went wrong, and the texts come from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "History.h"
#include "InterruptedSave.h"

namespace vdhpromo {

// The loader's messages; the Load command shows them with the header file's path after them.
inline constexpr std::string_view FileTooShortMessage = "File is too short: ";
inline constexpr std::string_view InvalidSavegameMessage = "Invalid savegame: ";
// The quest check's: the second follows a character's name (the stored bytes).
inline constexpr std::string_view DuplicateKeysMessage = "Duplicate quest keys found in ";
inline constexpr std::string_view MultipleQuestsMessage = " is on multiple advancement quests in ";
// Select Promotion's, for a row whose quest keys fit no state of the quest.
inline constexpr std::string_view InconsistentKeysMessage =
    "Quest keys are inconsistant for this quest";

// A character's name (the stored bytes) as UTF-8: the window decodes names in the code page it
// shows them in, and gives the messages that hold one this way of decoding it.
using NameText = std::function<std::string(std::string_view)>;

// The Load command's message for the load that failed with the exception being handled: the
// error's text and the header file's path, and the system's reason on a second line where
// there is one. Call it from a catch block; UTF-8, with a character's name through nameText.
std::string LoadFailureText(const std::filesystem::path& headerPath, const NameText& nameText);

// Which of the save's messages a failure shows.
enum class SaveFailure {
    CannotOpen,        // "Unable to open " + path
    OpeningFailed,     // "Unknown error during opening of " + path
    BackupIncomplete,  // "Unknown error during file backup"
    BackupCopyFailed,  // a read or write failure while copying the backup: the system's text
    ChangedSinceLoad,  // "The saved game has changed since it was loaded: " + path
    RewriteFailed,     // "Error trying to write to new savegame"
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

// The message of a save's failure: the fixed text with the path (UTF-8) where the text takes
// one. For InPlaceRewriteFailed the path is the backup's.
std::string SaveMessageText(SaveFailure failure, const std::filesystem::path& path,
                            std::string_view reason);
// The second line under a save failure's message: the system's reason, with what it refused
// where that is not the file the message names (refusedPath: the folder of FolderRefusesFile).
std::string SaveDetailText(SaveRefusal refusal, const std::filesystem::path& refusedPath,
                           std::string_view reason);

// The save's confirmation, where the save cannot see other programs that have the file open.
inline constexpr std::string_view OtherProgramsUnseenLine =
    "Close the game before saving: other programs cannot be seen for this file";

// What the next reader of a header file tells of an interrupted write in place (UTF-8); empty
// for None. The window follows it for Interrupted with PutBackupBackQuestion, the command line
// with PutBackupBackInWindow.
std::string InterruptedSaveText(const InterruptedSave& found);
inline constexpr std::string_view PutBackupBackQuestion = "Put it back in place of the file?";
inline constexpr std::string_view PutBackupBackInWindow =
    "Load the file in the editor's window to put it back.";

// Why the version a save replaced was not kept, as the status line after the save says it
// (UTF-8); limitBytes is the history's size limit.
std::string VersionNotKeptText(VersionRefusal refusal, std::uint64_t limitBytes,
                               std::string_view reason);
// The oldest versions a save removed to make room for the one it kept, on a full disk.
std::string VersionsDroppedForRoomText(std::size_t count);

}  // namespace vdhpromo
