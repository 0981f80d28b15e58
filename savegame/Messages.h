// The English texts of the model's exceptions (what() of SavegameFormatError and
// SavegameSaveError, and SavegameSaveError::Detail()), for logs and tests. No player reads them:
// the application words the same facts itself, through its translations (app/MessageText.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Outcomes.h"

namespace vdhpromo {

// The loader's problems (FormatProblem), as what() says them.
inline constexpr std::string_view FileTooShortMessage = "File is too short: ";
inline constexpr std::string_view InvalidSavegameMessage = "Invalid savegame: ";
// The quest check's: the second follows a character's name (the stored bytes).
inline constexpr std::string_view DuplicateKeysMessage = "Duplicate quest keys found in ";
inline constexpr std::string_view MultipleQuestsMessage = " is on multiple advancement quests in ";
// Select Promotion's, for a row whose quest keys fit no state of the quest.
inline constexpr std::string_view InconsistentKeysMessage =
    "Quest keys are inconsistant for this quest";

// The message of a save's failure: the fixed text with the path (UTF-8) where the text takes
// one. For InPlaceRewriteFailed the path is the backup's.
std::string SaveErrorWhat(SaveFailure failure, const std::filesystem::path& path,
                          std::string_view reason);
// The second line under a save failure's message: the system's reason, with what it refused
// where that is not the file the message names (refusedPath: the folder of FolderRefusesFile).
std::string SaveErrorDetail(SaveRefusal refusal, const std::filesystem::path& refusedPath,
                            std::string_view reason);

}  // namespace vdhpromo
