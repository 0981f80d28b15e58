// Internal to saving: the backup "vdhpromo.bak", made as another name of the header file where
// the file system has links, as a copy elsewhere, or found already there (the two-names case).
#pragma once

#include "SaveFiles.h"

namespace vdhpromo {

// Whether "vdhpromo.bak" already is another name of the held header file, as a save killed
// between its renames leaves it; refuses a header file that is the backup by its own name or
// through a symbolic link.
bool SharesFileWithBackup(PendingSave::Files& f);
// Makes the backup of the header file's bytes as they are, under a temporary name, and decides
// its kind: SharedName where sharesName, a copy for a header file written in place or one this
// save may not write, else a link where the file system makes one.
void MakeBackup(PendingSave::Files& f, bool sharesName);
// Gives the backup the name "vdhpromo.bak", just before the header file gets its new bytes;
// stops the save as in use where another program opened the header file meanwhile.
void NameBackupOrStop(PendingSave::Files& f);
// After a failed replacement whose linked backup took its name where no names could be swapped:
// makes the backup a copy of its own.
void SeparateBackup(PendingSave::Files& f) noexcept;
// Removes the previous backup once the header file has its new bytes.
void DropPreviousBackup(PendingSave::Files& f) noexcept;

}  // namespace vdhpromo
