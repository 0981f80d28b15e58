// How a save makes "vdhpromo.bak": a second name of the old header file where the file system has
// links, a copy where it has none or where the header file is written in place. Whatever fails,
// the saved game stays byte for byte, the backup is the previous one or a complete new one, and
// no temporary file is left.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

const Bytes kPreviousBackup(700, 0x3C);

io::FileIdentity IdentityOf(const fs::path& path) {
    io::FileIdentity identity;
    EXPECT_TRUE(io::TryIdentify(path, identity)) << path;
    return identity;
}

// A folder with a header file and a previous backup.
struct Fixture {
    ScratchFolder folder;
    fs::path header = folder / "g1.HDR";
    fs::path backup = folder / "vdhpromo.bak";
    Bytes original = HeaderBuilder::Build({});

    Fixture() {
        HeaderBuilder::Write(header, original);
        HeaderBuilder::Write(backup, kPreviousBackup);
    }
    // What a save wrote is the header file's new content: it loads with the new gold.
    bool HeaderSaved() const { return LoadSavegame(header).gold == 55; }
};

// The backup costs no copy: it is the old header file itself, under its second name.
TEST(Backup, IsTheOldHeaderFileUnderASecondName) {
    Fixture f;
    const io::FileIdentity old = IdentityOf(f.header);
    ASSERT_EQ(testing::SaveNewValues(f.header), "");
    EXPECT_TRUE(f.HeaderSaved());
    EXPECT_EQ(IdentityOf(f.backup), old);
    EXPECT_FALSE(IdentityOf(f.header) == old);
    EXPECT_EQ(HeaderBuilder::Read(f.backup), f.original);
    EXPECT_EQ(f.folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));

    // The next save links the file the first one wrote.
    const io::FileIdentity second = IdentityOf(f.header);
    const Bytes firstSave = HeaderBuilder::Read(f.header);
    ASSERT_EQ(testing::SaveNewValues(f.header), "");
    EXPECT_EQ(IdentityOf(f.backup), second);
    EXPECT_EQ(HeaderBuilder::Read(f.backup), firstSave);
}

