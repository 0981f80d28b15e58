#include "CharacterText.h"

namespace vdhpromo {

std::string CharacterNumber(std::size_t index) {
    return "Character " + std::to_string(index + 1);
}

std::string NameOrNumber(const std::string& name, std::size_t index) {
    return name.empty() ? CharacterNumber(index) : name;
}

std::string RaceAndClass(const CharacterSlot& slot) {
    return std::string(RacePrefix(slot.raceCode)) + std::string(ClassName(slot.classCode));
}

}  // namespace vdhpromo
