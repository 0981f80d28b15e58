// UAC file virtualization as the game sees it: which folders are virtualized, where their copies
// are kept, which file the game reads and where a save goes, the first dialog's folder and the
// copy a save makes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "Ascii.h"
#include "FaultInjection.h"
#include "File.h"
#include "TemporaryNames.h"
#include "VirtualStore.h"

namespace vdhpromo::gamefolder {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kStore = "C:\\Users\\Ada\\AppData\\Local\\VirtualStore";

// A 64-bit Windows 10 as a standard user sees it.
VirtualizedFolders Windows10() {
    return VirtualizedFolders::FromEnvironment(
        [](std::string_view name) -> std::optional<std::string> {
            const std::string lower = AsciiLower(std::string(name));
            if (lower == "localappdata")
                return "C:\\Users\\Ada\\AppData\\Local\\";
            if (lower == "programfiles" || lower == "programw6432")
                return "C:\\Program Files";
            if (lower == "programfiles(x86)")
                return "C:\\Program Files (x86)";
            if (lower == "systemroot")
                return "C:\\Windows";
            if (lower == "programdata")
                return "C:\\ProgramData";
            return std::nullopt;
        });
}

TEST(VirtualStore, VirtualizedFoldersAndWhereTheirCopiesAre) {
    const std::string store = kStore;
    const struct {
        std::string path;
        std::optional<std::string> copy;
    } cases[] = {
        {"C:\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR",
         store + "\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR"},
        {"C:\\Program Files\\Vdh\\SaveGames\\GAME.HDR",
         store + "\\Program Files\\Vdh\\SaveGames\\GAME.HDR"},
        {"C:\\Program Files (x86)\\Studio\\Vdh\\Deep\\SaveGames\\A.HDR",
         store + "\\Program Files (x86)\\Studio\\Vdh\\Deep\\SaveGames\\A.HDR"},
        {"c:\\PROGRAM FILES (X86)\\Vdh\\SaveGames\\a.hdr",
         store + "\\PROGRAM FILES (X86)\\Vdh\\SaveGames\\a.hdr"},
        {"C:/Program Files (x86)/Vdh/SaveGames/GAME.HDR",
         store + "\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR"},
        {"C:\\Program Files (x86)\\Vdh\\SaveGames\\",
         store + "\\Program Files (x86)\\Vdh\\SaveGames"},
        {"C:\\Windows\\Vdh\\GAME.HDR", store + "\\Windows\\Vdh\\GAME.HDR"},
        {"C:\\ProgramData\\Vdh\\SaveGames\\GAME.HDR",
         store + "\\ProgramData\\Vdh\\SaveGames\\GAME.HDR"},
        // Another drive's "Program Files" is no system folder.
        {"D:\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR", std::nullopt},
        {"D:\\Games\\Vdh\\SaveGames\\GAME.HDR", std::nullopt},
        // A name that only begins like a virtualized folder.
        {"C:\\Program Files Extra\\Vdh\\GAME.HDR", std::nullopt},
        {"C:\\Program Files (x86)Vdh\\GAME.HDR", std::nullopt},
        {"C:\\Users\\Ada\\Documents\\GAME.HDR", std::nullopt},
        {store + "\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR", std::nullopt},
        {"\\\\server\\share\\Program Files\\GAME.HDR", std::nullopt},
        {"Program Files\\Vdh\\GAME.HDR", std::nullopt},
        {"", std::nullopt},
    };
    const VirtualizedFolders places = Windows10();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(VirtualStorePath(places, c.path), c.copy);
    }
    EXPECT_EQ(VirtualStorePath(VirtualizedFolders{}, "C:\\Program Files\\Vdh\\GAME.HDR"),
              std::nullopt)
        << "without %LOCALAPPDATA% there is no VirtualStore";
}

