// Every way a save can fail part-way must leave the saved game as it was, the backup either as
// it was or a complete copy, and nothing else behind.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "FaultInjection.h"
#include "HeaderBuilder.h"
#include "SaveSteps.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using io::FaultPoint;
using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

enum class SaveKind { Promotion, ExperienceAndGold };
enum class BackupIs { AsBefore, CompleteCopy };

struct Outcome {
    std::string message;  // empty: the save succeeded
    BackupIs backup = BackupIs::AsBefore;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << '{' << (o.message.empty() ? "saved" : '"' + o.message + '"') << ", backup "
               << (o.backup == BackupIs::AsBefore ? "as before" : "complete copy") << '}';
}

const char* Name(SaveKind kind) {
    return kind == SaveKind::Promotion ? "promotion save" : "experience save";
}

Bytes Original() {
    HeaderFields fields;
    fields.questKeys = {124, 127, 300};
    for (int i = 0; i < 5000; ++i) {
        fields.tail.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    }
    return HeaderBuilder::Build(fields);
}

const Bytes kPreviousBackup(9000, 0x5A);

// Runs one save in a folder holding the header file and an older backup; returns the message
// of its failure, or empty.
std::string RunSave(SaveKind kind, SavegameState& state) {
    try {
        if (kind == SaveKind::Promotion) {
            testing::SelectRow(state, 1);
            testing::SavePromotion(state, 1, {0, 1, 0, 0});
        } else {
            testing::SaveExperienceAndGold(state, {"1", "2", "3", "4"}, "5");
        }
        return "";
    } catch (const SavegameSaveError& e) {
        return e.what();
    } catch (const io::FileError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("unexpected: ") + e.what();
    }
}

// Checks what a save left on disk and tells which state the backup is in.
BackupIs CheckFiles(const fs::path& folder, const Bytes& original, bool saved,
                    const std::set<std::string>& otherNames = {}) {
    const Bytes header = HeaderBuilder::Read(folder / "g1.HDR");
    const Bytes backup = HeaderBuilder::Read(folder / "vdhpromo.bak");
    if (saved) {
        // Both saves used here change values in place.
        EXPECT_NE(header, original) << "the save changed nothing";
        EXPECT_EQ(header.size(), original.size());
    } else {
        EXPECT_EQ(header, original) << "a failed save touched the saved game";
    }
    EXPECT_TRUE(backup == original || backup == kPreviousBackup) << "half-written backup";
    std::set<std::string> names = {"g1.HDR", "vdhpromo.bak"};
    names.insert(otherNames.begin(), otherNames.end());
    EXPECT_EQ(ScratchFolder::NamesIn(folder), names) << "something left behind";
    return backup == original ? BackupIs::CompleteCopy : BackupIs::AsBefore;
}

struct PointCase {
    FaultPoint point;
    const char* name;
    // What failing the 1st, 2nd, ... call of that kind gives, runs of equal outcomes merged.
    std::vector<Outcome> outcomes;
};

TEST(SaveFailure, EveryFailurePointLeavesTheSavedGameIntact) {
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    const std::string h = header.string();
    const std::string b = (folder / "vdhpromo.bak").string();
    const std::string rewriteFailed(RewriteFailedMessage);
    const auto before = BackupIs::AsBefore;
    const auto complete = BackupIs::CompleteCopy;
    const std::vector<PointCase> cases = {
        {FaultPoint::Open,
         "open",
         {{"Unknown error during opening of " + h, before},    // reading the header file
          {"Unknown error during opening of " + b, before},    // creating the backup
          {"Unknown error during opening of " + b, complete},  // reading the backup back
          {"Unknown error during opening of " + h, complete},  // preparing the new header file
          {"", complete}}},
        {FaultPoint::Read,
         "read",
         {{"injected read failure", before},                   // copying the header file
          {"Unknown error during opening of " + b, complete},  // reading the backup back
          {rewriteFailed, complete},
          {"", complete}}},
        {FaultPoint::Write,
         "write",
         {{"injected write failure", before}, {rewriteFailed, complete}, {"", complete}}},
        {FaultPoint::Flush,
         "flush",
         {{"injected flush failure", before},    // the backup's data
          {"injected flush failure", complete},  // the backup's folder entry
          {rewriteFailed, complete},             // the new header file's data
          {"", complete}}},                      // its folder entry: the new file is in place
        {FaultPoint::Rename,
         "rename",
         {{"Unknown error during opening of " + b, before},
          {rewriteFailed, complete},
          {"", complete}}},
    };
    const Bytes original = Original();

    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        for (const PointCase& c : cases) {
            for (const bool sticky : {false, true}) {
                SCOPED_TRACE(std::string(Name(kind)) + ", " + c.name +
                             (sticky ? ", stays failed" : ", fails once"));
                std::vector<Outcome> seen;
                for (int nth = 1; nth < 500; ++nth) {
                    SCOPED_TRACE("failing call " + std::to_string(nth));
                    HeaderBuilder::Write(header, original);
                    HeaderBuilder::Write(folder / "vdhpromo.bak", kPreviousBackup);
                    SavegameState state = LoadSavegame(header);

                    io::InjectFault(c.point, nth, sticky);
                    const std::string message = RunSave(kind, state);
                    io::ClearFaults();

                    const Outcome outcome{message,
                                          CheckFiles(folder.path(), original, message.empty())};
                    if (seen.empty() || !(seen.back() == outcome)) {
                        seen.push_back(outcome);
                    }
                    if (message.empty()) {
                        break;
                    }
                }
                EXPECT_EQ(seen, c.outcomes);
            }
        }
    }
}

