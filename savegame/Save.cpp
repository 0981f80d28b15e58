// The save procedure: take hold of the header file, make the backup and check the file against
// what was loaded (BeginSave), then apply the edit and put the rebuilt header file in place
// (FinishSave). The backup is Backup.cpp's, the replacement Replacement.cpp's.
#include "Save.h"

#include <chrono>
#include <memory>
#include <utility>
#include <variant>

#include "Backup.h"
#include "ExperienceGold.h"
#include "InPlaceNote.h"
#include "Messages.h"
#include "Overloaded.h"
#include "Promotion.h"
#include "Replacement.h"
#include "SaveFiles.h"

namespace vdhpromo {

SavegameSaveError::SavegameSaveError(SaveFailure failure, SaveStage stage, fs::path path,
                                     std::string reason, SaveRefusal refusal,
                                     const fs::path& refusedPath)
    : std::runtime_error(SaveErrorWhat(failure, path, reason)),
      failure_(failure),
      stage_(stage),
      path_(std::move(path)),
      reason_(std::move(reason)),
      refusal_(refusal),
      refusedPath_(refusedPath),
      detail_(failure == SaveFailure::BackupCopyFailed
                  ? std::string()
                  : SaveErrorDetail(refusal, refusedPath, reason_)) {}

namespace {

// Reads straight from the file, so that a read failure stays a failure and not a short file.
class CheckedSource final : public ByteSource {
  public:
    explicit CheckedSource(io::File& file) : file_(file) {}
    std::size_t ReadAt(std::int64_t offset, std::span<std::byte> out) override {
        return file_.ReadAt(offset, out);
    }

