/*
 * Checks how the bytes of a header file become a SavegameState, and what the error tells when they
 * do not. The Loader tests build a header in memory with HeaderBuilder, may then poke or cut its
 * bytes, and load it through LoadBytes; LoadError and LoadRejection turn the SavegameFormatError
 * into values to compare. The offsets they poke are constants that hold only while no list, set
 * flag or party entry comes before them. The LoaderFile tests call LoadSavegame on real paths
 * instead, in a folder made for each test, and faults injected there are cleared afterwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "OtherProcess.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::Offsets;

SavegameState LoadBytes(const std::vector<std::uint8_t>& bytes) {
    // The span is a view of the caller's vector, so the vector must stay alive and unchanged until
    // the load returns.
    MemorySource source(std::as_bytes(std::span(bytes)));
    return LoadSavegameFrom(source, "mem.HDR");
}

// The message of the SavegameFormatError that loading gives, or "" when it loads.
std::string LoadError(const std::vector<std::uint8_t>& bytes) {
    try {
        // Only a format error is turned into text. Another exception passes through and fails the
        // calling test, so it cannot be mistaken for a rejection.
        LoadBytes(bytes);
    } catch (const SavegameFormatError& e) {
        return e.what();
    }
    return "";
}

// Where the walk stopped and what it read there, as a SavegameFormatError tells it.
struct Rejection {
    std::string message;
    // Offset -1 with empty texts means that nothing was rejected. It equals no expected Rejection
    // here, so a file that loads by mistake fails the comparison.
    std::int64_t offset = -1;
    std::string field;
    friend bool operator==(const Rejection&, const Rejection&) = default;
    // Lets the test framework print both sides of a failed comparison in words instead of as raw
    // bytes.
    friend std::ostream& operator<<(std::ostream& out, const Rejection& r) {
        return out << '"' << r.message << "\" at " << r.offset << " (" << r.field << ")";
    }
};

Rejection LoadRejection(const std::vector<std::uint8_t>& bytes) {
    try {
        LoadBytes(bytes);
    } catch (const SavegameFormatError& e) {
        return {e.what(), e.Offset(), e.Field()};
    }
    return {};
}

testing::CharacterFields Character(std::string name, std::uint64_t xp, std::uint32_t cls,
                                   std::uint32_t race) {
    // The fields not set here keep the builder's defaults, so list counts and flags are still to
    // be set by the test that needs them.
    testing::CharacterFields c;
    c.name = std::move(name);
    c.experience = xp;
    c.classCode = cls;
    c.raceCode = race;
    return c;
}

constexpr std::size_t kHead1 = 120088;  // first character's head block
// 129 bytes of head block, 46 of middle block and sixteen flags of 4 bytes: 120088 + 239 = 120327.
// Set flags and filled lists add bytes to a character, so this holds only without them.
constexpr std::size_t kClass1 = kHead1 + 129 + 46 + 64;
// A character without lists or set flags takes 580 bytes, so four of them end at 120088 + 2320 =
// 122408.
constexpr std::size_t kParty = 120088 + 4 * 580;
// The entry count (4 bytes), 28 further bytes and the fourth-list count (4 bytes) bring the quest
// key count to 122444 when there are no party entries. Keys come after it, so it holds for any
// number of them.
constexpr std::size_t kKeyCount = kParty + 4 + 28 + 4;

TEST(Loader, SmallestFileGivesEveryFieldAndOffset) {
    HeaderFields fields;
    fields.characters[0] = Character("Aldric", 15000, 0, 1);
    fields.characters[1] = Character("Brenna", 0, 7, 0);
    // 9223372036854775807 is the largest experience with bit 63 clear, and 13 and 3 are the
    // highest class and race codes that load.
    fields.characters[2] = Character("Corr", 9223372036854775807ULL, 13, 3);
    fields.characters[3] = Character("", 1, 9, 2);
    fields.gold = 2147483647;
    const auto bytes = HeaderBuilder::Build(fields);
    // With no keys the file ends with the key count at 122444 and the gold at 122448, 4 bytes
    // each: 122452 in all.
    ASSERT_EQ(bytes.size(), 122452u);

    const SavegameState s = LoadBytes(bytes);
    EXPECT_EQ(s.headerPath, "mem.HDR");
    // Experience lies 69 bytes into the head block: 120088 + 69 = 120157, then 580 more for each
    // character.
    const std::int64_t expOffsets[] = {120157, 120737, 121317, 121897};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const auto& want = fields.characters[static_cast<std::size_t>(c)];
        const auto& got = s.characters[static_cast<std::size_t>(c)];
        EXPECT_EQ(got.experienceOffset, expOffsets[c]);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(static_cast<std::uint64_t>(got.experience), want.experience);
        EXPECT_EQ(static_cast<std::uint32_t>(got.classCode), want.classCode);
        EXPECT_EQ(static_cast<std::uint32_t>(got.raceCode), want.raceCode);
        EXPECT_FALSE(got.onSelectedQuest);
    }
    EXPECT_EQ(ClassName(s.characters[2].classCode), "Druid");
    // The race prefix ends in a space, so that a class name can follow it directly.
    EXPECT_EQ(RacePrefix(s.characters[2].raceCode), "Half-Orc ");
    EXPECT_TRUE(s.questKeys.empty());
    // The list's offset is that of its count, not of the first key, so it is known for an empty
    // list too.
    EXPECT_EQ(s.questKeyListOffset, 122444);
    EXPECT_EQ(s.goldOffset, 122448);
    EXPECT_EQ(s.gold, 2147483647u);
}

TEST(Loader, ListsMoveEveryLaterOffset) {
    HeaderFields fields;
    // One record of the first list takes 28 bytes, and one of the second list or for a set flag
    // takes 30. The counts differ from list to list, so that mixed-up sizes would show in the
    // sums.
    fields.characters[0].firstListCount = 2;    // +56
    fields.characters[0].secondListCount = 3;   // +90
    fields.characters[0].flags = {1, 0, 1, 0};  // S = 2: +60
    fields.characters[1].flags.fill(1);         // S = 16: +480
    fields.partyEntryCount = 3;
    // Each entry takes 60 bytes and each of its records 28 more, so the last one, with two
    // records, takes 116.
    fields.partyEntries = {{0}, {0}, {2}};  // 3 * 60 + 56
    fields.fourthListCount = 5;             // +150
    fields.questKeys = {7, 0xFFFFFF, 7, 448};
    fields.tail = std::vector<std::uint8_t>(1000, 0xEE);
    Offsets offsets;
    const auto bytes = HeaderBuilder::Build(fields, &offsets);

    const SavegameState s = LoadBytes(bytes);
    // A character's own lists come after its experience, so they move only what follows: 120157 +
    // 580 + 206 = 120943.
    EXPECT_EQ(s.characters[1].experienceOffset, 120157 + 580 + 56 + 90 + 60);
    EXPECT_EQ(s.characters[2].experienceOffset, s.characters[1].experienceOffset + 580 + 480);
    for (int c = 0; c < 4; ++c) {
        // The builder notes its offsets while it writes, which checks the walk a second time,
        // apart from the sums worked out by hand.
        EXPECT_EQ(s.characters[static_cast<std::size_t>(c)].experienceOffset,
                  offsets.experience[static_cast<std::size_t>(c)]);
    }
    EXPECT_EQ(s.questKeyListOffset, offsets.questKeyList);
    // The additions come to 1072 bytes, which puts the key count at 123516 and, after four keys,
    // the gold at 123536.
    EXPECT_EQ(s.questKeyListOffset, 122444 + 56 + 90 + 60 + 480 + 3 * 60 + 56 + 150);
    EXPECT_EQ(s.goldOffset, s.questKeyListOffset + 4 + 4 * 4);
    EXPECT_EQ(s.questKeys,
              (std::vector<QuestKey>{7, 0xFFFFFF, 7, 448}));  // stored order, repeats kept
}

TEST(Loader, BytesAfterTheGoldAreNeverRead) {
    HeaderFields fields;
    fields.questKeys = {401, 124};
    const SavegameState plain = LoadBytes(HeaderBuilder::Build(fields));
    // A count or key made of 0xFF bytes would be rejected, so a walk that took the tail for more
    // fields would fail here.
    fields.tail = std::vector<std::uint8_t>(70000, 0xFF);
    const SavegameState withTail = LoadBytes(HeaderBuilder::Build(fields));
    EXPECT_EQ(withTail.goldOffset, plain.goldOffset);
    EXPECT_EQ(withTail.questKeys, plain.questKeys);
    EXPECT_EQ(withTail.gold, plain.gold);
}

TEST(Loader, NameStopsAtFirstZeroOrAfter64Bytes) {
    struct Case {
        std::vector<std::uint8_t> raw;
        std::string name;
    };
    // All 64 bytes are used and no zero ends the name, so the length of the field is the only
    // thing that stops it.
    std::vector<std::uint8_t> full(64, 'x');
    full[63] = 0xE9;  // a single-byte code page letter, passed through as stored
    const Case cases[] = {
        {full, std::string(63, 'x') + "\xE9"},
        {{0, 'a', 'b'}, ""},
        {{'A', 'n', 'n', 0, 'z', 'z'}, "Ann"},
    };
    for (const Case& c : cases) {
        HeaderFields fields;
        fields.characters[2].rawName = c.raw;
        const SavegameState s = LoadBytes(HeaderBuilder::Build(fields));
        EXPECT_EQ(s.characters[2].name, c.name);
    }
    // Byte 64 follows the name directly and never joins it.
    HeaderFields fields;
    fields.characters[0].rawName = full;
    auto bytes = HeaderBuilder::Build(fields);
    // Without the limit of 64 bytes the name would run on into this letter and come out longer.
    bytes[kHead1 + 64] = 'Q';
    EXPECT_EQ(LoadBytes(bytes).characters[0].name.size(), 64u);
}

// One field broken at a time; every rule gives the same message, and the error says which field
// it is and where that field starts.
TEST(Loader, EveryRuleRejectsAsInvalid) {
    struct Case {
        const char* what;
        // The place of the written bytes and the start of the field are kept apart, since an error
        // names the start. For the first-list count the byte at 88 is poked, while the error must
        // say 85.
        std::size_t poked;
        std::uint64_t value;
        int width;
        std::size_t offset;
        const char* field;
    };
    // Values are stored lowest byte first. Several cases keep the low byte valid and spoil a
    // higher one: 0x01000001 begins with a valid flag of 1, so a check of one byte alone would let
    // it through. Counts may use three bytes, so a fourth byte of 1 makes them 0x01000000, one
    // past the largest.
    const Case cases[] = {
        {"experience with bit 63", kHead1 + 69, 0x8000000000000000ULL, 8, kHead1 + 69,
         "experience"},
        {"first-list count, fourth byte", kHead1 + 88, 1, 1, kHead1 + 85, "first list count"},
        {"second-list count, fourth byte", kHead1 + 129 + 45, 1, 1, kHead1 + 129 + 42,
         "second list count"},
        {"flag of 2", kHead1 + 129 + 46, 2, 4, kHead1 + 129 + 46, "flag"},
        {"flag with second byte 1", kHead1 + 129 + 46 + 8, 0x100, 4, kHead1 + 129 + 46 + 8, "flag"},
        {"flag 1,0,0,1", kHead1 + 129 + 46 + 60, 0x01000001, 4, kHead1 + 129 + 46 + 60, "flag"},
        {"class code 14", kClass1 + 4, 14, 4, kClass1 + 4, "class code"},
        {"class code bytes 0,1,0,0", kClass1 + 4, 0x100, 4, kClass1 + 4, "class code"},
        {"class code bytes 0,0,1,0", kClass1 + 4, 0x10000, 4, kClass1 + 4, "class code"},
        {"class code bytes 0,0,0,1", kClass1 + 4, 0x1000000, 4, kClass1 + 4, "class code"},
        {"race code 4", kClass1 + 8, 4, 4, kClass1 + 8, "race code"},
        {"race code with an upper byte", kClass1 + 8, 0x10001, 4, kClass1 + 8, "race code"},
        {"last character's class", kClass1 + 3 * 580 + 4, 200, 4, kClass1 + 3 * 580 + 4,
         "class code"},
        {"party entry count 4", kParty, 4, 4, kParty, "party entry count"},
        {"party entry count upper byte", kParty, 0x100, 4, kParty, "party entry count"},
        {"fourth-list count, fourth byte", kParty + 4 + 28 + 3, 1, 1, kParty + 4 + 28,
         "fourth list count"},
        {"key count, fourth byte", kKeyCount + 3, 1, 1, kKeyCount, "quest key count"},
        {"gold with bit 31", kKeyCount + 4, 0x80000000ULL, 4, kKeyCount + 4, "gold"},
        {"gold fourth byte 255", kKeyCount + 4, 0xFF000000ULL, 4, kKeyCount + 4, "gold"},
    };
    const auto good = HeaderBuilder::Build(HeaderFields{});
    // The unbroken file must load first; otherwise the rejections below would prove nothing about
    // the poked fields.
    ASSERT_EQ(LoadError(good), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that an earlier broken field cannot stop the walk before
        // the one under test.
        auto bytes = good;
        HeaderBuilder::Poke(bytes, c.poked, c.value, c.width);
        EXPECT_EQ(LoadRejection(bytes),
                  (Rejection{"Invalid savegame: ", static_cast<std::int64_t>(c.offset), c.field}));
    }
}

TEST(Loader, BrokenEntryHeadAndKeyAreInvalid) {
    HeaderFields fields;
    fields.partyEntryCount = 1;
    // The record count has the same three-byte limit as the other counts. It lies 4 bytes into the
    // entry, which starts right after the entry count: 122408 + 4 + 4 = 122416.
    fields.partyEntries = {{0x01000000}};
    EXPECT_EQ(LoadRejection(HeaderBuilder::Build(fields)),
              (Rejection{"Invalid savegame: ", kParty + 4 + 4, "party entry record count"}));

    fields = HeaderFields{};
    // The low three bytes of the second key would pass on their own; the fourth byte makes it
    // invalid. The first key is valid, so the error must point 4 bytes further, at 122452.
    fields.questKeys = {401, 0x01000193};
    EXPECT_EQ(LoadRejection(HeaderBuilder::Build(fields)),
              (Rejection{"Invalid savegame: ", kKeyCount + 4 + 4, "quest key"}));
}

TEST(Loader, LargestValuesAreValid) {
    HeaderFields fields;
    fields.characters[3].experience = 9223372036854775807ULL;
    fields.characters[3].classCode = 13;
    fields.characters[3].raceCode = 3;
    fields.partyEntryCount = 3;
    fields.partyEntries = {{0}, {0}, {0}};
    fields.gold = 2147483647;
    // Both ends of the key range are accepted, and a key of 0 does not end the list.
    fields.questKeys = {0xFFFFFF, 0};
    const SavegameState s = LoadBytes(HeaderBuilder::Build(fields));
    EXPECT_EQ(s.characters[3].experience, INT64_MAX);
    EXPECT_EQ(s.gold, 2147483647u);
    // Three entries without records add 3 * 60 = 180 bytes, the largest entry count allowed.
    EXPECT_EQ(s.questKeyListOffset, 122444 + 180);
}

// The walk stops at the block it could not read whole, and says so.
TEST(Loader, FileEndingEarlyIsTooShort) {
    const auto good = HeaderBuilder::Build(HeaderFields{});
    struct Case {
        std::size_t size;
        // Where the unreadable block starts, not where the file ends: a file cut at byte 128 of
        // the head block still reports 120088, and so does an empty one.
        std::size_t offset;
        const char* field;
    };
    const Case cases[] = {
        {0, kHead1, "character head block"},
        {kHead1, kHead1, "character head block"},
        {kHead1 + 128, kHead1, "character head block"},
        {kHead1 + 129 + 45, kHead1 + 129, "character middle block"},
        {kClass1 + 107, kClass1, "class block"},
        {kParty + 2, kParty, "party entry count"},
        {kKeyCount + 2, kKeyCount, "quest key count"},
        {good.size() - 1, kKeyCount + 4, "gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(LoadRejection(std::vector<std::uint8_t>(
                      good.begin(), good.begin() + static_cast<std::ptrdiff_t>(c.size))),
                  (Rejection{"File is too short: ", static_cast<std::int64_t>(c.offset), c.field}));
    }
    HeaderFields fields;
    fields.questKeys = {1, 2, 3};
    auto withKeys = HeaderBuilder::Build(fields);
    // Takes off the 4 bytes of gold and 2 of the last key. The first two keys are whole, so the
    // error names the third, at 122444 + 4 + 8 = 122456.
    withKeys.resize(withKeys.size() - 4 - 2);  // the last key is cut in half
    EXPECT_EQ(LoadRejection(withKeys),
              (Rejection{"File is too short: ", kKeyCount + 4 + 8, "quest key"}));
}

// Each block is checked as soon as it is read, so a broken field wins over a cut further on.
TEST(Loader, BrokenFieldBeforeCutIsInvalid) {
    HeaderFields fields;
    fields.characters[0].experience = 0x8000000000000000ULL;
    auto bytes = HeaderBuilder::Build(fields);
    // The head block is complete and the middle block is missing altogether. A loader that checked
    // its values only after reading everything would say "too short" here.
    bytes.resize(kHead1 + 129);  // ends right after the broken head block
    EXPECT_EQ(LoadError(bytes), "Invalid savegame: ");

    fields = HeaderFields{};
    fields.questKeys = {5, 0x7F000000, 6, 7};
    bytes = HeaderBuilder::Build(fields);
    // Keeps the count, two whole keys and one byte of the third, so the keys must be checked one
    // by one as they are read.
    bytes.resize(kKeyCount + 4 + 8 + 1);  // broken second key, then the list is cut
    EXPECT_EQ(LoadError(bytes), "Invalid savegame: ");

    bytes = HeaderBuilder::Build(HeaderFields{});
    HeaderBuilder::Poke(bytes, kHead1 + 580 + 69, 0x8000000000000000ULL, 8);
    bytes.resize(kHead1 + 580 + 129 + 10);  // cut in the middle block after it
    EXPECT_EQ(LoadError(bytes), "Invalid savegame: ");
}

// Counts send the walk far beyond the end of the file; it must end at the next read.
TEST(Loader, HugeSkipsEndAsTooShort) {
    const std::uint32_t max = 0xFFFFFF;
    auto bytes = HeaderBuilder::Build(HeaderFields{});
    // 0xFFFFFF is a valid count, so the walk skips 16777215 * 28 = 469762020 bytes before it finds
    // nothing left to read.
    HeaderBuilder::Poke(bytes, kHead1 + 85, max, 4);
    EXPECT_EQ(LoadError(bytes), "File is too short: ");

    // A file whose every count is the largest: the walk passes 2^32 bytes in skips.
    bytes = HeaderBuilder::Build(HeaderFields{});
    for (std::size_t c = 0; c < 4; ++c) {
        HeaderBuilder::Poke(bytes, kHead1 + c * 580 + 85, max, 4);
        HeaderBuilder::Poke(bytes, kHead1 + c * 580 + 129 + 42, max, 4);
    }
    EXPECT_EQ(LoadError(bytes), "File is too short: ");
}

TEST(Loader, KeyCountBeyondTheFileIsTooShortWithoutReadingIt) {
    auto bytes = HeaderBuilder::Build(HeaderFields{});
    // The count itself is valid, so the message must be about the length: the keys would need
    // 67108860 bytes, and only the 4 of the gold are left.
    HeaderBuilder::Poke(bytes, kKeyCount, 0xFFFFFF, 4);
    EXPECT_EQ(LoadError(bytes), "File is too short: ");
}

class LoaderFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's, which keeps the tests of this fixture out of
        // each other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("vdhpromo-loader-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // Only the path is set here. A test that needs the file writes it, and the one about a
        // missing file relies on its absence.
        path_ = dir_ / "game1.HDR";
    }
    void TearDown() override {
        // An injected fault outlives the test that set it, so it is cleared even after a failure,
        // before it can reach the next test.
        io::ClearFaults();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::filesystem::path path_;
};

TEST_F(LoaderFile, LoadsFromDiskAndRecordsThePath) {
    HeaderFields fields;
    fields.questKeys = {401, 124};
    fields.gold = 77;
    HeaderBuilder::Write(path_, HeaderBuilder::Build(fields));
    const SavegameState s = LoadSavegame(path_);
    EXPECT_EQ(s.headerPath, path_);
    EXPECT_EQ(s.questKeys, (std::vector<QuestKey>{401, 124}));
    EXPECT_EQ(s.gold, 77u);
}

TEST_F(LoaderFile, MissingFileOrFolderCannotBeOpened) {
    EXPECT_THROW(LoadSavegame(path_), SavegameOpenError);
    EXPECT_THROW(LoadSavegame(dir_), SavegameOpenError);
}

// Paths that are no regular file fail at once as a folder does: opening a named pipe would wait
// for a writer, and a device may never end. The load runs in a child process with a time limit,
// so that a load that waits fails the test instead of hanging it.
TEST_F(LoaderFile, PosixOnlyPipeOrDeviceFailsAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "named pipes and devices of a POSIX file system";
#else
    const std::filesystem::path pipe = dir_ / "pipe.HDR";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::filesystem::path& path :
         {pipe, std::filesystem::path("/dev/null"), std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path.string());
        // The child can hand back only text, so each outcome gets its own. A /dev/null opened as a
        // plain file would give no bytes and so a format error, which must not pass for a refusal
        // to open.
        const testing::ChildOutcome child = testing::RunInChild(
            [&] {
                try {
                    LoadSavegame(path);
                    return std::string("loaded");
                } catch (const SavegameOpenError&) {
                    return std::string("cannot be opened");
                } catch (const SavegameFormatError& e) {
                    return std::string("format error: ") + e.what();
                }
            },
            5);
        // Checked apart from the answer, so that a load that hangs or dies is reported as such and
        // not just as a wrong text.
        EXPECT_TRUE(child.finished) << "the load did not return (signal " << child.signal << ")";
        EXPECT_EQ(child.answer, "cannot be opened");
    }
#endif
}

TEST_F(LoaderFile, ReadFailureCountsAsTooShort) {
    // The file on disk is complete, so the message about its length can come only from the failing
    // read.
    HeaderBuilder::Write(path_, HeaderBuilder::Build(HeaderFields{}));
    io::InjectFault(io::FaultPoint::Read, 3);
    try {
        LoadSavegame(path_);
        FAIL() << "loaded despite a failing read";
    } catch (const SavegameFormatError& e) {
        EXPECT_STREQ(e.what(), "File is too short: ");
    }
}

TEST_F(LoaderFile, PosixOnlyFileWrittenByAnotherProgramCannotBeOpened) {
#ifdef _WIN32
    GTEST_SKIP() << "POSIX record locks; WindowsOnlySharing covers the Windows share modes";
#else
    HeaderBuilder::Write(path_, HeaderBuilder::Build(HeaderFields{}));
    for (const testing::Hold how : {testing::Hold::OfdWriteLock, testing::Hold::RecordWriteLock}) {
        SCOPED_TRACE(testing::Name(how));
        // The lock is held by another process because a process's own record locks never conflict
        // with each other. The holder lives for one pass of the loop, so the two kinds of lock are
        // tried one at a time.
        const testing::HoldingProcess writer(path_, how);
        EXPECT_THROW(LoadSavegame(path_), SavegameOpenError);
    }
    // Once the writer is gone the file loads again.
    EXPECT_NO_THROW(LoadSavegame(path_));
#endif
}

TEST_F(LoaderFile, ReadersShareTheFile) {
    HeaderBuilder::Write(path_, HeaderBuilder::Build(HeaderFields{}));
    // Stays open until after the load, so the two readers really overlap.
    io::File other = io::File::OpenForSharedRead(path_);
    EXPECT_NO_THROW(LoadSavegame(path_));
    other.Close();
}

}  // namespace
}  // namespace vdhpromo
