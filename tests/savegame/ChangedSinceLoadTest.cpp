// A saved game that changed on disk since it was loaded (the game saved meanwhile, or another
// program put a file in its place) is never overwritten: the save stops, and the file stays
// what it became.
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
using testing::HeaderFields;
using testing::Offsets;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// A state loaded before the file changed on disk must not be spliced into the new file.
TEST(Save, RefusesWhenTheFileChangedSinceLoad) {
    struct Change {
        const char* name;
        // Changes the header file at path, whose bytes and offsets are given.
        std::function<void(const fs::path&, const Bytes&, const Offsets&)> apply;
        // A field that the loader reads, changed in place: the same file and size. Such a change
        // is tried once more with the modification time put back, which only the comparison
        // of the loaded fields can see.
        bool fieldInPlace = false;
    };
    // A change written in place, as the game writes its saves.
    auto inPlace = [](const std::function<Bytes(Bytes, const Offsets&)>& change) {
        return [change](const fs::path& path, const Bytes& bytes, const Offsets& at) {
            HeaderBuilder::Write(path, change(bytes, at));
        };
    };
    auto rebuilt = [](const std::function<void(HeaderFields&)>& change) {
        return [change](const fs::path& path, const Bytes&, const Offsets&) {
            HeaderFields fields = testing::FieldsWithKeys(testing::ManyKeys(40000));
            change(fields);
            HeaderBuilder::Write(path, HeaderBuilder::Build(fields));
        };
    };
    const std::vector<Change> changes = {
        {"gold", inPlace([](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.gold), 12345, 4);
             return b;
         }),
         true},
        {"experience of character 4", inPlace([](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.experience[3]), 99, 8);
             return b;
         }),
         true},
        {"a key's value", inPlace([](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.questKeyList + 4), 128, 4);
             return b;
         }),
         true},
        {"one key more, everything after it moved",
         rebuilt([](HeaderFields& f) { f.questKeys = testing::ManyKeys(40001); })},
        {"a record more before the key list",
         rebuilt([](HeaderFields& f) { f.fourthListCount = 1; })},
        {"no longer a saved game", inPlace([](Bytes b, const Offsets&) {
             b.resize(4000);
             return b;
         })},
        {"the last of many keys", inPlace([](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.gold - 4), 7, 4);
             return b;
         }),
         true},
        {"a key's unused fourth byte", inPlace([](Bytes b, const Offsets& at) {
             b.at(static_cast<std::size_t>(at.gold - 1)) = 1;
             return b;
         }),
         true},
        {"one key fewer, gold unchanged",
         rebuilt([](HeaderFields& f) { f.questKeys = testing::ManyKeys(39999); })},
        // Fields that no save writes, and bytes that no field holds.
        {"the class of character 2",
         rebuilt([](HeaderFields& f) { f.characters[1].classCode = 2; }), true},
        {"the name of character 3", rebuilt([](HeaderFields& f) { f.characters[2].name = "Hera"; }),
         true},
        {"a byte more after the gold", inPlace([](Bytes b, const Offsets&) {
             b.push_back(0);
             return b;
         })},
        {"a byte in the tail", inPlace([](Bytes b, const Offsets&) {
             b.back() ^= 1;
             return b;
         })},
        {"replaced by another file with the same bytes",
         [](const fs::path& path, const Bytes& bytes, const Offsets&) {
             const fs::path other = path.parent_path() / "other.HDR";
             HeaderBuilder::Write(other, bytes);
             fs::rename(other, path);
         }},
    };
    for (const Change& change : changes) {
        for (const bool timeKept : {false, true}) {
            if (timeKept && !change.fieldInPlace) {
                continue;
            }
            for (const bool promotion : {true, false}) {
                SCOPED_TRACE(std::string(change.name) + (timeKept ? ", time put back" : "") +
                             (promotion ? ", promotion save" : ", experience save"));
                ScratchFolder folder;
                const fs::path header = folder / "g1.HDR";
                Offsets at;
                // Many keys, so that the keys are compared over several reads.
                const Bytes original =
                    HeaderBuilder::Build(testing::FieldsWithKeys(testing::ManyKeys(40000)), &at);
                HeaderBuilder::Write(header, original);
                const Bytes previousBackup(100, 0x5A);
                HeaderBuilder::Write(folder / "vdhpromo.bak", previousBackup);
                SavegameState state = LoadSavegame(header);
                const auto loadedTime = fs::last_write_time(header);
                change.apply(header, original, at);
                if (timeKept) {
                    fs::last_write_time(header, loadedTime);
                }
                const Bytes changed = HeaderBuilder::Read(header);

                const auto error = testing::TrySmallChange(state, promotion);
                ASSERT_TRUE(error) << "saved over a changed file";
                EXPECT_EQ(error->what(),
                          "The saved game has changed since it was loaded: " + header.string());
                EXPECT_EQ(error->Failure(), SaveFailure::ChangedSinceLoad);
                EXPECT_EQ(error->Stage(), SaveStage::BeforeRewrite);
                EXPECT_EQ(error->Path(), header);
                EXPECT_EQ(HeaderBuilder::Read(header), changed);
                // The backup is the previous one, or a complete copy of what the file holds now.
                const Bytes backup = HeaderBuilder::Read(folder / "vdhpromo.bak");
                EXPECT_TRUE(backup == previousBackup || backup == changed);
                EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
            }
        }
    }
}

// Another program puts a file of its own in the header file's place while the save runs (a sync
// tool saving by rename): the save must not replace that file, which has no backup.
TEST(Save, PosixOnlyFileRenamedIntoTheHeadersPlaceIsNotReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps the name of a file held open; no rename can take it";
#else
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}));
    HeaderBuilder::Write(header, original);
    const Bytes previousBackup(100, 0x5A);
    HeaderBuilder::Write(folder / "vdhpromo.bak", previousBackup);
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);

    PendingSave pending = BeginSave(state);
    const Bytes theirs = HeaderBuilder::Build(testing::FieldsWithKeys({124, 126}));
    HeaderBuilder::Write(folder / "sync.tmp", theirs);
    fs::rename(folder / "sync.tmp", header);
    const auto error = testing::TryFinish(pending, state, PromotionChoices{1, {1, 0, 0, 0}});
    ASSERT_TRUE(error) << "replaced the other program's file";
    EXPECT_EQ(error->Failure(), SaveFailure::ChangedSinceLoad);
    EXPECT_EQ(error->Stage(), SaveStage::Rewrite);
    EXPECT_EQ(error->Path(), header);
    EXPECT_EQ(HeaderBuilder::Read(header), theirs);
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), previousBackup);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
#endif
}

}  // namespace
}  // namespace vdhpromo
