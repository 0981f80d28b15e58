// One saved game under edit, without widgets: the loaded state, the game's view of its file, the
// versions kept, and the last save. Load, Save, Restore and Undo run here from start to end, for
// the window and the command line alike; where a person must decide, or be told why a command
// stopped, they ask the caller's SessionPrompts.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "CodePageChoice.h"
#include "EarlierVersions.h"
#include "HeaderFileView.h"
#include "History.h"
#include "Promotion.h"
#include "Save.h"
#include "Savegame.h"
#include "SessionPrompts.h"

namespace vdhpromo {

// What a command came to, and the status line's words for it ("%1": the file's name).
struct SessionOutcome {
    enum class Kind {
        Loaded,     // the file was loaded (also again, where the player chose to)
        Saved,      // a save, a restore or an undo rewrote the file
        Cancelled,  // the person said no: nothing changed
        Refused,    // the prompts were told why; nothing was rewritten, or the rewrite failed
        Unloaded,   // a load failed (the prompts were told why): nothing is loaded now
    };

    Kind kind = Kind::Cancelled;
    QString text;  // Loaded, Saved: the status line; Refused, Unloaded: what the prompts were told
    // Loaded, Saved: the status line's words again, in the language spoken when it is called.
    std::function<QString()> words;

    bool Done() const { return kind == Kind::Loaded || kind == Kind::Saved; }
};

// What a load is for: a file only read (--show, --versions) may be one that cannot be rewritten.
enum class LoadPurpose { Edit, Read };

class EditSession {
  public:
    explicit EditSession(std::optional<VersionHistory> history = std::nullopt,
                         HeaderFileViews views = HeaderFileViews());

    // Where the code page for names comes from (the player's choices, the command line's).
    void UseCodePages(CodePageChoice codePages) { codePages_ = std::move(codePages); }
    CodePageChoice& CodePages() { return codePages_; }
    // The code page the names of the file in view are shown in.
    unsigned NameCodePage() const { return codePages_.For(view_.load); }

    // Loads the file the game reads for the picked one, and forgets the last save. For an edit,
    // a file that cannot be rewritten is refused first; then a save of it that was interrupted
    // is settled. Loaded, or Unloaded with nothing loaded, not even what was before.
    SessionOutcome Load(const QString& picked, SessionPrompts& prompts,
                        LoadPurpose purpose = LoadPurpose::Edit);
    // Saves the edit made in the window, once confirmed with the list of what it changes.
    SessionOutcome Save(const SaveEdit& edit, SessionPrompts& prompts);
    // Brings an earlier version back with a save, once confirmed. After a save the file is read
    // again first, and must still be as that save left it.
    SessionOutcome Restore(const EarlierVersion& version, SessionPrompts& prompts);
    // Restores the version the last save replaced, while the file is as that save left it;
    // Cancelled where there is nothing to undo.
    SessionOutcome Undo(SessionPrompts& prompts);

    // The view of the file last loaded (or refused).
    const HeaderFileView& View() const { return view_; }
    bool IsLoaded() const { return !loadedPath_.isEmpty(); }
    // The header file loaded, as the game reads it; empty after a failed load.
    const QString& LoadedPath() const { return loadedPath_; }
    const SavegameState& State() const { return state_; }
    // The promotion quests the loaded characters are on.
    const QuestMembership& Membership() const { return membership_; }
    // A save has applied its edit to the state: the file is read again before the next command.
    bool NeedsReload() const { return stale_; }
    // Whether Undo has a version to restore: the last save's history kept the one it replaced.
    bool CanUndo() const { return Undoable().has_value(); }

    // Step 2 on the loaded state (throws InconsistentQuestKeysError).
    PromotionSelection SelectPromotion(int row) { return vdhpromo::SelectPromotion(state_, row); }

    const std::optional<VersionHistory>& History() const { return history_; }
    // The header file the history keeps versions of: where a save goes.
    std::filesystem::path SavedFile() const;
    // The versions a restore can bring back, newest first; none without a history.
    std::vector<EarlierVersion> Versions() const;
    // How many Versions lists, without reading them.
    std::size_t CountVersions() const;

  private:
    // A save ready to be confirmed: the edit, the confirmation's text (what it will change), and
    // the status line's words once it is done.
    struct PreparedSave {
        std::optional<QString> refused;  // why no save can be offered
        SaveEdit edit;
        QString question;
        std::function<QString()> doneWords;
    };
    // What the undo of the last save restores, while the file is as that save left it.
    struct UndoTarget {
        io::FileStamp savedFile;
        EarlierVersion version;
    };

    // Where the file's last save was interrupted: says so, and puts the backup back where the
    // prompts agree.
    static void SettleInterruptedSave(const QString& path, SessionPrompts& prompts);
    // Nothing loaded, the view kept for the code page of names.
    void Forget(const HeaderFileView& view);
    // Reads the file the view loads; a failure is told.
    SessionOutcome Read(const HeaderFileView& view, SessionPrompts& prompts);
    // Where a save left the state with its edit: the file read again, still as the save left
    // it. Nothing where the state may go on.
    std::optional<SessionOutcome> ReadAgainAfterSave(SessionPrompts& prompts);
    // The file is not the one loaded: loads it again where the prompts agree.
    SessionOutcome OfferToLoadAgain(const QString& why, SessionPrompts& prompts);
    PreparedSave PrepareSave(const SaveEdit& edit) const;
    PreparedSave PrepareRestore(const EarlierVersion& version) const;
    // The confirmed save: the backup and the check that the file is the one loaded, then the
    // rewrite, keeping the version it replaced.
    SessionOutcome Write(const PreparedSave& save, SessionPrompts& prompts);
    std::optional<UndoTarget> Undoable() const;

    std::optional<VersionHistory> history_;
    HeaderFileViews views_;
    CodePageChoice codePages_;
    SavegameState state_;
    QuestMembership membership_;
    HeaderFileView view_;  // the file the game reads, and where a save goes
    QString loadedPath_;
    std::optional<SaveResult> lastSave_;  // for its undo; cleared by a load
    bool stale_ = false;
};

}  // namespace vdhpromo
