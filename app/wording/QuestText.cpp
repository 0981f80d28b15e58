/*
 * Builds the sentences about promotion quests from a row number and a state or choice. A row
 * indexes PromotionCatalogue directly, with 0 kept for "no quest"; Entry fetches the row's record,
 * and GameName turns its Latin-1 names into text that is put untranslated into a translated
 * pattern. The functions hold no state and can be called in any order.
 */
#include "QuestText.h"

#include <QCoreApplication>
#include <string_view>

namespace vdhpromo {
namespace {

// The translation context of the quest texts.
class QuestText {
    // The class name is the context under which translations are looked up, together with the
    // English sentence. Changing either leaves the text in English until the translations are
    // updated.
    Q_DECLARE_TR_FUNCTIONS(QuestText)
};

// A negative row turns into a huge index in the cast, so at() refuses it just like a row past the
// end.
const PromotionEntry& Entry(int row) {
    return PromotionCatalogue.at(static_cast<std::size_t>(row));
}

}  // namespace

QString GameName(std::string_view name) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString PromotionRowText(int row) {
    // Row 0 stands for no promotion, so it is answered before the catalogue is consulted.
    if (row == 0) {
        return QuestText::tr("None (Modify XP and/or Gold)");
    }
    return GameName(Entry(row).name);
}

QString QuestLabelText(int row) {
    if (row == 0) {
        return QuestText::tr("Not On Any Advancement Quest");
    }
    //: %1 is the promotion, in the game's own words: "Fighter->Mercenary".
    return QuestText::tr("On %1 Promotion Quest").arg(GameName(Entry(row).name));
}

// Only TurnedIn leaves the switch, since its sentence depends on the promotion; the other states
// return fixed texts without looking at row. A state added without a case of its own would get the
// turned-in wording.
QString QuestStatusText(int row, QuestState state) {
    switch (state) {
        case QuestState::NotReceived:
            return QuestText::tr(
                "Warning: You do not have this quest yet. Having characters on this quest may "
                "cause problems");
        case QuestState::Received:
            return QuestText::tr(
                "You have this quest but have not completed it. You can add or remove characters "
                "freely");
        case QuestState::Completed:
            return QuestText::tr(
                "You have completed this quest, but have not turned it in yet. You can add or "
                "remove characters freely");
        case QuestState::TurnedIn:
            break;
        case QuestState::Inconsistent:
            return InconsistentQuestKeysText();
    }
    const PromotionEntry& entry = Entry(row);
    // A promotion earned at a lever has no person to talk to, so this sentence uses the place
    // alone and leaves turnedInGiver unread.
    if (entry.turnIn == TurnIn::PullFinalLever) {
        //: %1 is a place in the game, in its own words: "Dunmarrow Lich Lab".
        return QuestText::tr(
                   "You must pull the final lever in the %1 again to promote additional "
                   "characters")
            .arg(GameName(entry.turnedInPlace));
    }
    //: %1 is a person in the game and %2 a place, in its own words: "Haskel", "Harrowmere City".
    return QuestText::tr("You must go talk to %1 in %2 again to promote additional characters")
        .arg(GameName(entry.turnedInGiver), GameName(entry.turnedInPlace));
}

QString ChoiceItemText(ChoiceItem item) {
    switch (item) {
        // NotOnQuest shares the return after the switch, which also answers for a value that no
        // case names.
        case ChoiceItem::NotOnQuest:
            break;
        case ChoiceItem::OnQuest:
            return QuestText::tr("This character will be on this quest");
        case ChoiceItem::NotEligible:
            return QuestText::tr("This character is not eligible to be on this quest");
        case ChoiceItem::LeftOnAnyways:
            return QuestText::tr("This character will be left on this quest anyways");
    }
    return QuestText::tr("This character will not be on this quest");
}

// One function holds the sentence so that QuestStatusText and the message for a selected row
// cannot drift apart.
QString InconsistentQuestKeysText() {
    return QuestText::tr("Quest keys are inconsistant for this quest");
}

}  // namespace vdhpromo
