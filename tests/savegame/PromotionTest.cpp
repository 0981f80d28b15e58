#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "Promotion.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

SavegameState StateWith(std::vector<QuestKey> keys, std::array<ClassCode, 4> classes = {}) {
    SavegameState s;
    const char* names[] = {"Aldric", "Brenna", "Corr", "Dagny"};
    for (std::size_t c = 0; c < 4; ++c) {
        s.characters[c].name = names[c];
        s.characters[c].classCode = classes[c];
    }
    s.questKeys = std::move(keys);
    return s;
}

std::string CheckError(const SavegameState& s) {
    try {
        CheckQuestMembership(s);
    } catch (const SavegameFormatError& e) {
        return e.what();
    }
    return "";
}

TEST(MembershipKey, EncodesAndDecodesAllFortyEightKeys) {
    std::vector<bool> seen(449, false);
    for (int p = 1; p <= 12; ++p) {
        for (int c = 0; c < 4; ++c) {
            const QuestKey k = MembershipKey(p, c);
            ASSERT_GE(k, 401u);
            ASSERT_LE(k, 448u);
            EXPECT_FALSE(seen[k]) << k;
            seen[k] = true;
            const auto slot = DecodeMembershipKey(k);
            ASSERT_TRUE(slot);
            EXPECT_EQ(*slot, (MembershipSlot{p, c}));
        }
    }
    EXPECT_EQ(MembershipKey(1, 0), 401u);
    EXPECT_EQ(MembershipKey(12, 3), 448u);
    EXPECT_EQ(DecodeMembershipKey(404), (MembershipSlot{1, 3}));
    EXPECT_EQ(DecodeMembershipKey(405), (MembershipSlot{2, 0}));
    for (QuestKey k : {0u, 26u, 4u, 400u, 449u, 0xFFFFFFu}) {
        EXPECT_FALSE(DecodeMembershipKey(k)) << k;
    }
}