TEST(VirtualStore, TheFileTheGameReadsAndWhereASaveGoes) {
    const std::string original = "C:\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR";
    const std::string copy =
        std::string(kStore) + "\\Program Files (x86)\\Vdh\\SaveGames\\GAME.HDR";
    const std::string outside = "D:\\Games\\Vdh\\SaveGames\\GAME.HDR";
    struct Case {
        const char* name;
        std::string picked;
        bool copyExists;
        bool originalWritable;
        GameView view;
    };
    const Case cases[] = {
        {"a copy: the game reads and writes it",
         original,
         true,
         false,
         {HeaderSource::VirtualStoreCopy, copy, copy}},
        {"a copy wins over a writable original",
         original,
         true,
         true,
         {HeaderSource::VirtualStoreCopy, copy, copy}},
        {"no copy, the player may write: the original",
         original,
         false,
         true,
         {HeaderSource::Original, original, original}},
        {"no copy, protected: read the original, save a new copy",
         original,
         false,
         false,
         {HeaderSource::NewVirtualStoreCopy, original, copy}},
        {"outside the virtualized folders",
         outside,
         true,
         false,
         {HeaderSource::AsPicked, outside, outside}},
        {"the copy itself, picked in VirtualStore",
         copy,
         false,
         true,
         {HeaderSource::AsPicked, copy, copy}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> asked;
        const GameView view = GameViewOf(
            Windows10(), c.picked,
            [&](const std::string& file) {
                asked.insert(file);
                return c.copyExists && file == copy;
            },
            [&](const std::string& file) { return c.originalWritable && file == original; });
        EXPECT_EQ(view.source, c.view.source);
        EXPECT_EQ(view.load, c.view.load);
        EXPECT_EQ(view.save, c.view.save);
        EXPECT_TRUE(c.picked == outside || c.picked == copy || asked.count(copy) == 1)
            << "whether a copy exists is asked of the copy's path";
    }
}

class Folders : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("vdh-virtualstore-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        original_ = root_ / "Program Files (x86)/Vdh/SaveGames";
        copy_ = root_ / "VirtualStore/Program Files (x86)/Vdh/SaveGames";
        fs::remove_all(root_);
        fs::create_directories(original_);
        fs::create_directories(copy_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Write(const fs::path& file, const std::string& bytes,
                      fs::file_time_type::duration age = {}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root_;
    fs::path original_;
    fs::path copy_;
};

TEST_F(Folders, TheFirstDialogShowsTheVirtualStoreWhereItHoldsTheNewerHeaderFiles) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& original, const fs::path& copy)> setUp;
        bool copyShown;
    };
    const Case cases[] = {
        {"both empty", [](const fs::path&, const fs::path&) {}, false},
        {"header files in the copy only",
         [](const fs::path&, const fs::path& copy) { Write(copy / "GAME.HDR", "x"); }, true},
        {"header files in the original only",
         [](const fs::path& original, const fs::path&) { Write(original / "GAME.HDR", "x"); },
         false},
        {"newer in the copy",
         [](const fs::path& original, const fs::path& copy) {
             Write(original / "A.HDR", "x", 2h);
             Write(copy / "B.hdr", "x", 1h);
         },
         true},
        {"newer in the original",
         [](const fs::path& original, const fs::path& copy) {
             Write(original / "A.HDR", "x", 1h);
             Write(copy / "B.HDR", "x", 2h);
         },
         false},
        {"other files do not count",
         [](const fs::path& original, const fs::path& copy) {
             Write(original / "A.HDR", "x", 2h);
             Write(copy / "vdhpromo.bak", "x");
             Write(copy / "A.SAV", "x");
             fs::create_directories(copy / "C.HDR");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root_);
        fs::create_directories(original_);
        fs::create_directories(copy_);
        c.setUp(original_, copy_);
        EXPECT_EQ(PreferredSaveFolder(original_, copy_), c.copyShown ? copy_ : original_);
    }
}

#ifndef _WIN32

// Two editors, as two processes, make the game's copy of one saved game at the same moment, many
// times over: one of them makes it, whole; the other is told that it exists; neither removes the
// other's file on the way, and nothing temporary is left.
TEST_F(Folders, PosixOnlyTwoEditorsMakingOneCopyAtOnce) {
    const std::string bytes(256 * 1024, 's');
    Write(original_ / "GAME.HDR", bytes, 1h);
    const fs::path copy = root_ / "Store/Program Files (x86)/Vdh/SaveGames/GAME.HDR";
    const io::FileStamp loaded = io::File::OpenForSharedRead(original_ / "GAME.HDR").Stamp();

    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove_all(root_ / "Store");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        struct Editor {
            pid_t pid = -1;
            int answer = -1;
        } editors[2];
        for (Editor& editor : editors) {
            int answer[2];
            ASSERT_EQ(::pipe(answer), 0);
            editor.pid = ::fork();
            ASSERT_GE(editor.pid, 0);
            if (editor.pid == 0) {
                ::close(go[1]);
                ::close(answer[0]);
                char start = 0;
                std::string said;
                if (::read(go[0], &start, 1) != 1) {
                    said = "no start";
                } else {
                    try {
                        said = MakeVirtualStoreCopy(original_ / "GAME.HDR", copy, loaded)
                                   ? "made"
                                   : "original changed";
                    } catch (const io::FileError& e) {
                        said = e.ErrorKind() == io::FileError::Kind::AlreadyExists
                                   ? "exists"
                                   : std::string("failed: ") + e.what();
                    }
                }
                [[maybe_unused]] const auto written = ::write(answer[1], said.data(), said.size());
                ::_exit(0);
            }
            ::close(answer[1]);
            editor.answer = answer[0];
        }
        ::close(go[0]);
        ASSERT_EQ(::write(go[1], "gg", 2), 2);  // both start at once
        ::close(go[1]);
        std::multiset<std::string> said;
        for (const Editor& editor : editors) {
            std::string text;
            char buffer[256];
            for (ssize_t n; (n = ::read(editor.answer, buffer, sizeof buffer)) > 0;) {
                text.append(buffer, static_cast<std::size_t>(n));
            }
            ::close(editor.answer);
            int status = 0;
            ::waitpid(editor.pid, &status, 0);
            said.insert(text);
        }
        EXPECT_EQ(said, (std::multiset<std::string>{"exists", "made"}));
        EXPECT_EQ(Read(copy), bytes);
        EXPECT_EQ(
            std::distance(fs::directory_iterator(copy.parent_path()), fs::directory_iterator()), 1)
            << "no temporary file is left beside the copy";
    }
}

