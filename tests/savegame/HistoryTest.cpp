// The earlier versions every save keeps outside the game's folder: each one byte for byte, the
// limits, a version that cannot be kept (the save succeeds all the same), whose "vdhpromo.bak"
// is, and equal versions kept once. Restores are in RestoreTest.cpp.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "History.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "SavedGameWithHistory.h"
#include "SmallDisk.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

class HistoryTest : public testing::SavedGameWithHistory {};

TEST_F(HistoryTest, EverySaveKeepsTheVersionItReplacedByteForByte) {
    for (const int saves : {1, 3, 8}) {
        SCOPED_TRACE(std::to_string(saves) + " saves");
        const VersionHistory history(root() / std::to_string(saves), {});
        std::vector<Bytes> replaced;  // oldest first
        for (int i = 0; i < saves; ++i) {
            replaced.push_back(HeaderBuilder::Read(header()));
            // Gold no earlier round saved: versions with equal bytes are kept once.
            const SaveResult result = SaveGold(1000 * saves + i, history);
            ASSERT_TRUE(std::holds_alternative<VersionKept>(result.version));
            EXPECT_EQ(HeaderBuilder::Read(Kept(result, history).path), replaced.back());
            io::File saved = io::File::OpenForSharedRead(header());
            EXPECT_EQ(result.savedFile, saved.Stamp());
        }
        const std::vector<KeptVersion> versions = history.List(header());
        ASSERT_EQ(versions.size(), replaced.size());
        for (std::size_t i = 0; i < versions.size(); ++i) {
            // Newest first, each one whole, named outside the game's folder.
            EXPECT_EQ(HeaderBuilder::Read(versions[i].path), replaced[replaced.size() - 1 - i]);
            EXPECT_EQ(versions[i].path.parent_path(), history.FolderFor(header()));
            if (i > 0) {
                EXPECT_GE(versions[i - 1].replaced, versions[i].replaced);
            }
        }
        ExpectGameFolderClean();
    }
}

TEST_F(HistoryTest, LimitsDropTheOldestAndNeverTheNewest) {
    const auto size = static_cast<std::uint64_t>(fs::file_size(header()));
    struct Case {
        const char* name;
        HistoryLimits limits;
        int saves;
        std::size_t kept;
    };
    const std::vector<Case> cases = {
        {"count 3", {3, 0}, 5, 3},
        {"count 1", {1, 0}, 3, 1},
        {"size for two and a half", {0, size * 5 / 2}, 5, 2},
        {"size for exactly two", {0, size * 2}, 4, 2},
        {"both, count first", {2, size * 10}, 4, 2},
        {"both, size first", {10, size * 3}, 5, 3},
        {"no limits", {0, 0}, 6, 6},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VersionHistory history(root() / c.name, c.limits);
        std::vector<Bytes> replaced;
        ++round;
        for (int i = 0; i < c.saves; ++i) {
            replaced.push_back(HeaderBuilder::Read(header()));
            SaveGold(2000 + 100 * round + i, history);
        }
        const std::vector<KeptVersion> versions = history.List(header());
        ASSERT_EQ(versions.size(), c.kept);
        for (std::size_t i = 0; i < versions.size(); ++i) {
            EXPECT_EQ(HeaderBuilder::Read(versions[i].path), replaced[replaced.size() - 1 - i]);
        }
    }
}

TEST_F(HistoryTest, AVersionLargerThanTheSizeLimitIsNotKeptAndTheSaveSucceeds) {
    const auto size = static_cast<std::uint64_t>(fs::file_size(header()));
    const VersionHistory history(root(), {50, size - 1});
    const Bytes before = HeaderBuilder::Read(header());
    const SaveResult result = SaveGold(77, history);
    const auto* refused = std::get_if<VersionNotKept>(&result.version);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->refusal, VersionRefusal::TooLarge);
    EXPECT_EQ(LoadSavegame(header()).gold, 77u);
    EXPECT_EQ(HeaderBuilder::Read(game() / "vdhpromo.bak"), before);
    EXPECT_TRUE(history.List(header()).empty());
}

