#include "EditSession.h"

#include <QFileInfo>
#include <QStringList>
#include <stdexcept>
#include <utility>

#include "Codepage.h"
#include "ErrorDisplay.h"
#include "File.h"
#include "FilePath.h"
#include "SaveChanges.h"

namespace vdhpromo {
namespace {

const QString ConfirmSaveText = QStringLiteral(
    "Click OK to create a backup called 'vdhpromo.bak' of the HDR file ONLY (overwriting any "
    "existing file "
    "with that name) and proceed with save");

// The confirmation's list of what the save will change, one line each, below its fixed text;
// the names in it decoded in codePage.
QString ChangeList(const SavegameState& state, const std::vector<SaveChange>& changes,
                   unsigned codePage) {
    if (changes.empty()) {
        return QStringLiteral("\n\nNothing will change: the saved game is written back as it is.");
    }
    QString list = QStringLiteral("\n\nThis save will change:");
    for (const SaveChange& change : changes) {
        // The model's own words are ASCII, the same in every code page.
        list += QStringLiteral("\n\u2022 ") + DecodeName(DescribeChange(state, change), codePage);
    }
    return list;
}

// Where the save cannot see another program that has the file open (no lease to be had: a
// file of another owner, a network file system), the confirmation says so in one line.
QString UnseenProgramsLine(const SavegameState& state) {
    if (io::CanSeeOtherPrograms(state.headerPath)) {
        return QString();
    }
    return QStringLiteral("\n\n") + QString::fromLatin1(OtherProgramsUnseenLine);
}

// The load's message for a file that cannot be read, names in codePage.
SessionOutcome Unreadable(const std::filesystem::path& path, unsigned codePage) {
    return {SessionOutcome::Kind::Refused,
            QString::fromStdString(LoadFailureText(path, NameTextIn(codePage)))};
}

SessionOutcome SaveRefused(const SavegameSaveError& error) {
    return {error.Failure() == SaveFailure::ChangedSinceLoad
                ? SessionOutcome::Kind::ChangedSinceLoad
                : SessionOutcome::Kind::Refused,
            SaveFailureText(error)};
}

// The loaded party's names, for a look beside a backup's of unknown origin.
QString LoadedParty(const SavegameState& state, unsigned codePage) {
    QStringList names;
    for (std::size_t c = 0; c < state.characters.size(); ++c) {
        const std::string& name = state.characters[c].name;
        names << (name.empty() ? QStringLiteral("Character %1").arg(c + 1)
                               : DecodeName(name, codePage));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

EditSession::EditSession(std::optional<VersionHistory> history, HeaderFileViews views)
    : history_(std::move(history)), views_(std::move(views)) {}

SessionOutcome EditSession::Load(const HeaderFileView& view, QuestMembership* membership) {
    view_ = view;
    stale_ = false;
    lastSave_.reset();
    try {
        SavegameState loaded = LoadSavegame(ToFilePath(view.load));
        const QuestMembership quests = CheckQuestMembership(loaded);
        if (membership != nullptr) {
            *membership = quests;
        }
        state_ = std::move(loaded);
        loadedPath_ = view.load;
        return {SessionOutcome::Kind::Done, LoadedText(view.source)};
    } catch (...) {
        state_ = SavegameState{};
        loadedPath_.clear();
        return Unreadable(ToFilePath(view.load), NameCodePage());
    }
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

PreparedSave EditSession::PrepareSave(const SaveEdit& edit) const {
    const std::vector<SaveChange> changes = ChangesOfSave(state_, edit);
    return {
        {},
        edit,
        ConfirmSaveText + ChangeList(state_, changes, NameCodePage()) + UnseenProgramsLine(state_),
        QStringLiteral("Saved %1 (") + QString::fromStdString(SummarizeChanges(changes)) +
            QStringLiteral(").")};
}

PreparedSave EditSession::PrepareRestore(const EarlierVersion& version) const {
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
    QString origin;
    if (version.place == VersionPlace::UnknownBackup) {
        origin = QStringLiteral(" Which saved game it came from is not known. Its party: ") +
                 PartyText(version) + QStringLiteral(". The loaded party: ") +
                 LoadedParty(state_, codePage) + QStringLiteral(".");
    }
    const QString question =
        QStringLiteral("Click OK to restore ") + VersionName(version) + QStringLiteral(" of ") +
        QFileInfo(loadedPath_).fileName() + QStringLiteral(".") + origin +
        QStringLiteral(" The current version goes to '") + BackupName() +
        QStringLiteral("' and into the earlier versions, so that the restore can be undone.") +
        ChangeList(state_, changes, codePage) + UnseenProgramsLine(state_);
    return {{},
            std::move(restored),
            question,
            RestoredText(version, QString::fromStdString(SummarizeChanges(changes)))};
}

SessionOutcome EditSession::BeginSave() {
    // Where the game reads a protected file, its VirtualStore copy is made first and saved.
    if (HeaderFileViews::MoveToSaveTarget(view_, state_)) {
        loadedPath_ = view_.save;
    }
    try {
        pending_.emplace(vdhpromo::BeginSave(state_));
    } catch (const SavegameSaveError& e) {
        if (e.Failure() == SaveFailure::BackupCopyFailed) {
            throw;
        }
        return SaveRefused(e);
    }
    return {};
}

SessionOutcome EditSession::FinishSave(const PreparedSave& save) {
    stale_ = true;
    lastSave_.reset();
    if (!pending_) {
        throw std::logic_error("A save finished without its first half");
    }
    std::optional<PendingSave> pending = std::exchange(pending_, std::nullopt);
    SaveResult saved;
    try {
        saved = vdhpromo::FinishSave(*pending, state_, save.edit, history_ ? &*history_ : nullptr);
    } catch (const SavegameSaveError& e) {
        return SaveRefused(e);
    }
    const QString outcome =
        VersionOutcomeText(saved.version, history_ ? history_->Limits() : HistoryLimits{});
    lastSave_ = std::move(saved);
    return {SessionOutcome::Kind::Done, save.doneText + outcome};
}

std::optional<UndoTarget> EditSession::Undoable() const {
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

SessionOutcome EditSession::CheckUndo(const UndoTarget& undo) const {
    // Only the file this save left goes back: a later change by the game is not undone unseen.
    if (state_.loadedFile != undo.savedFile) {
        return {SessionOutcome::Kind::ChangedSinceLoad,
                QString::fromStdString(
                    SaveMessageText(SaveFailure::ChangedSinceLoad, state_.headerPath, {}))};
    }
    return {};
}

}  // namespace vdhpromo
