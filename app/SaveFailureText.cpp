#include "SaveFailureText.h"

#include "Save.h"

namespace vdhpromo {

QString SaveFailureText(const SavegameSaveError& error) {
    const QString message = QString::fromUtf8(error.what());
    return error.Detail().empty()
               ? message
               : message + QLatin1Char('\n') + QString::fromStdString(error.Detail());
}

}  // namespace vdhpromo
