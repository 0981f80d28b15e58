// Output of the options that end the program without a window (--version, --versions, --restore).
#pragma once

#include <QString>

namespace vdhpromo {

// Prints the text and a line end to standard output, or to standard error; on Windows, where a
// window program has no console of its own, to the console it was started from.
void PrintLine(const QString& text);
void PrintErrorLine(const QString& text);

}  // namespace vdhpromo
