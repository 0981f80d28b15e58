// The save as the Save command runs it: what each kind of save writes, the backup, and what
// stops a save (a file changed since it was loaded, the backup as the header file, another
// program holding the file), with the saved game unchanged then.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
using testing::HeaderFields;
using testing::Offsets;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

Bytes TailBytes(std::size_t n) {
    Bytes tail(n);
    for (std::size_t i = 0; i < n; ++i) {
        tail[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 13));
    }
    return tail;
}

HeaderFields FieldsWithKeys(std::vector<QuestKey> keys) {
    HeaderFields fields;
    fields.questKeys = std::move(keys);
    fields.tail = TailBytes(777);
    return fields;
}

// 127 and then keys 1000, 1001, ...: n keys in all.
std::vector<QuestKey> ManyKeys(std::size_t n) {
    std::vector<QuestKey> keys = {127};
    for (QuestKey k = 1000; keys.size() < n; ++k) {
        keys.push_back(k);
    }
    return keys;
}

const ExperienceAndGoldTexts kSmallExperienceEdit = {{"1", "2", "3", "4"}, "5"};

// Character 1 put on row 1's quest, or new experience and gold for everyone.
void SaveSmallChange(SavegameState& state, bool promotion) {
    if (promotion) {
        testing::SelectRow(state, 1);
        SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    } else {
        SaveSavegame(state, kSmallExperienceEdit);
    }
}

// The same, returning its failure, or nothing when it saved.
std::optional<SavegameSaveError> TrySmallChange(SavegameState& state, bool promotion) {
    if (promotion) {
        testing::SelectRow(state, 1);
        return testing::TrySave(state, PromotionChoices{1, {1, 0, 0, 0}});
    }
    return testing::TrySave(state, kSmallExperienceEdit);
}

// The promotion save's file: the original with only the count and keys replaced.
Bytes WithKeyList(const Bytes& original, const Offsets& at, const std::vector<QuestKey>& keys) {
    Bytes out(original.begin(), original.begin() + at.questKeyList);
    auto put = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    put(static_cast<std::uint32_t>(keys.size()));
    for (const QuestKey k : keys) {
        put(k);
    }
    out.insert(out.end(), original.begin() + at.gold, original.end());
    return out;
}

bool IsTemporaryName(const std::string& name) {
    return name.starts_with(".vdhpromo-") && name.ends_with(".tmp");
}

// ---------------------------------------------------------------------------------------------

TEST(BackupPathFor, BackupLandsInTheHeaderFilesFolder) {
    struct Case {
        fs::path header;
        fs::path backup;
    };
    const std::vector<Case> cases = {
#ifdef _WIN32
        {L"C:\\Games\\Save\\game1.HDR", L"C:\\Games\\Save\\vdhpromo.bak"},
        {L"C:/Games/Save/game1.HDR", L"C:/Games/Save/vdhpromo.bak"},
        {L"\\\\server\\share\\g.HDR", L"\\\\server\\share\\vdhpromo.bak"},
        {L"C:game1.HDR", L"C:vdhpromo.bak"},
        {L"game1.HDR", L"vdhpromo.bak"},
#else
        {"/home/p/saves/g1.HDR", "/home/p/saves/vdhpromo.bak"},
        {"saves/g1.HDR", "saves/vdhpromo.bak"},
        {"/g1.HDR", "/vdhpromo.bak"},
        {"g1.HDR", "vdhpromo.bak"},
        // A backslash is an ordinary character in a POSIX name.
        {"/home/p/odd\\name.HDR", "/home/p/vdhpromo.bak"},
        {"odd\\name.HDR", "vdhpromo.bak"},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackupPathFor(c.header).native(), c.backup.native()) << c.header;
    }
}

// ---------------------------------------------------------------------------------------------

struct QuestEdit {
    const char* name;
    std::vector<QuestKey> keys;
    int row;
    std::array<std::int32_t, 4> choices;
    std::vector<QuestKey> expected;
};

TEST(PromotionSave, QuestKeyEditsReloadAsExpected) {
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
        const Bytes original = HeaderBuilder::Build(FieldsWithKeys(c.keys), &at);
        const fs::path header = folder / "g1.HDR";
        HeaderBuilder::Write(header, original);

        SavegameState state = LoadSavegame(header);
        testing::SelectRow(state, c.row);
        SaveSavegame(state, PromotionChoices{c.row, c.choices});

        EXPECT_EQ(state.questKeys, c.expected) << "the loaded state holds the saved keys";
        EXPECT_EQ(LoadSavegame(header).questKeys, c.expected);
        EXPECT_EQ(HeaderBuilder::Read(header), WithKeyList(original, at, c.expected));
        EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

TEST(PromotionSave, PreviousBackupIsReplaced) {
    ScratchFolder folder;
    const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}));
    HeaderBuilder::Write(folder / "g1.HDR", original);
    HeaderBuilder::Write(folder / "vdhpromo.bak", Bytes(5000000, 0x77));  // longer than the header

    SavegameState state = LoadSavegame(folder / "g1.HDR");
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
}

