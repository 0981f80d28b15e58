// Saves that meet files under the backup's name: the previous "vdhpromo.bak" is replaced whole,
// a header file that is the backup under any name is refused, and one file under both names (a
// save killed between its two renames) is parted again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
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
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

TEST(PromotionSave, PreviousBackupIsReplaced) {
    ScratchFolder folder;
    const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}));
    HeaderBuilder::Write(folder / "g1.HDR", original);
    HeaderBuilder::Write(folder / "vdhpromo.bak", Bytes(5000000, 0x77));  // longer than the header

    SavegameState state = LoadSavegame(folder / "g1.HDR");
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
}

// The backup must never be written over the saved game, whatever name reaches it.
TEST(Save, HeaderThatIsTheBackupIsRefused) {
    struct Case {
        const char* name;
        const char* headerName;
        std::function<void(const fs::path& folder)> arrange;
    };
    const std::vector<Case> cases = {
        {"named vdhpromo.bak", "vdhpromo.bak", [](const fs::path&) {}},
        {"named vdhpromo.bak, with another name", "vdhpromo.bak",
         [](const fs::path& f) { fs::create_hard_link(f / "vdhpromo.bak", f / "g1.HDR"); }},
        {"hard link, and a third name", "g1.HDR",
         [](const fs::path& f) {
             fs::create_hard_link(f / "g1.HDR", f / "vdhpromo.bak");
             fs::create_hard_link(f / "g1.HDR", f / "g2.HDR");
         }},
#ifndef _WIN32  // symbolic links need a privilege on Windows
        {"backup is a link to it", "g1.HDR",
         [](const fs::path& f) { fs::create_symlink("g1.HDR", f / "vdhpromo.bak"); }},
        // Two names of the file, but one of them reached through the backup's symbolic link:
        // replacing the header file would take the backup along.
        {"backup is a link to it, and it has another name", "g1.HDR",
         [](const fs::path& f) {
             fs::create_hard_link(f / "g1.HDR", f / "g2.HDR");
             fs::create_symlink("g1.HDR", f / "vdhpromo.bak");
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const fs::path header = folder / c.headerName;
        const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}));
        HeaderBuilder::Write(header, original);
        c.arrange(folder.path());
        const auto namesBefore = folder.Names();

        SavegameState state = LoadSavegame(header);
        testing::SelectRow(state, 1);
        const auto error = testing::TrySave(state, PromotionChoices{1, {1, 0, 0, 0}});
        ASSERT_TRUE(error) << "saved";
        EXPECT_EQ(error->what(),
                  "Unknown error during opening of " + (folder / "vdhpromo.bak").string());
        EXPECT_EQ(error->Stage(), SaveStage::BeforeRewrite);
        EXPECT_EQ(HeaderBuilder::Read(header), original);
        EXPECT_EQ(folder.Names(), namesBefore);
    }
}

// One file under exactly the header file's name and the backup's is what a save killed between
// its two renames leaves: the backup holds the saved game's bytes. The next save goes on from
// there, and afterwards the two are separate files again.
TEST(Save, HeaderAndBackupAsOneFileSaveAndPart) {
    for (const bool promotion : {true, false}) {
        SCOPED_TRACE(promotion ? "promotion save" : "experience save");
        ScratchFolder folder;
        const fs::path header = folder / "g1.HDR";
        const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}));
        HeaderBuilder::Write(header, original);
        fs::create_hard_link(header, folder / "vdhpromo.bak");

        SavegameState state = LoadSavegame(header);
        testing::SaveSmallChange(state, promotion);
        EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
        EXPECT_NE(HeaderBuilder::Read(header), original);
        EXPECT_FALSE(fs::equivalent(header, folder / "vdhpromo.bak"));
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

}  // namespace
}  // namespace vdhpromo
