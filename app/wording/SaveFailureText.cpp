#include "SaveFailureText.h"

#include "MessageText.h"
#include "Save.h"

namespace vdhpromo {

QString SaveFailureText(const SavegameSaveError& error) {
    const QString message = SaveMessageText(error.Failure(), error.Path(), error.Reason());
    // A failed copy's message is the system's reason itself.
    const QString detail =
        error.Failure() == SaveFailure::BackupCopyFailed
            ? QString()
            : SaveDetailText(error.Refusal(), error.RefusedPath(), error.Reason());
    return detail.isEmpty() ? message : message + QLatin1Char('\n') + detail;
}

}  // namespace vdhpromo