TEST(PromotionSave, CanRunTwiceAfterReload) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(FieldsWithKeys({127})));
    SavegameState first = LoadSavegame(header);
    testing::SelectRow(first, 1);
    SaveSavegame(first, PromotionChoices{1, {1, 0, 0, 0}});
    const Bytes afterFirst = HeaderBuilder::Read(header);

    SavegameState second = LoadSavegame(header);
    testing::SelectRow(second, 1);
    SaveSavegame(second, PromotionChoices{1, {1, 0, 1, 0}});
    EXPECT_EQ(LoadSavegame(header).questKeys, (std::vector<QuestKey>{401, 403}));
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), afterFirst);
}

TEST(PromotionSave, LongKeyListRoundTrips) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    Offsets at;
    const std::vector<QuestKey> keys = ManyKeys(40000);
    const Bytes original = HeaderBuilder::Build(FieldsWithKeys(keys), &at);
    HeaderBuilder::Write(header, original);
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {0, 0, 1, 0}});

    std::vector<QuestKey> expected(keys.begin() + 1, keys.end());  // 127 turned in
    expected.push_back(403);
    EXPECT_EQ(HeaderBuilder::Read(header), WithKeyList(original, at, expected));
}

// ---------------------------------------------------------------------------------------------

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
    auto inPlace = [](std::function<Bytes(Bytes, const Offsets&)> change) {
        return [change](const fs::path& path, const Bytes& bytes, const Offsets& at) {
            HeaderBuilder::Write(path, change(bytes, at));
        };
    };
    auto rebuilt = [](std::function<void(HeaderFields&)> change) {
        return [change](const fs::path& path, const Bytes&, const Offsets&) {
            HeaderFields fields = FieldsWithKeys(ManyKeys(40000));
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
         rebuilt([](HeaderFields& f) { f.questKeys = ManyKeys(40001); })},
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
         rebuilt([](HeaderFields& f) { f.questKeys = ManyKeys(39999); })},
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
                const Bytes original = HeaderBuilder::Build(FieldsWithKeys(ManyKeys(40000)), &at);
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

                const auto error = TrySmallChange(state, promotion);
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

// ---------------------------------------------------------------------------------------------

// A save begun and then given up: the saved game stays as it was, nothing of the save is left,
// and nothing it held stands in the way of the next save.
TEST(Save, PendingSaveGivenUpLeavesNothingBehind) {
    for (const bool promotion : {true, false}) {
        SCOPED_TRACE(promotion ? "promotion save" : "experience save");
        ScratchFolder folder;
        const fs::path header = folder / "g1.HDR";
        Offsets at;
        const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}), &at);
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

        SaveSmallChange(state, promotion);
        if (promotion) {
            EXPECT_EQ(HeaderBuilder::Read(header), WithKeyList(original, at, {401}));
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
    const Bytes original = HeaderBuilder::Build(FieldsWithKeys({124, 127}), &at);
    HeaderBuilder::Write(header, original);
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);

    PendingSave pending = BeginSave(state);
    FinishSave(pending, state, PromotionChoices{1, {0, 0, 0, 1}});
    const Bytes saved = WithKeyList(original, at, {124, 404});
    EXPECT_EQ(HeaderBuilder::Read(header), saved);
    const auto error = testing::TryFinish(pending, state, PromotionChoices{1, {1, 0, 0, 0}});
    ASSERT_TRUE(error) << "finished twice";
    EXPECT_STREQ(error->what(), "Error trying to write to new savegame");
    EXPECT_EQ(error->Failure(), SaveFailure::RewriteFailed);
    EXPECT_EQ(error->Stage(), SaveStage::Rewrite);
    EXPECT_EQ(HeaderBuilder::Read(header), saved);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
}

// Another program puts a file of its own in the header file's place while the save runs (a sync
// tool saving by rename): the save must not replace that file, which has no backup.
TEST(Save, PosixOnlyFileRenamedIntoTheHeadersPlaceIsNotReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps the name of a file held open; no rename can take it";
#else
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}));
    HeaderBuilder::Write(header, original);
    const Bytes previousBackup(100, 0x5A);
    HeaderBuilder::Write(folder / "vdhpromo.bak", previousBackup);
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);

    PendingSave pending = BeginSave(state);
    const Bytes theirs = HeaderBuilder::Build(FieldsWithKeys({124, 126}));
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

