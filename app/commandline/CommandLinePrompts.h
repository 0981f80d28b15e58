// The edit session's prompts on the command line: every message on standard error, restores
// confirmed (the command itself asked for one), an interrupted save left to the window, and a
// changed file never loaded again.
#pragma once

#include "SessionPrompts.h"

namespace vdhpromo {

class CommandLinePrompts final : public SessionPrompts {
  public:
    bool ConfirmSave(const QString& question) override;
    bool ConfirmRestore(const QString& question) override;
    bool PutBackupBack(const QString& found) override;
    bool LoadAgain(const QString& why) override;
    void TellError(const QString& text) override;
    void TellFault(const QString& text) override;
};

}  // namespace vdhpromo
