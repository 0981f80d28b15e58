// Saved games deep under a synced Documents folder: a header file whose path is longer than
// Windows' old 260-character limit loads and saves like any other (on Windows the program declares
// itself long-path aware in its manifest, which the test programs carry too).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "HeaderBuilder.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::ScratchFolder;

TEST(LongPath, AHeaderFileAtAPathOf300CharactersSavesWithItsBackup) {
    ScratchFolder folder;
    const std::string name = "GAME.HDR";
    constexpr std::size_t kLength = 300;
    fs::path deep = folder.path();
    while (deep.native().size() + 1 + name.size() < kLength) {
        const std::size_t room = kLength - deep.native().size() - 2 - name.size();
        deep /= std::string(std::min<std::size_t>(room, 40), 'd');
    }
    const fs::path header = deep / name;
    ASSERT_EQ(header.native().size(), kLength);
    fs::create_directories(deep);
    const std::vector<std::uint8_t> original = HeaderBuilder::Build(HeaderFields{});
    HeaderBuilder::Write(header, original);

    SavegameState state = LoadSavegame(header);
    SaveSavegame(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"});

    const SavegameState saved = LoadSavegame(header);
    EXPECT_EQ(saved.gold, 5u);
    EXPECT_EQ(saved.characters[3].experience, 4);
    EXPECT_EQ(HeaderBuilder::Read(deep / "vdhpromo.bak"), original);
}

}  // namespace
}  // namespace vdhpromo
