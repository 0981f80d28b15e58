// Whether the program runs under Wine, for the few places where Wine's desktop behaves unlike
// Windows'.
#pragma once

namespace vdhpromo {

// True in a Windows build that runs under Wine; false on Windows and on other systems.
bool RunsUnderWine();

}  // namespace vdhpromo
