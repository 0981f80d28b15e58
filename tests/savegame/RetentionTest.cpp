// Which versions the history lets go: the oldest beyond the limits by count and by bytes, and on a
// disk too full for the next version and the save, the oldest that make room. The newest always
// stays.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "File.h"
#include "HeaderBuilder.h"
#include "Retention.h"
#include "SaveHelpers.h"
#include "SmallDisk.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

// Versions of the given sizes, newest first, named v0 (the newest), v1, ...
std::vector<KeptVersion> VersionsOf(const fs::path& folder,
                                    const std::vector<std::int64_t>& sizes) {
    std::vector<KeptVersion> versions;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        versions.push_back({folder / ("v" + std::to_string(i)), {}, sizes[i]});
    }
    return versions;
}

TEST(BeyondLimits, TheOldestGoFirstAndOnceOneGoesEveryOlderOne) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> kept;  // newest first
        std::int64_t size;               // the new version's
        HistoryLimits limits;
        std::size_t staying;  // how many of the newest kept ones stay
    };
    const std::vector<Case> cases = {
        {"no limits", {100, 100, 100}, 100, {0, 0}, 3},
        {"none kept yet", {}, 100, {1, 100}, 0},
        {"count: the new one makes it full", {100, 100}, 100, {3, 0}, 2},
        {"count: one too many", {100, 100, 100}, 100, {3, 0}, 2},
        {"count 1: only the new one stays", {100, 100}, 100, {1, 0}, 0},
        {"count 2", {100, 100, 100, 100}, 100, {2, 0}, 1},
        {"bytes: exactly full", {100, 100}, 100, {0, 300}, 2},
        {"bytes: one byte over", {100, 100}, 100, {0, 299}, 1},
        {"bytes: the new one's size counts", {100, 100}, 250, {0, 400}, 1},
        {"bytes: an older small one goes with a larger newer one",
         {100, 500, 10},
         100,
         {0, 650},
         1},
        {"both: count first", {10, 10, 10}, 10, {2, 1000}, 1},
        {"both: bytes first", {100, 100, 100}, 100, {10, 250}, 1},
        {"the new one alone is beyond the bytes", {1, 1}, 300, {0, 250}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<KeptVersion> kept = VersionsOf("versions", c.kept);
        std::vector<fs::path> expected;
        for (std::size_t i = c.staying; i < kept.size(); ++i) {
            expected.push_back(kept[i].path);
        }
        EXPECT_EQ(BeyondLimits(kept, c.size, c.limits), expected);
    }
}

// A disk of its own with an exact number of free blocks: the room a version and the save need is
// twice the version and some slack where the versions share the header file's disk, once
// elsewhere.
TEST(MakeRoom, PosixOnlyRemovesTheOldestThatMakeRoomAndNeverTheNewest) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a file system of its own to fill up";
#else
    const testing::ScratchFolder scratch;
    const fs::path disk = scratch / "disk";
    fs::create_directory(disk);
    testing::SmallDisk small(disk, 4 << 20);
    if (!small.mounted()) {
        GTEST_SKIP() << small.reason();
    }
    constexpr std::int64_t KiB = 1024;
    constexpr std::int64_t Block = 4 * KiB;
    constexpr std::int64_t Size = 64 * KiB;  // with the slack: 128 KiB, twice that on one disk
    testing::HeaderBuilder::Write(disk / "GAME.HDR", {1, 2, 3});
    testing::HeaderBuilder::Write(scratch / "GAME.HDR", {1, 2, 3});
    struct Case {
        const char* name;
        std::int64_t freeBlocks;
        std::vector<std::int64_t> kept;  // KiB, newest first
        bool sameDisk;
        bool room;
        std::size_t dropped;
    };
    const std::vector<Case> cases = {
        {"room enough", 64, {100, 100, 100}, true, true, 0},
        {"the oldest makes room", 40, {100, 100, 100}, true, true, 1},
        {"the two oldest make room", 20, {100, 100, 100}, true, true, 2},
        {"only the newest would make room", 0, {300, 10}, true, false, 0},
        {"nothing kept and no room", 10, {}, true, false, 0},
        {"on another disk once the version", 32, {10}, false, true, 0},
        {"on another disk a block short", 31, {10}, false, false, 0},
        {"on another disk the oldest makes room", 31, {10, 10}, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = disk / "versions";
        fs::remove_all(folder);
        fs::create_directory(folder);
        std::vector<std::int64_t> sizes;
        for (const std::int64_t kib : c.kept) {
            sizes.push_back(kib * KiB);
        }
        // Empty files: the sizes the list states are what MakeRoom counts.
        std::vector<KeptVersion> versions = VersionsOf(folder, sizes);
        for (const KeptVersion& version : versions) {
            testing::HeaderBuilder::Write(version.path, {});
        }
        small.LeaveFree(static_cast<std::uint64_t>(c.freeBlocks));
        io::File source =
            io::File::OpenForSharedRead((c.sameDisk ? disk : scratch.path()) / "GAME.HDR");
        EXPECT_EQ(HasRoomFor(folder, source, Size), c.room && c.dropped == 0);
        const std::vector<KeptVersion> before = versions;
        std::size_t dropped = 0;
        EXPECT_EQ(MakeRoom(folder, source, Size, versions, dropped), c.room);
        EXPECT_EQ(dropped, c.dropped);
        ASSERT_EQ(versions.size(), before.size() - c.dropped);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const bool stays = i < versions.size();
            EXPECT_EQ(fs::exists(before[i].path), stays) << before[i].path;
        }
        EXPECT_EQ(Block * c.freeBlocks, io::AvailableSpace(folder));
    }
#endif
}

}  // namespace
}  // namespace vdhpromo
