// Shared by the fuzz targets: how an input becomes a header file, and the check that stops a
// run with a message when a property does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Endian.h"
#include "Layout.h"
#include "Messages.h"
#include "Promotion.h"
#include "Savegame.h"

namespace vdhpromo::fuzz {

// Inputs hold a header file from its first character record on. The loader never interprets
// the prefix before it, so mutating those 120088 bytes would only slow the search down; the
// prefix is supplied here, filled with a pattern so that a copy can be told from zero fill.
inline constexpr std::size_t kPrefixSize = static_cast<std::size_t>(layout::FirstCharacterOffset);

// The whole header file for an input. The buffer is reused, so the result holds until the next
// call; the prefix is filled only once, outside the per-input work the fuzzer measures.
inline const std::vector<std::byte>& WholeFile(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::byte> file = [] {
        std::vector<std::byte> prefix(kPrefixSize);
        for (std::size_t i = 0; i < kPrefixSize; ++i) {
            prefix[i] = static_cast<std::byte>(0x11 + i * 7);
        }
        return prefix;
    }();
    file.resize(kPrefixSize + size);
    if (size > 0) {
        std::memcpy(file.data() + kPrefixSize, data, size);
    }
    return file;
}

// A property that failed: report it and crash, which libFuzzer records as a finding.
[[noreturn]] inline void Fail(const char* property) {
    std::fprintf(stderr, "property violated: %s\n", property);
    std::abort();
}

inline void Require(bool holds, const char* property) {
    if (!holds) {
        Fail(property);
    }
}

inline std::uint64_t FileValue(const std::vector<std::byte>& file, std::int64_t offset,
                               std::size_t width) {
    Require(offset >= 0 && static_cast<std::size_t>(offset) + width <= file.size(),
            "a recorded field lies inside the file");
    return LoadLittleEndian(
        std::span<const std::byte>(file).subspan(static_cast<std::size_t>(offset), width));
}

// What the rewriters rely on in a state the loader accepted: the recorded offsets rise in file
// order, leave room for the fields, and point at the values that were read.
inline void CheckLoadedState(const SavegameState& state, const std::vector<std::byte>& file) {
    std::int64_t previousEnd = layout::FirstCharacterOffset;
    for (const CharacterSlot& slot : state.characters) {
        Require(slot.experienceOffset >= previousEnd + layout::ExperienceOffset,
                "experience offsets rise by at least a head block's start");
        Require(slot.experience >= 0, "experience is never negative");
        Require(FileValue(file, slot.experienceOffset, 8) ==
                    static_cast<std::uint64_t>(slot.experience),
                "experience offset points at the experience read");
        Require(slot.name.size() <= 64 && slot.name.find('\0') == std::string::npos,
                "a name is at most 64 bytes and holds no 0");
        Require(static_cast<int>(slot.classCode) <= layout::MaxClassCode, "class code in range");
        Require(static_cast<int>(slot.raceCode) <= layout::MaxRaceCode, "race code in range");
        previousEnd = slot.experienceOffset + 8;
    }
    Require(state.questKeyListOffset >= previousEnd, "the key list follows the characters");
    const std::size_t n = state.questKeys.size();
    Require(state.goldOffset == state.questKeyListOffset + 4 + 4 * static_cast<std::int64_t>(n),
            "gold offset is right after the last key");
    Require(static_cast<std::size_t>(state.goldOffset) + 4 <= file.size(),
            "the gold lies inside the file");
    Require(FileValue(file, state.questKeyListOffset, 4) == n,
            "the count field holds the key count");
    for (std::size_t i = 0; i < n; ++i) {
        Require(state.questKeys[i] <= layout::Max24, "a key is a 24-bit value");
        Require(FileValue(file, state.questKeyListOffset + 4 + 4 * static_cast<std::int64_t>(i),
                          4) == state.questKeys[i],
                "keys are kept in stored order");
    }
    Require(state.gold <= 0x7FFFFFFF, "gold has bit 31 clear");
    Require(FileValue(file, state.goldOffset, 4) == state.gold,
            "gold offset points at the gold read");
}

// The quest check's outcome: a membership, or a format error with one of its two messages.
// Returns false when the check refused the state.
inline bool CheckMembership(const SavegameState& state) {
    const std::vector<QuestKey> before = state.questKeys;
    try {
        const QuestMembership membership = CheckQuestMembership(state);
        for (std::size_t c = 0; c < 4; ++c) {
            const int row = membership.row[c];
            Require(row >= 0 && row < PromotionRowCount, "membership row in range");
        }
        Require(state.questKeys == before, "the quest check leaves the key list alone");
        return true;
    } catch (const SavegameFormatError& e) {
        const std::string_view message = e.what();
        Require(message == DuplicateKeysMessage || message.ends_with(MultipleQuestsMessage),
                "the quest check fails with one of its two messages");
        return false;
    }
}

}  // namespace vdhpromo::fuzz
