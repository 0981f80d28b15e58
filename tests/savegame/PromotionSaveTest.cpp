// What a promotion save writes: only the quest key list changes, as the quest rules say, and the
// state and the file reload alike; a row that does not exist writes nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HeaderBuilder.h"
#include "Save.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::Offsets;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// One edit of the quest keys: the list the header starts with, the row that is both selected and
// saved, a 1 (on the quest) or 0 (off it) for each character, and the list expected afterwards.
// The lists are compared as vectors, so the order of the keys counts too.
struct QuestEdit {
    const char* name;
    std::vector<QuestKey> keys;
    int row;
    std::array<std::int32_t, 4> choices;
    std::vector<QuestKey> expected;
};

TEST(PromotionSave, QuestKeyEditsReloadAsExpected) {
    // A membership key is 401 + 4 * (row - 1) + character, counted from 0: character 1 on row 7
    // gives 401 + 24 + 1 = 426. Only a character newly put on removes the turned-in key, so 127
    // stays in the last case, where 401 is already held. With repeated keys, taking character 0
    // off drops the first 401 and putting character 1 on drops the first 127, which leaves {9,
    // 127, 401} before 402 is appended.
    const std::vector<QuestEdit> cases = {
        {"put on from no quest: appended", {124, 300}, 1, {1, 0, 0, 0}, {124, 300, 401}},
        {"turned-in key removed", {124, 126, 127}, 1, {1, 0, 0, 0}, {124, 126, 401}},
        {"other promotion's key replaced", {409, 50}, 1, {1, 0, 0, 0}, {50, 401}},
        {"taken off: only its key goes", {401, 124, 402}, 1, {0, 1, 0, 0}, {124, 402}},
        {"taken off keeps another promotion's key", {402, 410}, 1, {0, 0, 0, 0}, {410}},
        {"row 7 drops 203 and 204", {203, 204, 205, 201}, 7, {0, 1, 0, 0}, {201, 426}},
        {"other rows keep 203 and 204", {203, 204, 127}, 1, {1, 0, 0, 0}, {203, 204, 401}},
        {"row 7 without 203 and 204", {201, 205}, 7, {1, 0, 0, 0}, {201, 425}},
        {"two added: character order, turned-in removed by the first",
         {127, 5},
         1,
         {0, 1, 0, 1},
         {5, 402, 404}},
        {"repeated keys: first occurrence only",
         {127, 9, 127, 401, 401},
         1,
         {0, 1, 0, 0},
         {9, 127, 401, 402}},
        {"empty list", {}, 12, {0, 0, 1, 0}, {447}},
        {"everyone off", {401, 402, 403, 404}, 1, {0, 0, 0, 0}, {}},
        {"nothing changed", {401, 127}, 1, {1, 0, 0, 0}, {401, 127}},
    };
    for (const QuestEdit& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        Offsets at;
        const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys(c.keys), &at);
        const fs::path header = folder / "g1.HDR";
        HeaderBuilder::Write(header, original);

        SavegameState state = LoadSavegame(header);
        testing::SelectRow(state, c.row);
        SaveSavegame(state, PromotionChoices{c.row, c.choices});

        EXPECT_EQ(state.questKeys, c.expected) << "the loaded state holds the saved keys";
        EXPECT_EQ(LoadSavegame(header).questKeys, c.expected);
        // The checks above see only the keys; comparing all the bytes shows that the rest of the
        // header is untouched.
        EXPECT_EQ(HeaderBuilder::Read(header), testing::WithKeyList(original, at, c.expected));
        EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

TEST(PromotionSave, CanRunTwiceAfterReload) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(testing::FieldsWithKeys({127})));
    SavegameState first = LoadSavegame(header);
    testing::SelectRow(first, 1);
    SaveSavegame(first, PromotionChoices{1, {1, 0, 0, 0}});
    const Bytes afterFirst = HeaderBuilder::Read(header);

    SavegameState second = LoadSavegame(header);
    testing::SelectRow(second, 1);
    // Character 0 is already on the quest from the first save, so only 403 is added, behind the
    // loaded 401.
    SaveSavegame(second, PromotionChoices{1, {1, 0, 1, 0}});
    EXPECT_EQ(LoadSavegame(header).questKeys, (std::vector<QuestKey>{401, 403}));
    // The backup follows the latest save: it holds the header the second save replaced, no longer
    // the one with 127.
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), afterFirst);
}

TEST(PromotionSave, LongKeyListRoundTrips) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    Offsets at;
    const std::vector<QuestKey> keys = testing::ManyKeys(40000);
    const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys(keys), &at);
    HeaderBuilder::Write(header, original);
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {0, 0, 1, 0}});

    // One key goes and one comes, so the list still has 40000 keys; 403 is character 2 on row 1.
    std::vector<QuestKey> expected(keys.begin() + 1, keys.end());  // 127 turned in
    expected.push_back(403);
    EXPECT_EQ(HeaderBuilder::Read(header), testing::WithKeyList(original, at, expected));
}

// An edit for a row that does not exist fails as a rewrite, with nothing written or left.
TEST(Save, PromotionEditOfNoRowFails) {
    // Quest rows run from 1 to 12: 0 is the choice without a quest, and 13 is one past the last
    // row.
    for (const int row : {0, 13, -1}) {
        SCOPED_TRACE("row " + std::to_string(row));
        ScratchFolder folder;
        const fs::path header = folder / "g1.HDR";
        const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({124, 127}));
        HeaderBuilder::Write(header, original);
        // A backup is there from the start, so the names checked below are the same whether or not
        // the failing save got as far as making one.
        HeaderBuilder::Write(folder / "vdhpromo.bak", original);
        SavegameState state = LoadSavegame(header);
        testing::SelectRow(state, 1);
        const std::optional<SavegameSaveError> error =
            testing::TrySave(state, PromotionChoices{row, {1, 1, 1, 1}});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Failure(), SaveFailure::RewriteFailed);
        EXPECT_EQ(error->Stage(), SaveStage::Rewrite);
        EXPECT_EQ(HeaderBuilder::Read(header), original);
        EXPECT_EQ(state.questKeys, (std::vector<QuestKey>{124, 127}));
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

}  // namespace
}  // namespace vdhpromo
