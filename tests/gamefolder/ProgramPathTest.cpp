// The game's program path as installers write it into the registry: quoted, with blanks around
// it, or expandable (%ProgramFiles%, %SystemDrive%), and the SaveGames folders it may mean.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ascii.h"
#include "ProgramPath.h"

namespace vdhpromo::gamefolder {
namespace {

// A 64-bit Windows' environment.
std::optional<std::string> Variable(std::string_view name) {
    static const std::map<std::string, std::string> kVariables = {
        {"programfiles", "C:\\Program Files"},
        {"programfiles(x86)", "C:\\Program Files (x86)"},
        {"commonprogramfiles", "C:\\Program Files\\Common Files"},
        {"commonprogramfiles(x86)", "C:\\Program Files (x86)\\Common Files"},
        {"systemdrive", "C:"},
        {"a", "1"},
        {"b", "2"},
    };
    const auto it = kVariables.find(AsciiLower(std::string(name)));
    return it == kVariables.end() ? std::nullopt : std::optional(it->second);
}

TEST(ProgramPath, ExpandsAsWindowsExpandsAnExpandableValue) {
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"%ProgramFiles%\\G", "C:\\Program Files\\G"},
        {"%PROGRAMFILES%\\G", "C:\\Program Files\\G"},
        {"%A%%B%", "12"},
        {"%NoSuch%\\G", "%NoSuch%\\G"},
        {"%NoSuch%A%", "%NoSuch1"},  // the unknown name's closing % opens the next
        {"100% sure", "100% sure"},
        {"%%", "%%"},
        {"%", "%"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExpandVariables(c.text, Variable), c.expanded);
    }
}

TEST(ProgramPath, ValuesAsInstallersWriteThemGiveTheSaveGamesFolders) {
    struct Case {
        const char* name;
        RegistryText value;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"a plain path", {"D:\\Apps\\Game\\vdh.exe"}, {"D:\\Apps\\Game\\SaveGames"}},
        {"quoted",
         {"\"C:\\Program Files (x86)\\Game\\vdh.exe\""},
         {"C:\\Program Files (x86)\\Game\\SaveGames"}},
        {"quoted, then arguments", {"\"C:\\G\\vdh.exe\" -window"}, {"C:\\G\\SaveGames"}},
        {"a trailing blank", {"C:\\G\\vdh.exe "}, {"C:\\G\\SaveGames"}},
        {"blanks and tabs around quotes", {" \t\"C:\\G\\vdh.exe \"  "}, {"C:\\G\\SaveGames"}},
        {"%ProgramFiles%: the 64-bit folder, then the 32-bit installer's",
         {"%ProgramFiles%\\Game\\vdh.exe", true},
         {"C:\\Program Files\\Game\\SaveGames", "C:\\Program Files (x86)\\Game\\SaveGames"}},
        {"quoted and expandable, with a blank",
         {"\"%CommonProgramFiles%\\Game\\vdh.exe\" ", true},
         {"C:\\Program Files\\Common Files\\Game\\SaveGames",
          "C:\\Program Files (x86)\\Common Files\\Game\\SaveGames"}},
        {"%ProgramFiles(x86)% is the same in both views",
         {"%ProgramFiles(x86)%\\Game\\vdh.exe", true},
         {"C:\\Program Files (x86)\\Game\\SaveGames"}},
        {"%SystemDrive%", {"%SystemDrive%\\Games\\vdh.exe", true}, {"C:\\Games\\SaveGames"}},
        {"an unknown variable stays", {"%Nope%\\vdh.exe", true}, {"%Nope%\\SaveGames"}},
        {"a text value is not expanded",
         {"%ProgramFiles%\\Game\\vdh.exe", false},
         {"%ProgramFiles%\\Game\\SaveGames"}},
        {"no backslash", {"vdh.exe"}, {}},
        {"only quotes and blanks", {" \"\" "}, {}},
        {"empty", {""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SaveFolderCandidates(c.value, Variable), c.folders);
    }
}

}  // namespace
}  // namespace vdhpromo::gamefolder
