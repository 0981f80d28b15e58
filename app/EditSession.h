// One saved game under edit, without widgets: the loaded state, the game's view of its file, the
// versions kept, and the last save. The window and the command line run their load, save,
// restore and undo through it; each command returns what it came to and the words the window or
// the console shows for that.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "CodePageChoice.h"
#include "EarlierVersions.h"
#include "HeaderFileView.h"
#include "History.h"
#include "Promotion.h"
#include "Save.h"
#include "Savegame.h"

namespace vdhpromo {

// What a command came to, and its words: the status line's (loaded, saved; "%1": the file's
// name) or the message that says why not.
struct SessionOutcome {
    enum class Kind {
        Done,
        Refused,           // the file or the version cannot be read, or the save failed
        ChangedSinceLoad,  // the file is not the one loaded: the window offers to load it again
    };

    Kind kind = Kind::Done;
    QString text;

    bool Done() const { return kind == Kind::Done; }
};

// A save ready to be confirmed: the edit, the confirmation's text (what it will change), and
// the status line's words once it is done.
struct PreparedSave {
    SessionOutcome outcome;  // Refused: no save can be offered, and why
    SaveEdit edit;
    QString question;
    QString doneText;  // "%1": the file's name
};

// What the undo of the last save restores, while the file is as that save left it.
struct UndoTarget {
    io::FileStamp savedFile;
    EarlierVersion version;
};

class EditSession {
  public:
    explicit EditSession(std::optional<VersionHistory> history = std::nullopt,
                         HeaderFileViews views = HeaderFileViews());

    // Where the code page for names comes from (the player's choices, the command line's).
    void UseCodePages(CodePageChoice codePages) { codePages_ = std::move(codePages); }
    CodePageChoice& CodePages() { return codePages_; }
    // The code page the names of the file in view are shown in.
    unsigned NameCodePage() const { return codePages_.For(view_.load); }

    // The game's view of the picked file: what Load reads. Before a load the caller settles a
    // save that was interrupted there.
    HeaderFileView ViewOf(const QString& picked) const { return views_.ViewOf(picked); }
    // Loads the file the view reads and forgets the last save. Done: the status line, and the
    // quests the characters are on; Refused: the load's message, and nothing is loaded.
    SessionOutcome Load(const HeaderFileView& view, QuestMembership* membership = nullptr);

    // The view of the file last loaded (or refused).
    const HeaderFileView& View() const { return view_; }
    bool IsLoaded() const { return !loadedPath_.isEmpty(); }
    // The header file loaded, as the game reads it; empty after a failed load.
    const QString& LoadedPath() const { return loadedPath_; }
    const SavegameState& State() const { return state_; }
    // A save has applied its edit to the state: the file must be read again before the next
    // command.
    bool NeedsReload() const { return stale_; }

    // Step 2 on the loaded state (throws InconsistentQuestKeysError).
    PromotionSelection SelectPromotion(int row) { return vdhpromo::SelectPromotion(state_, row); }

    const std::optional<VersionHistory>& History() const { return history_; }
    // The header file the history keeps versions of: where a save goes.
    std::filesystem::path SavedFile() const;
    // The versions a restore can bring back, newest first; none without a history.
    std::vector<EarlierVersion> Versions() const;
    // How many Versions lists, without reading them.
    std::size_t CountVersions() const;

    // The save of an edit made in the window, with the list of what it will change.
    PreparedSave PrepareSave(const SaveEdit& edit) const;
    // The restore of an earlier version, compared with the file as it is now; Refused where the
    // version or the file cannot be read.
    PreparedSave PrepareRestore(const EarlierVersion& version) const;

    // The save's first half: the game's copy where it reads one, the backup and the check that
    // the file is the one loaded. Refused or ChangedSinceLoad leave everything as it was. A
    // read or write failure inside the backup copy escapes as SavegameSaveError.
    SessionOutcome BeginSave();
    // The second half: the edit applied and the file rewritten, the version it replaced kept.
    // Done: the status line, with what became of that version.
    SessionOutcome FinishSave(const PreparedSave& save);

    // The version the last save replaced, where the history kept it.
    std::optional<UndoTarget> Undoable() const;
    // Whether the file (read again since) is still as that save left it.
    SessionOutcome CheckUndo(const UndoTarget& undo) const;

  private:
    std::optional<VersionHistory> history_;
    HeaderFileViews views_;
    CodePageChoice codePages_;
    SavegameState state_;
    HeaderFileView view_;  // the file the game reads, and where a save goes
    QString loadedPath_;
    std::optional<PendingSave> pending_;
    std::optional<SaveResult> lastSave_;  // for its undo; cleared by a load
    bool stale_ = false;
};

}  // namespace vdhpromo
