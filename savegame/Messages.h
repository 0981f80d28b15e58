// Every text the user sees of the model, load and save alike, and the one place that builds the
// messages from them: the error types carry what went wrong, and the texts come from here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "History.h"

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

// The Load command's message for the load that failed with the exception being handled: the
// error's text and the header file's path, and the system's reason on a second line where
// there is one. Call it from a catch block; UTF-8 (names in the saved game's own bytes, which
// are Windows-1252, are converted).
std::string LoadFailureText(const std::filesystem::path& headerPath);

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
};

// What the save found in its way where the system's reason alone would not say it, or would
// seem to be about the file the message names. The message's second line says what it is.
enum class SaveRefusal {
    None,               // the system's reason, if any, about the file the message names
    FolderRefusesFile,  // the folder takes no new file (a read-only folder): names the folder
    BackupIsFolder,     // "vdhpromo.bak" names a folder
    BackupReadOnly,     // "vdhpromo.bak" is marked read-only
    BackupNotDurable,   // the backup's name could not be flushed before a write in place
    FileInUse,          // another program opened the header file (seen through a write lease)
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

// Why the version a save replaced was not kept, as the status line after the save says it
// (UTF-8); limitBytes is the history's size limit.
std::string VersionNotKeptText(VersionRefusal refusal, std::uint64_t limitBytes,
                               std::string_view reason);

}  // namespace vdhpromo
