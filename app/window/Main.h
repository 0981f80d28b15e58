// The editor's one window: the five numbered steps and the commands behind their buttons.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "CodePageChoice.h"
#include "EarlierVersions.h"
#include "EditSession.h"
#include "FormScale.h"
#include "HeaderFileView.h"
#include "History.h"
#include "Language.h"
#include "Promotion.h"
#include "Save.h"
#include "Savegame.h"
#include "Services.h"
#include "StatusLine.h"
#include "WindowPrompts.h"

class QAction;
class QMenu;
class QPushButton;

namespace Ui {
class TMainForm;
}

namespace vdhpromo {

class CharacterBox;

class TMainForm : public QWidget {
    Q_OBJECT

  public:
    // With a history, every save keeps the version it replaced there, and the status line links
    // to the kept versions. views: the game's view of the files the player picks.
    explicit TMainForm(Services& services, std::optional<VersionHistory> history = std::nullopt,
                       HeaderFileViews views = HeaderFileViews(), QWidget* parent = nullptr);
    ~TMainForm() override;

    // Load (the button, Ctrl+O): asks for a header file and shows it.
    void Step1ButtonClick();
    // Select Promotion: switches Step 3 to quest choices or experience edits.
    void Step2ButtonClick();
    // Save (the button, Ctrl+S): backs up and rewrites the header file.
    void Step5ButtonClick();
    // The status line's "earlier versions" link: the versions dialog, and a restore from it.
    void ShowVersions();
    // The status line's "Undo" after a save: restores the version that save replaced, while the
    // file is still as the save left it.
    void UndoSave();
    // About (the system menu, the window's context menu, F1): version, licences, backups.
    void ShowAbout();
    // Loads the header file at `path` as a drop onto the window does (the command line's file).
    void OpenFile(const QString& path);

    // Where the code page for names comes from: the player's choices and the command line's.
    void UseCodePages(CodePageChoice codePages);
    // The code page the loaded file's names are shown in.
    unsigned NameCodePage() const;
    // The player's choice of code page for the loaded file's game folder (nothing: automatic):
    // remembered, and the names are shown again in it at once.
    void ChooseCodePage(std::optional<unsigned> codePage);
    // The menu of code pages for names, with the current one checked; empty without a file.
    void FillCodePageMenu(QMenu& menu);

    // Where the language comes from and where the player's choice is remembered.
    void UseLanguages(LanguageChoice& languages);
    // The player's choice of language (nothing: the system's): remembered, and the window
    // speaks it at once.
    void ChooseLanguage(const std::optional<QString>& code);
    // The menu of languages by their own names, with the player's choice checked.
    void FillLanguageMenu(QMenu& menu);

    const SavegameState& State() const { return session_.State(); }
    // The folder the next file-open dialog starts in.
    const QString& OpenDialogInitialDir() const { return openDialogInitialDir_; }
    // Whether the player has changed a list or an edit since Select Promotion and not saved.
    bool HasUnsavedChanges() const;

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Runs a command; whatever escapes it goes to the application's error display.
    void RunCommand(const std::function<void()>& command);
    // A command's button and its shortcut run the one handler, while the button is usable.
    void BindCommand(QPushButton* button, const QKeySequence& shortcut,
                     void (TMainForm::*handler)());
    // The Load command: asks before unsaved changes are lost, then loads the dropped file or,
    // without one, the file picked in the dialog.
    void Load(const std::optional<QString>& droppedPath);
    // Loads and shows the file the game reads for the picked one, or empties the window.
    void LoadFromPath(const QString& picked);
    // The session's prompts as message boxes over parent; a save resets the window before it
    // rewrites the file.
    WindowPrompts PromptsOver(QWidget* parent);
    // What a session command came to: the file loaded, the save done with its links, or the
    // window empty after a failed load.
    void ShowOutcome(const SessionOutcome& outcome);
    void ShowLoaded(const SavegameState& loaded, const QuestMembership& membership);
    void ResetToEmpty();
    // Every text the window sets itself, in the language installed now.
    void RetranslateWindow();
    // Before unsaved changes are lost: Save (true once saved), Discard (true), Cancel (false).
    // question: the whole question, with %1 for the file's name. It shows over parent (the
    // window where none is given).
    bool MayLeaveEdit(const QString& question, QWidget* parent = nullptr);
    // The versions dialog's restore of a version, asked over it; false where the player
    // cancelled.
    bool RestoreVersion(const EarlierVersion& version, QWidget* dialog);
    // The status line's link to the versions dialog; none without versions or a history.
    QList<StatusLink> VersionsLink() const;
    void OnStatusLink(const QString& command);
    // The edit the window holds now, as the save applies it.
    SaveEdit EditInWindow() const;
    // What the player can change: each list's choice and each edit's text.
    QStringList Inputs() const;

    std::unique_ptr<Ui::TMainForm> ui_;
    std::array<CharacterBox*, 4> characters_{};
    Services& services_;
    EditSession session_;
    QString openDialogInitialDir_;
    QStringList selectedInputs_;  // Inputs() right after Select Promotion; empty: nothing to save
    // The selected promotion row and its quest's state, which Step 3's warning words; none
    // while no promotion row is selected.
    std::optional<std::pair<int, QuestState>> shownQuest_;
    // The status line's words, worded again after a change of language; none while it is empty.
    std::function<QString()> statusWords_;
    QAction* aboutAction_ = nullptr;
    LanguageChoice* languages_ = nullptr;
    std::optional<FormScale> scale_;
    bool centred_ = false;
};

}  // namespace vdhpromo
