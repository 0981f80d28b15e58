// What a killed save leaves in the header file's folder, and how the next save clears it away
// without touching what a live save holds or what this editor did not make.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "File.h"
#include "HeaderBuilder.h"
#include "OtherProcess.h"
#include "Save.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::Offsets;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

bool IsTemporaryName(const std::string& name) {
    return name.starts_with(".vdhpromo-") && name.ends_with(".tmp");
}

// A killed save leaves its temporary file. The next save removes any that no live save holds,
// however young, and never one that is held; names this editor does not make stay.
TEST(Save, LeftoverTemporaryFiles) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(testing::FieldsWithKeys({127})));
    const std::string young = ".vdhpromo-0123456789abcdef.tmp";
    const std::string old = ".vdhpromo-fedcba9876543210.tmp";
    const std::string heldHere = ".vdhpromo-00000000aaaaaaaa.tmp";
    const std::string heldElsewhere = ".vdhpromo-11111111bbbbbbbb.tmp";
    const std::vector<std::string> foreign = {".vdhpromo.tmp", "vdhpromo-0123456789abcdef.tmp",
                                              ".vdhpromo-0123456789abcdef.tmp.keep"};
    for (const std::string& name : {young, old, heldHere, heldElsewhere}) {
        HeaderBuilder::Write(folder / name, Bytes(100, 1));
    }
    for (const std::string& name : foreign) {
        HeaderBuilder::Write(folder / name, Bytes(100, 2));
        fs::last_write_time(folder / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    fs::last_write_time(folder / old, fs::file_time_type::clock::now() - std::chrono::hours(1));

    // A live save holds its temporary file as the file layer's writer.
    io::File held = io::File::OpenForExclusiveWrite(folder / heldHere);
    std::set<std::string> expected = {"g1.HDR", "vdhpromo.bak", heldHere};
    expected.insert(foreign.begin(), foreign.end());
#ifndef _WIN32
    // Another process holds one the same way.
    testing::HoldingProcess heldByOther(folder / heldElsewhere, testing::Hold::OfdWriteLock);
    expected.insert(heldElsewhere);
#else
    fs::remove(folder / heldElsewhere);
#endif

    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    EXPECT_EQ(LoadSavegame(header).questKeys, (std::vector<QuestKey>{401}));
    EXPECT_EQ(folder.Names(), expected);
    held.Close();
    for (const std::string& name : expected) {
        if (IsTemporaryName(name)) {
            EXPECT_EQ(HeaderBuilder::Read(folder / name), Bytes(100, 1)) << name;
        }
    }
}

// A save killed after it gave the header file its backup's temporary name leaves that name as
// a second name of the header file. The next save removes it like any other leftover, and still
// replaces the header file whole instead of writing it in place.
TEST(Save, LeftoverSecondNameOfTheHeaderFile) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    Offsets at;
    const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}), &at);
    HeaderBuilder::Write(header, original);
    fs::create_hard_link(header, folder / ".vdhpromo-0123456789abcdef.tmp");
    io::FileIdentity before;
    ASSERT_TRUE(io::TryIdentify(header, before));

    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    EXPECT_EQ(HeaderBuilder::Read(header), testing::WithKeyList(original, at, {401}));
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    io::FileIdentity after;
    ASSERT_TRUE(io::TryIdentify(header, after));
    EXPECT_NE(after, before) << "the header file was written in place";
}

}  // namespace
}  // namespace vdhpromo
