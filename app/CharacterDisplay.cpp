#include "CharacterDisplay.h"

#include <QCoreApplication>

#include "CharacterText.h"
#include "Codepage.h"
#include "QuestText.h"

namespace vdhpromo {
namespace {

// The translation context of a character's texts.
class DisplayText {
    Q_DECLARE_TR_FUNCTIONS(CharacterDisplay)
};

}  // namespace

CharacterDisplay CharacterDisplayOf(const SavegameState& state, const QuestMembership& membership,
                                    std::size_t index, unsigned codePage) {
    const CharacterSlot& slot = state.characters.at(index);
    // Race and class are the game's own names, the same in every language.
    //: %1 is the character's place in the party, 1 to 4.
    CharacterDisplay display{DisplayText::tr("Character %1").arg(index + 1),
                             DecodeName(slot.name, codePage),
                             {},
                             QString::fromStdString(RaceAndClass(slot)),
                             QuestLabelText(membership.row.at(index))};
    display.nameOrNumber = slot.name.empty() ? display.number : display.name;
    return display;
}

}  // namespace vdhpromo
