// The error display: the box that shows an error escaping a command.
#pragma once

#include <QString>

class QWidget;

namespace vdhpromo {

class Services;

// The error display's text: the message, with a full stop added when it ends in a character
// that sorts after one.
QString ApplicationErrorText(const QString& message);

// Message box captioned with the application title, stop icon, OK button.
void ShowApplicationError(Services& services, QWidget* parent, const QString& message);

}  // namespace vdhpromo