// However keeping the version fails, the save itself succeeds, says why, and leaves no part of a
// version behind.
const std::thread::id kTestThread = std::this_thread::get_id();

// Fails the flushes made on a thread other than the test's: the version's, after the save.
void FailFlushOnHistoryThread(io::FaultPoint point) {
    if (point == io::FaultPoint::Flush && std::this_thread::get_id() != kTestThread) {
        io::InjectFault(io::FaultPoint::Flush, 1);
    }
}

TEST_F(HistoryTest, AVersionThatCannotBeWrittenLeavesTheSaveSuccessful) {
    enum class Cause {
        FolderIsAFile,
        FolderLeadsNowhere,
        FolderTakesNoFile,
        DiskFull,
        WriteFails,
        FlushFails
    };
    struct Case {
        const char* name;
        Cause cause;
        VersionRefusal refusal = VersionRefusal::CannotWrite;
    };
    const std::vector<Case> cases = {
        {"the versions folder is a file", Cause::FolderIsAFile},
        {"the versions folder is a link to nothing", Cause::FolderLeadsNowhere,
         VersionRefusal::FolderLeadsNowhere},
        {"the versions folder takes no new file", Cause::FolderTakesNoFile},
        {"the disk is full", Cause::DiskFull, VersionRefusal::NoRoom},
        // The save's first write after its backup is the version's; the version's flush comes
        // after the save, on the history's thread, and its failure is known once settled.
        {"writing the copy fails", Cause::WriteFails},
        {"flushing the copy fails", Cause::FlushFails},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path base = scratch_.path() / ("history" + std::to_string(++i));
#ifndef _WIN32
        std::optional<testing::SmallDisk> disk;
#endif
        switch (c.cause) {
            case Cause::FolderIsAFile:
                HeaderBuilder::Write(base, Bytes{1, 2, 3});
                break;
            case Cause::FolderLeadsNowhere:
#ifdef _WIN32
                continue;  // links need rights of their own on Windows
#else
                fs::create_symlink(scratch_.path() / "gone", base);
                break;
#endif
            case Cause::FolderTakesNoFile:
#ifdef _WIN32
                continue;  // a folder that refuses its owner's files is for Linux
#else
                fs::create_directories(VersionHistory(base, {}).FolderFor(header()));
                if (std::system(("chattr +i '" + base.string() + "'/* 2>/dev/null").c_str()) != 0) {
                    continue;  // needs root and a file system with the immutable flag
                }
                break;
#endif
            case Cause::DiskFull:
#ifdef _WIN32
                continue;  // no file system of its own to fill here
#else
                fs::create_directories(base);
                disk.emplace(base, 64 * 1024);
                if (!disk->mounted()) {
                    continue;  // mounting one needs root
                }
                break;
#endif
            case Cause::WriteFails:
            case Cause::FlushFails:
                break;
        }
        const VersionHistory history(base, {});
        const Bytes before = HeaderBuilder::Read(header());
        SavegameState state = LoadSavegame(header());
        const ExperienceAndGoldTexts texts{{"1", "2", "3", "4"}, std::to_string(300 + i)};
        PendingSave save = BeginSave(state);
        if (c.cause == Cause::WriteFails) {
            io::InjectFault(io::FaultPoint::Write, 1);
        }
        if (c.cause == Cause::FlushFails) {
            io::SetFaultHook(FailFlushOnHistoryThread);
        }
        const SaveResult result = FinishSave(save, state, texts, &history);
        const VersionOutcome settled = history.Settled(result.version);
        io::SetFaultHook(nullptr);
        io::ClearFaults();
#ifndef _WIN32
        if (c.cause == Cause::FolderTakesNoFile) {
            [[maybe_unused]] const int status =
                std::system(("chattr -i '" + base.string() + "'/* 2>/dev/null").c_str());
        }
#endif
        // Known during the save, or only once the history's work after it is done.
        EXPECT_EQ(std::holds_alternative<VersionKept>(result.version),
                  c.cause == Cause::FlushFails);
        const auto* refused = std::get_if<VersionNotKept>(&settled);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->refusal, c.refusal);
        if (c.refusal == VersionRefusal::FolderLeadsNowhere) {
            // The reason is the link that leads nowhere, which the message names.
            EXPECT_TRUE(refused->reason.ends_with(base.string())) << refused->reason;
        }
        EXPECT_EQ(LoadSavegame(header()).gold, static_cast<std::uint32_t>(300 + i));
        EXPECT_EQ(HeaderBuilder::Read(game() / "vdhpromo.bak"), before);
        ExpectGameFolderClean();
        if (fs::is_directory(base)) {
            // The backup's record may be there: the backup is this saved game's all the same.
            const fs::path record = history.BackupRecordFor(game() / "vdhpromo.bak");
            for (const auto& entry : fs::recursive_directory_iterator(base)) {
                EXPECT_FALSE(entry.is_regular_file() && entry.path() != record)
                    << "left behind: " << entry.path();
            }
        }
    }
}

