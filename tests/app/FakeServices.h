// Answers the window's dialogs and message boxes from queues, and records what was asked.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "Services.h"

namespace vdhpromo::testing {

class FakeServices final : public Services {
  public:
    std::optional<QString> ExecuteOpenDialog(QWidget*, const OpenDialogRequest& request) override {
        dialogs.push_back(request);
        if (dialogAnswers.empty()) {
            return std::nullopt;
        }
        const QString answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        if (answer.isEmpty()) {
            return std::nullopt;
        }
        return answer;
    }

    QMessageBox::StandardButton ShowMessageBox(QWidget*,
                                               const MessageBoxRequest& request) override {
        boxes.push_back(request);
        if (onBox) {
            onBox(request);
        }
        if (boxAnswers.empty()) {
            return request.defaultButton == QMessageBox::NoButton ? QMessageBox::Ok
                                                                  : request.defaultButton;
        }
        const QMessageBox::StandardButton answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    // Shows the real dialog for onDialog to drive (findChild, clicks); closed unanswered without
    // it.
    int ExecuteDialog(QDialog& dialog) override {
        dialog.show();
        dialogsRun.push_back(dialog.objectName());
        if (onDialog) {
            onDialog(dialog);
        }
        const int result = dialog.result();
        dialog.hide();
        return result;
    }

    void ShowFolder(const QString& folder) override { shownFolders.push_back(folder); }

    std::optional<QString> GameSaveFolder() override {
        ++saveFolderSearches;
        return saveFolder;
    }

    std::deque<QString> dialogAnswers;  // an empty one cancels; none left cancels too
    std::deque<QMessageBox::StandardButton> boxAnswers;
    std::function<void(const MessageBoxRequest&)> onBox;  // sees the window as the box shows
    std::function<void(QDialog&)> onDialog;
    std::optional<QString> saveFolder;

    int saveFolderSearches = 0;

    std::vector<OpenDialogRequest> dialogs;
    std::vector<MessageBoxRequest> boxes;
    std::vector<QString> dialogsRun;  // their object names
    std::vector<QString> shownFolders;
};

}  // namespace vdhpromo::testing