// Every row as the game stores it, written out in full: a mistyped key or message in any row
// fails here. Row 0 is the experience-and-gold choice and has no quest.
TEST(PromotionCatalogue, EveryRowAndField) {
    struct Row {
        const char* name;
        ClassCode eligibleClass;
        QuestKey haveKey;
        QuestKey completedKey;
        QuestKey turnedInKey;
        const char* turnedInMessage;
    };
    using enum ClassCode;
    const Row rows[] = {
        {"None (Modify XP and/or Gold)", Fighter, 0, 0, 0, ""},
        {"Fighter->Mercenary", Fighter, 124, 126, 127,
         "You must go talk to Halvard Orrisen in Harrowmere City again to promote additional "
         "characters"},
        {"Mercenary->Assassin", Mercenary, 222, 226, 227,
         "You must go talk to Brusi the Swift in Kolvik City again to promote additional "
         "characters"},
        // The completed key is 26, not 216 or 220: the game's own irregular value.
        {"Mercenary->Gladiator", Mercenary, 214, 26, 221,
         "You must go talk to Torvin Eskelsen in Ostmarch City again to promote additional "
         "characters"},
        {"Fighter->Crusader", Fighter, 128, 136, 137,
         "You must go talk to Rolf Ironbrow in Kolvik City again to promote additional "
         "characters"},
        {"Crusader->Ranger", Crusader, 238, 248, 249,
         "You must go talk to Sigrun Leafwarden in Tarnhollow City again to promote additional "
         "characters"},
        {"Crusader->Paladin", Crusader, 228, 236, 237,
         "You must go talk to Urzhak the Just in Cairnmoor Monastery again to promote additional "
         "characters"},
        {"Initiate->Scholar", Initiate, 201, 202, 205,
         "You must go talk to Varik the Wanderer in Eskerby City again to promote additional "
         "characters"},
        // Irregular too: have 4, completed 493, turned in 294.
        {"Scholar->Mage", Scholar, 4, 493, 294,
         "You must go talk to Osric Pell in Eskerby City again to promote additional characters"},
        {"Scholar->Lich", Scholar, 295, 296, 299,
         "You must pull the final lever in the Dunmarrow Lich Lab again to promote additional "
         "characters"},
        {"Initiate->Healer", Initiate, 206, 212, 213,
         "You must go talk to Haskel in Harrowmere City again to promote additional characters"},
        {"Healer->Priest", Healer, 250, 260, 261,
         "You must go talk to Old Bragir in Harrowmere City again to promote additional "
         "characters"},
        {"Healer->Druid", Healer, 264, 279, 280,
         "You must go talk to the Moss Warden in Tarnhollow again to promote additional "
         "characters"},
    };
    static_assert(sizeof(rows) / sizeof(rows[0]) == PromotionRowCount);
    for (int p = 0; p < PromotionRowCount; ++p) {
        SCOPED_TRACE("row " + std::to_string(p));
        const Row& want = rows[p];
        const PromotionEntry& got = PromotionCatalogue[static_cast<std::size_t>(p)];
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.eligibleClass, want.eligibleClass);
        EXPECT_EQ(got.haveKey, want.haveKey);
        EXPECT_EQ(got.completedKey, want.completedKey);
        EXPECT_EQ(got.turnedInKey, want.turnedInKey);
        EXPECT_EQ(got.turnedInMessage, want.turnedInMessage);
        if (p == 0) {
            continue;
        }
        // Selecting the row copies its entry for the save, and a row whose three keys are all
        // held shows its turned-in message.
        SavegameState s = StateWith({want.haveKey, want.completedKey, want.turnedInKey});
        const PromotionSelection selection = SelectPromotion(s, p);
        EXPECT_EQ(selection.state, QuestState::TurnedIn);
        EXPECT_EQ(selection.statusText, want.turnedInMessage);
        EXPECT_EQ(s.selectedPromotion.haveKey, want.haveKey);
        EXPECT_EQ(s.selectedPromotion.completedKey, want.completedKey);
        EXPECT_EQ(s.selectedPromotion.turnedInKey, want.turnedInKey);
        EXPECT_EQ(s.selectedPromotion.eligibleClass, want.eligibleClass);
        EXPECT_EQ(s.selectedPromotion.turnedInMessage, want.turnedInMessage);
    }
}

// Putting a character on a quest removes the row's turned-in key (so that the game offers the
// promotion again) and the character's membership of any other row; row 7 (Initiate->Scholar)
// also removes 203 and 204, and no other row does. Taking a character off removes only its own
// membership key.
TEST(ApplyQuestChoices, EachRowRemovesItsOwnKeys) {
    for (int p = 1; p < PromotionRowCount; ++p) {
        SCOPED_TRACE("row " + std::to_string(p));
        const PromotionEntry& entry = PromotionCatalogue[static_cast<std::size_t>(p)];
        const int otherRow = p == 12 ? 1 : p + 1;
        // Character 1 on another row's quest, character 2 on this one.
        SavegameState s = StateWith({entry.haveKey, 203, entry.completedKey, 204, entry.turnedInKey,
                                     MembershipKey(otherRow, 0), MembershipKey(p, 1)});
        SelectPromotion(s, p);
        // Character 1 put on, character 2 taken off.
        ApplyQuestChoices(s, p, {1, 0, 0, 0});

        const std::vector<QuestKey> expected =
            p == 7 ? std::vector<QuestKey>{entry.haveKey, entry.completedKey, MembershipKey(p, 0)}
                   : std::vector<QuestKey>{entry.haveKey, 203, entry.completedKey, 204,
                                           MembershipKey(p, 0)};
        EXPECT_EQ(s.questKeys, expected);
    }
}

