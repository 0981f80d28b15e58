#include "CharacterDisplay.h"

#include "CharacterText.h"
#include "Codepage.h"
#include "QuestText.h"

namespace vdhpromo {

CharacterDisplay CharacterDisplayOf(const SavegameState& state, const QuestMembership& membership,
                                    std::size_t index, unsigned codePage) {
    const CharacterSlot& slot = state.characters.at(index);
    // The model's own words are ASCII, the same in every code page.
    CharacterDisplay display{QString::fromStdString(CharacterNumber(index)),
                             DecodeName(slot.name, codePage),
                             {},
                             QString::fromStdString(RaceAndClass(slot)),
                             QuestLabelText(membership.row.at(index))};
    display.nameOrNumber = slot.name.empty() ? display.number : display.name;
    return display;
}

}  // namespace vdhpromo