// The versions on the saved game's own disk, filled up to every amount of free room in turn, in
// memory and on a journalled disk: a save with the history goes through wherever the same save
// without it does. The version gives
// way, the oldest kept versions first and never the newest, or is not kept at all.
TEST_F(HistoryTest, PosixOnlyOnAFullDiskTheVersionGivesWayNeverTheSave) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a file system of its own to fill up";
#else
    using Kind = testing::SmallDisk::Kind;
    std::string skipped;
    for (const Kind kind : {Kind::Memory, Kind::Ext4Image}) {
        SCOPED_TRACE(kind == Kind::Memory ? "tmpfs" : "ext4 image with its journal");
        const fs::path disk = scratch_.path() / (kind == Kind::Memory ? "tmpfs" : "ext4");
        fs::create_directory(disk);
        testing::SmallDisk small(disk, 4 << 20, kind);
        if (!small.mounted()) {
            skipped += small.reason() + "; ";
            continue;
        }
        HeaderFields fields;
        fields.tail = Bytes(300 << 10, 0x3C);
        const Bytes original = HeaderBuilder::Build(fields);
        const fs::path header = disk / "game" / "GAME.HDR";
        const fs::path versions = disk / "versions";
        const auto save = [&](int gold, const VersionHistory* history) {
            SavegameState state = LoadSavegame(header);
            return SaveSavegame(
                state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, std::to_string(gold)}, history);
        };
        // Each round starts from the saved game alone, or with `kept` versions of it already kept.
        const auto arrange = [&](int kept) {
            fs::remove_all(disk / "game");
            fs::remove_all(versions);
            small.RemoveFiller();
            fs::create_directory(disk / "game");
            HeaderBuilder::Write(header, original);
            const VersionHistory history(versions, {});
            for (int i = 0; i < kept; ++i) {
                save(100 + i, &history);
            }
            return history.List(header);
        };
        const std::uint64_t block = 4096;
        const std::uint64_t fileBlocks = original.size() / block + 1;
        for (const int kept : {0, 1, 3}) {
            bool droppedSome = false;
            bool keptNone = false;
            for (std::uint64_t free = 0; free <= 3 * fileBlocks + 40; free += 7) {
                SCOPED_TRACE(std::to_string(kept) + " versions kept before, " +
                             std::to_string(free) + " blocks free");
                // Whether the same save without the history goes through with `room` blocks free.
                const auto savesWithoutHistory = [&](std::uint64_t room) {
                    arrange(kept);
                    small.LeaveFree(room);
                    try {
                        save(7, nullptr);
                        return true;
                    } catch (const SavegameSaveError&) {
                        return false;
                    }
                };
                // A journalled disk's own bookkeeping (the history's folders, blocks freed but
                // not yet committed) moves the point where a save fits by a few blocks: the
                // history must let the save through where it fits with a few blocks less, and
                // may fail it or keep nothing only where it fits no better with a few more.
                const std::uint64_t margin = kind == Kind::Ext4Image ? 4 : 0;
                const bool fitsWithLess = savesWithoutHistory(free > margin ? free - margin : 0);
                const bool savesWithout =
                    margin == 0 ? fitsWithLess : savesWithoutHistory(free + margin);
                const std::vector<KeptVersion> before = arrange(kept);
                const Bytes replaced = HeaderBuilder::Read(header);
                small.LeaveFree(free);
                const VersionHistory history(versions, {});
                std::optional<SaveResult> result;
                try {
                    result = save(8, &history);
                } catch (const SavegameSaveError& error) {
                    EXPECT_FALSE(fitsWithLess)
                        << "the history failed the save: " << error.what() << " " << error.Detail()
                        << " (" << error.Reason() << ")";
                    continue;
                }
                EXPECT_EQ(LoadSavegame(header).gold, 8u);
                const std::vector<KeptVersion> after = history.List(header);
                if (!before.empty()) {
                    // The newest kept version never goes to make room.
                    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const KeptVersion& v) {
                        return v.path == before.front().path;
                    }));
                }
                if (const auto* notKept = std::get_if<VersionNotKept>(&result->version)) {
                    EXPECT_EQ(notKept->refusal, VersionRefusal::NoRoom);
                    EXPECT_EQ(after.size(), before.size()) << "versions went for nothing";
                    EXPECT_TRUE(savesWithout);
                    keptNone = true;
                    continue;
                }
                const auto& keptNow = std::get<VersionKept>(result->version);
                // Only the room old versions made can have let the save through.
                EXPECT_TRUE(savesWithout || keptNow.droppedForRoom > 0);
                ASSERT_EQ(after.size(), before.size() + 1 - keptNow.droppedForRoom);
                // The ones that went are the oldest.
                for (std::size_t i = 0; i < keptNow.droppedForRoom; ++i) {
                    const fs::path& gone = before[before.size() - 1 - i].path;
                    EXPECT_FALSE(fs::exists(gone)) << gone;
                }
                droppedSome = droppedSome || keptNow.droppedForRoom > 0;
                EXPECT_EQ(HeaderBuilder::Read(keptNow.version.path), replaced);
            }
            if (kept < 3) {
                EXPECT_TRUE(keptNone) << "no amount of room was too small for the version";
            } else {
                EXPECT_TRUE(droppedSome) << "no older version ever made room";
            }
        }
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << skipped;
    }
