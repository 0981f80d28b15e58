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
#include <vector>

#include "BackupName.h"
#include "History.h"
#include "InterruptedSave.h"
#include "Outcomes.h"
#include "Savegame.h"

namespace vdhpromo {

// Every failure of a save that the user is told about: which failure, what refused it, the paths
// and the system's reason, which the application words. what() and Detail() say the same in
// English, for logs and tests.
class SavegameSaveError : public std::runtime_error {
  public:
    SavegameSaveError(SaveFailure failure, SaveStage stage, std::filesystem::path path,
                      std::string reason = {}, SaveRefusal refusal = SaveRefusal::None,
                      const std::filesystem::path& refusedPath = {});

    SaveFailure Failure() const noexcept { return failure_; }
    SaveStage Stage() const noexcept { return stage_; }
    // The file the message names; empty where it names none.
    const std::filesystem::path& Path() const noexcept { return path_; }
    // The operating system's own words for what went wrong, where there are any
    // ("Permission denied"); empty otherwise. Not part of the message.
    const std::string& Reason() const noexcept { return reason_; }
    SaveRefusal Refusal() const noexcept { return refusal_; }
    // What refused the save where it is not the file the message names: the folder of
    // FolderRefusesFile; empty otherwise.
    const std::filesystem::path& RefusedPath() const noexcept { return refusedPath_; }
    // The message's second line: what was refused and the system's reason; empty where there is
    // nothing to add.
    const std::string& Detail() const noexcept { return detail_; }

  private:
    SaveFailure failure_;
    SaveStage stage_;
    std::filesystem::path path_;
    std::string reason_;
    SaveRefusal refusal_;
    std::filesystem::path refusedPath_;
    std::string detail_;
};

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

// The restore's edit: the header file gets the bytes of an earlier version, whole.
struct RestoredVersion {
    std::shared_ptr<const std::vector<std::byte>> bytes;
};

// Reads a kept version (or a backup) for a restore and checks that it is a saved game this
// editor reads. Throws SavegameOpenError or SavegameFormatError as a load does.
RestoredVersion ReadRestoredVersion(const std::filesystem::path& path);

using SaveEdit = std::variant<PromotionChoices, ExperienceAndGoldTexts, RestoredVersion>;

// What a successful save leaves.
struct SaveResult {
    io::FileStamp savedFile;  // the header file as the save left it
    VersionOutcome version;   // what became of the version it replaced
};

// A save between its backup and its rewrite. Owns the files it holds; destroyed unfinished, it
// releases them and removes its temporary file, so the saved game stays as it was.
class PendingSave {
  public:
    PendingSave(PendingSave&&) noexcept;
    PendingSave& operator=(PendingSave&&) noexcept;
    ~PendingSave();

    struct Files;  // the save's open files (SaveFiles.h)

  private:
    friend PendingSave BeginSave(const SavegameState&);
    friend SaveResult PutBackupBack(const InterruptedSave&);
    friend SaveResult FinishSave(PendingSave&, SavegameState&, const SaveEdit&,
                                 const VersionHistory*);
    explicit PendingSave(std::unique_ptr<Files> files);

    std::unique_ptr<Files> files_;
};

// Takes hold of the header file, copies it to the backup and checks that it is the file that was
// loaded. Throws SavegameSaveError with stage BeforeRewrite; the saved game is unchanged then.
// Refuses (InterruptedSaveFound) while a write in place interrupted earlier has left the backup
// as the only whole copy of a saved game in that folder.
PendingSave BeginSave(const SavegameState& state);

// Applies the edit to state, rebuilds the header file from the backup and puts it in place of
// the header file; with a history, the version it replaced is kept there too. Throws
// SavegameSaveError with stage Rewrite; the header file then holds its previous bytes, except
// after a failed write in place (InPlaceRewriteFailed), when the backup holds them for certain.
// Runs once: a second call fails as a rewrite.
SaveResult FinishSave(PendingSave& save, SavegameState& state, const SaveEdit& edit,
                      const VersionHistory* history = nullptr);

// Puts "vdhpromo.bak" back in the place of the header file that an interrupted write in place
// left torn (found: FindInterruptedSave's Interrupted), as a save: held from first step to last,
// refused where the header file or the backup changed since they were found. The backup stays
// as it is and no version is kept: the torn file is no version of the saved game. Throws
// SavegameSaveError as a save does.
SaveResult PutBackupBack(const InterruptedSave& found);

// BeginSave and FinishSave, for callers with nothing to do between the two.
SaveResult SaveSavegame(SavegameState& state, const SaveEdit& edit,
                        const VersionHistory* history = nullptr);

}  // namespace vdhpromo
