// The game found under Wine: the program path read from a prefix's registry file, its drive
// letters turned into Linux folders, and the search over a home folder's Wine, Proton, Lutris,
// Heroic and Bottles prefixes. Every prefix is written by the test into a scratch folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <stdlib.h>

#include "WinePrefixes.h"
#include "WineRegistryFile.h"
#endif

namespace vdhpromo::gamefolder {
namespace {

#ifdef _WIN32
// The Windows build compiles just this test, which reports itself as skipped; the helpers, the two
// gamefolder headers and the Posix tests are left out by the preprocessor.
TEST(WinePrefixes, PosixOnlyRegistryFilesDrivesAndSearch) {
    GTEST_SKIP() << "Wine prefixes are where Linux keeps Windows programs; Windows reads its own "
                    "registry (WindowsOnlyRegistry)";
}
#else

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A folder of its own for each test, removed afterwards.
class Scratch {
  public:
    // mkdtemp overwrites the six X characters in the buffer it is given, so the pattern is a
    // writable std::string and root_ is taken from it only after the call. When no folder can be
    // made the constructor throws, and the test fails before it writes anything.
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "vdh-wine-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root_ = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor. remove_all
    // deletes symbolic links without following them, so the drive links made below cannot carry
    // the removal outside root_.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& Root() const { return root_; }

