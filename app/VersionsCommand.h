// The command line's --versions and --restore: the earlier versions of a saved game listed, and
// one brought back through the save, without a window.
#pragma once

#include <QString>
#include <optional>

#include "History.h"

namespace vdhpromo {

class Services;

// Prints the versions of the header file, numbered from 1, the newest, as the window's dialog
// lists them: when, size, what it holds (of the file the game reads for it, as in the window),
// names in codePage. Returns the program's exit code.
int PrintVersions(Services& services, const std::optional<VersionHistory>& history,
                  const QString& headerFile, unsigned codePage);

// Loads the header file and restores its version `number` (as PrintVersions numbers them) with a
// save, as the window does; prints what the window would show: the status line, or the failure's
// message. Returns the program's exit code: 0 only where the version was restored.
int RestoreFromCommandLine(Services& services, const std::optional<VersionHistory>& history,
                           int number, const QString& headerFile, unsigned codePage);

// Where the header file's last save was interrupted while it wrote the file in place, says so on
// standard error; the window is where the backup can be put back.
void TellInterruptedSave(const QString& headerFile);

}  // namespace vdhpromo
