#include "EditSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <utility>

#include "ChangeText.h"
#include "CharacterDisplay.h"
#include "File.h"
#include "FilePath.h"
#include "MessageText.h"
#include "Rewritable.h"
#include "SaveChanges.h"
#include "SaveFailureText.h"

namespace vdhpromo {
namespace {

// The translation context of the session's texts.
class SessionText {
    Q_DECLARE_TR_FUNCTIONS(EditSession)
};

QString ConfirmSaveText() {
    return SessionText::tr(
        "Click OK to create a backup called 'vdhpromo.bak' of the HDR file ONLY (overwriting any "
        "existing file with that name) and proceed with save");
}

// The confirmation's list of what the save will change, one line each, below its fixed text;
// the names in it decoded in codePage.
QString ChangeList(const SavegameState& state, const std::vector<SaveChange>& changes,
                   unsigned codePage) {
    if (changes.empty()) {
        return QStringLiteral("\n\n") +
               SessionText::tr("Nothing will change: the saved game is written back as it is.");
    }
    QString list = QStringLiteral("\n\n") + SessionText::tr("This save will change:");
    for (const SaveChange& change : changes) {
        list += QStringLiteral("\n\u2022 ") + ChangeLineText(state, change, codePage);
    }
    return list;
}

// Where the save cannot see another program that has the file open (no lease to be had: a
// file of another owner, a network file system), the confirmation says so in one line.
QString UnseenProgramsLine(const SavegameState& state) {
    if (io::CanSeeOtherPrograms(state.headerPath)) {
        return QString();
    }
    return QStringLiteral("\n\n") + OtherProgramsUnseenText();
}

// The load's message for a file that cannot be read, names in codePage.
QString Unreadable(const std::filesystem::path& path, unsigned codePage) {
    return LoadFailureText(path, codePage);
}

SessionOutcome Told(SessionOutcome::Kind kind, const QString& text, SessionPrompts& prompts) {
    prompts.TellError(text);
    return {kind, text, {}};
}

// The loaded party's names, for a look beside a backup's of unknown origin.
QString LoadedParty(const SavegameState& state, const QuestMembership& membership,
                    unsigned codePage) {
    QStringList names;
    for (std::size_t c = 0; c < state.characters.size(); ++c) {
        names << CharacterDisplayOf(state, membership, c, codePage).nameOrNumber;
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

EditSession::EditSession(std::optional<VersionHistory> history, HeaderFileViews views)
    : history_(std::move(history)), views_(std::move(views)) {}

SessionOutcome EditSession::Load(const QString& picked, SessionPrompts& prompts,
                                 LoadPurpose purpose) {
    // The file the game itself reads: on Windows a VirtualStore copy may stand in for it.
    const HeaderFileView view = views_.ViewOf(picked);
    // Where the save writes a new VirtualStore copy, nothing is rewritten in place; a file that
    // is not there is the load's to refuse.
    if (purpose == LoadPurpose::Edit && view.load == view.save && QFileInfo::exists(view.load) &&
        !CanBeRewritten(view.load)) {
        Forget(view);  // nothing stays loaded, as after any failed load
        return Told(SessionOutcome::Kind::Unloaded, ReadOnlyText(view.load), prompts);
    }
    SettleInterruptedSave(view.load, prompts);
    return Read(view, prompts);
}

void EditSession::SettleInterruptedSave(const QString& path, SessionPrompts& prompts) {
    const InterruptedSave found = FindInterruptedSave(ToFilePath(path));
    if (found.status == InterruptedSaveStatus::None) {
        return;
    }
    const QString text = InterruptedSaveText(found);
    if (found.status != InterruptedSaveStatus::Interrupted) {
        prompts.TellError(text);
        return;
    }
    if (!prompts.PutBackupBack(text)) {
        return;
    }
    try {
        PutBackupBack(found);
    } catch (const SavegameSaveError& e) {
        prompts.TellError(SaveFailureText(e));
    }
}

void EditSession::Forget(const HeaderFileView& view) {
    view_ = view;
    stale_ = false;
    lastSave_.reset();
    state_ = SavegameState{};
    membership_ = QuestMembership{};
    loadedPath_.clear();
}

SessionOutcome EditSession::Read(const HeaderFileView& view, SessionPrompts& prompts) {
    Forget(view);
    try {
        SavegameState loaded = LoadSavegame(ToFilePath(view.load));
        membership_ = CheckQuestMembership(loaded);
        state_ = std::move(loaded);
    } catch (...) {
        Forget(view);
        return Told(SessionOutcome::Kind::Unloaded,
                    Unreadable(ToFilePath(view.load), NameCodePage()), prompts);
    }
    loadedPath_ = view.load;
    const auto words = [source = view.source] { return LoadedText(source); };
    return {SessionOutcome::Kind::Loaded, words(), words};
}

std::optional<SessionOutcome> EditSession::ReadAgainAfterSave(SessionPrompts& prompts) {
    if (!stale_) {
        return std::nullopt;
    }
    std::optional<SaveResult> saved = std::move(lastSave_);
    const HeaderFileView view = view_;
    if (SessionOutcome read = Read(view, prompts); !read.Done()) {
        return read;
    }
    // The save's undo stays; a change by the game since that save is not overwritten unseen.
    lastSave_ = std::move(saved);
    if (lastSave_ && state_.loadedFile != lastSave_->savedFile) {
        return OfferToLoadAgain(
            SaveMessageText(SaveFailure::ChangedSinceLoad, state_.headerPath, {}), prompts);
    }
    return std::nullopt;
}

SessionOutcome EditSession::OfferToLoadAgain(const QString& why, SessionPrompts& prompts) {
    // The loaded values no longer describe the file: it may be read again.
    if (!prompts.LoadAgain(why)) {
        return {SessionOutcome::Kind::Refused, why, {}};
    }
    const QString path = loadedPath_;
    return Load(path, prompts);
}

std::filesystem::path EditSession::SavedFile() const {
    return ToFilePath(view_.save);
}

std::vector<EarlierVersion> EditSession::Versions() const {
    if (!history_) {
        return {};
    }
    return EarlierVersions(*history_, SavedFile(), NameCodePage());
}

std::size_t EditSession::CountVersions() const {
    return history_ ? CountEarlierVersions(*history_, SavedFile()) : 0;
}

SessionOutcome EditSession::Save(const SaveEdit& edit, SessionPrompts& prompts) {
    // Everything the save needs is read before the caller resets what it shows.
    const PreparedSave save = PrepareSave(edit);
    if (!prompts.ConfirmSave(save.question)) {
        return {};
    }
    return Write(save, prompts);
}

SessionOutcome EditSession::Restore(const EarlierVersion& version, SessionPrompts& prompts) {
    if (std::optional<SessionOutcome> read = ReadAgainAfterSave(prompts)) {
        return *read;
    }
    const PreparedSave restore = PrepareRestore(version);
    if (restore.refused) {
        return Told(SessionOutcome::Kind::Refused, *restore.refused, prompts);
    }
    if (!prompts.ConfirmRestore(restore.question)) {
        return {};
    }
    return Write(restore, prompts);
}

SessionOutcome EditSession::Undo(SessionPrompts& prompts) {
    if (lastSave_ && history_) {
        // The history names the version it kept just after the save: wait for that, and for
        // what finally became of it.
        lastSave_->version = history_->Settled(lastSave_->version);
    }
    const std::optional<UndoTarget> undo = Undoable();
    if (!undo) {
        return {};
    }
    if (std::optional<SessionOutcome> read = ReadAgainAfterSave(prompts)) {
        return *read;
    }
    // Only the file this save left goes back: a later change by the game is not undone unseen.
    if (state_.loadedFile != undo->savedFile) {
        return OfferToLoadAgain(
            SaveMessageText(SaveFailure::ChangedSinceLoad, state_.headerPath, {}), prompts);
    }
    return Restore(undo->version, prompts);
}

EditSession::PreparedSave EditSession::PrepareSave(const SaveEdit& edit) const {
    const std::vector<SaveChange> changes = ChangesOfSave(state_, edit);
    return {std::nullopt, edit,
            ConfirmSaveText() + ChangeList(state_, changes, NameCodePage()) +
                UnseenProgramsLine(state_),
            [changes] {
                // %1 stays for the caller, which puts the file's name there.
                //: %1 is the saved game's file name, %2 what changed.
                return SessionText::tr("Saved %1 (%2).")
                    .arg(QStringLiteral("%1"), ChangesSummaryText(changes));
            }};
}

EditSession::PreparedSave EditSession::PrepareRestore(const EarlierVersion& version) const {
    const unsigned codePage = NameCodePage();
    RestoredVersion restored;
    try {
        restored = ReadRestoredVersion(version.kept.path);
    } catch (...) {
        return {Unreadable(version.kept.path, codePage), {}, {}, {}};
    }
    // Compared with the file's bytes as they are, so that nothing different goes unsaid.
    std::vector<SaveChange> changes;
    try {
        changes = ChangesOfRestore(state_, *ReadRestoredVersion(state_.headerPath).bytes, restored);
    } catch (...) {
        return {Unreadable(state_.headerPath, codePage), {}, {}, {}};
    }
    const QString fileName = QFileInfo(loadedPath_).fileName();
    QString restore;
    if (version.place == VersionPlace::UnknownBackup) {
        //: %1 is the version, %2 the saved game's file name, %3 and %4 the names of the
        //: version's party and of the loaded one, %5 the backup's file name.
        restore = SessionText::tr(
                      "Click OK to restore %1 of %2. Which saved game it came from is "
                      "not known. Its party: %3. The loaded party: %4. The current "
                      "version goes to '%5' and into the earlier versions, so that the "
                      "restore can be undone.")
                      .arg(VersionName(version), fileName, PartyText(version),
                           LoadedParty(state_, membership_, codePage), BackupName());
    } else {
        //: %1 is the version, %2 the saved game's file name, %3 the backup's file name.
        restore = SessionText::tr(
                      "Click OK to restore %1 of %2. The current version goes to '%3' "
                      "and into the earlier versions, so that the restore can be "
                      "undone.")
                      .arg(VersionName(version), fileName, BackupName());
    }
    const QString question =
        restore + ChangeList(state_, changes, codePage) + UnseenProgramsLine(state_);
    return {std::nullopt, std::move(restored), question,
            [version, changes] { return RestoredText(version, ChangesSummaryText(changes)); }};
}

SessionOutcome EditSession::Write(const PreparedSave& save, SessionPrompts& prompts) {
    // Where the game reads a protected file, its VirtualStore copy is made first and saved.
    if (HeaderFileViews::MoveToSaveTarget(view_, state_)) {
        loadedPath_ = view_.save;
    }
    // A failure before the rewrite leaves everything as it was.
    std::optional<PendingSave> pending;
    try {
        pending.emplace(BeginSave(state_));
    } catch (const SavegameSaveError& e) {
        const QString text = SaveFailureText(e);
        if (e.Failure() == SaveFailure::ChangedSinceLoad) {
            return OfferToLoadAgain(text, prompts);
        }
        if (e.Failure() == SaveFailure::BackupCopyFailed) {
            prompts.TellFault(text);
            return {SessionOutcome::Kind::Refused, text, {}};
        }
        return Told(SessionOutcome::Kind::Refused, text, prompts);
    }
    prompts.Rewriting();
    stale_ = true;
    lastSave_.reset();
    SaveResult saved;
    try {
        saved = FinishSave(*pending, state_, save.edit, history_ ? &*history_ : nullptr);
    } catch (const SavegameSaveError& e) {
        return Told(SessionOutcome::Kind::Refused, SaveFailureText(e), prompts);
    }
    const auto words = [done = save.doneWords, version = saved.version,
                        limits = history_ ? history_->Limits() : HistoryLimits{}] {
        return done() + VersionOutcomeText(version, limits);
    };
    lastSave_ = std::move(saved);
    return {SessionOutcome::Kind::Saved, words(), words};
}

std::optional<EditSession::UndoTarget> EditSession::Undoable() const {
    if (!lastSave_) {
        return std::nullopt;
    }
    const auto* kept = std::get_if<VersionKept>(&lastSave_->version);
    if (kept == nullptr) {
        return std::nullopt;
    }
    return UndoTarget{lastSave_->savedFile,
                      {kept->version, VersionPlace::History, VersionContents{}}};
}

}  // namespace vdhpromo
