#include "ChangeText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "CharacterDisplay.h"
#include "CodePage.h"
#include "Overloaded.h"
#include "Promotion.h"

namespace vdhpromo {
namespace {

// The translation context of the change list and its summary.
class ChangeText {
    Q_DECLARE_TR_FUNCTIONS(ChangeText)
};

// A promotion's name is the game's own: "Fighter->Crusader".
QString PromotionName(int row) {
    const std::string_view name = PromotionCatalogue.at(static_cast<std::size_t>(row)).name;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString Number(std::int64_t number) {
    return QString::number(number);
}

// What a quest key other than a membership key means for the promotion quests.
enum class KeyMeaning { None, TurnedIn, EarlierStage };
struct KeyRole {
    KeyMeaning meaning = KeyMeaning::None;
    int row = 0;
};

KeyRole RoleOf(QuestKey key) {
    for (int row = 1; row < PromotionRowCount; ++row) {
        const PromotionEntry& entry = PromotionCatalogue[static_cast<std::size_t>(row)];
        if (entry.turnedInKey == key) {
            return {KeyMeaning::TurnedIn, row};
        }
        if (std::find(entry.supersededKeys.begin(), entry.supersededKeys.end(), key) !=
            entry.supersededKeys.end()) {
            return {KeyMeaning::EarlierStage, row};
        }
    }
    return {};
}

// The names of the party, where a character has none by its number: "Aldric, Character 2".
QString PartyNames(const std::array<std::string, 4>& names, unsigned codePage) {
    QStringList list;
    for (std::size_t c = 0; c < names.size(); ++c) {
        list << NameOrNumberText(names[c], c, codePage);
    }
    return list.join(QStringLiteral(", "));
}

class ChangeLine {
  public:
    ChangeLine(const SavegameState& state, unsigned codePage)
        : state_(state), codePage_(codePage) {}

    QString operator()(const QuestMove& move) const {
        const QString who = Name(move.character);
        const QString quest = PromotionName(move.row);
        if (move.onto) {
            //: %1 is a character's name, %2 a promotion in the game's words: "Fighter->Crusader".
            return ChangeText::tr("%1 goes onto the %2 quest.").arg(who, quest);
        }
        switch (move.reason) {
            case LeaveReason::Chosen:
                break;
            case LeaveReason::NotEligible:
                //: %1 is a character's name, %2 a promotion in the game's words.
                return ChangeText::tr("%1 comes off the %2 quest: not eligible for it.")
                    .arg(who, quest);
            case LeaveReason::OnAnotherQuest:
                //: %1 is a character's name, %2 the promotion whose quest it leaves, in the
                //: game's words: the character goes onto another quest.
                return ChangeText::tr(
                           "%1 leaves the %2 quest: a character is on one promotion quest at a "
                           "time.")
                    .arg(who, quest);
        }
        //: %1 is a character's name, %2 a promotion in the game's words.
        return ChangeText::tr("%1 comes off the %2 quest.").arg(who, quest);
    }

    QString operator()(const QuestKeyRemoved& removed) const {
        const KeyRole role = RoleOf(removed.key);
        switch (role.meaning) {
            case KeyMeaning::None:
                break;
            case KeyMeaning::TurnedIn:
                //: %1 is the quest key's number, %2 a promotion in the game's words.
                return ChangeText::tr(
                           "Quest key %1 is removed: the %2 quest no longer counts as turned in.")
                    .arg(Number(removed.key), PromotionName(role.row));
            case KeyMeaning::EarlierStage:
                //: %1 is the quest key's number, %2 a promotion in the game's words.
                return ChangeText::tr("Quest key %1 is removed: an earlier stage of the %2 quest.")
                    .arg(Number(removed.key), PromotionName(role.row));
        }
        //: %1 is the quest key's number.
        return ChangeText::tr("Quest key %1 is removed.").arg(Number(removed.key));
    }

    QString operator()(const QuestKeyAdded& added) const {
        const KeyRole role = RoleOf(added.key);
        switch (role.meaning) {
            case KeyMeaning::None:
                break;
            case KeyMeaning::TurnedIn:
                //: %1 is the quest key's number, %2 a promotion in the game's words.
                return ChangeText::tr("Quest key %1 is added: the %2 quest counts as turned in.")
                    .arg(Number(added.key), PromotionName(role.row));
            case KeyMeaning::EarlierStage:
                //: %1 is the quest key's number, %2 a promotion in the game's words.
                return ChangeText::tr("Quest key %1 is added: an earlier stage of the %2 quest.")
                    .arg(Number(added.key), PromotionName(role.row));
        }
        //: %1 is the quest key's number.
        return ChangeText::tr("Quest key %1 is added.").arg(Number(added.key));
    }

    QString operator()(const PartyDiffers& party) const {
        //: %1 is the names of the restored version's four characters, %2 those of the loaded
        //: saved game's, each list joined by commas.
        return ChangeText::tr("The restored version holds another party: %1 (the loaded one: %2).")
            .arg(PartyNames(party.restored, codePage_), PartyNames(party.loaded, codePage_));
    }

    QString operator()(const NameChange& change) const {
        //: %1 is the character's place ("Character 2"), %2 its name before, %3 after.
        return ChangeText::tr("%1's name: %2 -> %3.")
            .arg(CharacterNumberText(static_cast<std::size_t>(change.character)),
                 DecodeName(change.before, codePage_), DecodeName(change.after, codePage_));
    }

    QString operator()(const RaceAndClassChange& change) const {
        //: %1 is the character's place ("Character 2"), %2 its race and class before ("Elf
        //: Ranger"), %3 after.
        return ChangeText::tr("%1's race and class: %2 -> %3.")
            .arg(CharacterNumberText(static_cast<std::size_t>(change.character)),
                 RaceAndClassText(change.raceBefore, change.classBefore),
                 RaceAndClassText(change.raceAfter, change.classAfter));
    }

    QString operator()(const OtherDataDiffers& other) const {
        if (other.sizeBefore != other.sizeAfter) {
            //: %1 is the file's length in bytes after the restore, %2 its length before.
            return ChangeText::tr(
                       "Other data in the file differs; the file becomes %1 bytes long instead "
                       "of %2.")
                .arg(Number(other.sizeAfter), Number(other.sizeBefore));
        }
        return ChangeText::tr("Other data in the file differs.");
    }

    QString operator()(const ExperienceChange& change) const {
        const QString who = Name(change.character);
        const QString before = Number(change.before);
        const QString after = Number(change.after);
        switch (change.typed) {
            case TypedValue::AsTyped:
                break;
            case TypedValue::ClampedToLargest:
                //: %1 is a character's name, %2 its experience before, %3 the field's largest
                //: value, which is saved.
                return ChangeText::tr(
                           "%1's experience: %2 -> %3 (the largest it holds: the number typed is "
                           "larger).")
                    .arg(who, before, after);
            case TypedValue::EmptyAsZero:
                //: %1 is a character's name, %2 its experience before, %3 is 0.
                return ChangeText::tr("%1's experience: %2 -> %3 (the field is empty).")
                    .arg(who, before, after);
        }
        //: %1 is a character's name, %2 its experience before, %3 after.
        return ChangeText::tr("%1's experience: %2 -> %3.").arg(who, before, after);
    }

    QString operator()(const GoldChange& change) const {
        const QString before = Number(change.before);
        const QString after = Number(change.after);
        switch (change.typed) {
            case TypedValue::AsTyped:
                break;
            case TypedValue::ClampedToLargest:
                //: %1 is the gold before, %2 the field's largest value, which is saved.
                return ChangeText::tr(
                           "Party gold: %1 -> %2 (the largest it holds: the number typed is "
                           "larger).")
                    .arg(before, after);
            case TypedValue::EmptyAsZero:
                //: %1 is the gold before, %2 is 0.
                return ChangeText::tr("Party gold: %1 -> %2 (the field is empty).")
                    .arg(before, after);
        }
        //: %1 is the gold before, %2 after.
        return ChangeText::tr("Party gold: %1 -> %2.").arg(before, after);
    }

  private:
    // A character of the loaded party by its name, or by its number where it has none.
    QString Name(int character) const {
        const auto index = static_cast<std::size_t>(character);
        return NameOrNumberText(state_.characters.at(index).name, index, codePage_);
    }

    const SavegameState& state_;
    unsigned codePage_;
};

// How many changes of each kind, for the summary.
struct ChangeCounts {
    int moves = 0;
    int removed = 0;
    int added = 0;
    int experience = 0;
    int gold = 0;
    int names = 0;
    int raceAndClass = 0;
    bool party = false;
    bool other = false;
};

ChangeCounts CountChanges(const std::vector<SaveChange>& changes) {
    ChangeCounts counts;
    for (const SaveChange& change : changes) {
        std::visit(Overloaded{
                       [&](const QuestMove&) { ++counts.moves; },
                       [&](const QuestKeyRemoved&) { ++counts.removed; },
                       [&](const QuestKeyAdded&) { ++counts.added; },
                       [&](const ExperienceChange&) { ++counts.experience; },
                       [&](const GoldChange&) { ++counts.gold; },
                       [&](const PartyDiffers&) { counts.party = true; },
                       [&](const NameChange&) { ++counts.names; },
                       [&](const RaceAndClassChange&) { ++counts.raceAndClass; },
                       [&](const OtherDataDiffers&) { counts.other = true; },
                   },
                   change);
    }
    return counts;
}

}  // namespace

QString ChangeLineText(const SavegameState& state, const SaveChange& change, unsigned codePage) {
    return std::visit(ChangeLine(state, codePage), change);
}

namespace {

// A counted part of the summary: one for a count of 1 (English says it without the plural's
// "s": a sentence of its own, as each language may), many with %n above it, nothing for 0.
void AddCounted(QStringList& parts, int count, const char* one, const char* many) {
    if (count == 1) {
        parts << ChangeText::tr(one);
    } else if (count > 0) {
        parts << ChangeText::tr(many, nullptr, count);
    }
}

}  // namespace

QString ChangesSummaryText(const std::vector<SaveChange>& changes) {
    const ChangeCounts counts = CountChanges(changes);
    QStringList parts;
    if (counts.party) {
        parts << ChangeText::tr("another party");
    }
    AddCounted(parts, counts.names, QT_TRANSLATE_NOOP("ChangeText", "1 name"),
               QT_TRANSLATE_N_NOOP("ChangeText", "%n names"));
    AddCounted(parts, counts.raceAndClass,
               QT_TRANSLATE_NOOP("ChangeText", "race and class of 1 character"),
               QT_TRANSLATE_N_NOOP("ChangeText", "race and class of %n characters"));
    AddCounted(parts, counts.moves, QT_TRANSLATE_NOOP("ChangeText", "1 quest change"),
               QT_TRANSLATE_N_NOOP("ChangeText", "%n quest changes"));
    AddCounted(parts, counts.added, QT_TRANSLATE_NOOP("ChangeText", "1 quest key added"),
               QT_TRANSLATE_N_NOOP("ChangeText", "%n quest keys added"));
    AddCounted(parts, counts.removed, QT_TRANSLATE_NOOP("ChangeText", "1 quest key removed"),
               QT_TRANSLATE_N_NOOP("ChangeText", "%n quest keys removed"));
    AddCounted(parts, counts.experience,
               QT_TRANSLATE_NOOP("ChangeText", "experience of 1 character"),
               QT_TRANSLATE_N_NOOP("ChangeText", "experience of %n characters"));
    if (counts.gold > 0) {
        parts << ChangeText::tr("gold");
    }
    if (counts.other) {
        parts << ChangeText::tr("other data");
    }
    if (parts.empty()) {
        return ChangeText::tr("nothing changed");
    }
    //: Between the parts of the summary of a save's changes: "2 quest changes, gold".
    return parts.join(ChangeText::tr(", "));
}

}  // namespace vdhpromo