TEST(CheckQuestMembership, LabelsEachCharactersQuest) {
    struct Case {
        std::vector<QuestKey> keys;
        std::array<const char*, 4> labels;
    };
    const char* none = "Not On Any Advancement Quest";
    const char* row1 = "On Fighter->Mercenary Promotion Quest";
    const Case cases[] = {
        {{}, {none, none, none, none}},
        {{401, 402, 403, 404}, {row1, row1, row1, row1}},
        {{448}, {none, none, none, "On Healer->Druid Promotion Quest"}},
        {{124, 400, 449, 26, 406, 4}, {none, "On Mercenary->Assassin Promotion Quest", none, none}},
    };
    for (const Case& c : cases) {
        const SavegameState s = StateWith(c.keys);
        const auto keysBefore = s.questKeys;
        const QuestMembership m = CheckQuestMembership(s);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(m.label[i], c.labels[i]) << i;
        }
        EXPECT_EQ(s.questKeys, keysBefore);  // never reordered
    }
}

TEST(CheckQuestMembership, RejectsRepeatedKeysBeforeMultipleQuests) {
    struct Case {
        std::vector<QuestKey> keys;
        std::string message;
    };
    const Case cases[] = {
        {{124, 5, 124}, "Duplicate quest keys found in "},
        {{400, 1, 400}, "Duplicate quest keys found in "},
        {{449, 449}, "Duplicate quest keys found in "},
        {{401, 401}, "Duplicate quest keys found in "},
        {{405, 7, 401}, "Aldric is on multiple advancement quests in "},
        // Characters 1 and 0 are both on two quests: the first second key found names one.
        {{402, 406, 401, 405}, "Brenna is on multiple advancement quests in "},
        {{448, 444}, "Dagny is on multiple advancement quests in "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckError(StateWith(c.keys)), c.message);
    }
}

// Long lists take a different path to find repeats; it must agree with sorting a copy.
TEST(CheckQuestMembership, LongListsFindRepeatsAnywhere) {
    std::vector<QuestKey> keys(200000);
    std::iota(keys.begin(), keys.end(), 1000);
    keys.push_back(0xFFFFFF);
    keys.push_back(0);
    EXPECT_EQ(CheckError(StateWith(keys)), "");

    auto repeated = keys;
    repeated.push_back(0xFFFFFF);
    EXPECT_EQ(CheckError(StateWith(repeated)), "Duplicate quest keys found in ");
    repeated = keys;
    repeated.insert(repeated.begin() + 5, 1000 + 150000);
    EXPECT_EQ(CheckError(StateWith(repeated)), "Duplicate quest keys found in ");
    // A key beyond 24 bits (never loaded from a file) still counts exactly.
    repeated = keys;
    repeated.push_back(0x1000000 + 1000);
    EXPECT_EQ(CheckError(StateWith(repeated)), "");
}

constexpr const char* kNotReceived =
    "Warning: You do not have this quest yet. Having characters on this quest may cause problems";
constexpr const char* kReceived =
    "You have this quest but have not completed it. You can add or remove characters freely";
constexpr const char* kCompleted =
    "You have completed this quest, but have not turned it in yet. You can add or remove "
    "characters freely";

TEST(SelectPromotion, QuestStateFollowsTheThreeKeys) {
    struct Case {
        int row;
        std::vector<QuestKey> keys;
        QuestState state;
        std::string status;
    };
    const Case cases[] = {
        {1, {}, QuestState::NotReceived, kNotReceived},
        {1, {124}, QuestState::Received, kReceived},
        {1, {126, 124}, QuestState::Completed, kCompleted},
        {1,
         {127, 124, 126},
         QuestState::TurnedIn,
         "You must go talk to Halvard Orrisen in Harrowmere City again to promote additional "
         "characters"},
        {1, {124, 127}, QuestState::Inconsistent, ""},
        {1, {126}, QuestState::Inconsistent, ""},
        {1, {127}, QuestState::Inconsistent, ""},
        {1, {126, 127}, QuestState::Inconsistent, ""},
        {8, {493, 294}, QuestState::Inconsistent, ""},
        {8,
         {4, 493, 294},
         QuestState::TurnedIn,
         "You must go talk to Osric Pell in Eskerby City again to promote additional characters"},
        {3, {214, 26}, QuestState::Completed, kCompleted},
        {9,
         {295, 296, 299},
         QuestState::TurnedIn,
         "You must pull the final lever in the Dunmarrow Lich Lab again to promote additional "
         "characters"},
        {12,
         {264, 279, 280},
         QuestState::TurnedIn,
         "You must go talk to the Moss Warden in Tarnhollow again to promote additional "
         "characters"},
        // Another row's keys play no part.
        {2, {124, 126, 127}, QuestState::NotReceived, kNotReceived},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SavegameState s = StateWith(c.keys);
        if (c.state == QuestState::Inconsistent) {
            try {
                SelectPromotion(s, c.row);
                ADD_FAILURE() << "no error";
            } catch (const InconsistentQuestKeysError& e) {
                EXPECT_STREQ(e.what(), "Quest keys are inconsistant for this quest");
            }
        } else {
            const PromotionSelection sel = SelectPromotion(s, c.row);
            EXPECT_EQ(sel.state, c.state);
            EXPECT_EQ(sel.statusText, c.status);
        }
        EXPECT_EQ(s.questKeys, c.keys);
    }
}