// A failure before anything of the new file is written leaves the window as it was, and the
// user may simply save again: nothing the first attempt held or left may stand in the way.
TEST(SaveFailure, SavingAgainAfterAFailureBeforeTheRewrite) {
    const Bytes original = Original();
    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        // The opens of the header file, the backup, its check and the new file, in turn.
        for (int nth = 1; nth <= 6; ++nth) {
            SCOPED_TRACE(std::string(Name(kind)) + ", open " + std::to_string(nth) + " fails");
            ScratchFolder folder;
            HeaderBuilder::Write(folder / "g1.HDR", original);
            SavegameState state = LoadSavegame(folder / "g1.HDR");

            io::InjectFault(FaultPoint::Open, nth);
            const std::string first = RunSave(kind, state);
            io::ClearFaults();
            EXPECT_TRUE(first.starts_with("Unknown error during opening of ")) << first;
            EXPECT_EQ(HeaderBuilder::Read(folder / "g1.HDR"), original);

            EXPECT_EQ(RunSave(kind, state), "");
            const SavegameState saved = LoadSavegame(folder / "g1.HDR");
            if (kind == SaveKind::Promotion) {
                EXPECT_EQ(saved.QuestKeyList, (std::vector<QuestKey>{124, 300, 402}));
            } else {
                EXPECT_EQ(saved.gold, 5u);
            }
            EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
        }
    }
}

#ifndef _WIN32

// A small file system of its own, so that the disk can really run full.
class SmallDisk {
  public:
    explicit SmallDisk(const fs::path& at, std::size_t bytes) : at_(at) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            reason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(at_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }

    // Leaves exactly `blocks` free blocks by writing a filler file.
    void LeaveFree(std::uint64_t blocks) {
        fs::remove(at_ / "filler");
        struct statvfs st {};
        ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
        ASSERT_GE(st.f_bavail, blocks);
        HeaderBuilder::Write(at_ / "filler", Bytes((st.f_bavail - blocks) * st.f_frsize, 0x01));
        ASSERT_EQ(::statvfs(at_.c_str(), &st), 0);
        ASSERT_EQ(st.f_bavail, blocks);
    }

  private:
    fs::path at_;
    bool mounted_ = false;
    std::string reason_;
};

bool IsDiskFullMessage(const std::string& message) {
    return message.ends_with(std::strerror(ENOSPC)) &&
           (message.starts_with("Cannot copy to ") || message.starts_with("Cannot write "));
}

#endif  // _WIN32

TEST(SaveFailure, PosixOnlyDiskRunningFullLeavesTheSavedGameIntact) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a tmpfs of its own to fill up; Windows has no such small disk";
#else
    ScratchFolder mountPoint;
    SmallDisk disk(mountPoint.path(), 1 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << disk.reason();
    }
    const fs::path header = mountPoint / "g1.HDR";
    const Bytes original = Original();
    const std::string rewriteFailed(RewriteFailedMessage);

    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        SCOPED_TRACE(Name(kind));
        bool saved = false;
        bool sawBackupFull = false;
        bool sawRewriteFull = false;
        for (std::uint64_t freeBlocks = 0; freeBlocks < 200 && !saved; ++freeBlocks) {
            SCOPED_TRACE(std::to_string(freeBlocks) + " blocks free");
            fs::remove(mountPoint / "filler");
            HeaderBuilder::Write(header, original);
            HeaderBuilder::Write(mountPoint / "vdhpromo.bak", kPreviousBackup);
            SavegameState state = LoadSavegame(header);
            disk.LeaveFree(freeBlocks);

            const std::string message = RunSave(kind, state);
            const BackupIs backup =
                CheckFiles(mountPoint.path(), original, message.empty(), {"filler"});
            saved = message.empty();
            if (IsDiskFullMessage(message)) {
                // Out of room for the backup: the older backup stays.
                EXPECT_EQ(backup, BackupIs::AsBefore);
                EXPECT_FALSE(sawRewriteFull) << "the backup failed after the rewrite had";
                sawBackupFull = true;
            } else if (message == rewriteFailed) {
                EXPECT_EQ(backup, BackupIs::CompleteCopy);
                sawRewriteFull = true;
            } else if (saved) {
                EXPECT_EQ(backup, BackupIs::CompleteCopy);
            } else {
                ADD_FAILURE() << "unexpected message: " << message;
            }
        }
        EXPECT_TRUE(saved);
        EXPECT_TRUE(sawBackupFull);
        EXPECT_TRUE(sawRewriteFull);
    }
#endif
}

}  // namespace
}  // namespace vdhpromo