#endif
}

TEST_F(HistoryTest, AFailedSaveKeepsNoVersion) {
    const VersionHistory history(root(), {});
    SaveGold(1, history);
    const std::vector<KeptVersion> before = history.List(header());
    const Bytes header1 = HeaderBuilder::Read(header());
    io::InjectFault(io::FaultPoint::Rename, 1, true);
    EXPECT_THROW(SaveGold(2, history), SavegameSaveError);
    io::ClearFaults();
    EXPECT_EQ(HeaderBuilder::Read(header()), header1);
    const std::vector<KeptVersion> after = history.List(header());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.front().path, before.front().path);
    EXPECT_EQ(ScratchFolder::NamesIn(history.FolderFor(header())).size(), before.size());
}

// The folder's one "vdhpromo.bak" counts as an earlier version of a saved game only where a save
// of that game wrote it, it still holds those bytes, and no kept version holds them.
TEST_F(HistoryTest, TheBackupCountsOnlyForTheSavedGameItCameFrom) {
    enum class Listed { Neither, AsVersion, AsUnknown };
    const fs::path second = game() / "SAVE02.HDR";
    const fs::path backupPath = game() / "vdhpromo.bak";
    struct Case {
        const char* name;
        std::function<void(const VersionHistory&)> make;
        Listed forGame;    // GAME.HDR
        Listed forSecond;  // SAVE02.HDR, another party in the same folder
    };
    const auto otherParty = [] {
        HeaderFields fields;
        fields.characters[0].name = "Someone";
        fields.gold = 31337;
        return HeaderBuilder::Build(fields);
    };
    const std::vector<Case> cases = {
        {"no backup", [](const VersionHistory&) {}, Listed::Neither, Listed::Neither},
        {"saved: the backup is the newest version",
         [&](const VersionHistory& h) { SaveGold(5, h); }, Listed::Neither, Listed::Neither},
        {"saved, its version since removed",
         [&](const VersionHistory& h) {
             SaveGold(6, h);
             RemoveVersions(h, header());
         },
         Listed::AsVersion, Listed::Neither},
        {"written by another program",
         [&](const VersionHistory& h) {
             SaveGold(7, h);
             HeaderBuilder::Write(backupPath, otherParty());
         },
         Listed::AsUnknown, Listed::AsUnknown},
        {"saved with the history turned off",
         [&](const VersionHistory& h) {
             SaveGold(8, h);
             SavegameState state = LoadSavegame(header());
             SaveSavegame(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "9"});
         },
         Listed::AsUnknown, Listed::AsUnknown},
        {"changed since the save, same length",
         [&](const VersionHistory& h) {
             SaveGold(10, h);
             RemoveVersions(h, header());
             Bytes bytes = HeaderBuilder::Read(backupPath);
             bytes.back() ^= 1;
             HeaderBuilder::Write(backupPath, bytes);
         },
         Listed::AsUnknown, Listed::AsUnknown},
        {"the other saved game saved last",
         [&](const VersionHistory& h) {
             SaveGold(11, h);
             SavegameState state = LoadSavegame(second);
             SaveSavegame(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "12"}, &h);
             RemoveVersions(h, second);
         },
         Listed::Neither, Listed::AsVersion},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VersionHistory history(root() / std::to_string(++round), {});
        fs::remove(backupPath);
        HeaderBuilder::Write(second, otherParty());
        c.make(history);
        for (const auto& [path, expected] :
             {std::pair{header(), c.forGame}, std::pair{second, c.forSecond}}) {
            SCOPED_TRACE(path.filename().string());
            const std::optional<KeptVersion> own = history.DistinctBackup(path);
            const std::optional<KeptVersion> unknown = history.BackupOfUnknownOrigin(path);
            EXPECT_EQ(own.has_value(), expected == Listed::AsVersion);
            EXPECT_EQ(unknown.has_value(), expected == Listed::AsUnknown);
            for (const auto& found : {own, unknown}) {
                if (found) {
                    EXPECT_EQ(found->path, backupPath);
                    EXPECT_EQ(found->size, static_cast<std::int64_t>(fs::file_size(backupPath)));
                }
            }
        }
    }
}