// Where the link cannot be made (FAT, some network shares), or the linked file's bytes cannot be
// flushed to the disk, the backup is copied instead.
TEST(Backup, IsCopiedWhereALinkCannotServe) {
    struct Case {
        const char* name;
        io::FaultPoint point;
    };
    const Case cases[] = {
        {"no link", io::FaultPoint::Link},
        {"the header file's flush", io::FaultPoint::Flush},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const io::FileIdentity old = IdentityOf(f.header);
        io::InjectFault(c.point, 1, c.point == io::FaultPoint::Link);
        const std::string message = testing::SaveNewValues(f.header);
        io::ClearFaults();
        ASSERT_EQ(message, "");
        EXPECT_TRUE(f.HeaderSaved());
        EXPECT_FALSE(IdentityOf(f.backup) == old);
        EXPECT_EQ(HeaderBuilder::Read(f.backup), f.original);
        EXPECT_EQ(f.folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

// A header file with another name of the player's is written in place, so its backup must be a
// copy made before the header file is touched: a link would be written over with it.
TEST(Backup, IsACopyForAHeaderFileWrittenInPlace) {
    Fixture f;
    const fs::path other = f.folder / "other name.HDR";
    fs::create_hard_link(f.header, other);
    const io::FileIdentity old = IdentityOf(f.header);
    ASSERT_EQ(testing::SaveNewValues(f.header), "");
    EXPECT_TRUE(f.HeaderSaved());
    EXPECT_EQ(IdentityOf(f.header), old) << "not written in place";
    EXPECT_EQ(HeaderBuilder::Read(other), HeaderBuilder::Read(f.header));
    EXPECT_EQ(HeaderBuilder::Read(f.backup), f.original);
}

// A folder named "vdhpromo.bak" cannot become the backup: the save stops before anything is
// written, and says that the name belongs to a folder.
TEST(Backup, ANameTakenByAFolderStopsTheSave) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    const Bytes original = HeaderBuilder::Build({});
    HeaderBuilder::Write(header, original);
    fs::create_directory(folder / "vdhpromo.bak");
    HeaderBuilder::Write(folder / "vdhpromo.bak" / "inside", kPreviousBackup);
    SavegameState state = LoadSavegame(header);
    const std::optional<SavegameSaveError> error = testing::TrySave(state, testing::NewValues);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->what(),
              "Unknown error during opening of " + (folder / "vdhpromo.bak").string());
    EXPECT_EQ(error->Detail(), "\"vdhpromo.bak\" is a folder.");
    EXPECT_EQ(HeaderBuilder::Read(header), original);
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak" / "inside"), kPreviousBackup);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
}

// Every failure of the link and of the renames leaves the saved game as it was, the previous
// backup or a complete new one, nothing of the save's own, and a folder the next save works in.
TEST(Backup, EveryFailureOfTheLinkAndTheRenamesLeavesTheSavedGame) {
    struct Case {
        const char* name;
        io::FaultPoint point;
        int nth;
        bool backupNamed = false;  // the message names the backup, which could not be named
    };
    const Case cases[] = {
        {"the link", io::FaultPoint::Link, 1},
        {"the backup's rename", io::FaultPoint::Rename, 1, true},
        {"the header file's rename", io::FaultPoint::Rename, 2},
        {"the new file's flush", io::FaultPoint::Flush, 2},
        {"the new file's write", io::FaultPoint::Write, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        io::InjectFault(c.point, c.nth);
        const std::string message = testing::SaveNewValues(f.header);
        io::ClearFaults();
        if (message.empty()) {
            EXPECT_TRUE(f.HeaderSaved());
            EXPECT_EQ(HeaderBuilder::Read(f.backup), f.original);
        } else {
            EXPECT_EQ(message, c.backupNamed
                                   ? "Unknown error during opening of " + f.backup.string()
                                   : "Error trying to write to new savegame");
            EXPECT_EQ(HeaderBuilder::Read(f.header), f.original);
            const Bytes backup = HeaderBuilder::Read(f.backup);
            EXPECT_TRUE(backup == kPreviousBackup || backup == f.original);
            EXPECT_FALSE(IdentityOf(f.backup) == IdentityOf(f.header))
                << "the header file and its backup were left as one file";
        }
        EXPECT_EQ(f.folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));

        const Bytes beforeNext = HeaderBuilder::Read(f.header);
        EXPECT_EQ(testing::SaveNewValues(f.header), "") << "the next save";
        EXPECT_TRUE(f.HeaderSaved());
        EXPECT_EQ(HeaderBuilder::Read(f.backup), beforeNext);
    }
}

// The same on a real FAT file system, which has no links at all.
TEST(Backup, PosixOnlyIsCopiedOnAFatFileSystem) {
#ifdef _WIN32
    GTEST_SKIP() << "mounts a FAT image through a loop device";
#else
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a FAT image needs root";
    }
    ScratchFolder work;
    const fs::path image = work / "fat.img";
    const fs::path mountPoint = work / "mnt";
    fs::create_directory(mountPoint);
    const std::string make = "truncate -s 8M '" + image.string() + "' && mkfs.vfat '" +
                             image.string() + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        GTEST_SKIP() << "mkfs.vfat is not installed (dosfstools)";
    }
    const std::string mount =
        "mount -o loop '" + image.string() + "' '" + mountPoint.string() + "' >/dev/null 2>&1";
    if (std::system(mount.c_str()) != 0) {
        GTEST_SKIP() << "this machine cannot loop-mount a FAT image (no loop device or no vfat)";
    }
    {
        const fs::path header = mountPoint / "g1.HDR";
        const Bytes original = HeaderBuilder::Build({});
        HeaderBuilder::Write(header, original);
        EXPECT_EQ(testing::SaveNewValues(header), "");
        EXPECT_EQ(LoadSavegame(header).gold, 55u);
        EXPECT_EQ(HeaderBuilder::Read(mountPoint / "vdhpromo.bak"), original);
        EXPECT_EQ(ScratchFolder::NamesIn(mountPoint),
                  (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
    const std::string unmount = "umount '" + mountPoint.string() + "'";
    EXPECT_EQ(std::system(unmount.c_str()), 0);
#endif
}

}  // namespace
}  // namespace vdhpromo
