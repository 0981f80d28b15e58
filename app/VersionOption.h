// The --version option's output.
#pragma once

namespace vdhpromo {

// Prints "vdhpromo VERSION" to standard output; on Windows, where a window program has no
// console of its own, to the console it was started from.
void PrintVersion();

}  // namespace vdhpromo