// A version the history does not keep stays in "vdhpromo.bak", which then counts as the saved
// game's earlier version. Its record is read from the save's source when the version is
// refused: a rename over the header file may let go of the source before the save reports
// (Windows does where it cannot rename with POSIX semantics), and nothing is left to read then.
TEST_F(HistoryTest, TheBackupOfAVersionNotKeptIsAnEarlierVersionThoughTheSourceIsClosed) {
    const auto size = static_cast<std::int64_t>(fs::file_size(header()));
    const fs::path backupPath = game() / "vdhpromo.bak";
    struct Case {
        const char* name;
        HistoryLimits limits;
        bool rootIsFile;
        bool givesWay;  // to a save that ran out of room
        VersionRefusal refusal;
    };
    const std::vector<Case> cases = {
        {"larger than the size limit",
         {50, static_cast<std::uint64_t>(size) - 1},
         false,
         false,
         VersionRefusal::TooLarge},
        {"the versions folder is a file", {}, true, false, VersionRefusal::CannotWrite},
        {"given way on a full disk", {}, false, true, VersionRefusal::NoRoom},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path base = root() / std::to_string(++round);
        fs::create_directories(root());
        if (c.rootIsFile) {
            HeaderBuilder::Write(base, Bytes{1, 2, 3});
        }
        const VersionHistory history(base, c.limits);
        HeaderBuilder::Write(backupPath, HeaderBuilder::Read(header()));
        io::File source = io::File::OpenForSharedRead(backupPath);
        PendingVersion pending =
            history.Prepare(header(), source, size, std::chrono::system_clock::now());
        if (c.givesWay) {
            pending.GiveWay();
        }
        source.Close();
        const VersionOutcome outcome = history.Commit(std::move(pending));
        const auto* refused = std::get_if<VersionNotKept>(&outcome);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->refusal, c.refusal);
        const std::optional<KeptVersion> backup = history.DistinctBackup(header());
        if (!backup) {
            ADD_FAILURE() << "the backup counts as of unknown origin";
            continue;
        }
        EXPECT_EQ(backup->path, backupPath);
        EXPECT_EQ(backup->size, size);
        EXPECT_TRUE(history.List(header()).empty());
    }
}

