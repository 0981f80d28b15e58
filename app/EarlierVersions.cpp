#include "EarlierVersions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <chrono>

#include "CharacterDisplay.h"
#include "Codepage.h"
#include "MessageText.h"
#include "Overloaded.h"
#include "Promotion.h"
#include "Save.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

// The translation context of the earlier versions' texts.
class VersionText {
    Q_DECLARE_TR_FUNCTIONS(EarlierVersions)
};

std::variant<VersionContents, UnreadableVersion> ReadContents(const std::filesystem::path& path,
                                                              unsigned codePage) {
    try {
        const SavegameState state = LoadSavegame(path);
        const QuestMembership membership = CheckQuestMembership(state);
        VersionContents contents;
        for (std::size_t c = 0; c < contents.characters.size(); ++c) {
            const CharacterDisplay character = CharacterDisplayOf(state, membership, c, codePage);
            contents.names[c] = character.nameOrNumber;
            //: %1 is a character's name, %2 its experience points, %3 the quest it is on.
            contents.characters[c] =
                VersionText::tr("%1: %2 experience, %3")
                    .arg(character.name, QString::number(state.characters[c].experience),
                         character.quest);
        }
        contents.gold = QString::number(state.gold);
        return contents;
    } catch (...) {
        return UnreadableVersion{LoadFailureText(path, codePage)};
    }
}

}  // namespace

std::vector<EarlierVersion> EarlierVersions(const VersionHistory& history,
                                            const std::filesystem::path& headerPath,
                                            unsigned codePage) {
    std::vector<EarlierVersion> versions;
    for (const KeptVersion& kept : history.List(headerPath)) {
        versions.push_back({kept, VersionPlace::History, ReadContents(kept.path, codePage)});
    }
    if (const std::optional<KeptVersion> backup = history.DistinctBackup(headerPath)) {
        versions.push_back({*backup, VersionPlace::Backup, ReadContents(backup->path, codePage)});
    }
    return versions;
}

std::optional<EarlierVersion> UnknownBackup(const VersionHistory& history,
                                            const std::filesystem::path& headerPath,
                                            unsigned codePage) {
    if (const std::optional<KeptVersion> backup = history.BackupOfUnknownOrigin(headerPath)) {
        return EarlierVersion{*backup, VersionPlace::UnknownBackup,
                              ReadContents(backup->path, codePage)};
    }
    return std::nullopt;
}

std::size_t CountEarlierVersions(const VersionHistory& history,
                                 const std::filesystem::path& headerPath) {
    return history.List(headerPath).size() + (history.DistinctBackup(headerPath) ? 1 : 0);
}

QString ReplacedTime(const KeptVersion& kept) {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(kept.replaced.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(since.count())
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString VersionName(const EarlierVersion& version) {
    switch (version.place) {
        case VersionPlace::Backup:
            //: %1 is the backup's file name.
            return VersionText::tr("the version in \"%1\"").arg(BackupName());
        case VersionPlace::UnknownBackup:
            //: %1 is the backup's file name.
            return VersionText::tr("the folder's last backup, \"%1\"").arg(BackupName());
        case VersionPlace::History:
            break;
    }
    //: %1 is the date and time the version was replaced.
    return VersionText::tr("the version replaced at %1").arg(ReplacedTime(version.kept));
}

QString EarlierVersionsText(std::size_t count) {
    // One version has a sentence of its own, so that English reads right without a translation.
    return count == 1 ? VersionText::tr("1 earlier version")
                      : VersionText::tr("%n earlier versions", nullptr, static_cast<int>(count));
}

QString BackupName() {
    return QString::fromLatin1(BackupFileName.data(),
                               static_cast<qsizetype>(BackupFileName.size()));
}

QString VersionOutcomeText(const VersionOutcome& outcome, const HistoryLimits& limits) {
    return std::visit(
        Overloaded{
            [](const NoHistory&) {
                //: %1 is the backup's file name.
                return QLatin1Char(' ') +
                       VersionText::tr("The previous version is in \"%1\" beside it.")
                           .arg(BackupName());
            },
            [](const VersionKept& kept) {
                return kept.droppedForRoom == 0
                           ? QString()
                           : QLatin1Char(' ') + VersionsDroppedForRoomText(kept.droppedForRoom);
            },
            [&limits](const VersionNotKept& notKept) {
                return QLatin1Char(' ') +
                       VersionNotKeptText(notKept.refusal, limits.maxBytes, notKept.reason);
            },
        },
        outcome);
}

QString PartyText(const EarlierVersion& version) {
    const auto* contents = std::get_if<VersionContents>(&version.contents);
    if (contents == nullptr) {
        return {};
    }
    return QStringList(contents->names.begin(), contents->names.end()).join(QStringLiteral(", "));
}

QString RestoredText(const EarlierVersion& version, const QString& summary) {
    // %1 stays for the caller, which puts the file's name there.
    //: %1 is the saved game's file name, %2 the version restored, %3 what changed.
    return VersionText::tr("Restored %1 to %2 (%3).")
        .arg(QStringLiteral("%1"), VersionName(version), summary);
}

}  // namespace vdhpromo
