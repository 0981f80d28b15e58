// Where a command of the edit session needs a person: to decide, or to be told. The window asks
// with message boxes; the command line answers as it always does.
#pragma once

#include <QString>

namespace vdhpromo {

class SessionPrompts {
  public:
    virtual ~SessionPrompts() = default;

    // The save of the edit, with what it will change: true to go ahead.
    virtual bool ConfirmSave(const QString& question) = 0;
    // The restore of an earlier version, with what it will change: true to go ahead.
    virtual bool ConfirmRestore(const QString& question) = 0;
    // Before a load: the file's last save was interrupted while it wrote the file in place
    // (found: what was found). True to put "vdhpromo.bak" back in its place.
    virtual bool PutBackupBack(const QString& found) = 0;
    // The file is no longer the one loaded (why): true to load it again.
    virtual bool LoadAgain(const QString& why) = 0;
    // Why a command stopped, or what the load found beside the file.
    virtual void TellError(const QString& text) = 0;
    // A read or write failure inside the backup copy, which no command expects.
    virtual void TellFault(const QString& text) = 0;
    // The save is about to rewrite the file: what was shown of the file no longer holds.
    virtual void Rewriting() {}
};

}  // namespace vdhpromo
