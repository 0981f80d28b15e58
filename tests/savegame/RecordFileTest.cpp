// The small files this program leaves in the history and beside the backup: their key/value
// lines, and the texts earlier releases wrote, which must read the same.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BackupRecord.h"
#include "InPlaceNote.h"
#include "RecordFile.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

// The text is a title line, then one line for each key. The value added last gets no line break
// after it and may contain some itself; a reader gets such a value whole only by naming its key as
// the last key, otherwise it ends with its line.
TEST(Record, ReadsWhatItsWriterWroteAndPassesOverTheRest) {
    RecordWriter writer("a record 1", '=');
    writer.Add("size", "12");
    writer.AddLast("name", "two\nlines");
    EXPECT_EQ(writer.Text(), "a record 1\nsize=12\nname=two\nlines");

    struct Case {
        const char* name;
        std::string text;
        const char* lastKey;
        std::vector<std::pair<const char*, std::optional<std::string_view>>> values;
    };
    // Lines without a separator are passed over and do not fail the parse. The first value of a
    // key that is not empty wins: size= and then size=7 gives 7, while size=1 and then size=2
    // gives 1. A line is split at its first separator, so key=a=b gives a=b.
    const std::vector<Case> cases = {
        {"round trip", writer.Text(), "name", {{"size", "12"}, {"name", "two\nlines"}}},
        {"a line without a last key",
         "a record 1\nsize=12\nname=two\nlines",
         "",
         {{"size", "12"}, {"name", "two"}, {"lines", std::nullopt}}},
        {"a damaged line between others",
         "a record 1\nsize=12\ngarbled\nhash=ab\n",
         "",
         {{"size", "12"}, {"hash", "ab"}, {"garbled", std::nullopt}}},
        {"unknown keys", "a record 1\nfuture=1\nsize=12\n", "", {{"size", "12"}}},
        {"a missing key", "a record 1\nsize=12\n", "", {{"hash", std::nullopt}}},
        {"an empty value counts as none, the next one counts",
         "a record 1\nsize=\nsize=7\n",
         "",
         {{"size", "7"}}},
        {"a key twice", "a record 1\nsize=1\nsize=2\n", "", {{"size", "1"}}},
        {"a value holding the separator", "a record 1\nkey=a=b\n", "", {{"key", "a=b"}}},
        {"no line break at the end", "a record 1\nsize=12", "", {{"size", "12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Record> record = Record::Parse(c.text, "a record 1", '=', c.lastKey);
        ASSERT_TRUE(record);
        for (const auto& [key, value] : c.values) {
            EXPECT_EQ(record->Value(key), value) << key;
        }
    }
    // The title must be the whole first line, closed by a line break: the second text lacks the
    // break, the third only starts with the title, and the fourth has it on a later line.
    for (const char* text : {"", "a record 1", "a record 12\nsize=1\n", "size=1\na record 1\n"}) {
        EXPECT_FALSE(Record::Parse(text, "a record 1", '=')) << text;
    }
}

// The numbers records hold, each read by the same rules wherever it is.
TEST(RecordNumbers, AreTheWholeTextOrNone) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> size;
        std::optional<std::uint64_t> hash;
        std::optional<std::int64_t> integer;
    };
    // Sizes and integers are decimal, hashes hexadecimal in either case, so 12 read as a hash is
    // 0x12, or 18. A number that does not fit is none: 10000000000000000 is fine in decimal, but
    // as hexadecimal it is 2 to the 64th, one more than a hash can hold. Only integers take a
    // minus sign; a plus sign, a 0x prefix or a space spoils all three.
    const std::vector<Case> cases = {
        {"0", 0, 0, 0},
        {"12", 12, 0x12, 12},
        {"9223372036854775807", INT64_MAX, std::nullopt, INT64_MAX},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt, -1},
        {"-9223372036854775808", std::nullopt, std::nullopt, INT64_MIN},
        {"ff", std::nullopt, 0xff, std::nullopt},
        {"FF", std::nullopt, 0xff, std::nullopt},
        {"ffffffffffffffff", std::nullopt, UINT64_MAX, std::nullopt},
        {"10000000000000000", 10000000000000000, std::nullopt, 10000000000000000},
        {"10000000000000000f", std::nullopt, std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(ParseRecordSize(c.text), c.size);
        EXPECT_EQ(ParseRecordHash(c.text), c.hash);
        EXPECT_EQ(ParseRecordInteger(c.text), c.integer);
    }
    const std::optional<Record> record =
        Record::Parse("a record 1\nsize=12\nhash=ab\nwhen=-5\nbad=x\n", "a record 1", '=');
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Size("size"), 12);
    EXPECT_EQ(record->Hash("hash"), 0xab);
    EXPECT_EQ(record->Integer("when"), -5);
    // A value of the wrong form and a missing key look the same to the caller: both give nullopt.
    EXPECT_EQ(record->Size("when"), std::nullopt);
    EXPECT_EQ(record->Size("bad"), std::nullopt);
    EXPECT_EQ(record->Size("missing"), std::nullopt);
}

