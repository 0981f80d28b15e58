// The words of what the model reports as values (the error's kind, its paths, the system's
// reason): a load's or a save's failure, an interrupted write in place, a version that was not
// kept. The quests' words are in QuestText.h, the changes' in ChangeText.h; names in the messages
// are decoded through CodePage.h, in the code page the window shows them in.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Outcomes.h"

namespace vdhpromo {

struct InterruptedSave;

// The Load command's message for the load that failed with the exception being handled: what
// went wrong and the header file's path, and the system's reason on a second line where there
// is one. Call it from a catch block; a character's name in it is decoded in codePage.
QString LoadFailureText(const std::filesystem::path& headerPath, unsigned codePage);

// The message of a save's failure, with the path where the message names one. For
// InPlaceRewriteFailed the path is the backup's.
QString SaveMessageText(SaveFailure failure, const std::filesystem::path& path,
                        std::string_view reason);
// The second line under a save failure's message: the system's reason, with what it refused
// where that is not the file the message names (refusedPath: the folder of FolderRefusesFile).
QString SaveDetailText(SaveRefusal refusal, const std::filesystem::path& refusedPath,
                       std::string_view reason);

// The save's confirmation, where the save cannot see other programs that have the file open.
QString OtherProgramsUnseenText();

// What the next reader of a header file tells of an interrupted write in place; empty for None.
// The window follows it for Interrupted with PutBackupBackQuestion, the command line with
// PutBackupBackInWindowText.
QString InterruptedSaveText(const InterruptedSave& found);
QString PutBackupBackQuestion();
QString PutBackupBackInWindowText();

// Why the version a save replaced was not kept, as the status line after the save says it;
// limitBytes is the history's size limit.
QString VersionNotKeptText(VersionRefusal refusal, std::uint64_t limitBytes,
                           std::string_view reason);
// The oldest versions a save removed to make room for the one it kept, on a full disk.
QString VersionsDroppedForRoomText(std::size_t count);

}  // namespace vdhpromo