  private:
    fs::path root_;
};

// Creates the missing parent folders, then replaces a file that is already there. The binary mode
// keeps CR LF, zero and other odd bytes exactly as a case spells them. Rewriting also renews the
// file's change time, so a test that depends on an age must call Age afterwards.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Sets the last change to `age` before now, so a larger age means longer unused. The path must
// exist already, because this form of last_write_time throws on failure.
void Age(const fs::path& path, fs::file_time_type::duration age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// The start of every system.reg that Wine writes.
const std::string kHead =
    "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
// In the raw string the doubled backslashes are the registry file's own escapes, not C++ ones. The
// text ends after the #time line, so a value line appended to it belongs to this key. Cases that
// need the key line alone cut it at the first line end.
const std::string k64BitKey =
    R"([Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe] 1702652345)"
    "\n#time=1da2f3c4b5a6978\n";
// The same key below Wow6432Node, the 32-bit view. Its numbers differ from the 64-bit key's by
// one, but what the cases vary is the order of the two keys and the values below them.
const std::string k32BitKey =
    R"([Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe] 1702652346)"
    "\n#time=1da2f3c4b5a6979\n";
// A neighbour under App Paths with a default value of its own. Standing before the wanted key, it
// shows up a reader that takes the first program path it meets.
const std::string kOtherKey =
    R"([Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\wordpad.exe] 1702652340)"
    "\n"
    R"(@="C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe")"
    "\n"
    R"("Path"="C:\\Program Files\\Windows NT\\Accessories")"
    "\n\n";
// An ordinary literal, unlike the raw ones above: four backslashes here give the two that stand in
// the file.
const std::string kSystemKey = "[System\\\\CurrentControlSet\\\\Control] 1702652300\n\n";

// A system.reg whose 64-bit view (or 32-bit view) gives `program`.
std::string RegistryWith(const std::string& program, bool view32 = false) {
    // `program` goes between the quotes unchanged, so the caller passes it already escaped, with
    // doubled backslashes. The keys before and after it make sure the value is neither the first
    // nor the last thing in the file.
    return kHead + kOtherKey + (view32 ? k32BitKey : k64BitKey) + "@=\"" + program + "\"\n\n" +
           kSystemKey;
}

// `tail` starting `at` bytes into the file, after Wine's head and comment lines. The reader
// fills its buffer 64 KiB at a time: lines at and across that edge must read as any other.
std::string At(std::size_t at, const std::string& tail) {
    // Fills up with comment lines of at most 80 bytes, line end included. For 65536, the 72 bytes
    // of kHead leave 65464: 818 full lines and a last one of 24 bytes, made of a semicolon, 22
    // dashes and the line end. An `at` below 72 adds nothing, and the tail then starts right after
    // the head.
    std::string text = kHead;
    while (text.size() < at) {
        const std::size_t line = std::min<std::size_t>(at - text.size(), 80);
        // A single missing byte can only be a line end. Without this branch `line - 2` would wrap
        // around to a huge unsigned count.
        text += line == 1 ? std::string("\n") : ";" + std::string(line - 2, '-') + "\n";
    }
    return text + tail;
}

// Reduces the reader's result to its text so that it compares with a plain string. No result stays
// nullopt and does not turn into an empty text, a difference the cases rely on.
std::optional<std::string> TextOf(const std::optional<RegistryText>& value) {
    return value ? std::optional(value->text) : std::nullopt;
}

// When both views hold the key, the 32-bit one decides in either order, even if its value is no
// text: a dword there gives nothing instead of falling back to the 64-bit path. A file cut off
// inside the 32-bit key's name has no such key yet, so there the 64-bit value stands.
TEST(PosixOnlyWineRegistry, ReadsTheProgramPathAsTheWindowsRegistryDoes) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // nothing: no system.reg at all
        // Nothing means no key or no usable text. An empty string is a different answer: the key
        // is there but has no default value.
        std::optional<std::string> read;
    };
    // 100 KiB is more than one 64 KiB buffer, so a line made of this cannot fit in a single fill.
    // It serves as a value, as junk between lines and as a bracketed key name.
    const std::string longLine(100 * 1024, 'x');
    // Two escapes worked through: \x00e9abc takes only 00e9, which is c3 a9 in UTF-8, and leaves
    // abc as text; the pair d83c dfae joins to U+1F3AE, in UTF-8 f0 9f 8e ae. The expected "abc"
    // is a literal of its own because a C++ \x escape would swallow those letters too. Values
    // given as hex are UTF-16 with the low byte first, so 43,00,3a,00 is "C:". The bytes that
    // begin with a zero pass their length, 7, since a C string would end at once.
    const Case cases[] = {
        {"no file", std::nullopt, std::nullopt},
        {"no key", kHead + kOtherKey + kSystemKey, std::nullopt},
        {"64-bit view", RegistryWith(R"(D:\\Sixty\\vdh.exe)"), "D:\\Sixty\\vdh.exe"},
        {"32-bit view", RegistryWith(R"(D:\\Thirty\\vdh.exe)", true), "D:\\Thirty\\vdh.exe"},
        {"both views, as Wine orders them: the 32-bit one wins",
         kHead + k64BitKey +
             R"(@="E:\\Sixty\\vdh.exe")"
             "\n\n" +
             k32BitKey +
             R"(@="D:\\Thirty\\vdh.exe")"
             "\n\n" +
             kSystemKey,
         "D:\\Thirty\\vdh.exe"},
        {"both views, 32-bit first",
         kHead + k32BitKey +
             R"(@="D:\\Thirty\\vdh.exe")"
             "\n" +
             k64BitKey +
             R"(@="E:\\Sixty\\vdh.exe")"
             "\n",
         "D:\\Thirty\\vdh.exe"},
        {"a 32-bit value that is no text decides",
         kHead + k64BitKey +
             R"(@="E:\\Sixty\\vdh.exe")"
             "\n" +
             k32BitKey + "@=dword:00000001\n",
         std::nullopt},
        {"the key without a default value",
         kHead + k64BitKey +
             R"("Path"="C:\\Games\\Vdh")"
             "\n\n" +
             kSystemKey,
         ""},
        {"escaped backslash, quote and Latin letter",
         kHead + k64BitKey +
             R"(@="C:\\Spiele\\H\xf6hle \"Gold\"\\vdh.exe")"
             "\n",
         "C:\\Spiele\\H\xc3\xb6hle \"Gold\"\\vdh.exe"},
        {"\\x takes four hex digits at most",
         kHead + k64BitKey +
             R"(@="C:\\Caf\x00e9abc\\vdh.exe")"
             "\n",
         "C:\\Caf\xc3\xa9"
         "abc\\vdh.exe"},
        {"\\x pairs beyond the basic plane",
         kHead + k64BitKey +
             R"(@="C:\\\xd83c\xdfae\\vdh.exe")"
             "\n",
         "C:\\\xf0\x9f\x8e\xae\\vdh.exe"},
        {"the text ends at its first 0",
         kHead + k64BitKey +
             R"(@="C:\\G\\vdh.exe\0C:\\X\\vdh.exe")"
             "\n",
         "C:\\G\\vdh.exe"},
        {"the key line first in the second buffer",
         At(65536, k64BitKey + R"(@="C:\\G\\vdh.exe")"
                               "\n"),
         "C:\\G\\vdh.exe"},
        {"the key line across two buffers",
         At(65536 - 20, k64BitKey + R"(@="C:\\G\\vdh.exe")"
                                    "\n"),
         "C:\\G\\vdh.exe"},
        {"the value line across two buffers",
         At(65536 - k64BitKey.size() - 5, k64BitKey + R"(@="C:\\G\\vdh.exe")"
                                                      "\n"),
         "C:\\G\\vdh.exe"},
        {"a key name inside a value is no key",
         kHead + "[Software\\\\Other] 1\n\"Note\"=\"" + k64BitKey.substr(0, k64BitKey.find('\n')) +
             "\"\n" +
             R"(@="X:\\Wrong\\vdh.exe")"
             "\n",
         std::nullopt},
        {"key names in any case",
         kHead +
             R"([SOFTWARE\\MICROSOFT\\Windows\\CurrentVersion\\APP PATHS\\VDH.EXE] 1)"
             "\n" +
             R"(@="C:\\G\\vdh.exe")"
             "\n",
         "C:\\G\\vdh.exe"},
        {"expandable text, read as it stands",
         kHead + k64BitKey +
             R"(@=str(2):"%ProgramFiles%\\Game\\vdh.exe")"
             "\n",
         "%ProgramFiles%\\Game\\vdh.exe"},
        {"a list of texts is no text",
         kHead + k64BitKey +
             R"(@=str(7):"C:\\G\\vdh.exe\0")"
             "\n",
         std::nullopt},
        {"text without its 0, written as bytes over several lines",
         kHead + k64BitKey +
             "@=hex(1):43,00,3a,00,5c,00,47,00,5c,00,76,00,\\\n"
             "  64,00,68,00,2e,00,65,00,78,00,65,00\n",
         "C:\\G\\vdh.exe"},
        {"keys below and beside the key do not count",
         kHead +
             R"([Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe.old] 1)"
             "\n" +
             R"(@="X:\\Old\\vdh.exe")"
             "\n" +
             k64BitKey +
             R"(@="D:\\A\\vdh.exe")"
             "\n" +
             R"([Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe\\Shell] 1)"
             "\n" +
             R"(@="X:\\Shell\\vdh.exe")"
             "\n",
         "D:\\A\\vdh.exe"},
        {"CR LF line ends",
         kHead + k64BitKey.substr(0, k64BitKey.find('\n')) + "\r\n" +
             R"(@="C:\\G\\vdh.exe")"
             "\r\n",
         "C:\\G\\vdh.exe"},
        {"cut off inside the value", kHead + k32BitKey + R"(@="C:\\Thirty\\vd)", std::nullopt},
        {"cut off inside the 32-bit key's name",
         kHead + k64BitKey +
             R"(@="E:\\Sixty\\vdh.exe")"
             "\n" +
             k32BitKey.substr(0, 30),
         "E:\\Sixty\\vdh.exe"},
        {"cut off after the value, before its line end",
         kHead + k64BitKey + R"(@="E:\\Sixty\\vdh.exe")", "E:\\Sixty\\vdh.exe"},
        {"cut off inside continued bytes", kHead + k64BitKey + "@=hex(1):43,00,3a,00,\\\n",
         std::nullopt},
        {"continued bytes cut off by the next key",
         kHead + k64BitKey + "@=hex(1):43,00,3a,00,\\\n" + k32BitKey +
             R"(@="D:\\T\\vdh.exe")"
             "\n",
         "D:\\T\\vdh.exe"},
        {"text after the closing quote",
         kHead + k64BitKey +
             R"(@="C:\\G\\vdh.exe" x)"
             "\n",
         std::nullopt},
        {"no quotes",
         kHead + k64BitKey +
             R"(@=C:\\G\\vdh.exe)"
             "\n",
         std::nullopt},
        {"an unclosed type",
         kHead + k64BitKey +
             R"(@=str(2"C:\\G\\vdh.exe")"
             "\n",
         std::nullopt},
        {"odd hex", kHead + k64BitKey + "@=hex(1):43,0\n", std::nullopt},
        {"a value line too long to be one", kHead + k64BitKey + "@=\"C:\\\\" + longLine + "\"\n",
         std::nullopt},
        {"malformed lines around the key are passed over",
         kHead + "@=\"X:\\\\Nowhere\\\\vdh.exe\"\n[\n]]\n" + longLine + "\n" +
             std::string("\0\xff\x01[zz\n", 7) + "[" + longLine + "]\n" + k64BitKey + "garbage\n" +
             "\"@\"=\"X:\\\\Named\\\\vdh.exe\"\n" +
             R"(@="C:\\G\\vdh.exe")"
             "\n" +
             longLine + "\n",
         "C:\\G\\vdh.exe"},
    };
    // A fresh folder per case keeps one case's system.reg from being read by the next; the trace
    // puts the case's name into a failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const fs::path reg = scratch.Root() / "system.reg";
        // With no text in the case nothing is written, and the reader gets a path that does not
        // exist.
        if (c.file) {
            WriteText(reg, *c.file);
        }
        EXPECT_EQ(TextOf(ReadWineGameProgramPath(reg)), c.read);
    }
    Scratch scratch;
    // On Linux a folder can be opened for reading and fails only at the read itself, so this takes
    // a different way through the reader than a missing file does.
    fs::create_directories(scratch.Root() / "system.reg");
    EXPECT_EQ(TextOf(ReadWineGameProgramPath(scratch.Root() / "system.reg")), std::nullopt)
        << "a folder named system.reg cannot be read";
}

