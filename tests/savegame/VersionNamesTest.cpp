// The names in the history: a version's file name and the time and count it gives back (only the
// one spelling this program writes counts), the free name for a new version, and a saved game's
// folder name.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ContentDigest.h"
#include "VersionNames.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Adds the parts onto midnight UTC of the date without checking their ranges: 24h would give the
// next day's midnight, not an error. The names that must be refused are therefore written out as
// text in the cases below.
VersionTime At(year_month_day date, hours h, minutes m, seconds s, milliseconds ms) {
    return sys_days{date} + h + m + s + ms;
}

// The parts all differ in value, so a parser or formatter that swaps two of them fails the
// comparison.
const VersionTime kTime = At(2026y / 12 / 16, 14h, 20min, 48s, 123ms);

// Accepted names are checked in both directions: parsed to time and count, then formatted back to
// the identical text. Refused names need only give nothing.
TEST(ParseVersionFileName, GivesTheTimeAndCountOfTheOneSpellingThisProgramWrites) {
    struct Case {
        const char* name;
        std::optional<VersionTime> replaced;  // nothing: no version's name
        // A name without a suffix stands for count 1, so those cases leave it out. For refused
        // names it is not looked at.
        int count = 1;
    };
    const std::vector<Case> cases = {
        {"2026-12-16_14-20-48.123Z.hdr", kTime},
        {"2026-12-16_14-20-48.123Z-2.hdr", kTime, 2},
        {"2026-12-16_14-20-48.123Z-999.hdr", kTime, 999},
        {"1970-01-01_00-00-00.000Z.hdr", VersionTime{}},
        {"2028-02-29_23-59-59.999Z.hdr", At(2028y / 2 / 29, 23h, 59min, 59s, 999ms)},
        // A count this program never writes: the first has none, and none has a leading zero.
        {"2026-12-16_14-20-48.123Z-1.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z-0.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z-02.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z-1000.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z-.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z-x.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z--2.hdr", std::nullopt},
        // Dates and times that are none.
        {"2026-13-01_10-00-00.000Z.hdr", std::nullopt},
        {"2026-00-01_10-00-00.000Z.hdr", std::nullopt},
        {"2026-02-29_10-00-00.000Z.hdr", std::nullopt},
        {"2026-12-32_10-00-00.000Z.hdr", std::nullopt},
        {"2026-12-16_24-00-00.000Z.hdr", std::nullopt},
        {"2026-12-16_14-60-00.000Z.hdr", std::nullopt},
        {"2026-12-16_14-20-60.000Z.hdr", std::nullopt},
        // Another spelling of the same time, or of the separators.
        {"2026-12-16 14-20-48.123Z.hdr", std::nullopt},
        {"2026-12-16_14:20:48.123Z.hdr", std::nullopt},
        {"2026-12-16_14-20-48,123Z.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123z.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z.HDR", std::nullopt},
        {"+026-12-16_14-20-48.123Z.hdr", std::nullopt},
        // Cut short, or more around it.
        {"2026-12-16_14-20-48.12Z.hdr", std::nullopt},
        {"2026-12-16_14-20-48.123Z", std::nullopt},
        {"2026-12-16_14-20-48.123Z.hdr.tmp", std::nullopt},
        {"x2026-12-16_14-20-48.123Z.hdr", std::nullopt},
        {".vdhpromo-0123456789abcdef.tmp", std::nullopt},
        {".hdr", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<VersionTimeAndCount> parsed = ParseVersionFileName(c.name);
        // Has to be an ASSERT: it ends the test on a mismatch, so that below a parsed name implies
        // an expected time and c.replaced can be dereferenced.
        ASSERT_EQ(parsed.has_value(), c.replaced.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->replaced, *c.replaced);
            EXPECT_EQ(parsed->count, c.count);
            EXPECT_EQ(VersionFileName(*parsed), c.name);
        }
    }
}

// The name cuts the time down and does not round: 48.123999 s stays 48.123, not 48.124. The
// sorting holds because the numbers are padded with zeros: 09 comes before 10 as text, where a
// bare 9 would come after it.
TEST(VersionFileName, NamesTheMillisecondInUtcAndTheCountAfterTheFirst) {
    // Below a millisecond is not part of the name.
    EXPECT_EQ(VersionFileName({kTime + microseconds(999), 1}), "2026-12-16_14-20-48.123Z.hdr");
    EXPECT_EQ(VersionFileName({kTime, 2}), "2026-12-16_14-20-48.123Z-2.hdr");
    // Names sort as their times do.
    EXPECT_LT(VersionFileName({At(2026y / 9 / 1, 9h, 0min, 0s, 0ms), 1}),
              VersionFileName({At(2026y / 10 / 1, 10h, 0min, 0s, 0ms), 1}));
}

TEST(FreeVersionPath, TakesTheFirstCountNotTaken) {
    const fs::path folder = "versions";
    // Expected result and taken paths are both built here, so a candidate matches only with the
    // same folder, time and count.
    const auto name = [&](int count) { return folder / VersionFileName({kTime, count}); };
    struct Case {
        const char* name;
        std::set<int> taken;
        int count;
    };
    const std::vector<Case> cases = {
        {"none taken", {}, 1},
        {"the first taken", {1}, 2},
        {"the first two taken", {1, 2}, 3},
        {"a gap", {1, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The predicate stands in for a look at the disk, so no folder has to exist. With {1, 3}
        // taken, count 1 is refused and 2 is accepted: a gap is filled, rather than counting on
        // from the highest.
        EXPECT_EQ(FreeVersionPath(folder, kTime,
                                  [&](const fs::path& candidate) {
                                      for (const int count : c.taken) {
                                          if (candidate == name(count)) {
                                              return true;
                                          }
                                      }
                                      return false;
                                  }),
                  name(c.count));
    }
}

TEST(SavedGameFolderName, TheFileNameInPlainLettersAndThePathsHash) {
    const fs::path path = fs::path("saves") / "GAME.HDR";
    // The hash is of the path given as second argument, which is the same for each case, so only
    // the part before it varies.
    const std::string hash = "-" + HexText(PathHash(path));
    struct Case {
        fs::path header;
        std::string stem;
    };
    // The extension stays in the stem. Space and # each become an underscore, hence two in a row;
    // leading dots go, and a name of nothing but dots gets a fixed word. Fifty letters are cut to
    // 40, which also drops the extension.
    const std::vector<Case> cases = {
#ifdef _WIN32
        {"GAME.HDR", "game.hdr"},
#else
        {"GAME.HDR", "GAME.HDR"},
#endif
        {"my save #1.hdr", "my_save__1.hdr"},
        {"..hidden.hdr", "hidden.hdr"},
        {"...", "saved-game"},
        {std::string(50, 'a') + ".hdr", std::string(40, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header.string());
        // The folder in the first argument must leave no trace in the result: only the file name
        // goes into the stem.
        EXPECT_EQ(SavedGameFolderName(fs::path("saves") / c.header, path), c.stem + hash);
    }
}

}  // namespace
}  // namespace vdhpromo
