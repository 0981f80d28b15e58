#include "Services.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>

#include "FilePath.h"
#include "FocusReturn.h"
#include "GameSaveFolder.h"
#include "LineBreaks.h"
#include "Rewritable.h"
#include "Wine.h"

namespace vdhpromo {
std::optional<QString> DesktopServices::ExecuteOpenDialog(QWidget* parent,
                                                          const OpenDialogRequest& request) {
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, request.title, request.initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (!request.filters.isEmpty()) {
        dialog.selectNameFilter(request.filters.front());
    }
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(request.fileName);
    // Wine's native dialog closes while the window is still disabled, and Openbox then gives
    // the focus to no window at all; Qt's own dialog leaves it with the window.
    dialog.setOption(QFileDialog::DontUseNativeDialog, RunsUnderWine());
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList picked = dialog.selectedFiles();
        if (picked.isEmpty()) {
            return std::nullopt;
        }
        const QString path = QDir::toNativeSeparators(picked.front());
        // Refused here, the player picks again at once.
        if (CanBeRewritten(path)) {
            return path;
        }
        ShowMessageBox(&dialog, {QMessageBox::Warning, request.title, ReadOnlyText(path),
                                 QMessageBox::Ok, QMessageBox::Ok});
    }
    return std::nullopt;
}

namespace {

// A message box's copy (Ctrl+C) as the box makes it, with the text as written: the joiners that
// keep a quest's name on one line stay out of the clipboard.
class CopyWithoutJoiners final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            return false;
        }
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(WithoutJoiners(clipboard->text()));
        return true;
    }
};

}  // namespace

QMessageBox::StandardButton DesktopServices::ShowMessageBox(QWidget* parent,
                                                            const MessageBoxRequest& request) {
    const FocusReturn focusReturn(parent);
    QMessageBox box(request.icon, request.caption, KeepQuestNamesTogether(request.text),
                    request.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // A screen reader reads the text as written.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(request.text);
    }
    CopyWithoutJoiners copy;
    box.installEventFilter(&copy);
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    for (auto text = request.buttonTexts.begin(); text != request.buttonTexts.end(); ++text) {
        if (QAbstractButton* button = box.button(text.key())) {
            button->setText(text.value());
        }
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int DesktopServices::ExecuteDialog(QDialog& dialog) {
    const FocusReturn focusReturn(dialog.parentWidget());
    return dialog.exec();
}

void DesktopServices::ShowFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

std::optional<QString> DesktopServices::GameSaveFolder() {
    if (const std::optional<std::filesystem::path> folder = gamefolder::FindGameSaveFolder()) {
        return FromFilePath(*folder);
    }
    // Not the folder the program was started from, which means nothing to the player.
#ifdef _WIN32
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return QDir::homePath();
#endif
}

}  // namespace vdhpromo
