// A character's parts as the window, --show, the versions and a restore's confirmation show
// them, with its name decoded in a code page.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "Promotion.h"
#include "Savegame.h"

namespace vdhpromo {

struct CharacterDisplay {
    QString number;        // "Character 2"
    QString name;          // empty where none is stored
    QString nameOrNumber;  // the name, or number where none is stored
    QString raceAndClass;  // "Elf Ranger"
    QString quest;         // the promotion quest it is on, as the load labels it
};

// "Character 2": the character at index (from 0) by its place in the party.
QString CharacterNumberText(std::size_t index);
// The name (bytes as stored) decoded in codePage, or CharacterNumberText where none is stored.
QString NameOrNumberText(const std::string& name, std::size_t index, unsigned codePage);
// "Elf Ranger": the game's own names, joined.
QString RaceAndClassText(RaceCode race, ClassCode classCode);

// The character at index (from 0) of the loaded state.
CharacterDisplay CharacterDisplayOf(const SavegameState& state, const QuestMembership& membership,
                                    std::size_t index, unsigned codePage);

}  // namespace vdhpromo
