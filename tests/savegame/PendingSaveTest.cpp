// The save in its two halves, as the Save command runs it: BeginSave, the edit, FinishSave. A save
// begun and given up leaves nothing, and a finished one cannot finish again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "File.h"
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

// A save begun and then given up: the saved game stays as it was, nothing of the save is left,
// and nothing it held stands in the way of the next save.
TEST(Save, PendingSaveGivenUpLeavesNothingBehind) {
    for (const bool promotion : {true, false}) {
        SCOPED_TRACE(promotion ? "promotion save" : "experience save");
        ScratchFolder folder;
        const fs::path header = folder / "g1.HDR";
        Offsets at;
        const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}), &at);
        HeaderBuilder::Write(header, original);
        const Bytes previousBackup(100, 0x5A);
        HeaderBuilder::Write(folder / "vdhpromo.bak", previousBackup);
        SavegameState state = LoadSavegame(header);
        testing::SelectRow(state, 1);
        {
            PendingSave pending = BeginSave(state);
            PendingSave moved = std::move(pending);  // the files go with the move
        }
        EXPECT_EQ(HeaderBuilder::Read(header), original);
        // The previous backup, or a complete new one.
        const Bytes backup = HeaderBuilder::Read(folder / "vdhpromo.bak");
        EXPECT_TRUE(backup == previousBackup || backup == original);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
        io::FileIdentity headerFile;
        io::FileIdentity backupFile;
        ASSERT_TRUE(io::TryIdentify(header, headerFile));
        ASSERT_TRUE(io::TryIdentify(folder / "vdhpromo.bak", backupFile));
        EXPECT_NE(headerFile, backupFile) << "the backup is left as another name of the header";

        testing::SaveSmallChange(state, promotion);
        if (promotion) {
            EXPECT_EQ(HeaderBuilder::Read(header), testing::WithKeyList(original, at, {401}));
        } else {
            EXPECT_EQ(LoadSavegame(header).gold, 5u);
        }
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

// The Save command's order: BeginSave, the edit, FinishSave; and FinishSave only once.
TEST(Save, FinishSaveRunsOnce) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    Offsets at;
    const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({124, 127}), &at);
    HeaderBuilder::Write(header, original);
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);

    PendingSave pending = BeginSave(state);
    FinishSave(pending, state, PromotionChoices{1, {0, 0, 0, 1}});
    const Bytes saved = testing::WithKeyList(original, at, {124, 404});
    EXPECT_EQ(HeaderBuilder::Read(header), saved);
    const auto error = testing::TryFinish(pending, state, PromotionChoices{1, {1, 0, 0, 0}});
    ASSERT_TRUE(error) << "finished twice";
    EXPECT_STREQ(error->what(), "Error trying to write to new savegame");
    EXPECT_EQ(error->Failure(), SaveFailure::RewriteFailed);
    EXPECT_EQ(error->Stage(), SaveStage::Rewrite);
    EXPECT_EQ(HeaderBuilder::Read(header), saved);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
}

}  // namespace
}  // namespace vdhpromo
