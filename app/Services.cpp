#include "Services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>

#include "FilePath.h"
#include "GameSaveFolder.h"
#include "Rewritable.h"

namespace vdhpromo {
std::optional<QString> DesktopServices::ExecuteOpenDialog(QWidget* parent,
                                                          const OpenDialogRequest& request) {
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

QMessageBox::StandardButton DesktopServices::ShowMessageBox(QWidget* parent,
                                                            const MessageBoxRequest& request) {
    QMessageBox box(request.icon, request.caption, request.text, request.buttons, parent);
    box.setTextFormat(Qt::PlainText);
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