// An edit for a row that does not exist fails as a rewrite, with nothing written or left.
TEST(Save, PromotionEditOfNoRowFails) {
    for (const int row : {0, 13, -1}) {
        SCOPED_TRACE("row " + std::to_string(row));
        ScratchFolder folder;
        const fs::path header = folder / "g1.HDR";
        const Bytes original = HeaderBuilder::Build(FieldsWithKeys({124, 127}));
        HeaderBuilder::Write(header, original);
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

// ---------------------------------------------------------------------------------------------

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
    const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}), &at);
    HeaderBuilder::Write(target, original);
    fs::create_symlink("../real/g1.HDR", link);

    SavegameState state = LoadSavegame(link);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("../real/g1.HDR"));
    EXPECT_EQ(HeaderBuilder::Read(target), WithKeyList(original, at, {401}));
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
    HeaderBuilder::Write(header, HeaderBuilder::Build(FieldsWithKeys({127})));
    ASSERT_EQ(::chmod(header.c_str(), 0640), 0);
    SavegameState state = LoadSavegame(header);
    SaveSavegame(state, kSmallExperienceEdit);
    struct stat st {};
    ASSERT_EQ(::stat(header.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
#endif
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
        const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}));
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
        const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}));
        HeaderBuilder::Write(header, original);
        fs::create_hard_link(header, folder / "vdhpromo.bak");

        SavegameState state = LoadSavegame(header);
        SaveSmallChange(state, promotion);
        EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
        EXPECT_NE(HeaderBuilder::Read(header), original);
        EXPECT_FALSE(fs::equivalent(header, folder / "vdhpromo.bak"));
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

// ---------------------------------------------------------------------------------------------

// Another program holding the header file stops the save, and nothing changes: a handle of
// this editor's own file layer (a writer, or a reader, which may stay while the backup is made
// but keeps the header file from being written), and on POSIX another process holding it with
// each kind of lock, or open without one (seen through a lease where the system grants one).
// WindowsOnlySharing holds the file as other Windows programs would.
enum class BackupAfter { None, Copy, NoneOrCopy };

struct HeldCase {
    std::string name;
    std::function<std::unique_ptr<void, void (*)(void*)>(const fs::path&)> hold;
    std::vector<std::string> messageStarts;  // any of these, followed by the header path
    BackupAfter backup;
};

template <typename T>
std::unique_ptr<void, void (*)(void*)> Keep(T* held) {
    return {held, [](void* p) { delete static_cast<T*>(p); }};
}

const std::string kUnableToOpen = "Unable to open ";
const std::string kUnknownOpening = "Unknown error during opening of ";

#ifndef _WIN32
// Whether this process may take a write lease on a file in folder (its own file, nobody else
// has it open): where it may not, a save cannot see a holder without a lock.
bool LeasesWork(const fs::path& folder) {
    const fs::path probe = folder / "lease.probe";
    HeaderBuilder::Write(probe, {1});
    const int fd = ::open(probe.c_str(), O_RDONLY);
    const bool granted = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
    if (granted) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    fs::remove(probe);
    return granted;
}
#endif

TEST(Save, FileHeldByAnotherProgram) {
    std::vector<HeldCase> cases = {
        {"writer, this process",
         [](const fs::path& p) { return Keep(new io::File(io::File::OpenForExclusiveWrite(p))); },
         {kUnableToOpen},
         BackupAfter::None},
        {"reader, this process",
         [](const fs::path& p) { return Keep(new io::File(io::File::OpenForSharedRead(p))); },
         // Seen through the lease before the backup where there is one, else when the header
         // file is to be replaced.
         {kUnknownOpening},
         BackupAfter::NoneOrCopy},
    };
#ifndef _WIN32
    using testing::Hold;
    for (const Hold how : {Hold::OfdWriteLock, Hold::RecordWriteLock, Hold::Flock}) {
        cases.push_back(
            {std::string("other process, ") + testing::Name(how),
             [how](const fs::path& p) { return Keep(new testing::HoldingProcess(p, how)); },
             {kUnableToOpen, kUnknownOpening},
             BackupAfter::None});
    }
    {
        ScratchFolder probe;
        if (LeasesWork(probe.path())) {
            for (const Hold how : {Hold::OpenForWriting, Hold::OpenForReading}) {
                cases.push_back(
                    {std::string("other process, ") + testing::Name(how),
                     [how](const fs::path& p) { return Keep(new testing::HoldingProcess(p, how)); },
                     {kUnableToOpen, kUnknownOpening},
                     BackupAfter::NoneOrCopy});
            }
        } else {
            std::printf("no write leases here: a holder without a lock is not tested\n");
        }
    }
#endif
    for (const HeldCase& c : cases) {
        for (const bool promotion : {true, false}) {
            SCOPED_TRACE(c.name + (promotion ? ", promotion save" : ", experience save"));
            ScratchFolder folder;
            const fs::path header = folder / "g1.HDR";
            const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}));
            HeaderBuilder::Write(header, original);
            io::FileIdentity before;
            ASSERT_TRUE(io::TryIdentify(header, before));
            SavegameState state = LoadSavegame(header);
            {
                const auto held = c.hold(header);
                const auto error = TrySmallChange(state, promotion);
                ASSERT_TRUE(error) << "saved";
                bool known = false;
                for (const std::string& start : c.messageStarts) {
                    known = known || error->what() == start + header.string();
                }
                EXPECT_TRUE(known) << error->what();
                EXPECT_EQ(error->Stage(), SaveStage::BeforeRewrite);
                EXPECT_EQ(error->Path(), header);
            }
            EXPECT_EQ(HeaderBuilder::Read(header), original);
            io::FileIdentity after;
            ASSERT_TRUE(io::TryIdentify(header, after));
            EXPECT_EQ(after, before) << "the header file was replaced";
            const bool backupMade = fs::exists(folder / "vdhpromo.bak");
            if (backupMade) {
                EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
                EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
            } else {
                EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR"}));
            }
            if (c.backup != BackupAfter::NoneOrCopy) {
                EXPECT_EQ(backupMade, c.backup == BackupAfter::Copy);
            }
        }
    }
}

