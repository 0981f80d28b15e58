#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HeaderBuilder.h"
#include "Rewrite.h"
#include "SaveSteps.h"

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

// The promotion save's file: the original with only the count and keys replaced.
// Character 1 put on row 1's quest, or new experience and gold for everyone.
void SaveSmallChange(SavegameState& state, bool promotion) {
    if (promotion) {
        testing::SelectRow(state, 1);
        testing::SavePromotion(state, 1, {1, 0, 0, 0});
    } else {
        testing::SaveExperienceAndGold(state, {"1", "2", "3", "4"}, "5");
    }
}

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
        testing::SavePromotion(state, c.row, c.choices);

        EXPECT_EQ(LoadSavegame(header).QuestKeyList, c.expected);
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
    testing::SavePromotion(state, 1, {1, 0, 0, 0});
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
}

// ---------------------------------------------------------------------------------------------

TEST(PromotionSave, CanRunTwiceAfterReload) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(FieldsWithKeys({127})));
    SavegameState first = LoadSavegame(header);
    testing::SelectRow(first, 1);
    testing::SavePromotion(first, 1, {1, 0, 0, 0});
    const Bytes afterFirst = HeaderBuilder::Read(header);

    SavegameState second = LoadSavegame(header);
    testing::SelectRow(second, 1);
    testing::SavePromotion(second, 1, {1, 0, 1, 0});
    EXPECT_EQ(LoadSavegame(header).QuestKeyList, (std::vector<QuestKey>{401, 403}));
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
    testing::SavePromotion(state, 1, {0, 0, 1, 0});

    std::vector<QuestKey> expected(keys.begin() + 1, keys.end());  // 127 turned in
    expected.push_back(403);
    EXPECT_EQ(HeaderBuilder::Read(header), WithKeyList(original, at, expected));
}

// A state loaded before the file changed on disk must not be spliced into the new file.
TEST(Save, RefusesWhenTheFileChangedSinceLoad) {
    struct Change {
        const char* name;
        std::function<Bytes(const Bytes&, const Offsets&)> apply;
    };
    const std::vector<Change> changes = {
        {"gold",
         [](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.gold), 12345, 4);
             return b;
         }},
        {"experience of character 4",
         [](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.experience[3]), 99, 8);
             return b;
         }},
        {"a key's value",
         [](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.questKeyList + 4), 128, 4);
             return b;
         }},
        {"one key more, everything after it moved",
         [](const Bytes&, const Offsets&) {
             return HeaderBuilder::Build(FieldsWithKeys(ManyKeys(40001)));
         }},
        {"a record more before the key list",
         [](const Bytes&, const Offsets&) {
             HeaderFields fields = FieldsWithKeys(ManyKeys(40000));
             fields.fourthListCount = 1;
             return HeaderBuilder::Build(fields);
         }},
        {"no longer a saved game",
         [](const Bytes& b, const Offsets&) { return Bytes(b.begin(), b.begin() + 4000); }},
        {"the last of many keys",
         [](Bytes b, const Offsets& at) {
             HeaderBuilder::Poke(b, static_cast<std::size_t>(at.gold - 4), 7, 4);
             return b;
         }},
        {"a key's unused fourth byte",
         [](Bytes b, const Offsets& at) {
             b.at(static_cast<std::size_t>(at.gold - 1)) = 1;
             return b;
         }},
        {"one key fewer, gold unchanged",
         [](const Bytes&, const Offsets&) {
             return HeaderBuilder::Build(FieldsWithKeys(ManyKeys(39999)));
         }},
    };
    for (const Change& change : changes) {
        for (const bool promotion : {true, false}) {
            SCOPED_TRACE(std::string(change.name) +
                         (promotion ? ", promotion save" : ", experience save"));
            ScratchFolder folder;
            const fs::path header = folder / "g1.HDR";
            Offsets at;
            // Many keys, so that the keys are compared over several reads.
            const Bytes original = HeaderBuilder::Build(FieldsWithKeys(ManyKeys(40000)), &at);
            HeaderBuilder::Write(header, original);
            SavegameState state = LoadSavegame(header);
            const Bytes changed = change.apply(original, at);
            HeaderBuilder::Write(header, changed);

            try {
                SaveSmallChange(state, promotion);
                ADD_FAILURE() << "saved over a changed file";
            } catch (const SavegameSaveError& e) {
                EXPECT_EQ(e.what(),
                          "The saved game has changed since it was loaded: " + header.string());
            }
            EXPECT_EQ(HeaderBuilder::Read(header), changed);
            EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
        }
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
    testing::SavePromotion(state, 1, {1, 0, 0, 0});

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
    testing::SaveExperienceAndGold(state, {"1", "2", "3", "4"}, "5");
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
        {"hard link", "g1.HDR",
         [](const fs::path& f) { fs::create_hard_link(f / "g1.HDR", f / "vdhpromo.bak"); }},
#ifndef _WIN32  // symbolic links need a privilege on Windows
        {"backup is a link to it", "g1.HDR",
         [](const fs::path& f) { fs::create_symlink("g1.HDR", f / "vdhpromo.bak"); }},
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
        try {
            testing::SavePromotion(state, 1, {1, 0, 0, 0});
            ADD_FAILURE() << "saved";
        } catch (const SavegameSaveError& e) {
            EXPECT_EQ(e.what(),
                      "Unknown error during opening of " + (folder / "vdhpromo.bak").string());
        }
        EXPECT_EQ(HeaderBuilder::Read(header), original);
        EXPECT_EQ(folder.Names(), namesBefore);
    }
}