// The expected paths run through drive_c or the media folder and not through dosdevices, so the
// result must have the drive link resolved. Paths compare by their text here, which makes that
// difference count.
TEST(PosixOnlyWineDrives, WindowsPathsBecomeLinuxPathsThroughTheDriveLinks) {
    Scratch scratch;
    const fs::path prefix = scratch.Root() / "pfx";
    const fs::path media = scratch.Root() / "media";
    // The folders carry capital letters while one case asks in mixed case: the names found on disk
    // decide the spelling of the result.
    fs::create_directories(prefix / "drive_c/Games/Vdh/SaveGames");
    fs::create_directories(prefix / "dosdevices");
    // Only Apps exists on drive D:. The rest of that case's path is missing and must be appended
    // as the Windows path spells it.
    fs::create_directories(media / "Apps");
    // A relative link target counts from the folder that holds the link, so ../drive_c inside
    // dosdevices is the prefix's own drive_c.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
    fs::create_directory_symlink(media, prefix / "dosdevices/d:");
    // The target is never created. A drive whose link leads nowhere must give nothing, while a
    // missing folder on a working drive still gives a path.
    fs::create_directory_symlink(scratch.Root() / "gone", prefix / "dosdevices/e:");
    const fs::path saves = prefix / "drive_c/Games/Vdh/SaveGames";

    struct Case {
        const char* windowsPath;
        std::optional<fs::path> linuxPath;
    };
    // Beyond letter case, the C: cases cover both kinds of slash, doubled and trailing ones, and
    // `..` at the top of the drive, which stays at drive_c instead of climbing into the prefix. A
    // path needs a drive letter, a colon and a slash: C:SaveGames would depend on a current
    // folder, and a share has no drive at all, so both give nothing.
    const Case cases[] = {
        {"C:\\Games\\Vdh\\SaveGames", saves},
        {"c:\\GAMES\\vdh\\savegames", saves},
        {"C:/Games/Vdh//SaveGames\\", saves},
        {"C:\\Games\\Vdh\\Missing\\SaveGames", prefix / "drive_c/Games/Vdh/Missing/SaveGames"},
        {"C:\\..\\..\\Games\\.\\Vdh\\SaveGames", saves},
        {"D:\\Apps\\Game\\SaveGames", media / "Apps/Game/SaveGames"},
        {"E:\\Game\\SaveGames", std::nullopt},  // the link leads nowhere
        {"F:\\Game\\SaveGames", std::nullopt},  // no link
        {"\\\\server\\share\\SaveGames", std::nullopt},
        {"Game\\SaveGames", std::nullopt},
        {"C:SaveGames", std::nullopt},
        {"1:\\SaveGames", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsPath);
        EXPECT_EQ(LinuxPathInPrefix(prefix, c.windowsPath), c.linuxPath);
    }
}

