// The application's title, which captions its message boxes and heads --help.
#pragma once

#include "Version.h"

namespace vdhpromo {

inline constexpr char ApplicationTitle[] = "Vardenholm Promotion Quest Editor v" VDH_VERSION;

}  // namespace vdhpromo
