// Whose bytes "vdhpromo.bak" holds: the saved game a record names, while the backup still holds
// the bytes recorded; another saved game of the same folder; or no one known. What this program
// recorded counts even where the record could not be written.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "BackupOrigins.h"
#include "ContentDigest.h"
#include "HeaderBuilder.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using Bytes = std::vector<std::uint8_t>;

// Checks how BackupOrigins attributes the backup beside a header file, and how it names the record
// kept for each backup. The first test is a table: each case arranges a backup and records in a
// fresh scratch folder, then Beside is asked about the game, either through the instance that did
// the recording or through a second one that shares only the records folder. The answer is
// compared with the expected origin and with the path, size and digest of the backup actually on
// disk. DigestOf gives the digest of a byte vector, used both for recording and for checking. The
// second test looks only at the paths RecordFor returns.
ContentDigest DigestOf(const Bytes& bytes) {
    ContentDigest digest;
    digest.Add(std::as_bytes(std::span(bytes)));
    return digest;
}

TEST(BackupOrigins, TheBackupIsTheRecordedGamesWhileItHoldsTheRecordedBytes) {
    const Bytes bytes(500, 0x61);
    // The time ends in 123 ms, so a record that kept whole seconds only would fail the comparison
    // below when another run reads it back.
    const VersionTime replaced{std::chrono::milliseconds(1797000000123)};
    struct Case {
        const char* name;
        // Arranges the folder's backup and the records; game: the header file asked about.
        std::function<void(BackupOrigins&, const fs::path& game, const fs::path& records)> make;
        bool anotherRun;                     // asked by a run of the program that recorded nothing
        std::optional<BackupOrigin> origin;  // nothing: no backup
    };
    const auto backupOf = [](const fs::path& game) { return game.parent_path() / "vdhpromo.bak"; };
    const std::vector<Case> cases = {
        {"no backup",
         [&](BackupOrigins& o, const fs::path& g, const fs::path&) {
             // No backup file is written here, so a record on its own must not make Beside report
             // a backup.
             o.Record(g, DigestOf(bytes), replaced);
         },
         false, std::nullopt},
        {"recorded for this game",
         [&](BackupOrigins& o, const fs::path& g, const fs::path&) {
             HeaderBuilder::Write(backupOf(g), bytes);
             o.Record(g, DigestOf(bytes), replaced);
         },
         false, BackupOrigin::ThisGame},
        {"recorded for this game, read by another run of the program",
         [&](BackupOrigins& o, const fs::path& g, const fs::path&) {
             HeaderBuilder::Write(backupOf(g), bytes);
             o.Record(g, DigestOf(bytes), replaced);
         },
         true, BackupOrigin::ThisGame},
        {"recorded for another game of the folder",
         [&](BackupOrigins& o, const fs::path& g, const fs::path&) {
             HeaderBuilder::Write(backupOf(g), bytes);
             // SAVE02.HDR is never created; only its name matters. Being in the same folder, it
             // shares the one "vdhpromo.bak" with the game asked about.
             o.Record(g.parent_path() / "SAVE02.HDR", DigestOf(bytes), replaced);
         },
         false, BackupOrigin::AnotherGame},
        {"changed since it was recorded",
         [&](BackupOrigins& o, const fs::path& g, const fs::path&) {
             // Same length as the recorded bytes, 500, so the size cannot give the change away;
             // only the content differs.
             HeaderBuilder::Write(backupOf(g), Bytes(500, 0x62));
             o.Record(g, DigestOf(bytes), replaced);
         },
         false, BackupOrigin::Unknown},
        {"never recorded",
         [&](BackupOrigins&, const fs::path& g, const fs::path&) {
             HeaderBuilder::Write(backupOf(g), bytes);
         },
         false, BackupOrigin::Unknown},
        {"a damaged record",
         [&](BackupOrigins& o, const fs::path& g, const fs::path&) {
             HeaderBuilder::Write(backupOf(g), bytes);
             o.Record(g, DigestOf(bytes), replaced);
             // The damage is done after Record, and another run is asked, because the recording
             // instance could still answer from memory. RecordFor takes the backup's path, not the
             // header file's.
             HeaderBuilder::Write(o.RecordFor(backupOf(g)), Bytes{'x'});
         },
         true, BackupOrigin::Unknown},
        {"a record that cannot be written, remembered by this program",
         [&](BackupOrigins& o, const fs::path& g, const fs::path& records) {
             HeaderBuilder::Write(records, Bytes{1});  // a file where the folder should be
             HeaderBuilder::Write(backupOf(g), bytes);
             o.Record(g, DigestOf(bytes), replaced);
         },
         false, BackupOrigin::ThisGame},
        {"a record that cannot be written, in another run of the program",
         [&](BackupOrigins& o, const fs::path& g, const fs::path& records) {
             // The same obstacle as in the case before, but the instance asked has only the disk
             // to go by, and nothing could be stored there.
             HeaderBuilder::Write(records, Bytes{1});
             HeaderBuilder::Write(backupOf(g), bytes);
             o.Record(g, DigestOf(bytes), replaced);
         },
         true, BackupOrigin::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::ScratchFolder scratch;
        // Only the folder is made: no case writes GAME.HDR itself, so Beside has to answer from
        // the backup and the records alone.
        fs::create_directory(scratch / "game");
        const fs::path game = scratch / "game" / "GAME.HDR";
        const fs::path records = scratch / "backups";
        BackupOrigins origins(records);
        c.make(origins, game, records);
        // Built after make has run, so whatever it knows of the recording must come from the
        // records folder.
        BackupOrigins anotherRun(records);
        const std::optional<BackupOrigins::Found> found =
            (c.anotherRun ? anotherRun : origins).Beside(game);
        // An ASSERT, since the lines below dereference both optionals; the "no backup" case ends
        // at the continue.
        ASSERT_EQ(found.has_value(), c.origin.has_value());
        if (!found) {
            continue;
        }
        EXPECT_EQ(found->backup.origin, *c.origin);
        EXPECT_EQ(found->backup.backup.path, backupOf(game));
        EXPECT_EQ(found->backup.backup.size, std::ssize(HeaderBuilder::Read(backupOf(game))));
        EXPECT_EQ(found->digest, DigestOf(HeaderBuilder::Read(backupOf(game))));
        // For an unknown origin no recorded time applies to the bytes found, so the time is left
        // unchecked.
        if (*c.origin != BackupOrigin::Unknown) {
            EXPECT_EQ(found->backup.backup.replaced, replaced) << "the recorded time";
        }
    }
}

TEST(BackupOrigins, EachBackupHasARecordOfItsOwn) {
    const BackupOrigins origins("backups");
    const fs::path one = fs::path("saves") / "one" / "vdhpromo.bak";
    const fs::path two = fs::path("saves") / "two" / "vdhpromo.bak";
    EXPECT_NE(origins.RecordFor(one), origins.RecordFor(two));
    // Two spellings of one path must lead to one record, otherwise a backup recorded under one
    // spelling would seem unrecorded under the other.
    EXPECT_EQ(origins.RecordFor(one),
              origins.RecordFor(fs::path("saves") / "one" / "." / "vdhpromo.bak"));
    EXPECT_EQ(origins.RecordFor(one).parent_path(), fs::path("backups"));
    EXPECT_EQ(origins.RecordFor(one).extension(), ".txt");
}

}  // namespace
}  // namespace vdhpromo
