/*
 * Appends two entries to a window's system menu and recognises their choice in native messages.
 * The command numbers link the halves: AddAboutToSystemMenu registers them, and IsSystemCommand
 * looks for them in WM_SYSCOMMAND. Elsewhere than on Windows nothing is added and both tests
 * answer false.
 */
#include "SystemMenu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vdhpromo {

#ifdef _WIN32
namespace {
// System menu commands of an application must lie below 0xF000 and have the low four bits clear.
constexpr UINT AboutCommand = 0x0010;
constexpr UINT CodePageCommand = 0x0020;

bool IsSystemCommand(const QByteArray& eventType, void* message, UINT command) {
    // The message points to a MSG only for this kind of event, so this comes before the cast.
    if (eventType != "windows_generic_MSG") {
        return false;
    }
    const auto* msg = static_cast<const MSG*>(message);
    // Windows uses the low four bits itself: 0x0023 still counts as 0x0020.
    return msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == command;
}
}  // namespace

void AddAboutToSystemMenu(QWidget& window) {
    // Only the native platform's windows have a system menu (not the tests' offscreen ones).
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return;
    }
    // FALSE gives the window's own copy of the menu, which can be changed; winId() creates the
    // native handle if there is none yet.
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
    if (menu != nullptr) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const QString codePages =
            QCoreApplication::translate("SystemMenu", "Code page for names...");
        const QString about = QCoreApplication::translate("SystemMenu", "About vdhpromo...");
        AppendMenuW(menu, MF_STRING, CodePageCommand,
                    reinterpret_cast<const wchar_t*>(codePages.utf16()));
        AppendMenuW(menu, MF_STRING, AboutCommand, reinterpret_cast<const wchar_t*>(about.utf16()));
    }
}

bool IsAboutChosen(const QByteArray& eventType, void* message) {
    return IsSystemCommand(eventType, message, AboutCommand);
}

bool IsCodePageChosen(const QByteArray& eventType, void* message) {
    return IsSystemCommand(eventType, message, CodePageCommand);
}
#else
void AddAboutToSystemMenu(QWidget&) {}

bool IsAboutChosen(const QByteArray&, void*) {
    return false;
}

bool IsCodePageChosen(const QByteArray&, void*) {
    return false;
}
#endif

}  // namespace vdhpromo
