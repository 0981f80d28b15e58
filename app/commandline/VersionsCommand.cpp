#include "VersionsCommand.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "CommandLinePrompts.h"
#include "Console.h"
#include "EarlierVersions.h"
#include "EditSession.h"

namespace vdhpromo {
namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("VersionsCommand", text);
}

QString HistoryOff() {
    //: "keep=false" is the setting as written in the settings file.
    return Translate(QT_TRANSLATE_NOOP("VersionsCommand",
                                       "Earlier versions are not kept: \"keep=false\" in the "
                                       "settings."));
}

// A failed command: its message on standard error.
int Fail(const QString& message) {
    PrintErrorLine(message);
    return EXIT_FAILURE;
}

QString OneLine(const EarlierVersion& version) {
    if (const auto* contents = std::get_if<VersionContents>(&version.contents)) {
        QStringList parts(contents->characters.begin(), contents->characters.end());
        //: %1: the version's party gold.
        parts << QCoreApplication::translate("VersionsCommand", "Gold: %1").arg(contents->gold);
        return parts.join(QStringLiteral("; "));
    }
    QString reason = std::get<UnreadableVersion>(version.contents).reason;
    //: %1: why the version cannot be read.
    return QCoreApplication::translate("VersionsCommand", "Cannot be restored: %1")
        .arg(reason.replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

}  // namespace

bool LoadOnCommandLine(EditSession& session, const QString& headerFile, LoadPurpose purpose) {
    CommandLinePrompts prompts;
    return session.Load(headerFile, prompts, purpose).Done();
}

int PrintVersions(EditSession& session, const QString& headerFile) {
    if (!session.History()) {
        return Fail(HistoryOff());
    }
    // A file that does not load has no versions to list: it fails as Load does. Listing them
    // only reads it.
    if (!LoadOnCommandLine(session, headerFile, LoadPurpose::Read)) {
        return EXIT_FAILURE;
    }
    const std::vector<EarlierVersion> versions = session.Versions();
    if (versions.empty()) {
        //: %1: the saved game's header file.
        PrintLine(
            QCoreApplication::translate("VersionsCommand", "No earlier versions of %1 are kept.")
                .arg(headerFile));
    }
    int number = 0;
    for (const EarlierVersion& version : versions) {
        QString where = ReplacedTime(version.kept);
        if (version.place == VersionPlace::Backup) {
            where += QStringLiteral(" (") + BackupName() + QLatin1Char(')');
        }
        //: One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4
        //: what it holds. The columns are two spaces apart.
        PrintLine(QCoreApplication::translate("VersionsCommand", "%1  %2  %3 bytes  %4")
                      .arg(QString::number(++number), where, QString::number(version.kept.size),
                           OneLine(version)));
    }
    if (session.History()->BackupOfUnknownOrigin(session.SavedFile())) {
        //: %1: the backup's file name, which stays as it is.
        PrintLine(QCoreApplication::translate(
                      "VersionsCommand",
                      "\"%1\" beside it is not listed: it is the folder's last backup, and which "
                      "saved game it came from is not known.")
                      .arg(BackupName()));
    }
    return EXIT_SUCCESS;
}

int RestoreFromCommandLine(EditSession& session, int number, const QString& headerFile) {
    if (!session.History()) {
        return Fail(HistoryOff());
    }
    if (!LoadOnCommandLine(session, headerFile, LoadPurpose::Edit)) {
        return EXIT_FAILURE;
    }
    const std::vector<EarlierVersion> versions = session.Versions();
    if (number < 1 || static_cast<std::size_t>(number) > versions.size()) {
        //: %1: the number asked for; %2: the saved game's header file.
        return Fail(QCoreApplication::translate("VersionsCommand",
                                                "There is no version %1 of %2: --versions lists "
                                                "them.")
                        .arg(QString::number(number), headerFile));
    }
    CommandLinePrompts prompts;
    const SessionOutcome restored =
        session.Restore(versions[static_cast<std::size_t>(number - 1)], prompts);
    if (!restored.Done()) {
        return EXIT_FAILURE;
    }
    PrintLine(restored.text.arg(QFileInfo(session.LoadedPath()).fileName()));
    return EXIT_SUCCESS;
}

}  // namespace vdhpromo
