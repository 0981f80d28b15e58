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

// Every row as the game stores it, written out in full: a mistyped key or name in any row fails
// here. Row 0 is the experience-and-gold choice and has no quest.
TEST(PromotionCatalogue, EveryRowAndField) {
    struct Row {
        const char* name;
        ClassCode eligibleClass;
        QuestKey haveKey;
        QuestKey completedKey;
        QuestKey turnedInKey;
        TurnIn turnIn;
        const char* giver;
        const char* place;
    };
    using enum ClassCode;
    using enum TurnIn;
    const Row rows[] = {
        {"", Fighter, 0, 0, 0, TalkToGiver, "", ""},
        {"Fighter->Mercenary", Fighter, 124, 126, 127, TalkToGiver, "Halvard Orrisen",
         "Harrowmere City"},
        {"Mercenary->Assassin", Mercenary, 222, 226, 227, TalkToGiver, "Brusi the Swift",
         "Kolvik City"},
        // The completed key is 26, not 216 or 220: the game's own irregular value.
        {"Mercenary->Gladiator", Mercenary, 214, 26, 221, TalkToGiver, "Torvin Eskelsen",
         "Ostmarch City"},
        {"Fighter->Crusader", Fighter, 128, 136, 137, TalkToGiver, "Rolf Ironbrow", "Kolvik City"},
        {"Crusader->Ranger", Crusader, 238, 248, 249, TalkToGiver, "Sigrun Leafwarden",
         "Tarnhollow City"},
        {"Crusader->Paladin", Crusader, 228, 236, 237, TalkToGiver, "Urzhak the Just",
         "Cairnmoor Monastery"},
        {"Initiate->Scholar", Initiate, 201, 202, 205, TalkToGiver, "Varik the Wanderer",
         "Eskerby City"},
        // Irregular too: have 4, completed 493, turned in 294.
        {"Scholar->Mage", Scholar, 4, 493, 294, TalkToGiver, "Osric Pell", "Eskerby City"},
        {"Scholar->Lich", Scholar, 295, 296, 299, PullFinalLever, "", "Dunmarrow Lich Lab"},
        {"Initiate->Healer", Initiate, 206, 212, 213, TalkToGiver, "Haskel", "Harrowmere City"},
        {"Healer->Priest", Healer, 250, 260, 261, TalkToGiver, "Old Bragir", "Harrowmere City"},
        {"Healer->Druid", Healer, 264, 279, 280, TalkToGiver, "the Moss Warden", "Tarnhollow"},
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
        EXPECT_EQ(got.turnIn, want.turnIn);
        EXPECT_EQ(got.turnedInGiver, want.giver);
        EXPECT_EQ(got.turnedInPlace, want.place);
        if (p == 0) {
            continue;
        }
        // Selecting the row copies its entry for the save, and a row whose three keys are all
        // held is turned in.
        SavegameState s = StateWith({want.haveKey, want.completedKey, want.turnedInKey});
        const PromotionSelection selection = SelectPromotion(s, p);
        EXPECT_EQ(selection.state, QuestState::TurnedIn);
        EXPECT_EQ(s.selectedPromotion.haveKey, want.haveKey);
        EXPECT_EQ(s.selectedPromotion.completedKey, want.completedKey);
        EXPECT_EQ(s.selectedPromotion.turnedInKey, want.turnedInKey);
        EXPECT_EQ(s.selectedPromotion.eligibleClass, want.eligibleClass);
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

TEST(CheckQuestMembership, FindsEachCharactersQuest) {
    struct Case {
        std::vector<QuestKey> keys;
        std::array<int, 4> rows;
    };
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},
        {{401, 402, 403, 404}, {1, 1, 1, 1}},
        {{448}, {0, 0, 0, 12}},
        // Keys just outside the membership range, and quest keys of other kinds, are no one's.
        {{124, 400, 449, 26, 406, 4}, {0, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        const SavegameState s = StateWith(c.keys);
        const auto keysBefore = s.questKeys;
        const QuestMembership m = CheckQuestMembership(s);
        EXPECT_EQ(m.row, c.rows);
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

TEST(SelectPromotion, QuestStateFollowsTheThreeKeys) {
    struct Case {
        int row;
        std::vector<QuestKey> keys;
        QuestState state;
    };
    const Case cases[] = {
        {1, {}, QuestState::NotReceived},
        {1, {124}, QuestState::Received},
        {1, {126, 124}, QuestState::Completed},
        {1, {127, 124, 126}, QuestState::TurnedIn},
        {1, {124, 127}, QuestState::Inconsistent},
        {1, {126}, QuestState::Inconsistent},
        {1, {127}, QuestState::Inconsistent},
        {1, {126, 127}, QuestState::Inconsistent},
        {8, {493, 294}, QuestState::Inconsistent},
        {8, {4, 493, 294}, QuestState::TurnedIn},
        {3, {214, 26}, QuestState::Completed},
        {9, {295, 296, 299}, QuestState::TurnedIn},
        {12, {264, 279, 280}, QuestState::TurnedIn},
        // Another row's keys play no part.
        {2, {124, 126, 127}, QuestState::NotReceived},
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
            EXPECT_EQ(SelectPromotion(s, c.row).state, c.state);
        }
        EXPECT_EQ(s.questKeys, c.keys);
    }
}

TEST(SelectPromotion, ChoicesFollowEligibilityAndMembership) {
    using enum ChoiceItem;
    const std::vector<ChoiceItem> eligible = {NotOnQuest, OnQuest};
    const std::vector<ChoiceItem> notEligible = {NotEligible};
    const std::vector<ChoiceItem> leftOn = {NotEligible, LeftOnAnyways};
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
    SelectPromotion(s, 2);
    EXPECT_TRUE(s.characters[3].onSelectedQuest);  // 408: character 3 on row 2
    EXPECT_EQ(s.selectedPromotion.turnedInKey, 227u);
}

}  // namespace
}  // namespace vdhpromo
