#include "Rewritable.h"

#include <QFileInfo>

namespace vdhpromo {

bool CanBeRewritten(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return file.isWritable() && folder.isWritable();
}

QString ReadOnlyText(const QString& path) {
    return path + QStringLiteral(
                      "\nThis file is set to read-only.\nTry again with a different file name.");
}

}  // namespace vdhpromo
