/*
 * Pins down the list of changes that is worked out before a save is written: its entries, their
 * order and the reason each one carries. Saved games are built from one party of four, loaded from
 * memory or a scratch file, and given to ChangesOfSave or ChangesOfRestore together with an edit.
 * The returned vector is compared whole, so a missing, extra or misplaced entry fails. One
 * promotion test also saves for real and compares the reloaded file with the list. The "before"
 * values in the tables come from the shared party, so changing it means changing them too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeaderBuilder.h"
#include "Promotion.h"
#include "SaveChanges.h"
#include "SaveHelpers.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

using testing::HeaderBuilder;
using testing::HeaderFields;

constexpr int Crusader = 4;  // Fighter->Crusader: keys 128, 136, 137; members 413..416

// A Fighter, a Mercenary, an Initiate and a Fighter.
HeaderFields Party(std::vector<QuestKey> keys) {
    // Each slot's experience is different, 1000, 2000, 3000 and 4000, and gold is 777. The
    // expected entries below quote these as the old values, so an entry for the wrong character
    // can't pass by chance.
    HeaderFields fields;
    const char* names[] = {"Aldric", "Brenna", "Corr", "Dagny"};
    // 0 is Fighter, 1 Mercenary and 7 Initiate. Only the first and fourth characters are therefore
    // eligible for Fighter->Crusader.
    const std::uint32_t classes[] = {0, 1, 7, 0};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].experience = 1000 * (c + 1);
        fields.characters[c].classCode = classes[c];
    }
    fields.questKeys = std::move(keys);
    fields.gold = 777;
    return fields;
}

// Loads without touching the disk; "GAME.HDR" is only the name handed to the loader. The bytes sit
// in a named local because the source is given a span over them, which must stay valid during the
// load.
SavegameState Loaded(const HeaderFields& fields) {
    const std::vector<std::uint8_t> bytes = HeaderBuilder::Build(fields);
    MemorySource source(std::as_bytes(std::span(bytes)));
    return LoadSavegameFrom(source, "GAME.HDR");
}

// Callers pass the same row here as in their PromotionChoices, so the selection and the edit speak
// of the same quest.
SavegameState Selected(std::vector<QuestKey> keys, int row) {
    SavegameState state = Loaded(Party(std::move(keys)));
    testing::SelectRow(state, row);
    return state;
}

// Takes the first list by value, so the case tables stay unchanged. The quest's own keys come
// first, then the membership keys; duplicates would be kept.
std::vector<QuestKey> Joined(std::vector<QuestKey> a, const std::vector<QuestKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One character's situation on the Fighter->Crusader quest and the choice made for it.
struct CharacterCase {
    const char* name;
    // A key names both the quest row and the character: 413 puts the first character on Crusader,
    // 414 the second, and 401 puts the first on row 1.
    std::vector<QuestKey> membership;
    // One entry per character in party order: 1 means on the quest after the save, 0 means not on
    // it.
    std::array<std::int32_t, 4> choices;
    // Only the moves, in the expected order. The turned-in key is left out because it depends on
    // the quest state the case is combined with.
    std::vector<SaveChange> changes;
    bool putsOn;  // someone goes onto the quest: its turned-in mark goes
};

// The eligible cases use the first character, a Fighter; the ones with key 414 use the second, a
// Mercenary. Leaving the old quest is listed before joining the new one. A character who isn't
// eligible but already on the quest stays only if the choice says so; at 0 the reason is
// NotEligible, not Chosen.
const CharacterCase CharacterCases[] = {
    {"EligibleStaysOff", {}, {0, 0, 0, 0}, {}, false},
    {"EligiblePutOn", {}, {1, 0, 0, 0}, {QuestMove{0, Crusader, true}}, true},
    {"EligibleStaysOn", {413}, {1, 0, 0, 0}, {}, false},
    {"EligibleTakenOff",
     {413},
     {0, 0, 0, 0},
     {QuestMove{0, Crusader, false, LeaveReason::Chosen}},
     false},
    {"EligibleOnAnotherQuestPutOn",
     {401},
     {1, 0, 0, 0},
     {QuestMove{0, 1, false, LeaveReason::OnAnotherQuest}, QuestMove{0, Crusader, true}},
     true},
    {"EligibleOnAnotherQuestStays", {401}, {0, 0, 0, 0}, {}, false},
    {"NotEligibleOff", {}, {0, 0, 0, 0}, {}, false},
    {"NotEligibleOnLeftAtNotEligible",
     {414},
     {0, 0, 0, 0},
     {QuestMove{1, Crusader, false, LeaveReason::NotEligible}},
     false},
    {"NotEligibleOnLeftOnAnyways", {414}, {0, 1, 0, 0}, {}, false},
};

// How far the quest itself has come, independent of who is on it.
struct QuestStateCase {
    const char* name;
    std::vector<QuestKey> keys;
    bool turnedIn;
};

// The keys add up: each state keeps the earlier ones and adds its own. Key 137 is the turned-in
// mark, so only the last state has something to remove when a character joins.
const QuestStateCase QuestStates[] = {
    {"NotReceived", {}, false},
    {"Received", {128}, false},
    {"Completed", {128, 136}, false},
    {"TurnedIn", {128, 136, 137}, true},
};

// Each of the 4 quest states meets each of the 9 character situations, so both tests below run 36
// times.
class ChangesOfPromotionSave
    : public ::testing::TestWithParam<std::tuple<QuestStateCase, CharacterCase>> {};

TEST_P(ChangesOfPromotionSave, NamesEveryMoveTheSaveMakes) {
    const auto& [quest, character] = GetParam();
    const SavegameState state = Selected(Joined(quest.keys, character.membership), Crusader);
    std::vector<SaveChange> expected = character.changes;
    // The removal needs both halves. TurnedIn with EligiblePutOn expects the move and then
    // QuestKeyRemoved{137}; TurnedIn with EligibleTakenOff expects just the move, since leaving
    // doesn't clear the mark.
    if (quest.turnedIn && character.putsOn) {
        expected.emplace_back(QuestKeyRemoved{137});
    }
    EXPECT_EQ(ChangesOfSave(state, PromotionChoices{Crusader, character.choices}), expected);
}

// The list describes what the save then writes: each move is the only difference in the saved
// file's membership keys.
TEST_P(ChangesOfPromotionSave, AgreesWithTheSavedFile) {
    const auto& [quest, character] = GetParam();
    testing::ScratchFolder folder;
    const auto path = folder / "GAME.HDR";
    HeaderBuilder::Write(path,
                         HeaderBuilder::Build(Party(Joined(quest.keys, character.membership))));
    SavegameState state = LoadSavegame(path);
    testing::SelectRow(state, Crusader);
    // The keys and the list are both taken before the save, so the list is a real prediction.
    const std::vector<QuestKey> before = state.questKeys;
    const PromotionChoices edit{Crusader, character.choices};
    const std::vector<SaveChange> changes = ChangesOfSave(state, edit);
    SaveSavegame(state, edit);
    // Read back from the file rather than from the state in memory, so the comparison is with what
    // was written.
    const std::vector<QuestKey> after = LoadSavegame(path).questKeys;

    auto holds = [](const std::vector<QuestKey>& keys, QuestKey key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    for (int c = 0; c < 4; ++c) {
        for (int row = 1; row < PromotionRowCount; ++row) {
            const QuestKey key = MembershipKey(row, c);
            // Looks for a move of this character on this row, whichever way it goes; the direction
            // is covered by the test above.
            const bool listed = std::any_of(changes.begin(), changes.end(), [&](const auto& ch) {
                const auto* move = std::get_if<QuestMove>(&ch);
                return move != nullptr && move->character == c && move->row == row;
            });
            // Works both ways: a key that changed without being listed fails, and so does a listed
            // move that changed no key. For EligibleOnAnotherQuestPutOn, 401 goes and 413 comes,
            // both listed, and the other membership keys must stay as they were.
            EXPECT_EQ(holds(before, key) != holds(after, key), listed) << "key " << key;
        }
    }
    // If the key went, it must be listed exactly once, so a second entry for it fails as well.
    EXPECT_EQ(holds(before, 137) && !holds(after, 137),
              std::count(changes.begin(), changes.end(), SaveChange(QuestKeyRemoved{137})) == 1);
}

INSTANTIATE_TEST_SUITE_P(EveryQuestStateAndEligibility, ChangesOfPromotionSave,
                         ::testing::Combine(::testing::ValuesIn(QuestStates),
                                            ::testing::ValuesIn(CharacterCases)),
                         [](const auto& info) {
                             // Gives names such as TurnedIn_EligiblePutOn. GoogleTest needs them
                             // unique and made of letters, digits and underscores, so a new case
                             // name can't contain spaces.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Fighter->Crusader picked, the first character put on it and the others left alone: the save
// also takes him off his Mercenary quest and takes the not-eligible Initiate off Crusader.
TEST(ChangesOfSave, ListsTheRemovalsTheRulesMake) {
    const SavegameState state = Selected({124, 128, 401, 415}, Crusader);
    const std::vector<SaveChange> changes =
        ChangesOfSave(state, PromotionChoices{Crusader, {1, 0, 0, 0}});
    // Entries go by character, and for one character the leave precedes the join. The two reasons
    // tell the removals apart: 401 goes because he joins another quest, 415 because the Initiate
    // can't be on Crusader and his choice is 0.
    const std::vector<SaveChange> expected = {
        QuestMove{0, 1, false, LeaveReason::OnAnotherQuest},
        QuestMove{0, Crusader, true},
        QuestMove{2, Crusader, false, LeaveReason::NotEligible},
    };
    EXPECT_EQ(changes, expected);
}

// Two characters put on a turned-in quest: the turned-in mark goes once. Initiate->Scholar also
// clears the earlier stage's keys 203 and 204.
TEST(ChangesOfSave, ListsTheQuestKeysThatGo) {
    HeaderFields fields = Party({201, 203, 202, 204, 205});
    // The third character is an Initiate already, so the first and third are now both eligible for
    // row 7.
    fields.characters[0].classCode = 7;  // two Initiates
    SavegameState state = Loaded(fields);
    testing::SelectRow(state, 7);
    const std::vector<SaveChange> changes = ChangesOfSave(state, PromotionChoices{7, {1, 0, 1, 0}});
    // The removed keys follow the moves of both characters rather than the move that caused them.
    // Keys 201 and 202 aren't listed because they stay.
    const std::vector<SaveChange> expected = {
        QuestMove{0, 7, true}, QuestMove{2, 7, true}, QuestKeyRemoved{203},
        QuestKeyRemoved{204},  QuestKeyRemoved{205},
    };
    EXPECT_EQ(changes, expected);
}

TEST(ChangesOfSave, LeavesTheLoadedStateAsItWas) {
    const SavegameState state = Selected({128, 136, 137, 401}, Crusader);
    const std::vector<QuestKey> keys = state.questKeys;
    // An edit with real effects: it would take out 401 and 137 and add 413, so a change made in
    // the loaded state would show in the comparison.
    ChangesOfSave(state, PromotionChoices{Crusader, {1, 0, 0, 0}});
    EXPECT_EQ(state.questKeys, keys);
    // Each typed value differs from the loaded one, so a value written through would be noticed.
    ChangesOfSave(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"});
    EXPECT_EQ(state.characters[0].experience, 1000);
    EXPECT_EQ(state.gold, 777u);
}

struct TypedCase {
    const char* name;
    std::string experience;  // the first character's; the others keep theirs
    std::string gold;
    std::vector<SaveChange> changes;
};

class ChangesOfExperienceAndGoldSave : public ::testing::TestWithParam<TypedCase> {};

TEST_P(ChangesOfExperienceAndGoldSave, NamesEachValueAndHowItWasRead) {
    const TypedCase& c = GetParam();
    const SavegameState state = Loaded(Party({}));
    // The other three are typed exactly as loaded, so an entry for one of them makes the
    // comparison fail.
    const ExperienceAndGoldTexts texts{{c.experience, "2000", "3000", "4000"}, c.gold};
    const std::vector<SaveChange> changes = ChangesOfSave(state, texts);
    EXPECT_EQ(changes, c.changes);
}

// The largest signed 64-bit value, 19 digits long, and the value that longer input is clamped to.
constexpr std::int64_t MaxExperience = 9223372036854775807;

// Values are compared, not texts: "0001000" is still 1000 and gives no entry. Twenty digits count
// as too large even when they spell 1, while the largest value typed exactly isn't marked as
// clamped. Gold has a lower limit, 2147483647, so one more is clamped to it. An emptied field is
// read as 0 and marked as such.
INSTANTIATE_TEST_SUITE_P(
    TypedValues, ChangesOfExperienceAndGoldSave,
    ::testing::Values(
        TypedCase{"Unchanged", "1000", "777", {}},
        TypedCase{"LeadingZerosSameValue", "0001000", "0777", {}},
        TypedCase{"Experience", "12", "777", {ExperienceChange{0, 1000, 12}}},
        TypedCase{"ExperienceAboveLargest",
                  "99999999999999999999",
                  "777",
                  {ExperienceChange{0, 1000, MaxExperience, TypedValue::ClampedToLargest}}},
        TypedCase{"ExperienceTheLargestItself",
                  "9223372036854775807",
                  "777",
                  {ExperienceChange{0, 1000, MaxExperience}}},
        TypedCase{"ExperienceOneWithTwentyDigits",
                  "00000000000000000001",
                  "777",
                  {ExperienceChange{0, 1000, MaxExperience, TypedValue::ClampedToLargest}}},
        TypedCase{"ExperienceEmptied",
                  "",
                  "777",
                  {ExperienceChange{0, 1000, 0, TypedValue::EmptyAsZero}}},
        TypedCase{"Gold", "1000", "1000", {GoldChange{777, 1000}}},
        TypedCase{"GoldAboveLargest",
                  "1000",
                  "2147483648",
                  {GoldChange{777, 2147483647, TypedValue::ClampedToLargest}}},
        TypedCase{"GoldEmptied", "1000", "", {GoldChange{777, 0, TypedValue::EmptyAsZero}}},
        TypedCase{"Both", "5", "6", {ExperienceChange{0, 1000, 5}, GoldChange{777, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A restore compares everything: the fields the window shows, the quest keys either way, and
// every other byte and the length.
struct RestoreCase {
    const char* name;
    // Edits a copy of the loaded fields, so a case states only what differs.
    std::function<void(HeaderFields&)> change;  // the restored version, from the loaded fields
    std::vector<SaveChange> changes;            // before any other data
    bool otherData;  // last, other data differs, with the two files' lengths
};

class ChangesOfRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(ChangesOfRestoreTest, ListsEveryDifference) {
    const RestoreCase& c = GetParam();
    HeaderFields loadedFields = Party({128, 300});
    // Four bytes behind the known fields, which cases can alter or lengthen to make a difference
    // that no specific entry describes.
    loadedFields.tail = {1, 2, 3, 4};
    HeaderFields restoredFields = loadedFields;
    c.change(restoredFields);
    const std::vector<std::uint8_t> loaded = HeaderBuilder::Build(loadedFields);
    // RestoredVersion is given shared ownership of its bytes, hence the shared vector; the
    // builder's integers are converted to std::byte one by one.
    auto restored = std::make_shared<std::vector<std::byte>>();
    for (const std::uint8_t b : HeaderBuilder::Build(restoredFields)) {
        restored->push_back(std::byte{b});
    }
    const SavegameState state = Loaded(loadedFields);
    // The state and the loaded bytes are built from the same fields. They must describe the same
    // file, or differences would appear that the restore doesn't make.
    const std::vector<SaveChange> changes =
        ChangesOfRestore(state, std::as_bytes(std::span(loaded)), RestoredVersion{restored});
    std::vector<SaveChange> expected = c.changes;
    if (c.otherData) {
        // Comes after the specific entries. The two lengths are equal unless the case changes the
        // size of the file, as a longer tail does.
        expected.emplace_back(OtherDataDiffers{static_cast<std::int64_t>(loaded.size()),
                                               static_cast<std::int64_t>(restored->size())});
    }
    EXPECT_EQ(changes, expected);
}

// Must match the names in Party: this is the old side of each PartyDiffers entry.
const std::array<std::string, 4> PartyNames = {"Aldric", "Brenna", "Corr", "Dagny"};

// A difference that a specific entry explains must not be reported again as other data. When a
// name changes, the whole party is listed before the single name.
INSTANTIATE_TEST_SUITE_P(
    Rows, ChangesOfRestoreTest,
    ::testing::Values(
        RestoreCase{"SameBytes", [](HeaderFields&) {}, {}, false},
        RestoreCase{"AnotherName",
                    [](HeaderFields& f) { f.characters[0].name = "Zed"; },
                    {PartyDiffers{PartyNames, {"Zed", "Brenna", "Corr", "Dagny"}},
                     NameChange{0, "Aldric", "Zed"}},
                    false},
        RestoreCase{"RaceAndClass",
                    [](HeaderFields& f) {
                        // Race and class share one entry holding the old and new of both, so a
                        // change to just one of them still repeats the other.
                        f.characters[1].raceCode = 1;
                        f.characters[1].classCode = 10;
                    },
                    {RaceAndClassChange{1, RaceCode::Human, ClassCode::Mercenary, RaceCode::Elf,
                                        ClassCode::Mage}},
                    false},
        RestoreCase{"RaceOnly",
                    [](HeaderFields& f) { f.characters[3].raceCode = 3; },
                    {RaceAndClassChange{3, RaceCode::Human, ClassCode::Fighter, RaceCode::HalfOrc,
                                        ClassCode::Fighter}},
                    false},
        RestoreCase{"ClassOnly",
                    [](HeaderFields& f) { f.characters[2].classCode = 8; },
                    {RaceAndClassChange{2, RaceCode::Human, ClassCode::Initiate, RaceCode::Human,
                                        ClassCode::Scholar}},
                    false},
        RestoreCase{"KeyAddedAndKeyRemoved",
                    [](HeaderFields& f) {
                        // 124 takes the place of 128 in a list of the same length. The removal is
                        // listed before the addition.
                        f.questKeys = {124, 300};
                    },
                    {QuestKeyRemoved{128}, QuestKeyAdded{124}},
                    false},
        RestoreCase{"TurnedInKeyAdded",
                    [](HeaderFields& f) {
                        // The added key makes the file longer, but the entry for the key accounts
                        // for that, so no other data is expected.
                        f.questKeys = {128, 300, 137};
                    },
                    {QuestKeyAdded{137}},
                    false},
        RestoreCase{"KeysInAnotherOrder",
                    [](HeaderFields& f) {
                        // Keys are compared without regard to order, so none counts as added or
                        // removed. The bytes still differ, and only the other-data entry can say
                        // so.
                        f.questKeys = {300, 128};
                    },
                    {},
                    true},
        RestoreCase{"KeysInAnotherOrderWithExperience",
                    [](HeaderFields& f) {
                        // The reordering must still be reported when a specific entry is present
                        // as well.
                        f.questKeys = {300, 128};
                        f.characters[3].experience = 5;
                    },
                    {ExperienceChange{3, 4000, 5}},
                    true},
        RestoreCase{"KeysInAnotherOrderWithAKeyAdded",
                    [](HeaderFields& f) {
                        // The new key explains 124 but not that 300 now stands before 128, so both
                        // entries are expected.
                        f.questKeys = {300, 124, 128};
                    },
                    {QuestKeyAdded{124}},
                    true},
        RestoreCase{"BytesAfterANameWithExperience",
                    [](HeaderFields& f) {
                        // The name ends at the zero, so it still reads "Corr" and gives no
                        // NameChange. The 'x' behind it differs, which makes it other data.
                        f.characters[2].rawName = {'C', 'o', 'r', 'r', 0, 'x'};
                        f.characters[2].rawName.resize(64);
                        f.characters[3].experience = 5;
                    },
                    {ExperienceChange{3, 4000, 5}},
                    true},
        RestoreCase{"ALongerNameOverTheSameBytes",
                    [](HeaderFields& f) {
                        // The 'y' lands where the terminating zero was and the rest stays zero, so
                        // the name change accounts for the whole difference.
                        f.characters[2].rawName = {'C', 'o', 'r', 'r', 'y'};
                        f.characters[2].rawName.resize(64);
                    },
                    {PartyDiffers{PartyNames, {"Aldric", "Brenna", "Corry", "Dagny"}},
                     NameChange{2, "Corr", "Corry"}},
                    false},
        RestoreCase{"OtherByteAfterTheGold", [](HeaderFields& f) { f.tail[2] = 9; }, {}, true},
        RestoreCase{"OtherByteWithExperience",
                    [](HeaderFields& f) {
                        // The same check for a byte in the tail: the experience entry must not
                        // hide it.
                        f.tail[0] = 9;
                        f.characters[3].experience = 5;
                    },
                    {ExperienceChange{3, 4000, 5}},
                    true},
        RestoreCase{"Longer", [](HeaderFields& f) { f.tail.push_back(0); }, {}, true},
        RestoreCase{"AnotherLayoutBeforeTheKeys",
                    [](HeaderFields& f) { f.characters[2].secondListCount = 1; },
                    {},
                    true},
        RestoreCase{"KeyAddedChangesOnlyTheList",
                    [](HeaderFields& f) { f.questKeys.push_back(124); },
                    {QuestKeyAdded{124}},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vdhpromo
