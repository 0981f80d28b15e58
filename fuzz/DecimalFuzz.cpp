// ParseClampedDecimal over any text: never above the maximum; a longer text gives the maximum;
// a text of digits only below the maximum gives its own value.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ExperienceGold.h"
#include "FuzzSupport.h"

using namespace vdhpromo;

namespace {

bool DigitsOnly(std::string_view text) {
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

// Texts no longer than the maximum text's 19 digits fit in 64 bits.
std::uint64_t ValueOfDigits(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char ch : digits) {
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // Byte 0 picks the field: even the experience, odd the gold.
    const bool gold = (data[0] & 1) != 0;
    const std::string_view maxText = gold ? MaxGoldText : MaxExperienceText;
    const int width = gold ? 32 : 64;
    const std::uint64_t max = ValueOfDigits(maxText);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::uint64_t result = ParseClampedDecimal(text, maxText, width);
    fuzz::Require(result <= max, "the result never exceeds the maximum");
    if (text.size() > maxText.size()) {
        fuzz::Require(result == max, "a text longer than the maximum's gives the maximum");
    }
    // Same-length texts compare byte by byte, as unsigned bytes; so does string_view.
    const bool below =
        text.size() < maxText.size() || (text.size() == maxText.size() && text < maxText);
    if (DigitsOnly(text)) {
        fuzz::Require(result == (below ? ValueOfDigits(text) : max),
                      "a text of digits gives its own value, or the maximum from the maximum up");
    }
    fuzz::Require(ParseClampedDecimal(text, maxText, width) == result, "parsing is pure");
    return 0;
}
