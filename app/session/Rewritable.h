// The game rewrites the file it loads, and so does a save: a read-only file, or one in a folder
// that cannot be written, is refused before it is loaded for editing.
#pragma once

#include <QString>

namespace vdhpromo {

bool CanBeRewritten(const QString& path);

// The refusal's words, in the file-open dialog and for a dropped or named file alike.
QString ReadOnlyText(const QString& path);

}  // namespace vdhpromo
