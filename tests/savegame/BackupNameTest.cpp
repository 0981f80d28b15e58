// "vdhpromo.bak": where it lies beside the header file. The saves that meet files under its name
// are in BackupNameSaveTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "BackupName.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace vdhpromo
