#include "Services.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>
#include <string>

#include "Registry.h"
#ifndef _WIN32
#include "WinePrefixes.h"
#endif

namespace vdhpromo {
namespace {

// The game rewrites the file it loads: a read-only file, or one in a write-protected folder,
// is refused in the dialog and the user picks again.
bool CanBeRewritten(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return file.isWritable() && folder.isWritable();
}

}  // namespace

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
        if (CanBeRewritten(path)) {
            return path;
        }
        ShowMessageBox(
            &dialog,
            {QMessageBox::Warning, request.title,
             path + "\nThis file is set to read-only.\nTry again with a different file name.",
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

std::optional<QString> DesktopServices::GameSaveFolder() {
#ifdef _WIN32
    const std::optional<std::string> program = ReadGameProgramPath();
    const std::string folder = StartFolderFromProgramPath(program.value_or(std::string()));
    if (folder.empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(folder);
#else
    const std::optional<std::filesystem::path> folder =
        FindGameSaveFolderInWinePrefixes(WineSearchPlaces::FromEnvironment());
    if (!folder) {
        return std::nullopt;
    }
    return QFile::decodeName(QByteArray::fromStdString(folder->native()));
#endif
}

}  // namespace vdhpromo
