#include "CharacterDisplay.h"

#include <QCoreApplication>
#include <string_view>

#include "CodePage.h"
#include "QuestText.h"

namespace vdhpromo {
namespace {

// The translation context of a character's texts.
class DisplayText {
    Q_DECLARE_TR_FUNCTIONS(CharacterDisplay)
};

}  // namespace

QString CharacterNumberText(std::size_t index) {
    //: %1 is the character's place in the party, 1 to 4.
    return DisplayText::tr("Character %1").arg(index + 1);
}

QString NameOrNumberText(const std::string& name, std::size_t index, unsigned codePage) {
    return name.empty() ? CharacterNumberText(index) : DecodeName(name, codePage);
}

QString RaceAndClassText(RaceCode race, ClassCode classCode) {
    // Race and class are the game's own names, the same in every language; the game writes the
    // race in front of the class, with a blank that the pattern holds instead.
    //: %1 is the character's race, %2 its class, in the game's own words: "Elf" and "Ranger".
    return DisplayText::tr("%1 %2").arg(GameName(RacePrefix(race)).trimmed(),
                                        GameName(ClassName(classCode)));
}

CharacterDisplay CharacterDisplayOf(const SavegameState& state, const QuestMembership& membership,
                                    std::size_t index, unsigned codePage) {
    const CharacterSlot& slot = state.characters.at(index);
    CharacterDisplay display{CharacterNumberText(index),
                             DecodeName(slot.name, codePage),
                             {},
                             RaceAndClassText(slot.raceCode, slot.classCode),
                             QuestLabelText(membership.row.at(index))};
    display.nameOrNumber = slot.name.empty() ? display.number : display.name;
    return display;
}

}  // namespace vdhpromo
