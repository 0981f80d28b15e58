// A save killed at every file operation in turn: a child process runs a whole save and is killed
// (SIGKILL) right before its Nth file operation (open, read, write, flush or rename), for N = 1,
// 2, ... until the save gets through. After each kill the header file is the old or the new saved
// game byte for byte, "vdhpromo.bak" is the older backup or a complete copy, and the next save in
// the same folder, started at once, works, gives the new saved game and removes what the killed
// one left.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#ifndef _WIN32
#include "OtherProcess.h"
#endif
#include "Promotion.h"
#include "Save.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

#ifdef _WIN32
TEST(CrashTest, PosixOnlyEveryKillLeavesOldOrNewAndTheNextSaveWorks) {
    GTEST_SKIP() << "kills a forked child process; Windows has no fork";
}
#else

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::HeaderFields;
using Bytes = std::vector<std::uint8_t>;

// The child's count of file operations and the one it dies at.
int operationsSeen = 0;
int killAt = 0;

void KillAtChosenOperation(io::FaultPoint) {
    if (++operationsSeen == killAt) {
        ::kill(::getpid(), SIGKILL);
    }
}

// Loads the header file and saves it as the Save command does.
void PromotionSave(const fs::path& header) {
    SavegameState state = LoadSavegame(header);
    SelectPromotion(state, 1);
    SaveSavegame(state, PromotionChoices{1, {1, 1, 0, 0}});
}

void ExperienceAndGoldSave(const fs::path& header) {
    SavegameState state = LoadSavegame(header);
    SaveSavegame(state, ExperienceAndGoldTexts{{"5000", "6000", "7000", "8000"}, "123456"});
}

struct SaveKind {
    const char* name;
    void (*save)(const fs::path&);
    friend void PrintTo(const SaveKind& kind, std::ostream* out) { *out << kind.name; }
};

class CrashTest : public ::testing::TestWithParam<SaveKind> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vdh-crash-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;

        HeaderFields fields;
        fields.characters[2].classCode = 1;  // not eligible for row 1
        fields.questKeys = {124, 126, 403};
        fields.tail = {9, 8, 7};
        old_ = HeaderBuilder::Build(fields);
        olderBackup_ = Bytes(100, 0x5A);

        // The new saved game: what an undisturbed save gives.
        const fs::path folder = Fresh("reference");
        GetParam().save(folder / "GAME.HDR");
        new_ = HeaderBuilder::Read(folder / "GAME.HDR");
        ASSERT_NE(new_, old_);
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // A folder holding the old saved game and an older backup.
    fs::path Fresh(const std::string& name) {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        HeaderBuilder::Write(folder / "GAME.HDR", old_);
        HeaderBuilder::Write(folder / std::string(BackupFileName), olderBackup_);
        return folder;
    }

    // Runs the save in a child killed at operation n; true when it was killed, false when the
    // save finished first.
    bool SaveKilledAt(const fs::path& header, int n) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (asMember_ && !testing::BecomeUser(kMember, kGroup)) {
                ::_exit(4);
            }
            operationsSeen = 0;
            killAt = n;
            io::SetFaultHook(KillAtChosenOperation);
            try {
                GetParam().save(header);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return true;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the save failed on its own before operation " << n;
        return false;
    }

    // The saves run as a member of the header file's group, not its owner: they write in place.
    static constexpr uid_t kOwner = 4242;
    static constexpr uid_t kMember = 4244;
    static constexpr gid_t kGroup = 4243;
    bool asMember_ = false;

    fs::path root_;
    Bytes old_, new_, olderBackup_;
};

// What each stray name is: the header file's own bytes under another name, the backup's, or a
// file of its own.
std::string Describe(const fs::path& folder, const std::vector<std::string>& strays) {
    std::string text;
    io::FileIdentity header;
    io::FileIdentity backup;
    const bool haveHeader = io::TryIdentify(folder / "GAME.HDR", header);
    const bool haveBackup = io::TryIdentify(folder / std::string(BackupFileName), backup);
    for (const std::string& name : strays) {
        io::FileIdentity stray;
        const bool known = io::TryIdentify(folder / name, stray);
        text += name +
                (known && haveHeader && stray == header   ? " (another name of GAME.HDR)"
                 : known && haveBackup && stray == backup ? " (another name of the backup)"
                                                          : " (a file of its own)") +
                "; ";
    }
    return text;
}

// Names in the folder other than the header file and the backup.
std::vector<std::string> Strays(const fs::path& folder) {
    std::vector<std::string> strays;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "GAME.HDR" && name != BackupFileName) {
            strays.push_back(name);
        }
    }
    return strays;
}

