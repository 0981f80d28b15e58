// The fonts and style the layout was drawn for, and labels that size themselves to their text.
#pragma once

#include <QFont>

class QLabel;
class QString;

namespace vdhpromo {

// The layout was made for "MS Sans Serif" 8 pt; where that font is missing, one with the same
// metrics stands in for it so that captions keep clear of the controls beside them.
void InstallFontSubstitutes();

// The fonts above, and on desktops other than Windows the classic Windows look that the layout
// was drawn for: group box captions sit on the frame line, clear of the controls below them.
// Call after the application object is created, before the window.
void PrepareApplication();

// While the form is built, the application's font is the form's own ("MS Sans Serif" 8 pt, the
// rest as the application's). A line edit lays its text out once in the application's font
// before it takes its own; loading the system's font for that alone, a font the window does not
// show, cost about a fortieth of the window's start.
class ApplicationFontAsForm {
  public:
    ApplicationFontAsForm();
    ~ApplicationFontAsForm();
    ApplicationFontAsForm(const ApplicationFontAsForm&) = delete;
    ApplicationFontAsForm& operator=(const ApplicationFontAsForm&) = delete;

  private:
    QFont saved_;
};

// Sets a label's text; labels size themselves to their text, growing to the right, and the
// window's controls fit their texts again where it does not fit (FitText).
void SetCaption(QLabel* label, const QString& text);

}  // namespace vdhpromo
