// The program's icon: a blue shield with a gold chevron, a step up in class.
#pragma once

#include <QIcon>

namespace vdhpromo {

// The window icon, drawn at each size when the desktop asks for it.
QIcon ApplicationIcon();

}  // namespace vdhpromo
