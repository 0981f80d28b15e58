// The command line's --versions and --restore: the earlier versions of a saved game listed, and
// one brought back through the save, without a window.
#pragma once

#include <QString>

#include "EditSession.h"

namespace vdhpromo {

// Loads the header file into the session as the window's Load does (the file the game reads for
// it, after saying where its last save was interrupted); for an edit, refused where it cannot be
// rewritten. A file the load rejects: its message on standard error, and false.
bool LoadOnCommandLine(EditSession& session, const QString& headerFile, LoadPurpose purpose);

// Prints the versions of the header file, numbered from 1, the newest, as the window's dialog
// lists them: when, size, what it holds (of the file the game reads for it, as in the window),
// names in the session's code page. Returns the program's exit code.
int PrintVersions(EditSession& session, const QString& headerFile);

// Loads the header file and restores its version `number` (as PrintVersions numbers them) with a
// save, as the window does; prints what the window would show: the status line, or the failure's
// message. Returns the program's exit code: 0 only where the version was restored.
int RestoreFromCommandLine(EditSession& session, int number, const QString& headerFile);

}  // namespace vdhpromo
