// What only Windows has: share modes as other programs (the game) see them. Run by make
// test-windows under Wine; skipped elsewhere.
#ifdef _WIN32
#include "Win32.h"
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "File.h"
#include "HeaderBuilder.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "Savegame.h"
#include "Utf8.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::HeaderFields;

#ifdef _WIN32
#define SKIP_UNLESS_WINDOWS() static_cast<void>(0)
#else
#define SKIP_UNLESS_WINDOWS() GTEST_SKIP() << "Windows share modes: make test-windows"
#endif

#ifdef _WIN32

// A handle as another program would open it, with its own access and share mode.
class ForeignHandle {
  public:
    ForeignHandle(const fs::path& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)),
          error_(handle_ == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS) {}
    ~ForeignHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    ForeignHandle(const ForeignHandle&) = delete;
    ForeignHandle& operator=(const ForeignHandle&) = delete;

    bool open() const { return handle_ != INVALID_HANDLE_VALUE; }
    DWORD error() const { return error_; }

  private:
    HANDLE handle_;
    DWORD error_;
};

#endif

class WindowsOnlySharing : public ::testing::Test {
  protected:
    void SetUp() override {
        SKIP_UNLESS_WINDOWS();
        std::random_device random;
        // A name outside ASCII: paths go to the system as UTF-16 and come back in UTF-8.
        fs::path name(u8"vdhpromo-Spielst\u00e4nde-");
        name += std::to_string(random());
        folder_ = fs::temp_directory_path() / name;
        ASSERT_TRUE(fs::create_directory(folder_));
        header_ = folder_ / u8"G\u00c4ME1.HDR";
        HeaderFields fields;
        fields.gold = 4321;
        HeaderBuilder::Write(header_, HeaderBuilder::Build(fields));
    }
    void TearDown() override {
        std::error_code ec;
        if (!folder_.empty()) {
            fs::remove_all(folder_, ec);
        }
    }

    fs::path folder_;
    fs::path header_;
};

