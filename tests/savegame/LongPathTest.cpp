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

// A file a killed save left beside the header file is swept away, and nothing in the folder the
// program was started from is touched (a listing that cannot read the long folder must not fall
// back to another one).
TEST(LongPath, AHeaderFileAtAPathOf300CharactersSavesWithItsBackup) {
    ScratchFolder folder;
    ScratchFolder startFolder;
    struct StartedIn {
        fs::path before = fs::current_path();
        explicit StartedIn(const fs::path& folder) { fs::current_path(folder); }
        ~StartedIn() { fs::current_path(before); }
    } startedIn(startFolder.path());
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
    const std::string leftover = ".vdhpromo-0123456789abcdef.tmp";
    HeaderBuilder::Write(deep / leftover, {1, 2, 3});
    HeaderBuilder::Write(startFolder.path() / leftover, {1, 2, 3});

    SavegameState state = LoadSavegame(header);
    SaveSavegame(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"});

    const SavegameState saved = LoadSavegame(header);
    EXPECT_EQ(saved.gold, 5u);
    EXPECT_EQ(saved.characters[3].experience, 4);
    EXPECT_EQ(HeaderBuilder::Read(deep / "vdhpromo.bak"), original);
    EXPECT_FALSE(fs::exists(deep / leftover));
    EXPECT_TRUE(fs::exists(startFolder.path() / leftover));
}

}  // namespace
}  // namespace vdhpromo
