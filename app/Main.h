// The editor's one window: the five numbered steps and the commands behind their buttons.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Promotion.h"
#include "Save.h"
#include "Savegame.h"

namespace Ui {
class TMainForm;
}

namespace vdhpromo {

class CharacterBox;
class Services;

class TMainForm : public QWidget {
    Q_OBJECT

  public:
    explicit TMainForm(Services& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Load: asks for a header file and shows it.
    void Step1ButtonClick();
    // Select Promotion: switches Step 3 to quest choices or experience edits.
    void Step2ButtonClick();
    // Save: backs up and rewrites the header file.
    void Step5ButtonClick();
    // Loads the header file at `path` as a drop onto the window does (the command line's file).
    void OpenFile(const QString& path);

    const SavegameState& State() const { return state_; }
    // The folder the next file-open dialog starts in.
    const QString& OpenDialogInitialDir() const { return openDialogInitialDir_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Runs a command; whatever escapes it goes to the application's error display.
    void RunCommand(const std::function<void()>& command);
    // The Load command from its start folder on; without a path it shows the dialog.
    void Load(const std::optional<QString>& droppedPath);
    void ShowLoaded(const SavegameState& loaded, const QuestMembership& membership);
    void ResetToEmpty();
    void ShowError(const QString& text);
    // The edit the window holds now, as the save applies it.
    SaveEdit EditInWindow() const;
    // The line in Step 3 that says what the last command did; empty hides it.
    void ShowStatus(const QString& text, const QString& path = QString());
    // Moves the window so that it is centred on its screen together with the given frame.
    void CentreOnScreen(const QMargins& frame);

    std::unique_ptr<Ui::TMainForm> ui;
    std::array<CharacterBox*, 4> characters_{};
    Services& services_;
    SavegameState state_;
    QString loadedPath_;  // the header file as the player named it
    QString openDialogInitialDir_;
    bool centred_ = false;
};

}  // namespace vdhpromo
