#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>

// The X11 half needs the XCB headers (CMake finds them) and a Qt built for X11.
#if defined(VDH_HAVE_XCB) && QT_CONFIG(xcb)
#define VDH_READ_X11_FRAME 1
#include <xcb/xcb.h>
#endif

namespace vdhpromo {
namespace {

#ifdef VDH_READ_X11_FRAME
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }  // xcb allocates replies with malloc
};

// The four values of _NET_FRAME_EXTENTS (left, right, top, bottom) in device pixels; false where
// the window manager has not stated any.
bool ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, QMargins& extents) {
    static constexpr char Name[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof Name - 1, Name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return false;
    }
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> property(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!property || property->format != 32 || property->value_len != 4) {
        return false;
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    extents = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                       static_cast<int>(values[1]), static_cast<int>(values[3]));
    return true;
}
#endif

}  // namespace

QMargins WindowManagerFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return {};
    }
#ifdef VDH_READ_X11_FRAME
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr) {
        QMargins extents;
        if (!ReadFrameExtents(connection, static_cast<xcb_window_t>(window.winId()), extents)) {
            return {};
        }
        const qreal ratio = window.devicePixelRatioF();
        return {qRound(extents.left() / ratio), qRound(extents.top() / ratio),
                qRound(extents.right() / ratio), qRound(extents.bottom() / ratio)};
    }
#endif
    return handle->frameMargins();
}

}  // namespace vdhpromo