TEST_P(CrashTest, PosixOnlyEveryKillLeavesOldOrNewAndTheNextSaveWorks) {
    int leftOld = 0;
    int leftNew = 0;
    for (int n = 1;; ++n) {
        ASSERT_LT(n, 1000) << "the save never finished";
        const fs::path folder = Fresh("kill" + std::to_string(n));
        const fs::path header = folder / "GAME.HDR";
        const bool killed = SaveKilledAt(header, n);
        if (HasFailure()) {
            return;
        }

        const Bytes afterKill = HeaderBuilder::Read(header);
        EXPECT_TRUE(afterKill == old_ || afterKill == new_)
            << "killed before operation " << n << ": the header file is neither old nor new ("
            << afterKill.size() << " bytes)";
        const Bytes backup = HeaderBuilder::Read(folder / std::string(BackupFileName));
        EXPECT_TRUE(backup == olderBackup_ || backup == old_)
            << "killed before operation " << n << ": the backup is half written";
        if (!killed) {
            EXPECT_EQ(afterKill, new_) << "the save finished";
            break;
        }
        ++(afterKill == old_ ? leftOld : leftNew);
        // A killed save may leave its temporary files, nothing else.
        for (const std::string& name : Strays(folder)) {
            EXPECT_TRUE(name.starts_with(".vdhpromo-") && name.ends_with(".tmp"))
                << name << " left by a kill before operation " << n;
        }

        // The next save in the same folder, whatever the killed one left there.
        ASSERT_NO_THROW(GetParam().save(header)) << "after a kill before operation " << n;
        EXPECT_EQ(HeaderBuilder::Read(header), new_) << "after a kill before operation " << n;
        EXPECT_EQ(Strays(folder), std::vector<std::string>{})
            << "the next save removes what a kill before operation " << n
            << " left: " << Describe(folder, Strays(folder));
        if (HasFailure()) {
            return;
        }
    }
    // The kills fell on both sides of the moment the new file takes the header file's place.
    EXPECT_GT(leftOld, 0);
    EXPECT_GT(leftNew, 0);
    std::printf("%d kills left the old saved game, %d the new one\n", leftOld, leftNew);
}

// A header file with a second name elsewhere, or saved by a member of its group, is written in
// place: a kill in the middle of that write leaves it torn. The next reader finds every such
// kill, a save then refuses to make the torn file the backup, and putting the backup back gives
// the old saved game (under both names).
TEST_P(CrashTest, PosixOnlyEveryKillOfAWriteInPlaceIsFoundAndPutBack) {
    for (const bool member : {false, true}) {
        SCOPED_TRACE(member ? "saved by a group member" : "a file with a second name");
        if (member && ::geteuid() != 0) {
            continue;  // owners and groups need root
        }
        asMember_ = member;
        ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
        int torn = 0;
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 1000) << "the save never finished";
            const fs::path folder = Fresh((member ? "member" : "in-place") + std::to_string(n));
            const fs::path header = folder / "GAME.HDR";
            const fs::path otherName = root_ / ("second-name-" + std::to_string(n));
            if (member) {
                ASSERT_EQ(::chown(folder.c_str(), 0, kGroup), 0);
                ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
                ASSERT_EQ(::chown(header.c_str(), kOwner, kGroup), 0);
                ASSERT_EQ(::chmod(header.c_str(), 0660), 0);
            } else {
                fs::create_hard_link(header, otherName);
            }
            const bool killed = SaveKilledAt(header, n);
            if (HasFailure()) {
                return;
            }
            const Bytes afterKill = HeaderBuilder::Read(header);
            const InterruptedSave found = FindInterruptedSave(header);
            if (!killed) {
                EXPECT_EQ(afterKill, new_);
                EXPECT_EQ(found.status, InterruptedSaveStatus::None);
                break;
            }
            SCOPED_TRACE("killed before operation " + std::to_string(n));
            if (afterKill == old_ || afterKill == new_) {
                EXPECT_EQ(found.status, InterruptedSaveStatus::None);
            } else {
                ++torn;
                ASSERT_EQ(found.status, InterruptedSaveStatus::Interrupted);
                const fs::path backup = folder / std::string(BackupFileName);
                EXPECT_EQ(HeaderBuilder::Read(backup), old_);
                try {
                    GetParam().save(header);
                    ADD_FAILURE() << "a save of the torn header file went through";
                } catch (const SavegameSaveError& error) {
                    EXPECT_EQ(error.Failure(), SaveFailure::InterruptedSaveFound);
                } catch (const SavegameFormatError&) {
                    // Too torn to load: no save starts at all.
                }
                EXPECT_EQ(HeaderBuilder::Read(backup), old_) << "the intact backup was replaced";
                PutBackupBack(found);
                EXPECT_EQ(HeaderBuilder::Read(header), old_);
                if (!member) {
                    EXPECT_EQ(HeaderBuilder::Read(otherName), old_);
                }
                EXPECT_EQ(FindInterruptedSave(header).status, InterruptedSaveStatus::None);
            }
            // The next save goes through as usual.
            ASSERT_NO_THROW(GetParam().save(header));
            EXPECT_EQ(HeaderBuilder::Read(header), new_);
            if (!member) {
                EXPECT_EQ(HeaderBuilder::Read(otherName), new_);
            }
            EXPECT_EQ(Strays(folder), std::vector<std::string>{})
                << Describe(folder, Strays(folder));
            if (HasFailure()) {
                return;
            }
        }
        EXPECT_GT(torn, 0) << "no kill fell into the write: the test shows nothing";
        std::printf("%s: %d kills left the header file torn, each found and put back\n",
                    member ? "group member" : "second name", torn);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, CrashTest,
                         ::testing::Values(SaveKind{"Promotion", PromotionSave},
                                           SaveKind{"ExperienceAndGold", ExperienceAndGoldSave}),
                         [](const ::testing::TestParamInfo<SaveKind>& info) {
                             return info.param.name;
                         });

#endif  // _WIN32

}  // namespace
}  // namespace vdhpromo
