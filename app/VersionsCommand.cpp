#include "VersionsCommand.h"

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

const QString HistoryOff =
    QStringLiteral("Earlier versions are not kept: \"keep=false\" in the settings.");

// A failed command: its message on standard error.
int Fail(const QString& message) {
    PrintErrorLine(message);
    return EXIT_FAILURE;
}

QString OneLine(const EarlierVersion& version) {
    if (const auto* contents = std::get_if<VersionContents>(&version.contents)) {
        QStringList parts(contents->characters.begin(), contents->characters.end());
        parts << QStringLiteral("Gold: ") + contents->gold;
        return parts.join(QStringLiteral("; "));
    }
    QString reason = std::get<UnreadableVersion>(version.contents).reason;
    return QStringLiteral("Cannot be restored: ") +
           reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

bool LoadOnCommandLine(EditSession& session, const QString& headerFile, LoadPurpose purpose) {
    CommandLinePrompts prompts;
    return session.Load(headerFile, prompts, purpose).Done();
}

int PrintVersions(EditSession& session, const QString& headerFile) {
    if (!session.History()) {
        return Fail(HistoryOff);
    }
    // A file that does not load has no versions to list: it fails as Load does. Listing them
    // only reads it.
    if (!LoadOnCommandLine(session, headerFile, LoadPurpose::Read)) {
        return EXIT_FAILURE;
    }
    const std::vector<EarlierVersion> versions = session.Versions();
    if (versions.empty()) {
        PrintLine(QStringLiteral("No earlier versions of ") + headerFile +
                  QStringLiteral(" are kept."));
    }
    int number = 0;
    for (const EarlierVersion& version : versions) {
        QString where = ReplacedTime(version.kept);
        if (version.place == VersionPlace::Backup) {
            where += QStringLiteral(" (") + BackupName() + QLatin1Char(')');
        }
        PrintLine(QString::number(++number) + QStringLiteral("  ") + where + QStringLiteral("  ") +
                  QString::number(version.kept.size) + QStringLiteral(" bytes  ") +
                  OneLine(version));
    }
    if (session.History()->BackupOfUnknownOrigin(session.SavedFile())) {
        PrintLine(QStringLiteral("\"") + BackupName() +
                  QStringLiteral("\" beside it is not listed: it is the folder's last backup, and "
                                 "which saved game it came from is not known."));
    }
    return EXIT_SUCCESS;
}

int RestoreFromCommandLine(EditSession& session, int number, const QString& headerFile) {
    if (!session.History()) {
        return Fail(HistoryOff);
    }
    if (!LoadOnCommandLine(session, headerFile, LoadPurpose::Edit)) {
        return EXIT_FAILURE;
    }
    const std::vector<EarlierVersion> versions = session.Versions();
    if (number < 1 || static_cast<std::size_t>(number) > versions.size()) {
        return Fail(QStringLiteral("There is no version %1 of %2: --versions lists them.")
                        .arg(number)
                        .arg(headerFile));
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
