// The application's title and its error display: the box that shows an error escaping a command.
#pragma once

#include <QString>

#include "Version.h"

class QWidget;

namespace vdhpromo {

class SavegameSaveError;
class Services;

inline constexpr char ApplicationTitle[] = "Vardenholm Promotion Quest Editor v" VDH_VERSION;

// The error display's text: the message, with a full stop added when it ends in a character
// that sorts after one.
QString ApplicationErrorText(const QString& message);

// A save failure's text as its box shows it: the message, and on a second line what was refused
// and the system's reason, where there is one.
QString SaveFailureText(const SavegameSaveError& error);

// Message box captioned with the application title, stop icon, OK button.
void ShowApplicationError(Services& services, QWidget* parent, const QString& message);

}  // namespace vdhpromo