#ifndef _WIN32
// How another process's attempt to write the header file ends while a save holds it.
std::string TryToWrite(const fs::path& header, testing::Hold how) {
    return testing::RunInChild(
               [&] {
                   // Without O_NONBLOCK an open against a lease waits for its holder.
                   const int fd = ::open(header.c_str(), O_RDWR | O_NONBLOCK);
                   if (fd < 0) {
                       return std::string(errno == EWOULDBLOCK ? "kept out by a lease"
                                                               : "cannot open");
                   }
                   struct flock lock {};
                   lock.l_type = F_WRLCK;
                   lock.l_whence = SEEK_SET;
                   bool locked = false;
                   if (how == testing::Hold::OfdWriteLock) {
                       locked = ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
                   } else if (how == testing::Hold::RecordWriteLock) {
                       locked = ::fcntl(fd, F_SETLK, &lock) == 0;
                   } else {
                       locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
                   }
                   return std::string(locked ? "locked" : "kept out by a lock");
               },
               10)
        .answer;
}
#endif

// From the start of the backup to the end of the rewrite the header file is held against
// writers that honour either kind of lock.
TEST(Save, PosixOnlyPendingSaveHoldsTheHeaderFile) {
#ifdef _WIN32
    GTEST_SKIP() << "locks of other processes; WindowsOnlySharing covers the share modes";
#else
    using testing::Hold;
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(FieldsWithKeys({127})));
    const Bytes before = HeaderBuilder::Read(header);
    SavegameState state = LoadSavegame(header);
    {
        PendingSave pending = BeginSave(state);
        for (const Hold how : {Hold::OfdWriteLock, Hold::RecordWriteLock, Hold::Flock}) {
            const std::string outcome = TryToWrite(header, how);
            EXPECT_TRUE(outcome.starts_with("kept out")) << testing::Name(how) << ": " << outcome;
        }
        // They opened the file, though, which a save can tell only from its write lease, and
        // not from a program that writes without a lock: it stops with nothing changed.
        const std::optional<SavegameSaveError> error =
            testing::TryFinish(pending, state, kSmallExperienceEdit);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->what(), "Unknown error during opening of " + header.string());
        EXPECT_EQ(error->Detail(), "The file is in use by another program.");
    }
    EXPECT_EQ(HeaderBuilder::Read(header), before);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR"}));

    state = LoadSavegame(header);
    {
        PendingSave pending = BeginSave(state);
        FinishSave(pending, state, kSmallExperienceEdit);
        for (const Hold how : {Hold::OfdWriteLock, Hold::Flock}) {
            EXPECT_EQ(TryToWrite(header, how), "locked")
                << testing::Name(how) << ": the new file is free once the save is done";
        }
    }
    EXPECT_EQ(LoadSavegame(header).gold, 5u);
#endif
}

// ---------------------------------------------------------------------------------------------

// A killed save leaves its temporary file. The next save removes any that no live save holds,
// however young, and never one that is held; names this editor does not make stay.
TEST(Save, LeftoverTemporaryFiles) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(FieldsWithKeys({127})));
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
    const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}), &at);
    HeaderBuilder::Write(header, original);
    fs::create_hard_link(header, folder / ".vdhpromo-0123456789abcdef.tmp");
    io::FileIdentity before;
    ASSERT_TRUE(io::TryIdentify(header, before));

    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    EXPECT_EQ(HeaderBuilder::Read(header), WithKeyList(original, at, {401}));
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    io::FileIdentity after;
    ASSERT_TRUE(io::TryIdentify(header, after));
    EXPECT_NE(after, before) << "the header file was written in place";
}

}  // namespace
}  // namespace vdhpromo