// A save that changes nothing, and a restore followed by its undo, add no copies: two versions
// with equal bytes are kept once, under the newer time.
TEST_F(HistoryTest, EqualVersionsAreKeptOnce) {
    const VersionHistory history(root(), {});
    SaveGold(21, history);
    const KeptVersion first = Kept(SaveGold(21, history), history);  // changes nothing
    const KeptVersion second = Kept(SaveGold(21, history), history);
    const std::vector<KeptVersion> versions = history.List(header());
    ASSERT_EQ(versions.size(), 2u) << "the original, and the file with gold 21 once";
    EXPECT_EQ(versions[0].path, second.path);
    EXPECT_FALSE(fs::exists(first.path));
    EXPECT_EQ(LoadSavegame(versions[0].path).gold, 21u);
    EXPECT_FALSE(history.DistinctBackup(header())) << "the backup is the newest version";
}

TEST(VersionHistory, EachSavedGameHasAFolderOfItsOwn) {
    const VersionHistory history("versions", {});
    const fs::path a = fs::path("saves") / "one" / "GAME.HDR";
    const fs::path b = fs::path("saves") / "two" / "GAME.HDR";
    EXPECT_NE(history.FolderFor(a), history.FolderFor(b));
    EXPECT_EQ(history.FolderFor(a),
              history.FolderFor(fs::path("saves") / "one" / "." / "GAME.HDR"));
    EXPECT_EQ(history.FolderFor(a).parent_path(), fs::path("versions"));
#ifdef _WIN32
    EXPECT_TRUE(history.FolderFor(a).filename().string().starts_with("game.hdr-"));
#else
    EXPECT_TRUE(history.FolderFor(a).filename().string().starts_with("GAME.HDR-"));
#endif
#ifdef _WIN32
    EXPECT_EQ(history.FolderFor(L"C:\\Saves\\Game.hdr"), history.FolderFor(L"c:\\saves\\GAME.HDR"));
#else
    // One saved game, reached through a link to its folder or to itself.
    const ScratchFolder scratch;
    fs::create_directory(scratch / "real");
    HeaderBuilder::Write(scratch / "real" / "GAME.HDR", HeaderBuilder::Build({}));
    fs::create_directory_symlink(scratch / "real", scratch / "linked");
    fs::create_symlink(scratch / "real" / "GAME.HDR", scratch / "OTHER.HDR");
    const fs::path real = history.FolderFor(scratch / "real" / "GAME.HDR");
    EXPECT_EQ(history.FolderFor(scratch / "linked" / "GAME.HDR"), real);
    const auto hashOf = [](const fs::path& folder) {
        const std::string name = folder.filename().string();
        return name.substr(name.rfind('-'));
    };
    EXPECT_EQ(hashOf(history.FolderFor(scratch / "OTHER.HDR")), hashOf(real));
#endif
}

TEST_F(HistoryTest, OtherFilesInTheVersionsFolderAreNoVersions) {
    const VersionHistory history(root(), {2, 0});
    SaveGold(1, history);
    const fs::path folder = history.FolderFor(header());
    for (const char* name :
         {"notes.txt", "2026-13-01_10-00-00.000Z.hdr", "2026-12-01_10-00-00.000Z",
          "2026-12-01_10-00-00.000Z-1.hdr", "x2026-12-01_10-00-00.000Z.hdr"}) {
        HeaderBuilder::Write(folder / name, Bytes{1});
    }
    SaveGold(2, history);
    SaveGold(3, history);
    EXPECT_EQ(history.List(header()).size(), 2u);
    EXPECT_EQ(ScratchFolder::NamesIn(folder).size(), 7u) << "a file that is no version was removed";
}

}  // namespace
}  // namespace vdhpromo
