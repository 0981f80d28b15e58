// The texts of the load's and the save's messages, and the one place that builds those messages:
// the error types carry what went wrong, and the texts come from here. The list of what a save
// will change is worded where it is worked out, in SaveChanges.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "Outcomes.h"

namespace vdhpromo {

struct InterruptedSave;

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
