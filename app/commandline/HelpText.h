// The text of --help, laid out from the command line's table for an 80-column console.
#pragma once

#include <QString>

namespace vdhpromo {

// The text of --help in the language spoken now: the usage lines, the program's description, the
// commands and the options with their help lines from column 20, the exit statuses.
QString HelpText();

}  // namespace vdhpromo