// Another program holding the file: one with an open file description lock, and one in another
// process with a classic record lock, which the game's own platform layer may use. (On Windows
// the share modes hold between handles of one process alike; WindowsOnlySharing holds the file
// as other Windows programs would.)
class HeldFile {
  public:
    enum class How { WriterHere, WriterInChild, ReaderHere };

    HeldFile(const fs::path& path, How how) {
        if (how == How::WriterHere) {
            held_ = io::File::OpenForExclusiveWrite(path);
        } else if (how == How::ReaderHere) {
            held_ = io::File::OpenForSharedRead(path);
        } else {
#ifndef _WIN32
            int ready[2];
            int release[2];
            if (::pipe(ready) != 0 || ::pipe(release) != 0) {
                throw std::runtime_error("pipe");
            }
            child_ = ::fork();
            if (child_ == 0) {
                ::close(ready[0]);
                ::close(release[1]);
                const int fd = ::open(path.c_str(), O_RDWR);
                struct flock lock {};
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                const char ok = (fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0) ? 'y' : 'n';
                [[maybe_unused]] ssize_t n = ::write(ready[1], &ok, 1);
                char go;
                n = ::read(release[0], &go, 1);
                ::_exit(0);
            }
            ::close(ready[1]);
            ::close(release[0]);
            release_ = release[1];
            char ok = 'n';
            [[maybe_unused]] const ssize_t n = ::read(ready[0], &ok, 1);
            ::close(ready[0]);
            if (ok != 'y') {
                throw std::runtime_error("the child could not lock the file");
            }
#endif
        }
    }
    ~HeldFile() {
#ifndef _WIN32
        if (child_ > 0) {
            ::close(release_);
            ::waitpid(child_, nullptr, 0);
        }
#endif
    }

  private:
    io::File held_;
#ifndef _WIN32
    pid_t child_ = -1;
    int release_ = -1;
#endif
};

TEST(Save, FileHeldByAnotherProgram) {
    struct Case {
        const char* name;
        HeldFile::How how;
        bool backupMade;
        const char* messageStart;
    };
    const std::vector<Case> cases = {
        {"writer, same process", HeldFile::How::WriterHere, false, "Unable to open "},
#ifndef _WIN32  // a POSIX record lock from a child process
        {"writer, other process", HeldFile::How::WriterInChild, false, "Unable to open "},
#endif
        // Readers may stay while the backup is made, but the header cannot be written then.
        {"reader", HeldFile::How::ReaderHere, true, "Unknown error during opening of "},
    };
    for (const Case& c : cases) {
        for (const bool promotion : {true, false}) {
            SCOPED_TRACE(std::string(c.name) +
                         (promotion ? ", promotion save" : ", experience save"));
            ScratchFolder folder;
            const fs::path header = folder / "g1.HDR";
            const Bytes original = HeaderBuilder::Build(FieldsWithKeys({127}));
            HeaderBuilder::Write(header, original);
            SavegameState state = LoadSavegame(header);
            {
                HeldFile held(header, c.how);
                try {
                    SaveSmallChange(state, promotion);
                    ADD_FAILURE() << "saved";
                } catch (const SavegameSaveError& e) {
                    EXPECT_EQ(e.what(), c.messageStart + header.string());
                }
            }
            EXPECT_EQ(HeaderBuilder::Read(header), original);
            if (c.backupMade) {
                EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
                EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
            } else {
                EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR"}));
            }
        }
    }
}

// A killed save leaves its temporary file; the next save must work, and clears it up once it is
// clearly abandoned.
TEST(Save, LeftoverTemporaryFiles) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, HeaderBuilder::Build(FieldsWithKeys({127})));
    const std::string old =
        std::string(TemporaryNamePrefix) + "0123456789abcdef" + std::string(TemporaryNameSuffix);
    const std::string young =
        std::string(TemporaryNamePrefix) + "fedcba9876543210" + std::string(TemporaryNameSuffix);
    const std::string foreign = ".vdhpromo.tmp";  // not a name this editor makes
    for (const auto& name : {old, young, foreign}) {
        HeaderBuilder::Write(folder / name, Bytes(100, 1));
    }
    fs::last_write_time(folder / old, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(folder / foreign, fs::file_time_type::clock::now() - std::chrono::hours(1));

    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);
    testing::SavePromotion(state, 1, {1, 0, 0, 0});
    EXPECT_EQ(LoadSavegame(header).QuestKeyList, (std::vector<QuestKey>{401}));
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak", young, foreign}));
}

}  // namespace
}  // namespace vdhpromo