TEST(SelectPromotion, ChoicesFollowEligibilityAndMembership) {
    const std::vector<std::string> eligible = {"This character will not be on this quest",
                                               "This character will be on this quest"};
    const std::vector<std::string> notEligible = {
        "This character is not eligible to be on this quest"};
    const std::vector<std::string> leftOn = {"This character is not eligible to be on this quest",
                                             "This character will be left on this quest anyways"};
    // Row 1, Fighter->Mercenary: a Fighter on it, a Fighter off it, a Mercenary off it, and a
    // Mercenary (already promoted) still on it.
    SavegameState s = StateWith({124, 401, 404}, {ClassCode::Fighter, ClassCode::Fighter,
                                                  ClassCode::Mercenary, ClassCode::Mercenary});
    const PromotionSelection sel = SelectPromotion(s, 1);
    EXPECT_EQ(sel.choices[0].items, eligible);
    EXPECT_EQ(sel.choices[0].selected, 1);
    EXPECT_EQ(sel.choices[1].items, eligible);
    EXPECT_EQ(sel.choices[1].selected, 0);
    EXPECT_EQ(sel.choices[2].items, notEligible);
    EXPECT_EQ(sel.choices[2].selected, 0);
    EXPECT_EQ(sel.choices[3].items, leftOn);
    EXPECT_EQ(sel.choices[3].selected, 0);
    const bool on[] = {true, false, false, true};
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(s.characters[c].onSelectedQuest, on[c]) << c;
    }
}

TEST(SelectPromotion, LooksUpEachCharactersOwnKey) {
    SavegameState s = StateWith(
        {448}, {ClassCode::Healer, ClassCode::Healer, ClassCode::Healer, ClassCode::Healer});
    SelectPromotion(s, 12);
    EXPECT_FALSE(s.characters[0].onSelectedQuest);
    EXPECT_TRUE(s.characters[3].onSelectedQuest);
    // A membership of another row is not this row's.
    SelectPromotion(s, 11);
    EXPECT_FALSE(s.characters[3].onSelectedQuest);
}

TEST(SelectPromotion, RecordsTheRowEvenWhenInconsistent) {
    SavegameState s = StateWith({206, 213, 408}, {ClassCode::Initiate, ClassCode::Initiate,
                                                  ClassCode::Initiate, ClassCode::Initiate});
    EXPECT_THROW(SelectPromotion(s, 10), InconsistentQuestKeysError);
    EXPECT_EQ(s.selectedPromotion.haveKey, 206u);
    EXPECT_EQ(s.selectedPromotion.completedKey, 212u);
    EXPECT_EQ(s.selectedPromotion.turnedInKey, 213u);
    EXPECT_EQ(s.selectedPromotion.eligibleClass, ClassCode::Initiate);
    EXPECT_EQ(
        s.selectedPromotion.turnedInMessage,
        "You must go talk to Haskel in Harrowmere City again to promote additional characters");
    SelectPromotion(s, 2);
    EXPECT_TRUE(s.characters[3].onSelectedQuest);  // 408: character 3 on row 2
    EXPECT_EQ(s.selectedPromotion.turnedInKey, 227u);
}

}  // namespace
}  // namespace vdhpromo
