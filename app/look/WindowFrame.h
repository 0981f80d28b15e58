// The frame a window manager draws around a top-level window.
#pragma once

#include <QMargins>

class QWidget;

namespace vdhpromo {

// The frame's width on each side of the window, in the window's own pixels; null where no frame
// is known (yet). On X11 it is what the window manager states (_NET_FRAME_EXTENTS), read
// afresh: Qt's own figure there can be one it worked out before the frame came, and keep it.
// Elsewhere it is Qt's figure.
QMargins WindowManagerFrame(const QWidget& window);

}  // namespace vdhpromo
