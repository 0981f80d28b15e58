#include "VersionsCommand.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "Console.h"
#include "EarlierVersions.h"
#include "EditSession.h"
#include "ErrorDisplay.h"
#include "FilePath.h"
#include "Messages.h"
#include "Save.h"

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

void TellInterruptedSave(const QString& headerFile) {
    const InterruptedSave found = FindInterruptedSave(ToFilePath(headerFile));
    if (found.status == InterruptedSaveStatus::None) {
        return;
    }
    QString text = QString::fromUtf8(InterruptedSaveText(found));
    if (found.status == InterruptedSaveStatus::Interrupted) {
        text += QLatin1Char('\n') + QString::fromLatin1(PutBackupBackInWindow);
    }
    PrintErrorLine(text);
}

bool LoadOnCommandLine(EditSession& session, const QString& headerFile,
                       QuestMembership* membership) {
    const HeaderFileView view = session.ViewOf(headerFile);
    TellInterruptedSave(view.load);
    const SessionOutcome loaded = session.Load(view, membership);
    if (!loaded.Done()) {
        PrintErrorLine(loaded.text);
    }
    return loaded.Done();
}

int PrintVersions(EditSession& session, const QString& headerFile) {
    if (!session.History()) {
        return Fail(HistoryOff);
    }
    // A file that does not load has no versions to list: it fails as Load does.
    if (!LoadOnCommandLine(session, headerFile)) {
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
    if (!LoadOnCommandLine(session, headerFile)) {
        return EXIT_FAILURE;
    }
    const std::vector<EarlierVersion> versions = session.Versions();
    if (number < 1 || static_cast<std::size_t>(number) > versions.size()) {
        return Fail(QStringLiteral("There is no version %1 of %2: --versions lists them.")
                        .arg(number)
                        .arg(headerFile));
    }
    const PreparedSave restore =
        session.PrepareRestore(versions[static_cast<std::size_t>(number - 1)]);
    if (!restore.outcome.Done()) {
        return Fail(restore.outcome.text);
    }
    try {
        if (const SessionOutcome begun = session.BeginSave(); !begun.Done()) {
            return Fail(begun.text);
        }
    } catch (const SavegameSaveError& e) {
        return Fail(SaveFailureText(e));
    }
    const SessionOutcome saved = session.FinishSave(restore);
    if (!saved.Done()) {
        return Fail(saved.text);
    }
    PrintLine(saved.text.arg(QFileInfo(session.LoadedPath()).fileName()));
    return EXIT_SUCCESS;
}

}  // namespace vdhpromo
