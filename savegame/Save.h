// Saving a loaded saved game: the backup "vdhpromo.bak", the check that the file did not change
// since it was loaded, and the header file rebuilt from the backup with one edit applied.
//
// A save holds the header file against other writers from before the backup is copied until the
// rebuilt file has replaced it, and reads only the backup it wrote itself, through the handle it
// created it with: nothing is reopened by name between the steps.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "Savegame.h"

namespace vdhpromo {

inline constexpr std::string_view BackupFileName = "vdhpromo.bak";

// Where a save failed. Before the rewrite the saved game is untouched and the same save can be
// tried again; a failed rewrite leaves the saved game as it was too, but the edit has been
// applied to the loaded state, so a further save needs a new load.
enum class SaveStage { BeforeRewrite, Rewrite };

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
    BackupNotDurable,   // the backup's name could not be flushed before a write in place
    FileInUse,          // another program opened the header file (seen through a write lease)
};

// Every failure of a save that the user is told about. The message is the complete text to show;
// the parts it is made of are kept for callers that say more.
class SavegameSaveError : public std::runtime_error {
  public:
    SavegameSaveError(SaveFailure failure, SaveStage stage, std::filesystem::path path,
                      std::string reason = {}, SaveRefusal refusal = SaveRefusal::None,
                      std::filesystem::path refusedPath = {});

    SaveFailure failure() const noexcept { return failure_; }
    SaveStage stage() const noexcept { return stage_; }
    // The file the message names; empty where it names none.
    const std::filesystem::path& path() const noexcept { return path_; }
    // The operating system's own words for what went wrong, where there are any
    // ("Permission denied"); empty otherwise. Not part of the message.
    const std::string& reason() const noexcept { return reason_; }
    SaveRefusal refusal() const noexcept { return refusal_; }
    // The message's second line: what was refused and the system's reason; empty where there is
    // nothing to add.
    const std::string& detail() const noexcept { return detail_; }

  private:
    SaveFailure failure_;
    SaveStage stage_;
    std::filesystem::path path_;
    std::string reason_;
    SaveRefusal refusal_;
    std::string detail_;
};

// The message of a failure: the fixed text with the path (UTF-8) where the text takes one. For
// InPlaceRewriteFailed the path is the backup's.
std::string SaveMessageText(SaveFailure failure, const std::filesystem::path& path,
                            std::string_view reason);
// The second line under a failure's message: the system's reason, with what it refused where
// that is not the file the message names (refusedPath: the folder of FolderRefusesFile).
std::string SaveDetailText(SaveRefusal refusal, const std::filesystem::path& refusedPath,
                           std::string_view reason);

// "vdhpromo.bak" in the header file's folder (the platform's separators count).
std::filesystem::path BackupPathFor(const std::filesystem::path& headerPath);

// The promotion save's edit: each character's choice (0: off the quest, 1: on it) for row 1..12.
struct PromotionChoices {
    int row = 1;
    std::array<std::int32_t, 4> choices{};
};

// The experience-and-gold save's edit: the texts as typed, in the single-byte code page.
struct ExperienceAndGoldTexts {
    std::array<std::string, 4> experience;
    std::string gold;
};

using SaveEdit = std::variant<PromotionChoices, ExperienceAndGoldTexts>;

// A save between its backup and its rewrite. Owns the files it holds; destroyed unfinished, it
// releases them and removes its temporary file, so the saved game stays as it was.
class PendingSave {
  public:
    PendingSave(PendingSave&&) noexcept;
    PendingSave& operator=(PendingSave&&) noexcept;
    ~PendingSave();

    struct Files;  // the save's open files, internal to Save.cpp

  private:
    friend PendingSave BeginSave(const SavegameState&);
    friend void FinishSave(PendingSave&, SavegameState&, const SaveEdit&);
    explicit PendingSave(std::unique_ptr<Files> files);

    std::unique_ptr<Files> files_;
};

// Takes hold of the header file, copies it to the backup and checks that it is the file that was
// loaded. Throws SavegameSaveError with stage BeforeRewrite; the saved game is unchanged then.
PendingSave BeginSave(const SavegameState& state);

// Applies the edit to state, rebuilds the header file from the backup and puts it in place of
// the header file. Throws SavegameSaveError with stage Rewrite; the header file then holds its
// previous bytes, except after a failed write in place (InPlaceRewriteFailed), when the backup
// holds them for certain. Runs once: a second call fails as a rewrite.
void FinishSave(PendingSave& save, SavegameState& state, const SaveEdit& edit);

// BeginSave and FinishSave, for callers with nothing to do between the two.
void SaveSavegame(SavegameState& state, const SaveEdit& edit);

}  // namespace vdhpromo