// Values as installers write them, in one prefix: expandable, quoted, with a trailing blank, or
// only in the registry's VirtualStore; a folder that no longer exists gives nothing.
TEST(PosixOnlyWineSearch, ValuesAsInstallersWriteThem) {
    // The two raw literals join into one key line. The key sits in user.reg below
    // Software\\Classes\\VirtualStore, followed by the path of the 32-bit machine key.
    const std::string k32BitVirtualStoreKey =
        R"([Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\)"
        R"(CurrentVersion\\App Paths\\vdh.exe] 1702652347)"
        "\n";
    struct Case {
        const char* name;
        std::string systemReg;
        std::string userReg;
        // Set by the folder of the program in the value: SaveGames is looked for beside vdh.exe,
        // so C:\\G\\vdh.exe gives G/SaveGames.
        std::optional<std::string> folder;  // below drive_c; nothing: none found
    };
    // %ProgramFiles% depends on the view that held the value: "Program Files" for the 64-bit key,
    // "Program Files (x86)" for the 32-bit one. The hex(2) bytes spell %SystemDrive%\\G\\vdh.exe
    // and a closing 0, so they lead to G on drive C:. When system.reg and the VirtualStore both
    // name a program, system.reg wins.
    const Case cases[] = {
        {"expandable, %ProgramFiles%: the 64-bit folder",
         kHead + k64BitKey +
             R"(@=str(2):"%ProgramFiles%\\Vdh\\vdh.exe")"
             "\n",
         "", "Program Files/Vdh/SaveGames"},
        {"expandable, %ProgramFiles% of a 32-bit installer",
         kHead + k32BitKey +
             R"(@=str(2):"%ProgramFiles%\\Old\\vdh.exe")"
             "\n",
         "", "Program Files (x86)/Old/SaveGames"},
        {"expandable as bytes, %SystemDrive%",
         kHead + k64BitKey +
             "@=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,44,00,72,00,69,00,76,00,65,00,"
             "25,00,5c,00,47,00,5c,00,76,00,64,00,68,00,2e,00,65,00,78,00,65,00,00,00\n",
         "", "G/SaveGames"},
        {"quoted, with a trailing blank",
         kHead + k32BitKey +
             R"(@="\"C:\\Program Files (x86)\\Vdh\\vdh.exe\" ")"
             "\n",
         "", "Program Files (x86)/Vdh/SaveGames"},
        {"a folder that no longer exists",
         kHead + k64BitKey +
             R"(@="C:\\Gone\\vdh.exe")"
             "\n",
         "", std::nullopt},
        {"only in the registry's VirtualStore", kHead + kOtherKey,
         "WINE REGISTRY Version 2\n\n" + k32BitVirtualStoreKey +
             R"(@="C:\\Program Files (x86)\\Vdh\\vdh.exe")"
             "\n",
         "Program Files (x86)/Vdh/SaveGames"},
        {"the real entry before the VirtualStore's",
         kHead + k64BitKey +
             R"(@="C:\\G\\vdh.exe")"
             "\n",
         "WINE REGISTRY Version 2\n\n" + k32BitVirtualStoreKey +
             R"(@="C:\\Program Files (x86)\\Vdh\\vdh.exe")"
             "\n",
         "G/SaveGames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const fs::path prefix = scratch.Root() / "pfx";
        WriteText(prefix / "system.reg", c.systemReg);
        // Written even when the case's text is empty, so those cases run with an empty user.reg
        // and not with a missing one.
        WriteText(prefix / "user.reg", c.userReg);
        // These four folders exist in every case. A wrongly expanded variable or the wrong one of
        // two entries therefore leads to another real folder and shows as a different path. Only
        // C:\\Gone is left out, for the case that must find nothing.
        for (const char* folder :
             {"Program Files/Vdh/SaveGames", "Program Files (x86)/Vdh/SaveGames",
              "Program Files (x86)/Old/SaveGames", "G/SaveGames"}) {
            fs::create_directories(prefix / "drive_c" / folder);
        }
        fs::create_directories(prefix / "dosdevices");
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
        const std::optional<fs::path> expected =
            c.folder ? std::optional(prefix / "drive_c" / *c.folder) : std::nullopt;
        EXPECT_EQ(GameSaveFolderInPrefix(prefix), expected);
    }
}

