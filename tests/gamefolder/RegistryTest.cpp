// The game's install folder as Windows' registry gives it. Run by make test-windows under Wine;
// skipped elsewhere.
#ifdef _WIN32
#include "Win32.h"
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "GameSaveFolder.h"
#include "Registry.h"
#include "Utf8.h"

namespace vdhpromo::gamefolder {
namespace {

// The game's installer records its program path under HKEY_LOCAL_MACHINE. Each case writes it
// into this machine's registry (under Wine: the test's own throwaway prefix) and removes it.
class WindowsOnlyRegistry : public ::testing::Test {
  protected:
#ifdef _WIN32
    static constexpr wchar_t kKey[] =
        L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe";

    static bool KeyExists(REGSAM view) {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
            return false;
        }
        ::RegCloseKey(key);
        return true;
    }

    // Writes the key in one view, and its default value when `type` is not REG_NONE; text is
    // stored with its terminating 0 unless told otherwise.
    void Write(REGSAM view, DWORD type, const std::wstring& text, bool terminated = true) {
        HKEY key = nullptr;
        const LONG status = ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0,
                                              KEY_WRITE | view, nullptr, &key, nullptr);
        ASSERT_EQ(status, ERROR_SUCCESS);
        created_ = true;
        if (type == REG_DWORD) {
            const DWORD number = 42;
            ::RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                             sizeof number);
        } else if (type != REG_NONE) {
            const DWORD size =
                static_cast<DWORD>((text.size() + (terminated ? 1 : 0)) * sizeof(wchar_t));
            ::RegSetValueExW(key, nullptr, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                             size);
        }
        ::RegCloseKey(key);
    }

    // Where registry virtualization keeps a 32-bit installer's HKLM\SOFTWARE writes.
    static constexpr wchar_t kVirtualKey[] =
        L"Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\"
        L"CurrentVersion\\App Paths\\vdh.exe";

    void WriteVirtualized(const std::wstring& text) {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kVirtualKey, 0, nullptr, 0, KEY_WRITE,
                                    nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        created_ = true;
        ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(key);
    }

    void RemoveKeys() {
        ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kKey, KEY_WOW64_32KEY, 0);
        ::RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kKey, KEY_WOW64_64KEY, 0);
        ::RegDeleteKeyW(HKEY_CURRENT_USER, kVirtualKey);
    }
#endif

    void SetUp() override {
#ifndef _WIN32
        GTEST_SKIP() << "Windows registry: make test-windows";
#else
        HKEY virtualized = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, kVirtualKey, 0, KEY_READ, &virtualized) ==
            ERROR_SUCCESS) {
            ::RegCloseKey(virtualized);
            GTEST_SKIP() << "the game's virtualized entry is here; it is left alone";
        }
        if (KeyExists(KEY_WOW64_32KEY) || KeyExists(KEY_WOW64_64KEY)) {
            GTEST_SKIP() << "the game is installed here; its registry entry is left alone";
        }
        // Writing to HKEY_LOCAL_MACHINE needs an administrator (Wine's user is one).
        HKEY probe = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_CREATE_SUB_KEY, &probe) !=
            ERROR_SUCCESS) {
            GTEST_SKIP() << "HKEY_LOCAL_MACHINE is not writable for this user";
        }
        ::RegCloseKey(probe);
#endif
    }
    void TearDown() override {
#ifdef _WIN32
        if (created_) {
            RemoveKeys();
        }
#endif
    }

    bool created_ = false;
};

TEST_F(WindowsOnlyRegistry, ProgramPathGivesTheStartFolder) {
#ifdef _WIN32
    struct Case {
        const char* name;
        REGSAM view;  // 0: no key at all
        DWORD type;
        std::wstring value;
        std::optional<std::string> read;
        std::string startFolder;
        bool terminated = true;
    };
    const Case cases[] = {
        {"no key", 0, REG_NONE, L"", std::nullopt, ""},
        {"a program path", KEY_WOW64_32KEY, REG_SZ, L"D:\\Apps\\Game\\vdh.exe",
         "D:\\Apps\\Game\\vdh.exe", "D:\\Apps\\Game\\SaveGames"},
        {"a path stored without its terminating 0", KEY_WOW64_32KEY, REG_SZ, L"C:\\G\\vdh.exe",
         "C:\\G\\vdh.exe", "C:\\G\\SaveGames", false},
        {"no backslash", KEY_WOW64_32KEY, REG_SZ, L"vdh.exe", "vdh.exe", ""},
        {"forward slashes only", KEY_WOW64_32KEY, REG_SZ, L"D:/Apps/vdh.exe", "D:/Apps/vdh.exe",
         ""},
        {"the key without a default value", KEY_WOW64_32KEY, REG_NONE, L"", "", ""},
        {"a number, no text", KEY_WOW64_32KEY, REG_DWORD, L"", std::nullopt, ""},
        {"expandable text, read as it stands", KEY_WOW64_32KEY, REG_EXPAND_SZ,
         L"%ProgramFiles%\\Game\\vdh.exe", "%ProgramFiles%\\Game\\vdh.exe",
         "%ProgramFiles%\\Game\\SaveGames"},
        {"letters beyond ASCII", KEY_WOW64_32KEY, REG_SZ, L"C:\\Spiele\\H\u00f6hle\\vdh.exe",
         "C:\\Spiele\\H\xc3\xb6hle\\vdh.exe", "C:\\Spiele\\H\xc3\xb6hle\\SaveGames"},
        {"only in the 64-bit view", KEY_WOW64_64KEY, REG_SZ, L"E:\\Sixty\\vdh.exe",
         "E:\\Sixty\\vdh.exe", "E:\\Sixty\\SaveGames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.view != 0) {
            Write(c.view, c.type, c.value, c.terminated);
        }
        const std::optional<RegistryText> read = ReadGameProgramPath();
        EXPECT_EQ(read ? std::optional(read->text) : std::nullopt, c.read);
        EXPECT_EQ(read && read->expandable, c.type == REG_EXPAND_SZ);
        EXPECT_EQ(StartFolderFromProgramPath(read ? read->text : ""), c.startFolder);
        RemoveKeys();
    }
#endif
}

