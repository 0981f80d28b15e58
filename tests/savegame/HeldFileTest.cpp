// Another program holding the header file stops a save with nothing changed, and a save in
// progress holds the header file against other writers.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstdio>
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
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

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

const std::string UnableToOpen = "Unable to open ";
const std::string UnknownOpening = "Unknown error during opening of ";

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
         {UnableToOpen},
         BackupAfter::None},
        {"reader, this process",
         [](const fs::path& p) { return Keep(new io::File(io::File::OpenForSharedRead(p))); },
         // Seen through the lease before the backup where there is one, else when the header
         // file is to be replaced.
         {UnknownOpening},
         BackupAfter::NoneOrCopy},
    };
#ifndef _WIN32
    using testing::Hold;
    for (const Hold how : {Hold::OfdWriteLock, Hold::RecordWriteLock, Hold::Flock}) {
        cases.push_back(
            {std::string("other process, ") + testing::Name(how),
             [how](const fs::path& p) { return Keep(new testing::HoldingProcess(p, how)); },
             {UnableToOpen, UnknownOpening},
             BackupAfter::None});
    }
    {
        ScratchFolder probe;
        if (LeasesWork(probe.path())) {
            for (const Hold how : {Hold::OpenForWriting, Hold::OpenForReading}) {
                cases.push_back(
                    {std::string("other process, ") + testing::Name(how),
                     [how](const fs::path& p) { return Keep(new testing::HoldingProcess(p, how)); },
                     {UnableToOpen, UnknownOpening},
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
            const Bytes original = HeaderBuilder::Build(testing::FieldsWithKeys({127}));
            HeaderBuilder::Write(header, original);
            io::FileIdentity before;
            ASSERT_TRUE(io::TryIdentify(header, before));
            SavegameState state = LoadSavegame(header);
            {
                const auto held = c.hold(header);
                const auto error = testing::TrySmallChange(state, promotion);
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
    HeaderBuilder::Write(header, HeaderBuilder::Build(testing::FieldsWithKeys({127})));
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
            testing::TryFinish(pending, state, testing::SmallExperienceEdit);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->what(), "Unknown error during opening of " + header.string());
        EXPECT_EQ(error->Detail(), "The file is in use by another program.");
    }
    EXPECT_EQ(HeaderBuilder::Read(header), before);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR"}));

    state = LoadSavegame(header);
    {
        PendingSave pending = BeginSave(state);
        FinishSave(pending, state, testing::SmallExperienceEdit);
        for (const Hold how : {Hold::OfdWriteLock, Hold::Flock}) {
            EXPECT_EQ(TryToWrite(header, how), "locked")
                << testing::Name(how) << ": the new file is free once the save is done";
        }
    }
    EXPECT_EQ(LoadSavegame(header).gold, 5u);
#endif
}

}  // namespace
}  // namespace vdhpromo
