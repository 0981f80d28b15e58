// An earlier version of a saved game as the window and the command line show it, and the words
// for versions: which one it is, when it was replaced, what it holds, what became of it.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <variant>

#include "History.h"
#include "Promotion.h"
#include "Savegame.h"

namespace vdhpromo {

// What a readable version holds: one line per character (name, experience, promotion quest as
// the window shows it) and the gold.
struct VersionContents {
    std::array<QString, 4> characters;
    std::array<QString, 4> names;  // each the name, or "Character N" where none is stored
    QString gold;
};
// A version that cannot be read or is no saved game: the load's message.
struct UnreadableVersion {
    QString reason;
};

enum class VersionPlace {
    History,        // kept in the player's versions folder
    Backup,         // "vdhpromo.bak" beside the header file, written by a save of this game
    UnknownBackup,  // "vdhpromo.bak" beside the header file, of no saved game known
};

struct EarlierVersion {
    KeptVersion kept;
    VersionPlace place = VersionPlace::History;
    std::variant<VersionContents, UnreadableVersion> contents;
};

// What a loaded version holds, its names decoded in codePage.
VersionContents VersionContentsOf(const SavegameState& state, const QuestMembership& membership,
                                  unsigned codePage);

// When the version was replaced, in local time ("2026-12-16 14:05:03").
QString ReplacedTime(const KeptVersion& kept);
// Which version it is, for messages: "the version replaced at 2026-12-16 14:05:03", "the version
// in "vdhpromo.bak"" or "the folder's last backup, "vdhpromo.bak"".
QString VersionName(const EarlierVersion& version);
// "1 earlier version", "3 earlier versions".
QString EarlierVersionsText(std::size_t count);

// "vdhpromo.bak".
QString BackupName();
// What the line after a save adds about the version it replaced: where it is without a history,
// nothing where the history keeps it, and why not where it could not be kept.
QString VersionOutcomeText(const VersionOutcome& outcome, const HistoryLimits& limits);
// The four names of a readable version, for a look at its party; empty for another.
QString PartyText(const EarlierVersion& version);
// What a restore did, in the words of the line after a save ("%1": the file's name).
QString RestoredText(const EarlierVersion& version, const QString& summary);

}  // namespace vdhpromo