// A home folder with prefixes in the places the players' tools keep them.
class Home {
  public:
    // Only works out the paths. The home folder comes into being on disk when a case writes its
    // first prefix or file below it.
    explicit Home(const fs::path& root) : root_(root) { places.home = root / "home"; }

    // A prefix whose registry gives the game on C: at `folder`, with drive C: linked.
    fs::path Prefix(const fs::path& prefix, const std::string& folder = "Games\\Vdh",
                    bool view32 = false) {
        // `folder` is given with single backslashes, and Escaped doubles them for the file:
        // Games\\Vdh ends up between doubled separators in the value, as RegistryWith needs it.
        WriteText(prefix / "system.reg",
                  RegistryWith("C:\\\\" + Escaped(folder) + "\\\\vdh.exe", view32));
        fs::create_directories(prefix / "drive_c");
        fs::create_directories(prefix / "dosdevices");
        // Throws if the link exists already, so Prefix can run only once for a given folder. To
        // change a prefix later, rewrite its system.reg with WriteText.
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices/c:");
        return prefix;
    }
    // The SaveGames folder in a prefix made by Prefix, created and last changed `age` ago.
    static fs::path Saves(const fs::path& prefix, fs::file_time_type::duration age,
                          const std::string& folder = "Games/Vdh") {
        // `folder` must name the same place as the one given to Prefix, but with forward slashes:
        // "Old\\Vdh" there is "Old/Vdh" here. The two defaults match.
        const fs::path saves = prefix / "drive_c" / folder / "SaveGames";
        fs::create_directories(saves);
        // Comes after the folders are made, since creating SaveGames sets its change time to now.
        Age(saves, age);
        return saves;
    }
    // The SaveGames folder in a prefix made by Prefix, created.
    static fs::path SavesPath(const fs::path& prefix) {
        // Suits cases where a single prefix has a SaveGames folder and its age does not matter.
        // Calling it again on the same prefix only sets the time to now.
        return Saves(prefix, fs::file_time_type::duration::zero());
    }

