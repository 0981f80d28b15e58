/*
 * Finds the code page for a saved game's names by falling through three sources: the command
 * line's value, the entry stored for the game folder, then the Wine prefix or the system. Entries
 * live as an array in an INI file that is read afresh at each lookup and rewritten whole at each
 * change. Looking up and storing both reduce the header file's path with GameFolderOf, so the two
 * must keep using it to meet on the same key.
 */
#include "CodePageChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <utility>

#include "CodePage.h"
#include "FilePath.h"

#ifndef _WIN32
#include "WinePrefixes.h"
#include "WineRegistryFile.h"
#endif

namespace vdhpromo {
namespace {

const QString Group = QStringLiteral("code-pages");
const QString FolderKey = QStringLiteral("folder");
const QString CodePageKey = QStringLiteral("code-page");

#ifdef _WIN32
// Folders whose names differ only in case share one entry on Windows and have separate ones
// elsewhere.
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

struct FolderChoice {
    QString folder;
    unsigned codePage = 0;
};

// Keeps the file's order, which matters where a folder is listed twice: Chosen takes the first
// match. A settings file that does not exist yet gives an empty list.
QList<FolderChoice> ReadChoices(const QString& settingsFile) {
    QList<FolderChoice> choices;
    if (settingsFile.isEmpty()) {
        return choices;
    }
    QSettings settings(settingsFile, QSettings::IniFormat);
    const int count = settings.beginReadArray(Group);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        bool isNumber = false;
        const unsigned codePage = settings.value(CodePageKey).toUInt(&isNumber);
        const QString folder = settings.value(FolderKey).toString();
        // A hand-edited entry that names no code page of the list is passed over.
        if (isNumber && IsNameCodePage(codePage) && !folder.isEmpty()) {
            choices.append({folder, codePage});
        }
    }
    settings.endArray();
    return choices;
}

}  // namespace

QString GameFolderOf(const QString& headerFile) {
    const QString file = QDir::cleanPath(QDir::fromNativeSeparators(headerFile));
    QString folder = QFileInfo(file).path();
    // Climbs from the file's own folder, so the innermost "SaveGames" counts: /g/SaveGames/one/a
    // gives /g, while /g/one/a meets none and gives /g/one.
    for (QString above = folder; !QFileInfo(above).isRoot() && !above.isEmpty();
         above = QFileInfo(above).path()) {
        if (QFileInfo(above).fileName().compare(QStringLiteral("SaveGames"), Qt::CaseInsensitive) ==
            0) {
            return QDir::toNativeSeparators(QFileInfo(above).path());
        }
        // A relative path climbs to ".", whose path is "." again; without this the loop would not
        // end.
        if (QFileInfo(above).path() == above) {
            break;
        }
    }
    return QDir::toNativeSeparators(folder);
}

CodePageChoice::CodePageChoice(QString settingsFile, std::optional<unsigned> commandLine)
    : settingsFile_(std::move(settingsFile)), commandLine_(commandLine) {}

unsigned CodePageChoice::For(const QString& headerFile) const {
    // The prefix's registry is read only where nothing was chosen.
    if (const std::optional<unsigned> chosen = Chosen(headerFile)) {
        return *chosen;
    }
    return Automatic(headerFile);
}

unsigned CodePageChoice::Automatic(const QString& headerFile) {
#ifndef _WIN32
    if (const auto prefix = gamefolder::WinePrefixOf(ToFilePath(headerFile))) {
        // A registry without a code page, or with 0 for it, falls through to the system's.
        if (const std::optional<unsigned> codePage =
                gamefolder::ReadWineCodePage(*prefix / "system.reg");
            codePage && *codePage != 0) {
            return *codePage;
        }
    }
#else
    static_cast<void>(headerFile);  // Windows reads every file in its own code page
#endif
    return SystemCodePage();
}

std::optional<unsigned> CodePageChoice::Chosen(const QString& headerFile) const {
    // Comes before the folder is worked out, as this value holds for every file.
    if (commandLine_) {
        return commandLine_;
    }
    const QString folder = GameFolderOf(headerFile);
    for (const FolderChoice& choice : ReadChoices(settingsFile_)) {
        if (choice.folder.compare(folder, FileNameCase) == 0) {
            return choice.codePage;
        }
    }
    return std::nullopt;
}

void CodePageChoice::Choose(const QString& headerFile, std::optional<unsigned> codePage) {
    // Dropped for all folders, not just this one; left in place, it would hide the stored entries
    // from Chosen.
    commandLine_.reset();
    if (settingsFile_.isEmpty()) {
        return;
    }
    const QString folder = GameFolderOf(headerFile);
    QList<FolderChoice> choices = ReadChoices(settingsFile_);
    // Removing before appending leaves at most one entry per folder, and with no code page given
    // the removal alone brings back the automatic one.
    choices.removeIf([&folder](const FolderChoice& choice) {
        return choice.folder.compare(folder, FileNameCase) == 0;
    });
    if (codePage) {
        choices.append({folder, *codePage});
    }
    QSettings settings(settingsFile_, QSettings::IniFormat);
    // Clears the old array first: going from three entries to two would otherwise leave the third
    // one's keys behind. Entries that ReadChoices passed over disappear here too.
    settings.remove(Group);
    settings.beginWriteArray(Group, static_cast<int>(choices.size()));
    for (int i = 0; i < choices.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(FolderKey, choices[i].folder);
        settings.setValue(CodePageKey, choices[i].codePage);
    }
    settings.endArray();
}

}  // namespace vdhpromo
