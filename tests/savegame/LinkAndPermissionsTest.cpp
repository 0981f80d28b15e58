// A save keeps what the header file is on POSIX systems: a symbolic link to it stays a link, and
// its mode bits stay as they were.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdint>
#include <filesystem>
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

// Symbolic links need a privilege on Windows, and its permissions are no mode bits (the
// read-only and hidden attributes are WindowsOnlySharing's).
TEST(Save, PosixOnlyHeaderReachedThroughALinkReplacesTheLinksTarget) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#else
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    fs::create_directory(folder / "view");
    const fs::path target = folder / "real" / "g1.HDR";
    const fs::path link = folder / "view" / "g1.HDR";
    Offsets at;
    const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}), &at);
    HeaderBuilder::Write(target, original);
    fs::create_symlink("../real/g1.HDR", link);

    SavegameState state = LoadSavegame(link);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("../real/g1.HDR"));
    EXPECT_EQ(HeaderBuilder::Read(target), testing::WithKeyList(original, at, {401}));
    EXPECT_EQ(HeaderBuilder::Read(folder / "view" / "vdhpromo.bak"), original);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"real", "view"}));
    EXPECT_EQ(ScratchFolder::NamesIn(folder / "real"), (std::set<std::string>{"g1.HDR"}));
#endif
}

TEST(Save, PosixOnlyKeepsTheHeaderFilesPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX mode bits; WindowsOnlySharing checks the Windows attributes";
#else
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(testing::FieldsWithKeys({127})));
    ASSERT_EQ(::chmod(header.c_str(), 0640), 0);
    SavegameState state = LoadSavegame(header);
    SaveSavegame(state, testing::SmallExperienceEdit);
    struct stat st {};
    ASSERT_EQ(::stat(header.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
#endif
}

}  // namespace
}  // namespace vdhpromo
