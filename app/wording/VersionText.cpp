#include "VersionText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <chrono>

#include "BackupName.h"
#include "CharacterDisplay.h"
#include "MessageText.h"
#include "Overloaded.h"

namespace vdhpromo {
namespace {

// The translation context of the earlier versions' texts.
class VersionWords {
    Q_DECLARE_TR_FUNCTIONS(EarlierVersions)
};

}  // namespace

VersionContents VersionContentsOf(const SavegameState& state, const QuestMembership& membership,
                                  unsigned codePage) {
    VersionContents contents;
    for (std::size_t c = 0; c < contents.characters.size(); ++c) {
        const CharacterDisplay character = CharacterDisplayOf(state, membership, c, codePage);
        contents.names[c] = character.nameOrNumber;
        //: %1 is a character's name, %2 its experience points, %3 the quest it is on.
        contents.characters[c] =
            VersionWords::tr("%1: %2 experience, %3")
                .arg(character.name, QString::number(state.characters[c].experience),
                     character.quest);
    }
    contents.gold = QString::number(state.gold);
    return contents;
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
            return VersionWords::tr("the version in \"%1\"").arg(BackupName());
        case VersionPlace::UnknownBackup:
            //: %1 is the backup's file name.
            return VersionWords::tr("the folder's last backup, \"%1\"").arg(BackupName());
        case VersionPlace::History:
            break;
    }
    //: %1 is the date and time the version was replaced.
    return VersionWords::tr("the version replaced at %1").arg(ReplacedTime(version.kept));
}

QString EarlierVersionsText(std::size_t count) {
    // One version has a sentence of its own, so that English reads right without a translation.
    return count == 1 ? VersionWords::tr("1 earlier version")
                      : VersionWords::tr("%n earlier versions", nullptr, static_cast<int>(count));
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
                       VersionWords::tr("The previous version is in \"%1\" beside it.")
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
    return VersionWords::tr("Restored %1 to %2 (%3).")
        .arg(QStringLiteral("%1"), VersionName(version), summary);
}

}  // namespace vdhpromo