  private:
    io::File& file_;
};

bool SameCharacter(const CharacterSlot& a, const CharacterSlot& b) {
    return a.name == b.name && a.experienceOffset == b.experienceOffset &&
           a.experience == b.experience && a.classCode == b.classCode && a.raceCode == b.raceCode;
}

// Everything the loader read.
bool SameAsLoaded(const SavegameState& loaded, const SavegameState& now) {
    for (std::size_t c = 0; c < loaded.characters.size(); ++c) {
        if (!SameCharacter(loaded.characters[c], now.characters[c])) {
            return false;
        }
    }
    return loaded.questKeyListOffset == now.questKeyListOffset &&
           loaded.goldOffset == now.goldOffset && loaded.gold == now.gold &&
           loaded.questKeys == now.questKeys;
}

// Holds the header file: others may read it but not write it. A program that merely has it
// open (the game under Wine takes no POSIX locks) is seen through a write lease where the
// system grants one.
void HoldHeader(PendingSave::Files& f) {
    try {
        f.header = io::File::OpenForReplace(f.headerPath);
    } catch (const io::FileError& error) {
        FailForOpenError(error, f.headerPath);
    }
    try {
        switch (f.header.TakeWriteLease()) {
            case io::LeaseResult::Taken:
                f.leased = true;
                break;
            case io::LeaseResult::InUse:
                FailUnknownOpeningError(f.headerPath, {}, SaveRefusal::FileInUse);
            case io::LeaseResult::Unavailable:
                break;  // the save goes on without seeing programs that take no lock
        }
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
}

void CheckSameVersion(const SavegameState& state, PendingSave::Files& f) {
    if (!state.loadedFile) {
        return;
    }
    io::FileStamp now;
    try {
        now = f.header.Stamp();
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
    if (now != *state.loadedFile) {
        Fail(SaveFailure::ChangedSinceLoad, SaveStage::BeforeRewrite, state.headerPath);
    }
}

// Walks the backup just made and compares it with what was loaded.
void CheckUnchangedSinceLoad(const SavegameState& state, PendingSave::Files& f) {
    bool same = false;
    try {
        CheckedSource source(f.BackupSource());
        same = SameAsLoaded(state, LoadSavegameFrom(source, state.headerPath));
    } catch (const SavegameFormatError&) {
        same = false;  // no longer a saved game this editor can read
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.backupPath, error.Reason());
    }
    if (!same) {
        Fail(SaveFailure::ChangedSinceLoad, SaveStage::BeforeRewrite, state.headerPath);
    }
}

// From here on nobody else may read or write the header file. A header file written in place
// needs the backup's name on the disk before the write: a folder that cannot be flushed stops the
// save now.
void PrepareReplacement(PendingSave::Files& f) {
    try {
        f.header.HoldExclusively();
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.headerPath, error.Reason());
    }
    if (f.replacement == Replacement::InPlace) {
        try {
            io::FlushFolder(FolderOf(f.backupPath));
        } catch (const io::FileError& error) {
            FailUnknownOpeningError(f.headerPath, error.Reason(), SaveRefusal::BackupNotDurable);
        }
    }
}

// The state the restored version describes, for the file it becomes.
void TakeVersionState(SavegameState& state, const std::vector<std::byte>& bytes) {
    MemorySource source(bytes);
    SavegameState version = LoadSavegameFrom(source, state.headerPath);
    version.loadedFile = state.loadedFile;
    version.selectedPromotion = state.selectedPromotion;
    state = std::move(version);
}

// Applies the edit to the loaded state; an edit for a row that does not exist fails as a rewrite.
void ApplyEdit(SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    std::visit(Overloaded{
                   [&](const PromotionChoices& promotion) {
                       if (promotion.row < 1 || promotion.row >= PromotionRowCount) {
                           f.Abandon();
                           Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
                       }
                       ApplyQuestChoices(state, promotion.row, promotion.choices);
                   },
                   [&](const ExperienceAndGoldTexts& texts) {
                       ParseExperienceAndGold(state, texts.experience, texts.gold);
                   },
                   [&](const RestoredVersion& version) {
                       if (!version.bytes) {
                           f.Abandon();
                           Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
                       }
                       TakeVersionState(state, *version.bytes);
                   },
               },
               edit);
}

// Copies the version being replaced, the backup's bytes (complete since the save began), into
// the history; the history flushes it after the save.
void StartKeeping(PendingSave::Files& f, const VersionHistory& history) {
    std::int64_t size = -1;
    Quietly([&] { size = f.BackupSource().Size(); });
    f.version =
        history.Prepare(f.headerPath, f.BackupSource(), size, std::chrono::system_clock::now());
}

// The file's bytes, for a version to restore. Throws io::FileError.
std::shared_ptr<const std::vector<std::byte>> ReadWhole(io::File& file) {
    auto bytes = std::make_shared<std::vector<std::byte>>(static_cast<std::size_t>(file.Size()));
    bytes->resize(file.ReadAt(0, *bytes));
    return bytes;
}

// The header file as the save left it; nothing where it cannot be examined.
io::FileStamp SavedStamp(PendingSave::Files& f) {
    try {
        return (f.replacement == Replacement::NewFile ? f.newHeader : f.header).Stamp();
    } catch (const io::FileError&) {
        return {};
    }
}

}  // namespace

PendingSave::PendingSave(std::unique_ptr<Files> files) : files_(std::move(files)) {}
PendingSave::PendingSave(PendingSave&&) noexcept = default;
PendingSave& PendingSave::operator=(PendingSave&& other) noexcept {
    if (this != &other) {
        if (files_) {
            files_->Abandon();
        }
        files_ = std::move(other.files_);
    }
    return *this;
}

// Like QSaveFile, an unfinished save cleans up after itself: the temporary file is removed.
PendingSave::~PendingSave() {
    if (files_) {
        files_->Abandon();
    }
}

namespace {

// What an interrupted write in place left decides how this save may go: a header file left torn
// must not become the backup of anything, nor may the backup it left be replaced, until that
// backup is put back (putBack) in its place.
void SettleInterruptedSave(PendingSave::Files& f, bool putBack) {
    const InterruptedSave found = FindInterruptedSave(f.headerPath, &f.header);
    const bool thisFile =
        found.status != InterruptedSaveStatus::None && found.headerPath == f.headerPath;
    switch (found.status) {
        case InterruptedSaveStatus::Interrupted:
            if (!putBack || !thisFile) {
                Fail(SaveFailure::InterruptedSaveFound, SaveStage::BeforeRewrite, found.headerPath);
            }
            f.settlesNote = true;
            return;
        case InterruptedSaveStatus::BackupChanged:
            // Nothing to put back; a save of that file makes it whole again.
            f.settlesNote = thisFile;
            break;
        case InterruptedSaveStatus::None:
            break;
    }
    if (putBack) {
        // Put back meanwhile, or written since: nothing is as it was found.
        Fail(SaveFailure::ChangedSinceLoad, SaveStage::BeforeRewrite, f.headerPath);
    }
}

// The backup an interrupted write in place left, as this save's source.
void HoldKeptBackup(PendingSave::Files& f) {
    if (io::IsFolder(f.backupPath)) {
        FailUnknownOpeningError(f.backupPath, {}, SaveRefusal::BackupIsFolder);
    }
    try {
        f.backup = io::File::OpenForSharedRead(f.backupPath);
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(f.backupPath, error.Reason());
    }
    f.backupKind = BackupKind::Kept;
}

std::unique_ptr<PendingSave::Files> Begin(const SavegameState& state, bool putBack) {
    auto files = std::make_unique<PendingSave::Files>();
    PendingSave::Files& f = *files;
    f.headerPath = state.headerPath;
    f.backupPath = BackupPathFor(state.headerPath);
    try {
        RemoveStaleTemporaries(f.headerPath, f.backupPath);
        HoldHeader(f);
        CheckSameVersion(state, f);
        if (putBack) {
            HoldKeptBackup(f);  // first: the backup the note is checked against is this one
        }
        SettleInterruptedSave(f, putBack);
        if (putBack) {
            io::FileIdentity named;
            bool same = false;
            try {
                same = io::TryIdentify(f.backupPath, named) && named == f.backup.Identity();
            } catch (const io::FileError&) {
            }
            if (!same) {
                Fail(SaveFailure::ChangedSinceLoad, SaveStage::BeforeRewrite, f.headerPath);
            }
            ChooseHowToReplace(f, false);
        } else {
            const bool sharesName = SharesFileWithBackup(f);
            ChooseHowToReplace(f, sharesName);
            MakeBackup(f, sharesName);
            CheckUnchangedSinceLoad(state, f);
        }
        PrepareReplacement(f);
    } catch (...) {
        f.Abandon();
        throw;
    }
    return files;
}

}  // namespace

PendingSave BeginSave(const SavegameState& state) {
    return PendingSave(Begin(state, false));
}

SaveResult PutBackupBack(const InterruptedSave& found) {
    SavegameState state;
    state.headerPath = found.headerPath;
    state.loadedFile = found.foundFile;
    PendingSave save(Begin(state, true));
    // The version to restore is the backup the save holds, read through that handle.
    std::shared_ptr<const std::vector<std::byte>> bytes;
    try {
        bytes = ReadWhole(save.files_->backup);
        MemorySource source(*bytes);
        state = LoadSavegameFrom(source, found.headerPath);
    } catch (const io::FileError& error) {
        FailUnknownOpeningError(found.backupPath, error.Reason());
    } catch (const SavegameFormatError&) {
        FailUnknownOpeningError(found.backupPath);  // no saved game this editor reads
    }
    state.loadedFile = found.foundFile;
    return FinishSave(save, state, RestoredVersion{std::move(bytes)}, nullptr);
}

RestoredVersion ReadRestoredVersion(const fs::path& path) {
    io::File file;
    try {
        file = io::File::OpenForSharedRead(path);
    } catch (const io::FileError& error) {
        throw SavegameOpenError(error.Reason());
    }
    std::shared_ptr<const std::vector<std::byte>> bytes;
    try {
        bytes = ReadWhole(file);
    } catch (const io::FileError& error) {
        throw SavegameOpenError(error.Reason());
    }
    MemorySource source(*bytes);
    LoadSavegameFrom(source, path);  // throws where it is no saved game this editor reads
    return RestoredVersion{std::move(bytes)};
}

SaveResult FinishSave(PendingSave& save, SavegameState& state, const SaveEdit& edit,
                      const VersionHistory* history) {
    if (!save.files_ || save.files_->finished || !save.files_->header.IsOpen()) {
        Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
    }
    PendingSave::Files& f = *save.files_;
    f.finished = true;
    ApplyEdit(state, edit, f);
    if (history != nullptr) {
        StartKeeping(f, *history);
    }
    ReplaceHeader(state, edit, f);
    SaveResult result{SavedStamp(f), NoHistory{}};
    if (history != nullptr) {
        result.version = history->Commit(std::move(f.version));
    }
    Quietly([&] { f.newHeader.Close(); });
    Quietly([&] { f.backup.Close(); });
    Quietly([&] { f.header.Close(); });
    return result;
}

SaveResult SaveSavegame(SavegameState& state, const SaveEdit& edit, const VersionHistory* history) {
    PendingSave save = BeginSave(state);
    return FinishSave(save, state, edit, history);
}

}  // namespace vdhpromo
