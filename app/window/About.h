// What the About box says: the version, the Qt it runs on, the licences of what is shipped and
// where the backups are.
#pragma once

#include <QString>

namespace vdhpromo {

// The About box's caption, with the program's name as its desktop entry, its installer and its
// Windows file properties give it.
QString AboutCaption();

// backupFolder: the folder of the loaded saved game, where its backup is; empty when none is
// loaded.
QString AboutText(const QString& backupFolder);

}  // namespace vdhpromo
