// "About" and "Code page for names" in the window's system menu, where the platform has one
// (Windows).
#pragma once

#include <QByteArray>

class QWidget;

namespace vdhpromo {

// Adds the entries to the window's system menu; does nothing where there is no native one. Call
// once the window has its native handle.
void AddAboutToSystemMenu(QWidget& window);

// Whether a native message is the choice of that entry.
bool IsAboutChosen(const QByteArray& eventType, void* message);
// Whether a native message is the choice of "Code page for names", whose menu then opens.
bool IsCodePageChosen(const QByteArray& eventType, void* message);

}  // namespace vdhpromo
