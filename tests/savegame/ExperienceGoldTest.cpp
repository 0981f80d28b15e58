/*
 * Checks how edited experience and gold texts become numbers, and how those numbers reach a header
 * file on disk. The first two tests work in memory: one runs the parser over a table of texts, the
 * other checks that each parsed value lands in its own field of the state. The other two build a
 * header file for each shape in kShapes, load it, save it with texts, and compare the bytes on
 * disk with what was built. A state has to be loaded from the file before it is saved, since the
 * save takes that state and no path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExperienceGold.h"
#include "HeaderBuilder.h"
#include "Save.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::Offsets;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// 2^63 - 1, which is 19 digits long; the table's longest experience texts have 19 or 20 characters
// to fall on either side of that length.
constexpr std::uint64_t kMaxExperience = 9223372036854775807ULL;
constexpr std::uint64_t kMaxGold = 2147483647ULL;

TEST(ParseClampedDecimal, TextsGiveTheirNumbers) {
    struct Case {
        std::string text;
        // Picks the maximum: true parses against the gold limit, false against the experience
        // limit.
        bool gold;
        std::uint64_t expected;
    };
    // A character that is not a digit keeps its place and counts as 0, so "12a" gives 120, "1,000"
    // gives 10000 and "-5" gives 05, which is 5.
    const std::vector<Case> cases = {
        {"", false, 0},
        {"0", false, 0},
        {"12a", false, 120},
        {"-5", false, 5},
        {"1,000", false, 10000},
        {" 7", false, 7},
        {"7 ", false, 70},
        {"1\xff", false, 10},
        {"9223372036854775807", false, kMaxExperience},
        {"9223372036854775808", false, kMaxExperience},
        {"9999999999999999999", false, kMaxExperience},
        {"9223372036854775806", false, 9223372036854775806ULL},
        {"1000000000000000000", false, 1000000000000000000ULL},
        {"922337203685477580", false, 922337203685477580ULL},
        // Longer than the maximum: clamped whatever the bytes are.
        {"00000000000000000001", false, kMaxExperience},
        {"                    ", false, kMaxExperience},
        {"0000000000000000001", false, 1},
        // As long as the maximum: compared byte by byte, unsigned.
        {std::string(19, 'a'), false, kMaxExperience},
        {std::string(19, ' '), false, 0},
        {"\xff" + std::string(18, '0'), false, kMaxExperience},
        // Below the maximum as text, above it as a number: a non-digit where the maximum has a 0.
        {"9223372 99999999999", false, kMaxExperience},
        {"92233720368547758 9", false, kMaxExperience},
        {"9223372 00000000000", false, 9223372000000000000ULL},
        {"2147483647", true, kMaxGold},
        {"2147483648", true, kMaxGold},
        {"4294967295", true, kMaxGold},
        {"00000000000", true, kMaxGold},
        {"999999999", true, 999999999},
        {"2147483646", true, 2147483646},
        {"1x", true, 10},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        const std::uint64_t got = c.gold ? ParseClampedDecimal(c.text, MaxGoldText, 32)
                                         : ParseClampedDecimal(c.text, MaxExperienceText, 64);
        EXPECT_EQ(got, c.expected) << '"' << c.text << '"' << (c.gold ? " (gold)" : "");
    }
}

TEST(ParseExperienceAndGold, StoresEachValue) {
    SavegameState state;
    // The third text is one above the experience maximum and the gold text one above the gold
    // maximum, so both must come out clamped.
    ParseExperienceAndGold(state, {"1", "", "9223372036854775808", "4a"}, "2147483648");
    EXPECT_EQ(state.characters[0].experience, 1);
    EXPECT_EQ(state.characters[1].experience, 0);
    EXPECT_EQ(state.characters[2].experience, static_cast<std::int64_t>(kMaxExperience));
    EXPECT_EQ(state.characters[3].experience, 40);
    EXPECT_EQ(state.gold, kMaxGold);
}

// ---------------------------------------------------------------------------------------------

struct FileShape {
    const char* name;
    std::vector<QuestKey> keys;
    std::size_t tail;
    std::uint32_t firstListCount;
};

// The shapes vary what lies around the edited fields: bytes after the gold, none at all, or list
// records that move the later characters.
const std::vector<FileShape> kShapes = {
    {"keys and a tail", {127, 300, 401}, 3000, 0},
    {"ends right after the gold", {124}, 0, 0},
    {"no keys, records between the characters", {}, 17, 5},
};

HeaderFields FieldsFor(const FileShape& shape) {
    HeaderFields fields;
    fields.questKeys = shape.keys;
    for (std::size_t i = 0; i < shape.tail; ++i) {
        // The bytes run 7, 38, 69 and so on, repeating after 256, so a tail that is shifted or cut
        // shows up in the comparison.
        fields.tail.push_back(static_cast<std::uint8_t>(i * 31 + 7));
    }
    for (std::size_t c = 0; c < 4; ++c) {
        // Each character gets a different value with its high bytes in use, such as
        // 0x0102030405060AE8 for the first, so swapped characters or a half-written field cannot
        // pass unnoticed.
        fields.characters[c].experience = 1000 * (c + 1) + 0x0102030405060700ULL;
        fields.characters[c].firstListCount = shape.firstListCount;
    }
    fields.gold = 0x01020304;
    return fields;
}

TEST(ExperienceAndGoldSave, WritesTheFiveValuesAndNothingElse) {
    for (const FileShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ScratchFolder folder;
        const auto header = folder / "g1.HDR";
        Offsets at;
        const Bytes original = HeaderBuilder::Build(FieldsFor(shape), &at);
        HeaderBuilder::Write(header, original);

        SavegameState state = LoadSavegame(header);
        SaveSavegame(state,
                     ExperienceAndGoldTexts{{"5", "12a", "", "9223372036854775808"}, "1,000"});

        // Starting from the original bytes and overwriting just the five fields makes the
        // whole-file comparison also prove that nothing else changed.
        Bytes expected = original;
        const std::uint64_t experience[4] = {5, 120, 0, kMaxExperience};
        for (std::size_t c = 0; c < 4; ++c) {
            HeaderBuilder::Poke(expected, static_cast<std::size_t>(at.experience[c]), experience[c],
                                8);
        }
        HeaderBuilder::Poke(expected, static_cast<std::size_t>(at.gold), 10000, 4);
        EXPECT_EQ(HeaderBuilder::Read(header), expected);
        EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);

        const SavegameState reloaded = LoadSavegame(header);
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(static_cast<std::uint64_t>(reloaded.characters[c].experience), experience[c]);
        }
        EXPECT_EQ(reloaded.gold, 10000u);
        EXPECT_EQ(reloaded.questKeys, shape.keys);
        // An exact set of names also catches a temporary file left behind by the save.
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

TEST(ExperienceAndGoldSave, UnchangedEditsGiveAnIdenticalFile) {
    for (const FileShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        ScratchFolder folder;
        const auto header = folder / "g1.HDR";
        const Bytes original = HeaderBuilder::Build(FieldsFor(shape));
        HeaderBuilder::Write(header, original);

        SavegameState state = LoadSavegame(header);
        std::array<std::string, 4> texts;
        for (std::size_t c = 0; c < 4; ++c) {
            // The built values lie below their maximums, so their decimal texts parse back to the
            // same numbers without clamping.
            texts[c] = std::to_string(state.characters[c].experience);
        }
        SaveSavegame(state, ExperienceAndGoldTexts{texts, std::to_string(state.gold)});
        EXPECT_EQ(HeaderBuilder::Read(header), original);
    }
}

}  // namespace
}  // namespace vdhpromo