// A 32-bit installer writes the 32-bit view; that view decides wherever it has the key.
TEST_F(WindowsOnlyRegistry, The32BitViewComesFirst) {
#ifdef _WIN32
    Write(KEY_WOW64_64KEY, REG_SZ, L"E:\\Sixty\\vdh.exe");
    if (KeyExists(KEY_WOW64_32KEY)) {
        GTEST_SKIP() << "this system shares the key between its 32- and 64-bit views (Wine "
                        "does), so there is no order to see";
    }
    Write(KEY_WOW64_32KEY, REG_SZ, L"D:\\Thirty\\vdh.exe");
    EXPECT_EQ(ReadGameProgramPath(), RegistryText{"D:\\Thirty\\vdh.exe"});
    RemoveKeys();
    Write(KEY_WOW64_64KEY, REG_SZ, L"E:\\Sixty\\vdh.exe");
    Write(KEY_WOW64_32KEY, REG_DWORD, L"");
    EXPECT_EQ(ReadGameProgramPath(), std::nullopt)
        << "a 32-bit key without text is not passed over for the other view";
#endif
}

// An installer that ran virtualized left its entry in the player's VirtualStore: read there
// when the machine has none.
TEST_F(WindowsOnlyRegistry, TheVirtualizedEntryAfterTheRealOne) {
#ifdef _WIN32
    WriteVirtualized(L"C:\\Program Files (x86)\\Virtual\\vdh.exe");
    EXPECT_EQ(ReadGameProgramPath(), RegistryText{"C:\\Program Files (x86)\\Virtual\\vdh.exe"});
    Write(KEY_WOW64_32KEY, REG_SZ, L"D:\\Real\\vdh.exe");
    EXPECT_EQ(ReadGameProgramPath(), RegistryText{"D:\\Real\\vdh.exe"});
#endif
}

// The whole search as the window asks it: an installer's quoted, expandable entry for a game
// under Program Files (x86), its SaveGames folder and the player's VirtualStore copy of it.
TEST_F(WindowsOnlyRegistry, TheGamesFolderAndFileAsTheGameSeesThem) {
#ifdef _WIN32
    namespace fs = std::filesystem;
    const std::string name = "VdhTest" + std::to_string(::GetCurrentProcessId());
    const fs::path original =
        io::PathFromUtf8(WindowsVariable("ProgramFiles(x86)").value_or("C:\\Program Files (x86)")) /
        name / "SaveGames";
    const fs::path copy = io::PathFromUtf8(WindowsVariable("LOCALAPPDATA").value_or("")) /
                          "VirtualStore/Program Files (x86)" / name / "SaveGames";
    struct Cleanup {
        fs::path a, b;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(a.parent_path(), ignored);
            fs::remove_all(b.parent_path(), ignored);
        }
    } cleanup{original, copy};
    Write(KEY_WOW64_32KEY, REG_EXPAND_SZ,
          L"\"%ProgramFiles(x86)%\\" + io::PathFromUtf8(name).wstring() + L"\\vdh.exe\" ");
    const auto write = [](const fs::path& file, std::chrono::hours age) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "header";
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    };

    EXPECT_EQ(FindGameSaveFolder(), std::nullopt) << "no folder: the dialog starts in Documents";
    write(original / "GAME.HDR", std::chrono::hours(2));
    EXPECT_EQ(FindGameSaveFolder(), original);
    EXPECT_EQ(GameViewOfHeaderFile(original / "GAME.HDR").source, HeaderSource::Original)
        << "Wine lets every user write Program Files";
    write(copy / "GAME.HDR", std::chrono::hours(1));
    EXPECT_EQ(FindGameSaveFolder(), copy);
    const GameView view = GameViewOfHeaderFile(original / "GAME.HDR");
    EXPECT_EQ(view.source, HeaderSource::VirtualStoreCopy);
    EXPECT_EQ(io::PathFromUtf8(view.load), copy / "GAME.HDR");
    EXPECT_EQ(io::PathFromUtf8(view.save), copy / "GAME.HDR");
#endif
}

// Expandable values are expanded with this process's environment, as Windows expands them.
TEST(WindowsOnlyEnvironment, VariablesAsExpandEnvironmentStringsGivesThem) {
#ifndef _WIN32
    GTEST_SKIP() << "Windows environment: make test-windows";
#else
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VDH_TEST_FOLDER", L"E:\\H\u00f6hle"));
    EXPECT_EQ(WindowsVariable("VDH_TEST_FOLDER"), "E:\\H\xc3\xb6hle");
    EXPECT_EQ(WindowsVariable("vdh_test_folder"), "E:\\H\xc3\xb6hle");
    ::SetEnvironmentVariableW(L"VDH_TEST_FOLDER", nullptr);
    EXPECT_EQ(WindowsVariable("VDH_TEST_FOLDER"), std::nullopt);
    EXPECT_EQ(WindowsVariable("SystemDrive").value_or("").size(), 2u);
#endif
}

}  // namespace
}  // namespace vdhpromo::gamefolder
