#include "EarlierVersions.h"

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

std::variant<VersionContents, UnreadableVersion> ReadContents(const std::filesystem::path& path,
                                                              unsigned codePage) {
    try {
        const SavegameState state = LoadSavegame(path);
        const QuestMembership membership = CheckQuestMembership(state);
        VersionContents contents;
        for (std::size_t c = 0; c < contents.characters.size(); ++c) {
            const CharacterDisplay character = CharacterDisplayOf(state, membership, c, codePage);
            contents.names[c] = character.nameOrNumber;
            contents.characters[c] = character.name + QStringLiteral(": ") +
                                     QString::number(state.characters[c].experience) +
                                     QStringLiteral(" experience, ") + character.quest;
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
            return QStringLiteral("the version in \"") + BackupName() + QStringLiteral("\"");
        case VersionPlace::UnknownBackup:
            return QStringLiteral("the folder's last backup, \"") + BackupName() +
                   QStringLiteral("\"");
        case VersionPlace::History:
            break;
    }
    return QStringLiteral("the version replaced at ") + ReplacedTime(version.kept);
}

QString EarlierVersionsText(std::size_t count) {
    return count == 1 ? QStringLiteral("1 earlier version")
                      : QString::number(count) + QStringLiteral(" earlier versions");
}

QString BackupName() {
    return QString::fromLatin1(BackupFileName.data(),
                               static_cast<qsizetype>(BackupFileName.size()));
}

QString VersionOutcomeText(const VersionOutcome& outcome, const HistoryLimits& limits) {
    return std::visit(
        Overloaded{
            [](const NoHistory&) {
                return QStringLiteral(" The previous version is in \"") + BackupName() +
                       QStringLiteral("\" beside it.");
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
    return QStringLiteral("Restored %1 to ") + VersionName(version) + QStringLiteral(" (") +
           summary + QStringLiteral(").");
}

}  // namespace vdhpromo
