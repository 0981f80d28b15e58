// What the window asks of the desktop: the file-open dialog, message boxes, its own dialogs, the
// file manager and the game's saved-game folder. Tests put their own answers in its place.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class QDialog;
class QWidget;

namespace vdhpromo {

// The file-open dialog's settings for one showing.
struct OpenDialogRequest {
    QString title;
    QStringList filters;  // the first is selected when the dialog opens
    QString defaultSuffix;
    QString initialDir;  // empty: wherever the dialog opens by itself
    QString fileName;
};

struct MessageBoxRequest {
    MessageBoxRequest(QMessageBox::Icon icon, QString caption, QString text,
                      QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                      QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                      QMap<QMessageBox::StandardButton, QString> buttonTexts = {})
        : icon(icon),
          caption(std::move(caption)),
          text(std::move(text)),
          buttons(buttons),
          defaultButton(defaultButton),
          buttonTexts(std::move(buttonTexts)) {}

    QMessageBox::Icon icon;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    // Buttons that say something other than their standard caption ("Load Again").
    QMap<QMessageBox::StandardButton, QString> buttonTexts;
};

class Services {
  public:
    virtual ~Services() = default;
    // The picked file's full path, or nothing when the user cancels.
    virtual std::optional<QString> ExecuteOpenDialog(QWidget* parent,
                                                     const OpenDialogRequest& request) = 0;
    // Modal; returns the button pressed (Escape and closing give the escape button).
    virtual QMessageBox::StandardButton ShowMessageBox(QWidget* parent,
                                                       const MessageBoxRequest& request) = 0;
    // Runs a dialog of the window's modally; returns its result (QDialog::DialogCode).
    virtual int ExecuteDialog(QDialog& dialog) = 0;
    // Opens a folder in the desktop's file manager.
    virtual void ShowFolder(const QString& folder) = 0;
    // Where the first file-open dialog starts: the game's "SaveGames" folder (Windows: from the
    // registry; elsewhere: from the Wine prefixes), or where that is not found the player's
    // Documents folder (Windows) or home folder.
    virtual std::optional<QString> GameSaveFolder() = 0;
};

// The real dialog, message boxes and game search.
class DesktopServices final : public Services {
  public:
    std::optional<QString> ExecuteOpenDialog(QWidget* parent,
                                             const OpenDialogRequest& request) override;
    QMessageBox::StandardButton ShowMessageBox(QWidget* parent,
                                               const MessageBoxRequest& request) override;
    int ExecuteDialog(QDialog& dialog) override;
    void ShowFolder(const QString& folder) override;
    std::optional<QString> GameSaveFolder() override;
};

}  // namespace vdhpromo