#endif  // _WIN32

TEST_F(Folders, ASaveOfAProtectedFileMakesTheGamesCopyWithItsFolders) {
    Write(original_ / "GAME.HDR", "the saved game", 1h);
    const fs::path copy = root_ / "Store/Program Files (x86)/Vdh/SaveGames/GAME.HDR";
    const io::FileStamp loaded = io::File::OpenForSharedRead(original_ / "GAME.HDR").Stamp();

    // Another editor making the same copy at the same time: its file under a temporary name,
    // held, at the name an earlier version used and at one of its own, stays untouched.
    fs::create_directories(copy.parent_path());
    io::File fixedName = io::File::CreateExclusive(copy.parent_path() / ".vdhpromo-GAME.HDR.tmp");
    io::File ownName = CreateTemporary(copy.parent_path());
    const std::optional<io::FileStamp> made =
        MakeVirtualStoreCopy(original_ / "GAME.HDR", copy, loaded);
    ASSERT_TRUE(made);
    EXPECT_TRUE(fs::exists(fixedName.Path()));
    EXPECT_TRUE(fs::exists(ownName.Path()));
    CloseAndRemoveTemporary(fixedName);
    CloseAndRemoveTemporary(ownName);
    EXPECT_EQ(*made, io::File::OpenForSharedRead(copy).Stamp());
    EXPECT_EQ(Read(copy), "the saved game");
    EXPECT_EQ(Read(original_ / "GAME.HDR"), "the saved game");
    EXPECT_EQ(std::distance(fs::directory_iterator(copy.parent_path()), fs::directory_iterator()),
              1)
        << "no temporary file is left beside the copy";

    // A copy the game made since the load is never overwritten.
    Write(copy, "the game's newer save");
    try {
        MakeVirtualStoreCopy(original_ / "GAME.HDR", copy, loaded);
        ADD_FAILURE() << "a copy was made over the game's";
    } catch (const io::FileError& e) {
        EXPECT_EQ(e.ErrorKind(), io::FileError::Kind::AlreadyExists);
    }
    EXPECT_EQ(Read(copy), "the game's newer save");

    // The game cut its file short while it was copied (it takes no lock): no short copy is made.
    fs::remove(copy);
    io::InjectShortCopy(1, 4);
    EXPECT_EQ(MakeVirtualStoreCopy(original_ / "GAME.HDR", copy, loaded), std::nullopt);
    io::ClearFaults();
    EXPECT_TRUE(fs::is_empty(copy.parent_path())) << "a copy or its temporary file is left";

    // The original changed since it was loaded: nothing is made, the save of it says why.
    Write(original_ / "GAME.HDR", "changed by the game");
    EXPECT_EQ(MakeVirtualStoreCopy(original_ / "GAME.HDR", copy, loaded), std::nullopt);
    EXPECT_FALSE(fs::exists(copy));
}

}  // namespace
}  // namespace vdhpromo::gamefolder
