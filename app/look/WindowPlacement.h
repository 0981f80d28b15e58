// Where the window goes on the screen: centred in the work area with the window manager's frame,
// and drawn smaller where it does not fit there.
#pragma once

#include <QMargins>
#include <functional>

class QWidget;

namespace vdhpromo {

class FormScale;

// Draws the form smaller where it and its frame do not fit the screen's work area (its labels
// sized to their text again, then rescaled runs), and centres it there.
void FitAndCentre(QWidget& window, FormScale& scale, const QMargins& frame,
                  const std::function<void()>& rescaled);

// Once the window is first shown: fits and centres it with the window manager's frame. A
// window manager puts its frame around the window once it is shown, without an event to the
// window: where none is known yet, the frame is looked for a few times and the window centred
// again with it. Without a window manager, or with one that adds no frame, none comes.
void PlaceWhenShown(QWidget& window, FormScale& scale, const std::function<void()>& rescaled);

}  // namespace vdhpromo
