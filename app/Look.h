// What the program's windows share: the title, the fonts and style the layout was drawn for, the
// icon, and the box that shows an error escaping a command.
#pragma once

#include <QIcon>
#include <QString>
#include "Version.h"

class QLabel;
class QWidget;

namespace vdhpromo {

class Services;

inline constexpr char ApplicationTitle[] = "Vardenholm Promotion Quest Editor v" VDH_VERSION;

// The layout was made for "MS Sans Serif" 8 pt; where that font is missing, one with the same
// metrics stands in for it so that captions keep clear of the controls beside them.
void InstallFontSubstitutes();

// The fonts above, and on desktops other than Windows the classic Windows look that the layout
// was drawn for: group box captions sit on the frame line, clear of the controls below them.
// Call after the application object is created, before the window.
void PrepareApplication();

// The error display's text: the message, with a full stop added when it ends in a character
// that sorts after one.
QString ApplicationErrorText(const QString& message);

// Message box captioned with the application title, stop icon, OK button.
void ShowApplicationError(Services& services, QWidget* parent, const QString& message);

// The window icon, drawn at each size when the desktop asks for it.
QIcon ApplicationIcon();

// Sets a label's text; labels size themselves to their text, growing to the right.
void SetCaption(QLabel* label, const QString& text);

}  // namespace vdhpromo