// The game writing its save (with or without letting others read along) keeps the loader out;
// a program that only reads does not.
TEST_F(WindowsOnlySharing, LoadFailsWhileAnotherProgramMayWrite) {
#ifdef _WIN32
    struct Case {
        const char* name;
        DWORD access;
        DWORD share;
        bool loads;
    };
    const Case cases[] = {
        {"writer sharing nothing", GENERIC_WRITE, 0, false},
        {"writer letting others read", GENERIC_WRITE, FILE_SHARE_READ, false},
        {"writer letting others read and write", GENERIC_READ | GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE, false},
        {"reader sharing nothing", GENERIC_READ, 0, false},
        {"reader letting others read", GENERIC_READ, FILE_SHARE_READ, true},
        {"reader letting others read and write", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ForeignHandle other(header_, c.access, c.share);
        ASSERT_TRUE(other.open()) << "error " << other.error();
        if (c.loads) {
            EXPECT_EQ(LoadSavegame(header_).gold, 4321u);
        } else {
            EXPECT_THROW(LoadSavegame(header_), SavegameOpenError);
            try {
                io::File::OpenForSharedRead(header_);
                ADD_FAILURE() << "opened";
            } catch (const io::FileError& e) {
                EXPECT_EQ(e.ErrorKind(), io::FileError::Kind::SharingViolation) << e.what();
            }
        }
    }
    EXPECT_EQ(LoadSavegame(header_).gold, 4321u) << "loads once the other program let go";
#endif
}

// While this editor holds a file, other programs are kept out as the rules say.
TEST_F(WindowsOnlySharing, HeldFilesKeepOtherProgramsOut) {
#ifdef _WIN32
    {
        io::File reading = io::File::OpenForSharedRead(header_);
        const ForeignHandle writer(header_, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        EXPECT_EQ(writer.error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        const ForeignHandle reader(header_, GENERIC_READ, FILE_SHARE_READ);
        EXPECT_TRUE(reader.open()) << "readers may read along, error " << reader.error();
    }
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create ? "created" : "opened for writing");
        const fs::path path = create ? folder_ / "new.tmp" : header_;
        io::File writing =
            create ? io::File::CreateExclusive(path) : io::File::OpenForExclusiveWrite(path);
        const ForeignHandle reader(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        EXPECT_EQ(reader.error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        writing.Close();
        const ForeignHandle later(path, GENERIC_READ, FILE_SHARE_READ);
        EXPECT_TRUE(later.open()) << "error " << later.error();
    }
#endif
}

// The system's reason in the user's language, in UTF-8, after the path in UTF-8.
TEST_F(WindowsOnlySharing, FailuresReadInUtf8) {
#ifdef _WIN32
    const fs::path missing = folder_ / u8"\u00d6de.HDR";
    try {
        io::File::OpenForSharedRead(missing);
        FAIL() << "opened a missing file";
    } catch (const io::FileError& e) {
        const std::string expected = "Cannot open " + io::PathToUtf8(missing) + ": ";
        const std::string text = e.what();
        EXPECT_EQ(text.rfind(expected, 0), 0u) << text;
        EXPECT_GT(text.size(), expected.size()) << text;
        EXPECT_NE(text.back(), '\n') << text;
        EXPECT_EQ(e.ErrorKind(), io::FileError::Kind::NotFound);
    }
#endif
}

#ifdef _WIN32

std::set<fs::path> NamesIn(const fs::path& folder) {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

#endif

// The game holding its save keeps a save out: a writer at once, before the backup; a reader with
// the message of a header file that cannot be written, before the rewrite, when the backup has
// been copied but not yet taken its name. Nothing of the saved game changes either way.
TEST_F(WindowsOnlySharing, SaveStopsAtAnotherProgramsHandle) {
#ifdef _WIN32
    struct Case {
        const char* name;
        DWORD access;
        DWORD share;
        const char* messageStart;
    };
    const Case cases[] = {
        {"writer sharing nothing", GENERIC_WRITE, 0, "Unable to open "},
        {"writer letting others read", GENERIC_WRITE, FILE_SHARE_READ, "Unable to open "},
        {"reader", GENERIC_READ, FILE_SHARE_READ, "Unknown error during opening of "},
        {"reader sharing everything", GENERIC_READ,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
         "Unknown error during opening of "},
    };
    const std::vector<std::uint8_t> original = HeaderBuilder::Read(header_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavegameState state = LoadSavegame(header_);
        testing::SelectRow(state, 1);
        io::FileIdentity before;
        ASSERT_TRUE(io::TryIdentify(header_, before));
        {
            const ForeignHandle other(header_, c.access, c.share);
            ASSERT_TRUE(other.open()) << "error " << other.error();
            try {
                SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
                ADD_FAILURE() << "saved";
            } catch (const SavegameSaveError& e) {
                EXPECT_EQ(e.what(), c.messageStart + io::PathToUtf8(header_)) << e.Reason();
                EXPECT_EQ(e.Stage(), SaveStage::BeforeRewrite);
            }
        }
        EXPECT_EQ(HeaderBuilder::Read(header_), original);
        io::FileIdentity after;
        ASSERT_TRUE(io::TryIdentify(header_, after));
        EXPECT_EQ(after, before);
        EXPECT_EQ(NamesIn(folder_), std::set<fs::path>{header_.filename()});
    }
#endif
}

#ifdef _WIN32

std::wstring Environment(const wchar_t* name) {
    wchar_t value[1024];
    const DWORD n = ::GetEnvironmentVariableW(name, value, 1024);
    return n > 0 && n < 1024 ? std::wstring(value, n) : std::wstring();
}

// Another process (this test program again, running only WindowsOnlyHolder) that holds a file
// with the given access and share mode until destroyed.
class ForeignProcess {
  public:
    ForeignProcess(const fs::path& path, DWORD access, DWORD share) {
        static int serial = 0;
        const std::wstring tag =
            std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
        const std::wstring readyName = L"vdhpromo-holder-ready-" + tag;
        const std::wstring releaseName = L"vdhpromo-holder-release-" + tag;
        ready_ = ::CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
        release_ = ::CreateEventW(nullptr, TRUE, FALSE, releaseName.c_str());
        ::SetEnvironmentVariableW(L"VDH_HOLD_PATH", path.c_str());
        ::SetEnvironmentVariableW(L"VDH_HOLD_ACCESS", std::to_wstring(access).c_str());
        ::SetEnvironmentVariableW(L"VDH_HOLD_SHARE", std::to_wstring(share).c_str());
        ::SetEnvironmentVariableW(L"VDH_HOLD_READY", readyName.c_str());
        ::SetEnvironmentVariableW(L"VDH_HOLD_RELEASE", releaseName.c_str());
        wchar_t program[MAX_PATH];
        ::GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring command = L"\"" + std::wstring(program) +
                               L"\" --gtest_also_run_disabled_tests "
                               L"--gtest_filter=WindowsOnlyHolder.DISABLED_HoldFileUntilReleased";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!::CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &info)) {
            return;
        }
        ::CloseHandle(info.hThread);
        process_ = info.hProcess;
        // Ready, or ended without taking its hold.
        const HANDLE either[] = {ready_, process_};
        holding_ = ::WaitForMultipleObjects(2, either, FALSE, 60000) == WAIT_OBJECT_0;
    }
    ~ForeignProcess() {
        ::SetEvent(release_);
        if (process_ != nullptr) {
            ::WaitForSingleObject(process_, 60000);
            ::CloseHandle(process_);
        }
        ::CloseHandle(ready_);
        ::CloseHandle(release_);
    }
    ForeignProcess(const ForeignProcess&) = delete;
    ForeignProcess& operator=(const ForeignProcess&) = delete;

    bool holding() const { return holding_; }

  private:
    HANDLE ready_ = nullptr;
    HANDLE release_ = nullptr;
    HANDLE process_ = nullptr;
    bool holding_ = false;
};

#endif

// The other half of ForeignProcess; it runs only there.
TEST(WindowsOnlyHolder, DISABLED_HoldFileUntilReleased) {
#ifdef _WIN32
    const std::wstring path = Environment(L"VDH_HOLD_PATH");
    if (path.empty()) {
        GTEST_SKIP() << "runs only as ForeignProcess";
    }
    const ForeignHandle held(path, std::stoul(Environment(L"VDH_HOLD_ACCESS")),
                             std::stoul(Environment(L"VDH_HOLD_SHARE")));
    ASSERT_TRUE(held.open()) << "error " << held.error();
    const HANDLE ready =
        ::OpenEventW(EVENT_MODIFY_STATE, FALSE, Environment(L"VDH_HOLD_READY").c_str());
    const HANDLE release =
        ::OpenEventW(SYNCHRONIZE, FALSE, Environment(L"VDH_HOLD_RELEASE").c_str());
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(release, nullptr);
    ::SetEvent(ready);
    ::WaitForSingleObject(release, 60000);
    ::CloseHandle(ready);
    ::CloseHandle(release);
#else
    GTEST_SKIP() << "Windows only";
#endif
}

// Another program's handle that may write, in a process of its own as the game's would be,
// stops the save before the backup, whatever else it shares; nothing of the saved game changes.
TEST_F(WindowsOnlySharing, SaveStopsAtAnotherProcesssWriteHandle) {
#ifdef _WIN32
    struct Case {
        const char* name;
        DWORD access;
        DWORD share;
    };
    const Case cases[] = {
        {"writer sharing nothing", GENERIC_WRITE, 0},
        {"writer letting others read", GENERIC_WRITE, FILE_SHARE_READ},
        {"writer sharing everything", GENERIC_READ | GENERIC_WRITE,
         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
    };
    const std::vector<std::uint8_t> original = HeaderBuilder::Read(header_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavegameState state = LoadSavegame(header_);
        testing::SelectRow(state, 1);
        io::FileIdentity before;
        ASSERT_TRUE(io::TryIdentify(header_, before));
        {
            const ForeignProcess other(header_, c.access, c.share);
            ASSERT_TRUE(other.holding());
            try {
                SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
                ADD_FAILURE() << "saved";
            } catch (const SavegameSaveError& e) {
                EXPECT_TRUE(e.what() == "Unable to open " + io::PathToUtf8(header_) ||
                            e.what() ==
                                "Unknown error during opening of " + io::PathToUtf8(header_))
                    << e.what();
                EXPECT_EQ(e.Stage(), SaveStage::BeforeRewrite);
            }
        }
        EXPECT_EQ(HeaderBuilder::Read(header_), original);
        io::FileIdentity after;
        ASSERT_TRUE(io::TryIdentify(header_, after));
        EXPECT_EQ(after, before);
        EXPECT_EQ(NamesIn(folder_), (std::set<fs::path>{header_.filename()}));
    }
#endif
}

// MoveFileExW puts the finished file in the header file's place: a new file under the old name,
// with the old one's attributes, and nothing left beside it.
TEST_F(WindowsOnlySharing, SaveReplacesTheHeaderFileWhole) {
#ifdef _WIN32
    const std::vector<std::uint8_t> original = HeaderBuilder::Read(header_);
    ASSERT_TRUE(::SetFileAttributesW(header_.c_str(), FILE_ATTRIBUTE_HIDDEN));
    io::FileIdentity before;
    ASSERT_TRUE(io::TryIdentify(header_, before));

    SavegameState state = LoadSavegame(header_);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});

    io::FileIdentity after;
    ASSERT_TRUE(io::TryIdentify(header_, after));
    EXPECT_NE(after, before) << "the header file was rewritten in place";
    EXPECT_NE(::GetFileAttributesW(header_.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    const SavegameState saved = LoadSavegame(header_);
    EXPECT_EQ(saved.questKeys, (std::vector<QuestKey>{401}));
    EXPECT_EQ(saved.gold, 4321u);
    EXPECT_EQ(HeaderBuilder::Read(folder_ / "vdhpromo.bak"), original);
    EXPECT_EQ(NamesIn(folder_), (std::set<fs::path>{header_.filename(), "vdhpromo.bak"}));
#endif
}

// Windows allows file names that UTF-8 cannot hold (an unpaired surrogate); another program's
// file named so in the save folder must not stop a save.
TEST_F(WindowsOnlySharing, FileNameOutsideUtf8InTheFolder) {
#ifdef _WIN32
    const std::wstring oddName = std::wstring(L"odd-") + wchar_t(0xD800) + L".txt";
    const HANDLE odd = ::CreateFileW((folder_ / oddName).c_str(), GENERIC_WRITE, 0, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (odd == INVALID_HANDLE_VALUE) {
        GTEST_SKIP() << "this system refuses such a name (error " << ::GetLastError() << ")";
    }
    ::CloseHandle(odd);

    SavegameState state = LoadSavegame(header_);
    testing::SelectRow(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    EXPECT_EQ(LoadSavegame(header_).questKeys, (std::vector<QuestKey>{401}));
    EXPECT_EQ(NamesIn(folder_).size(), 3u);
#endif
}

// Replacing a file that another program has open fails on Windows (rename(2) would not). A
// handle that goes away within a moment, as a virus scanner's does, is waited for.
TEST_F(WindowsOnlySharing, RenameWaitsBrieflyForAnotherProgramsHandle) {
#ifdef _WIN32
    const fs::path finished = folder_ / "finished.tmp";
    HeaderBuilder::Write(finished, {1, 2, 3});
    const std::vector<std::uint8_t> original = HeaderBuilder::Read(header_);
    {
        const ForeignHandle scanner(header_, GENERIC_READ, FILE_SHARE_READ);
        ASSERT_TRUE(scanner.open());
        try {
            io::RenameReplacing(finished, header_);
            FAIL() << "replaced a file that is open";
        } catch (const io::FileError& e) {
            EXPECT_TRUE(e.ErrorKind() == io::FileError::Kind::SharingViolation ||
                        e.ErrorKind() == io::FileError::Kind::AccessDenied)
                << e.what();
        }
        EXPECT_EQ(HeaderBuilder::Read(header_), original);
        EXPECT_TRUE(fs::exists(finished));
    }
    auto scanner = std::make_unique<ForeignHandle>(header_, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(scanner->open());
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        scanner.reset();
    });
    EXPECT_NO_THROW(io::RenameReplacing(finished, header_));
    release.join();
    EXPECT_EQ(HeaderBuilder::Read(header_), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(finished));
#endif
}

}  // namespace
}  // namespace vdhpromo
