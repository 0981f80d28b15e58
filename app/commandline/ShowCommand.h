// The command line's --show: what the window shows after loading a saved game, as text, for
// players on a terminal and for scripts.
#pragma once

#include <QString>

namespace vdhpromo {

class EditSession;

// Loads the header file as the window's Load does (the file the game reads for it) and prints
// each character's name (decoded in the session's code page), race and class, quest and
// experience, then the party gold. A file the load rejects: its message on standard error.
// Returns the program's exit code.
int PrintSavedGame(EditSession& session, const QString& headerFile);

}  // namespace vdhpromo
