#include "Rewritable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vdhpromo {
namespace {

// The translation context of the read-only file's words.
class RewritableText {
    Q_DECLARE_TR_FUNCTIONS(Rewritable)
};

}  // namespace

bool CanBeRewritten(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return file.isWritable() && folder.isWritable();
}

QString ReadOnlyText(const QString& path) {
    //: %1 is the path of the file.
    return RewritableText::tr(
               "%1\nThis file is set to read-only.\nTry again with a different file name.")
        .arg(path);
}

}  // namespace vdhpromo