// A record as released versions write it, and records that are none.
TEST(BackupRecord, ReadsTheReleasedTextAndRefusesDamagedOnes) {
    // The header comes last, with no line break after it. The hash has all its 16 digits, leading
    // zeros included, and must be written back that way for the text comparison below to hold.
    const std::string released =
        "vdhpromo backup record 1\nsize 204800\nhash 00c0ffee12345678\nreplaced "
        "1797000000123\nheader /home/player/saves/GAME.HDR";
    const std::optional<BackupRecord> record = ParseBackupRecord(released);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->content, ContentDigest::Stated(204800, 0x00c0ffee12345678ULL));
    EXPECT_EQ(record->replaced, VersionTime(std::chrono::milliseconds(1797000000123)));
    EXPECT_EQ(record->header, fs::path("/home/player/saves/GAME.HDR"));
    EXPECT_EQ(BackupRecordText(*record), released);

    // A name may hold a line break: the header runs to the end.
    BackupRecord odd = *record;
    odd.header = "/saves/two\nlines.HDR";
    const std::optional<BackupRecord> back = ParseBackupRecord(BackupRecordText(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->header, odd.header);

    // Takes one line out of the good text. If the line is not found, erase throws
    // std::out_of_range, so a mistyped line cannot slip through as an undamaged text.
    const auto without = [&](std::string_view line) {
        std::string text = released;
        text.erase(text.find(line), line.size());
        return text;
    };
    // The title has 24 characters, so substr(24) keeps everything from its line break on and only
    // the number in the title changes. The first 40 characters end three letters into the hash
    // line, which leaves a size but no hash.
    for (const std::string& damaged :
         {without("size 204800\n"), without("hash 00c0ffee12345678\n"),
          without("\nheader /home/player/saves/GAME.HDR"), released.substr(0, 40),
          std::string("vdhpromo backup record 2") + released.substr(24),
          [&] {
              std::string text = released;
              text.replace(text.find("204800"), 6, "20x800");
              return text;
          }(),
          [&] {
              std::string text = released;
              text.replace(text.find("204800"), 6, "-204800");
              return text;
          }()}) {
        EXPECT_FALSE(ParseBackupRecord(damaged)) << damaged;
    }
}

// A note as released versions write it reads the same, and a note written now is that text.
TEST(InPlaceNote, ReadsAndWritesTheReleasedText) {
    const testing::ScratchFolder folder;
    const fs::path backup = folder / "vdhpromo.bak";
    // Each digest is a decimal size, a space and a hash of 16 hexadecimal digits. Unlike the
    // backup record, this text ends with a line break.
    const std::string released =
        "vdhpromo write in place\nheader=GAME.HDR\nbackup=204800 00000000deadbeef\n"
        "written=204804 0123456789abcdef\n";
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the note is read. Opening it empties the file, so no earlier text remains behind a
    // shorter one.
    const auto write = [&](const std::string& text) {
        std::ofstream(InPlaceNotePath(backup), std::ios::binary) << text;
    };
    write(released);
    const std::optional<InPlaceNote> note = ReadInPlaceNote(InPlaceNotePath(backup));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->headerName, fs::path("GAME.HDR"));
    EXPECT_EQ(note->backup, ContentDigest::Stated(204800, 0xdeadbeef));
    EXPECT_EQ(note->written, ContentDigest::Stated(204804, 0x0123456789abcdefULL));

    // Without this the comparison below could pass on the old text even if WriteInPlaceNote wrote
    // nothing.
    fs::remove(InPlaceNotePath(backup));
    WriteInPlaceNote(backup, *note);
    std::ifstream in(InPlaceNotePath(backup), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), released);

    // In order: no written line, a header with a folder part where only a file name may stand, a
    // negative size, and a digest without its hash.
    for (const std::string& damaged :
         {std::string("vdhpromo write in place\nheader=GAME.HDR\nbackup=204800 00000000deadbeef\n"),
          std::string("vdhpromo write in place\nheader=../GAME.HDR\nbackup=1 0\nwritten=1 0\n"),
          std::string("vdhpromo write in place\nheader=GAME.HDR\nbackup=-1 0\nwritten=1 0\n"),
          std::string("vdhpromo write in place\nheader=GAME.HDR\nbackup=1\nwritten=1 0\n")}) {
        write(damaged);
        EXPECT_FALSE(ReadInPlaceNote(InPlaceNotePath(backup))) << damaged;
    }
}

}  // namespace
}  // namespace vdhpromo
