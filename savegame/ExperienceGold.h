// The experience-and-gold save: typed numbers clamped to their field (the rewrite that patches
// them in is the rewriter's, Rewriter.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Savegame.h"

namespace vdhpromo {

inline constexpr std::string_view MaxExperienceText = "9223372036854775807";
inline constexpr std::string_view MaxGoldText = "2147483647";

// Never fails: a longer text, or one as long and not below maxText, gives the maximum; otherwise
// digits count and every other byte counts as 0. Never above the maximum. width is 64 or 32.
std::uint64_t ParseClampedDecimal(std::string_view text, std::string_view maxText, int width);

// Parses the four experience texts and the gold text into state, in that order.
void ParseExperienceAndGold(SavegameState& state, const std::array<std::string, 4>& experienceTexts,
                            const std::string& goldText);

}  // namespace vdhpromo
