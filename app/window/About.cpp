/*
 * Builds the words of the About box and shows nothing itself. The text grows from top to bottom:
 * title and versions, the Qt licence paragraph picked at compile time for the platform, the backup
 * rule, and last the loaded game's folder. The sentences are looked up in the translations during
 * the call, so a text fetched earlier keeps its old language.
 */
#include "About.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "ApplicationTitle.h"
#include "Version.h"
#include "VersionText.h"

namespace vdhpromo {

QString AboutCaption() {
    return QCoreApplication::translate("About", "About Vardenholm Promotion Quest Editor");
}

// QT_VERSION_STR is fixed at compile time while qVersion() asks the Qt library in use, so the two
// can differ with shared libraries.
QString AboutText(const QString& backupFolder) {
    //: %1: the program's title; %2: its version; %3: the Qt it was built with; %4: the Qt it
    //: runs on. "vdhpromo --help" is a command and stays as it is.
    QString text = QCoreApplication::translate("About",
                                               "%1\nVersion %2, built with Qt %3, running on Qt "
                                               "%4.\nIts command is vdhpromo; \"vdhpromo --help\" "
                                               "lists the command line's options.")
                       .arg(QString::fromLatin1(ApplicationTitle), QStringLiteral(VDH_VERSION),
                            QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())) +
                   QStringLiteral("\n\n");
#ifdef _WIN32
    // "The version above" means the Qt version in the first paragraph, which therefore has to stay
    // ahead of this one.
    text += QCoreApplication::translate(
        "About",
        "Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser "
        "General Public License version 3; the licence texts of Qt, of the code inside it and of "
        "the MinGW-w64 and GCC runtimes are in the \"licenses\" folder beside the program. Qt's "
        "source is Debian's qt6-base source package of the version above; this program's source "
        "holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link "
        "the program against a Qt of your own.");
#else
    text += QCoreApplication::translate(
        "About",
        "Qt (Core, Gui, Widgets) is used as the system's shared libraries, under the GNU Lesser "
        "General Public License version 3; its source is the qt6-base source package of your "
        "distribution.");
#endif
    //: %1: the backup's file name, which stays as it is.
    text += QStringLiteral("\n\n") +
            QCoreApplication::translate("About",
                                        "Backups: every save keeps the previous version of the "
                                        "saved game as \"%1\" in the saved game's own folder.")
                .arg(BackupName());
    // An empty folder leaves this line out, and the text then ends with the backup rule.
    if (!backupFolder.isEmpty()) {
        //: %1: the loaded saved game's folder.
        text +=
            QLatin1Char('\n') +
            QCoreApplication::translate("About", "For the loaded saved game: %1").arg(backupFolder);
    }
    return text;
}

}  // namespace vdhpromo
