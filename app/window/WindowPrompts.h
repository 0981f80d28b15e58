// The edit session's prompts in the window: message boxes through the desktop services, over
// the window or over the dialog a command was started from.
#pragma once

#include <functional>

#include "SessionPrompts.h"

class QWidget;

namespace vdhpromo {

class Services;

class WindowPrompts final : public SessionPrompts {
  public:
    // rewriting: what the window does once a save is about to rewrite the file.
    WindowPrompts(Services& services, QWidget* parent, std::function<void()> rewriting);

    bool ConfirmSave(const QString& question) override;
    bool ConfirmRestore(const QString& question) override;
    bool PutBackupBack(const QString& found) override;
    bool LoadAgain(const QString& why) override;
    void TellError(const QString& text) override;
    void TellFault(const QString& text) override;
    void Rewriting() override;

  private:
    // A confirmation box with OK and Cancel; true for OK.
    bool Confirm(const QString& caption, const QString& text);

    Services& services_;
    QWidget* parent_;
    std::function<void()> rewriting_;
};

}  // namespace vdhpromo
