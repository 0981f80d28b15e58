// The command line's text for a player who started the program without a console (on Windows,
// from a shortcut or Explorer): a box that keeps the console's layout.
#pragma once

#include <QString>

namespace vdhpromo {

class Services;

enum class CommandLineTextKind { Answer, Mistake };

// A modal box captioned with the application title, the text in a fixed-width font and never
// wrapped, with an information icon for an answer (--help) and a warning icon for a mistake.
void ShowCommandLineText(Services& services, const QString& text, CommandLineTextKind kind);

}  // namespace vdhpromo
