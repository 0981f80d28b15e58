/*
 * Ends an error's message like a sentence and shows it in a critical message box run by the
 * services.
 */
#include "ErrorDisplay.h"

#include "ApplicationTitle.h"
#include "Services.h"

namespace vdhpromo {

QString ApplicationErrorText(const QString& message) {
    // The empty check guards back(). "failed" becomes "failed."; a closing ")" sorts before the
    // stop and stays.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowApplicationError(Services& services, QWidget* parent, const QString& message) {
    services.ShowMessageBox(parent,
                            {QMessageBox::Critical, QString::fromLatin1(ApplicationTitle),
                             ApplicationErrorText(message), QMessageBox::Ok, QMessageBox::Ok});
}

}  // namespace vdhpromo