    const fs::path& Root() const { return root_; }
    fs::path HomePath(const std::string& relative) const { return places.home / relative; }

    // Public because the cases change it, setting winePrefix or clearing home, before it is handed
    // to the search.
    WineSearchPlaces places;

  private:
    // Doubles backslashes and nothing else, so a folder name with a quote or a letter beyond ASCII
    // would need more escaping than this gives.
    static std::string Escaped(const std::string& folder) {
        std::string out;
        for (const char c : folder) {
            out += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        return out;
    }
    fs::path root_;
};

TEST(PosixOnlyWineSearch, FindsTheSaveFolderInThePlayersPrefixes) {
    struct Case {
        const char* name;
        // Builds the prefixes; returns the folder the search must give.
        std::function<std::optional<fs::path>(Home&)> setUp;
    };
    // A lambda returns the path that the search must report, or nothing. In the case with several
    // prefixes the ages are 2 hours, 3 hours and 1 minute, so Games/new wins although $WINEPREFIX
    // and ~/.wine are looked at first: the SaveGames folder's change time decides, and a prefix
    // without that folder does not compete.
    const Case cases[] = {
        {"$WINEPREFIX",
         [](Home& h) {
             h.places.winePrefix = h.Root() / "custom";
             return Home::SavesPath(h.Prefix(h.Root() / "custom"));
         }},
        {"~/.wine, 32-bit view",
         [](Home& h) {
             return Home::SavesPath(h.Prefix(h.HomePath(".wine"), "Games\\Vdh", true));
         }},
        {"Proton in Steam's own library, reached through ~/.steam/steam too",
         [](Home& h) {
             const fs::path pfx =
                 h.Prefix(h.HomePath(".local/share/Steam/steamapps/compatdata/4711/pfx"));
             // The link makes the same library reachable by two routes. The expected path is the
             // one below .local/share/Steam, the folder itself and not the link.
             fs::create_directories(h.HomePath(".steam"));
             fs::create_directory_symlink("../.local/share/Steam", h.HomePath(".steam/steam"));
             return Home::SavesPath(pfx);
         }},
        {"Proton in a library that libraryfolders.vdf lists",
         [](Home& h) {
             // The blank in the folder's name checks that a quoted path in the list is read whole.
             const fs::path library = h.Root() / "mnt/Steam Library";
             // In this format a numbered block holds the library's path. Block 0 is Steam's own
             // folder, which has no prefix here, so the game can only come from block 1.
             WriteText(h.HomePath(".steam/steam/steamapps/libraryfolders.vdf"),
                       "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                           h.HomePath(".steam/steam").string() + "\"\n\t}\n\t\"1\"\n\t{\n" +
                           "\t\t\"path\"\t\t\"" + library.string() +
                           "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"4711\"\t\t"
                           "\"123\"\n\t\t}\n\t}\n}\n");
             return Home::SavesPath(h.Prefix(library / "steamapps/compatdata/4711/pfx"));
         }},
        {"Proton in a library that an older libraryfolders.vdf lists",
         [](Home& h) {
             const fs::path library = h.Root() / "games";
             // In the older format the number is followed directly by the path.
             // TimeNextStatsReport has the same shape, a name and a text, but names no library.
             WriteText(h.HomePath(".local/share/Steam/steamapps/libraryfolders.vdf"),
                       "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1\"\n\t\"1\"\t\t\"" +
                           library.string() + "\"\n}\n");
             return Home::SavesPath(h.Prefix(library / "steamapps/compatdata/4711/pfx"));
         }},
        {"Flatpak Steam",
         [](Home& h) {
             return Home::SavesPath(
                 h.Prefix(h.HomePath(".var/app/com.valvesoftware.Steam/.local/share/Steam/"
                                     "steamapps/compatdata/1/pfx")));
         }},
        {"Lutris",
         [](Home& h) { return Home::SavesPath(h.Prefix(h.HomePath("Games/vardenholm"))); }},
        {"Heroic",
         [](Home& h) {
             return Home::SavesPath(h.Prefix(h.HomePath("Games/Heroic/Prefixes/Vardenholm")));
         }},
        {"Heroic's default folder",
         [](Home& h) {
             return Home::SavesPath(h.Prefix(h.HomePath("Games/Heroic/Prefixes/default/Vdh")));
         }},
        {"Bottles",
         [](Home& h) {
             return Home::SavesPath(h.Prefix(h.HomePath(".local/share/bottles/bottles/Games")));
         }},
        {"Flatpak Bottles",
         [](Home& h) {
             return Home::SavesPath(h.Prefix(
                 h.HomePath(".var/app/com.usebottles.bottles/data/bottles/bottles/Games")));
         }},
        {"several: the existing SaveGames changed last wins",
         [](Home& h) {
             // Prefix returns the folder it was given, so one call both builds the prefix and sets
             // the variable.
             h.places.winePrefix = h.Prefix(h.Root() / "custom");  // no SaveGames
             Home::Saves(h.Prefix(h.HomePath(".wine")), 2h);
             Home::Saves(h.Prefix(h.HomePath("Games/old"), "Old\\Vdh"), 3h, "Old/Vdh");
             return Home::Saves(h.Prefix(h.HomePath("Games/new"), "New\\Vdh"), 1min, "New/Vdh");
         }},
        {"several, none with its SaveGames folder: none (the dialog starts at home)",
         [](Home& h) -> std::optional<fs::path> {
             h.Prefix(h.HomePath("Games/vardenholm"));
             h.Prefix(h.HomePath(".wine"));
             return std::nullopt;
         }},
        {"a prefix without the game's drive is passed over",
         [](Home& h) {
             const fs::path wine = h.Prefix(h.HomePath(".wine"));
             // Only the link goes; drive_c and the registry entry stay. The path is still read
             // from ~/.wine, but C: no longer leads anywhere, and the search must go on to the
             // next prefix.
             fs::remove(wine / "dosdevices/c:");
             return Home::SavesPath(h.Prefix(h.HomePath("Games/vardenholm")));
         }},
        {"a cut-off registry is passed over",
         [](Home& h) {
             // The value has no closing quote, so the reader gives no path for it. That must not
             // end the search, as the Lutris prefix still holds the game.
             WriteText(h.HomePath(".wine/system.reg"), kHead + k64BitKey + R"(@="C:\\Games\\Vd)");
             return Home::SavesPath(h.Prefix(h.HomePath("Games/vardenholm")));
         }},
        {"prefixes without the game",
         [](Home& h) -> std::optional<fs::path> {
             WriteText(h.HomePath(".wine/system.reg"), kHead + kOtherKey);
             WriteText(h.HomePath("Games/other/system.reg"), kHead + kOtherKey);
             return std::nullopt;
         }},
        {"no home folder and no $WINEPREFIX",
         [](Home& h) -> std::optional<fs::path> {
             h.Prefix(h.HomePath(".wine"));
             // Cleared after the prefix is built, because HomePath starts from places.home. The
             // prefix remains on disk, but an empty home gives no place to look for it.
             h.places.home.clear();
             return std::nullopt;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        Home home(scratch.Root());
        // Must run before the search: the lambda writes the files and may also change home.places.
        const std::optional<fs::path> expected = c.setUp(home);
        EXPECT_EQ(FindGameSaveFolderInWinePrefixes(home.places), expected);
    }
}

// However many prefixes a player has, one search reads a few: $WINEPREFIX and ~/.wine, then
// those used last, each once.
TEST(PosixOnlyWineSearch, ReadsAFewPrefixesTheMostRecentlyUsedFirst) {
    Scratch scratch;
    Home home(scratch.Root());
    home.places.winePrefix = home.Prefix(scratch.Root() / "custom");
    const fs::path wine = home.Prefix(home.HomePath(".wine"));
    // The oldest of them, yet still expected second: ~/.wine has a fixed place after $WINEPREFIX
    // and is not sorted by age.
    Age(wine / "system.reg", 100h);
    std::vector<fs::path> steam;
    for (int n = 0; n < 12; ++n) {
        steam.push_back(home.Prefix(home.HomePath(".local/share/Steam/steamapps/compatdata/" +
                                                  std::to_string(n) + "/pfx")));
        // The age in hours equals the index, so steam[0] is the one used last and steam[11] the
        // one unused longest. The change time of system.reg stands for the last use.
        Age(steam.back() / "system.reg", std::chrono::hours(n));
    }
    fs::create_directories(home.HomePath(".steam"));
    // Gives the Steam folder a second route; a search that did not recognise it would list the
    // same prefixes twice and fill its few places with them.
    fs::create_directory_symlink("../.local/share/Steam", home.HomePath(".steam/steam"));

    std::vector<fs::path> expected = {*home.places.winePrefix, wine};
    // Takes the newest Steam prefixes until the limit is reached. Two fixed places and twelve
    // Steam prefixes make fourteen, so raising MaxWineRegistriesRead beyond that needs more
    // prefixes in the loop above.
    for (std::size_t n = 0; expected.size() < MaxWineRegistriesRead; ++n) {
        expected.push_back(steam[n]);
    }
    EXPECT_EQ(FindWinePrefixes(home.places), expected);

    // The game only in the least recently used prefix is beyond the search.
    fs::remove(home.places.winePrefix->string() + "/system.reg");
    // A registry with only its head: the prefix still counts as one but has no game in it.
    WriteText(wine / "system.reg", kHead);
    // Stops before the last prefix, the only one to keep its game entry. ~/.wine and eleven newer
    // Steam prefixes then stand before it.
    for (std::size_t n = 0; n + 1 < steam.size(); ++n) {
        WriteText(steam[n] / "system.reg", kHead);
        // Rewriting the file has just set its time to now, so the age is put back to keep the
        // order by index.
        Age(steam[n] / "system.reg", std::chrono::hours(n));
    }
    // The SaveGames folder is fresh while the prefix's system.reg is still 11 hours old. The
    // search must find nothing, which shows that the registry file's time picks the prefixes to
    // read; the folder's time only chooses among those.
    Home::Saves(steam.back(), 1min);
    EXPECT_EQ(FindGameSaveFolderInWinePrefixes(home.places), std::nullopt);
    // With nothing but this time changed, the same prefix moves to the front of the Steam ones and
    // its game is found.
    Age(steam.back() / "system.reg", 0h);
    EXPECT_EQ(FindGameSaveFolderInWinePrefixes(home.places), Home::SavesPath(steam.back()));
}

#endif

}  // namespace
}  // namespace vdhpromo::gamefolder
