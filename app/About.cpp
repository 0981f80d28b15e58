#include "About.h"

#include <QtGlobal>

#include "EarlierVersions.h"
#include "ErrorDisplay.h"
#include "Version.h"

namespace vdhpromo {

QString AboutText(const QString& backupFolder) {
    const QString backup = BackupName();
    QString text = QString::fromLatin1(ApplicationTitle) + QStringLiteral("\nVersion ") +
                   QStringLiteral(VDH_VERSION) + QStringLiteral(", built with Qt ") +
                   QStringLiteral(QT_VERSION_STR) + QStringLiteral(", running on Qt ") +
                   QString::fromLatin1(qVersion()) +
                   QStringLiteral(
                       ".\nIts command is vdhpromo; \"vdhpromo --help\" lists the "
                       "command line's options.\n\n");
#ifdef _WIN32
    text += QStringLiteral(
        "Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser "
        "General Public License version 3; the licence texts of Qt, of the code inside it and of "
        "the MinGW-w64 and GCC runtimes are in the \"licenses\" folder beside the program. Qt's "
        "source is Debian's qt6-base source package of the version above; this program's source "
        "holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link "
        "the program against a Qt of your own.\n\n");
#else
    text += QStringLiteral(
        "Qt (Core, Gui, Widgets) is used as the system's shared libraries, under the GNU Lesser "
        "General Public License version 3; its source is the qt6-base source package of your "
        "distribution.\n\n");
#endif
    text +=
        QStringLiteral("Backups: every save keeps the previous version of the saved game as \"") +
        backup + QStringLiteral("\" in the saved game's own folder.");
    if (!backupFolder.isEmpty()) {
        text += QStringLiteral("\nFor the loaded saved game: ") + backupFolder;
    }
    return text;
}

}  // namespace vdhpromo
