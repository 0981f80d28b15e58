// The fonts and style the layout was drawn for, and labels that size themselves to their text.
#pragma once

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

// Sets a label's text; labels size themselves to their text, growing to the right, and the
// window's controls fit their texts again where it does not fit (FitText).
void SetCaption(QLabel* label, const QString& text);

}  // namespace vdhpromo
