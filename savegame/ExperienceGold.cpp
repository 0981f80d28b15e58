#include "ExperienceGold.h"

namespace vdhpromo {

namespace {

std::uint64_t DigitValue(char byte) {
    return byte >= '0' && byte <= '9' ? static_cast<std::uint64_t>(byte - '0') : 0;
}

std::uint64_t WidthMask(int width) {
    return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
}

}  // namespace

std::uint64_t ParseClampedDecimal(std::string_view text, std::string_view maxText, int width) {
    const std::uint64_t mask = WidthMask(width);
    std::uint64_t maximum = 0;
    for (const char byte : maxText) {
        maximum = (maximum * 10 + DigitValue(byte)) & mask;
    }
    if (text.size() > maxText.size()) {
        return maximum;
    }
    if (text.size() == maxText.size()) {
        // Bytes compare as unsigned values, as string_view's char_traits do.
        if (text.compare(maxText) >= 0) {
            return maximum;
        }
    }
    std::uint64_t result = 0;
    for (const char byte : text) {
        result = (result * 10 + DigitValue(byte)) & mask;
    }
    // A non-digit where the maximum has a 0 lets the digits after it climb above the maximum
    // ("9223372 99999999999"); such a value would not load again.
    return result > maximum ? maximum : result;
}

void ParseExperienceAndGold(SavegameState& state, const std::array<std::string, 4>& experienceTexts,
                            const std::string& goldText) {
    for (std::size_t c = 0; c < state.characters.size(); ++c) {
        state.characters[c].experience = static_cast<std::int64_t>(
            ParseClampedDecimal(experienceTexts[c], MaxExperienceText, 64));
    }
    state.gold = static_cast<std::uint32_t>(ParseClampedDecimal(goldText, MaxGoldText, 32));
}

}  // namespace vdhpromo
