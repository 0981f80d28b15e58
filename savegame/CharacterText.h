// How a character is named in texts: by its name, or by its place in the party where it has
// none; its race and class as one.
#pragma once

#include <cstddef>
#include <string>

#include "Savegame.h"

namespace vdhpromo {

// "Character 2": the character at index (from 0) by its place in the party.
std::string CharacterNumber(std::size_t index);
// The name as stored, or CharacterNumber where none is stored.
std::string NameOrNumber(const std::string& name, std::size_t index);
// "Elf Ranger".
std::string RaceAndClass(const CharacterSlot& slot);

}  // namespace vdhpromo
