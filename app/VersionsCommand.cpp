#include "VersionsCommand.h"

#include <QFileInfo>
#include <QStringList>
#include <cstdlib>
#include <vector>

#include "Codepage.h"
#include "Console.h"
#include "EarlierVersions.h"
#include "ErrorDisplay.h"
#include "FilePath.h"
#include "Promotion.h"
#include "Save.h"
#include "SaveChanges.h"
#include "Services.h"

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

int PrintVersions(Services& services, const std::optional<VersionHistory>& history,
                  const QString& headerFile, unsigned codePage) {
    if (!history) {
        return Fail(HistoryOff);
    }
    const HeaderFileView view = services.ViewOfHeaderFile(headerFile);
    TellInterruptedSave(view.load);
    // A file that does not load has no versions to list: it fails as Load does.
    try {
        LoadSavegame(ToFilePath(view.load));
    } catch (...) {
        return Fail(
            QString::fromStdString(LoadFailureText(ToFilePath(view.load), NameTextIn(codePage))));
    }
    const std::filesystem::path savePath = ToFilePath(view.save);
    const std::vector<EarlierVersion> versions = EarlierVersions(*history, savePath, codePage);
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
    if (history->BackupOfUnknownOrigin(savePath)) {
        PrintLine(QStringLiteral("\"") + BackupName() +
                  QStringLiteral("\" beside it is not listed: it is the folder's last backup, and "
                                 "which saved game it came from is not known."));
    }
    return EXIT_SUCCESS;
}

int RestoreFromCommandLine(Services& services, const std::optional<VersionHistory>& history,
                           int number, const QString& headerFile, unsigned codePage) {
    if (!history) {
        return Fail(HistoryOff);
    }
    // The file the game reads, and where a save of it goes, as in the window.
    HeaderFileView view = services.ViewOfHeaderFile(headerFile);
    TellInterruptedSave(view.load);
    SavegameState state;
    try {
        state = LoadSavegame(ToFilePath(view.load));
        CheckQuestMembership(state);
    } catch (...) {
        return Fail(
            QString::fromStdString(LoadFailureText(ToFilePath(view.load), NameTextIn(codePage))));
    }
    const std::vector<EarlierVersion> versions =
        EarlierVersions(*history, ToFilePath(view.save), codePage);
    if (number < 1 || static_cast<std::size_t>(number) > versions.size()) {
        return Fail(QStringLiteral("There is no version %1 of %2: --versions lists them.")
                        .arg(number)
                        .arg(headerFile));
    }
    const EarlierVersion& version = versions[static_cast<std::size_t>(number - 1)];
    RestoredVersion restored;
    try {
        restored = ReadRestoredVersion(version.kept.path);
    } catch (...) {
        return Fail(
            QString::fromStdString(LoadFailureText(version.kept.path, NameTextIn(codePage))));
    }
    std::vector<SaveChange> changes;
    try {
        changes = ChangesOfRestore(state, *ReadRestoredVersion(state.headerPath).bytes, restored);
    } catch (...) {
        return Fail(
            QString::fromStdString(LoadFailureText(state.headerPath, NameTextIn(codePage))));
    }
    MoveToSaveTarget(services, view, state);
    SaveResult saved;
    try {
        saved = SaveSavegame(state, restored, &*history);
    } catch (const SavegameSaveError& e) {
        return Fail(SaveFailureText(e));
    }
    PrintLine(RestoredText(version, QString::fromStdString(SummarizeChanges(changes)))
                  .arg(QFileInfo(FromFilePath(state.headerPath)).fileName()) +
              VersionOutcomeText(saved.version, history->Limits()));
    return EXIT_SUCCESS;
}

}  // namespace vdhpromo
