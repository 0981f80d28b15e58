// A power cut at any moment of a save, or of the history's work after it, leaves the saved game
// as it was or as saved, byte for byte, "vdhpromo.bak" complete or as it was before, and every
// earlier version kept in the history whole. The save runs on a file layer that
// records what has been flushed; before every file operation, and after the save, the test
// takes what the disk would hold if the power failed then: folder entries and file contents
// each either as flushed or as the program saw them (a file system may have written either).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FaultInjection.h"
#include "HeaderBuilder.h"
#include "History.h"
#include "MemoryDisk.h"
#include "Promotion.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

using testing::DiskBytes;
using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::MemoryDisk;
using testing::Offsets;

const std::string kFolder = "/save";
const std::string kHeader = kFolder + "/g1.HDR";
const std::string kBackup = kFolder + "/vdhpromo.bak";
const std::string kVersions = "/versions";

struct Moment {
    std::string when;
    std::map<std::string, DiskBytes> files;
    bool afterReturn = false;  // on the history's thread, after the save returned
};

const std::thread::id kTestThread = std::this_thread::get_id();

std::vector<Moment>& Moments() {
    static std::vector<Moment> moments;
    return moments;
}

const char* Name(io::FaultPoint point) {
    switch (point) {
        case io::FaultPoint::Open:
            return "open";
        case io::FaultPoint::Read:
            return "read";
        case io::FaultPoint::Write:
            return "write";
        case io::FaultPoint::Flush:
            return "flush";
        case io::FaultPoint::Rename:
            return "rename";
        case io::FaultPoint::Link:
            return "link";
    }
    return "?";
}

void RecordCuts(const std::string& when) {
    for (const bool namesFlushedOnly : {true, false}) {
        for (const bool dataFlushedOnly : {true, false}) {
            const bool afterReturn = std::this_thread::get_id() != kTestThread;
            Moments().push_back({when + (namesFlushedOnly ? ", flushed names" : ", all names") +
                                     (dataFlushedOnly ? ", flushed data" : ", all data") +
                                     (afterReturn ? ", after the save returned" : ""),
                                 MemoryDisk::AfterCut({namesFlushedOnly, dataFlushedOnly}),
                                 afterReturn});
        }
    }
}

void BeforeOperation(io::FaultPoint point) {
    RecordCuts("before operation " + std::to_string(Moments().size() / 4 + 1) + " (" + Name(point) +
               ")");
}

DiskBytes Original() {
    return HeaderBuilder::Build({});
}

const DiskBytes kPreviousBackup(1000, 0x77);

// How the save goes about it: the backup as a link to the header file or as a copy, the new
// bytes in a new file renamed over the header file or written in place.
enum class Way { LinkAndRename, CopyAndRename, CopyAndInPlace };

// What the history holds before the save: nothing, an older version with the bytes the save
// keeps (which goes once the new one is named), or as many versions as it keeps (the oldest goes).
enum class Kept { Nothing, SameBytes, Full };

struct SaveCase {
    const char* name;
    SaveEdit edit;
    Way way;
    bool withHistory = false;
    Kept kept = Kept::Nothing;
};

const DiskBytes kOldestVersion(900, 0x11);
const DiskBytes kNewerVersion(900, 0x22);

// A restore's edit: a saved game of its own.
RestoredVersion OtherVersion() {
    HeaderFields fields;
    fields.gold = 4242;
    const DiskBytes bytes = HeaderBuilder::Build(fields);
    auto data = std::make_shared<std::vector<std::byte>>(bytes.size());
    std::transform(bytes.begin(), bytes.end(), data->begin(),
                   [](std::uint8_t b) { return std::byte{b}; });
    return RestoredVersion{std::move(data)};
}

// The versions kept in the history at a moment, by name: temporary files are not among them.
std::vector<DiskBytes> KeptVersions(const std::map<std::string, DiskBytes>& files) {
    std::vector<DiskBytes> kept;
    for (const auto& [path, bytes] : files) {
        // Versions only: the backup's record beside them is no version.
        if (path.starts_with(kVersions + "/") && path.ends_with(".hdr")) {
            kept.push_back(bytes);
        }
    }
    return kept;
}

TEST(PowerCut, EveryMomentOfEverySaveLeavesTheSavedGameOldOrNew) {
    const PromotionChoices promotion{1, {1, 0, 0, 0}};
    const ExperienceAndGoldTexts experience{{"11", "22", "33", "44"}, "55"};
    const SaveCase cases[] = {
        {"promotion save", promotion, Way::LinkAndRename},
        {"experience-and-gold save", experience, Way::LinkAndRename},
        {"promotion save, no links", promotion, Way::CopyAndRename},
        {"experience-and-gold save, no links", experience, Way::CopyAndRename},
        {"promotion save in place", promotion, Way::CopyAndInPlace},
        {"experience-and-gold save in place", experience, Way::CopyAndInPlace},
        {"promotion save with history", promotion, Way::LinkAndRename, true},
        {"experience-and-gold save with history, no links", experience, Way::CopyAndRename, true},
        {"promotion save in place with history", promotion, Way::CopyAndInPlace, true},
        {"restore with history", OtherVersion(), Way::LinkAndRename, true},
        {"restore in place with history", OtherVersion(), Way::CopyAndInPlace, true},
        {"save with an equal version kept", promotion, Way::LinkAndRename, true, Kept::SameBytes},
        {"save with an equal version kept, no links", experience, Way::CopyAndRename, true,
         Kept::SameBytes},
        {"save with the history full", promotion, Way::LinkAndRename, true, Kept::Full},
    };
    const DiskBytes original = Original();
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One history per case: what it caches belongs to one disk.
        const VersionHistory history(kVersions, {c.kept == Kept::Full ? 2u : 50u, 0});
        const std::string versions = history.FolderFor(kHeader).generic_string();
        MemoryDisk::Reset();
        MemoryDisk::Put(kHeader, original);
        MemoryDisk::Put(kBackup, kPreviousBackup);
        switch (c.kept) {
            case Kept::Nothing:
                break;
            case Kept::SameBytes:
                MemoryDisk::Put(versions + "/2026-01-01_00-00-00.000Z.hdr", original);
                break;
            case Kept::Full:
                MemoryDisk::Put(versions + "/2026-01-01_00-00-00.000Z.hdr", kOldestVersion);
                MemoryDisk::Put(versions + "/2026-01-02_00-00-00.000Z.hdr", kNewerVersion);
                break;
        }
        MemoryDisk::SetMetadataCarriesOver(c.way != Way::CopyAndInPlace);
        MemoryDisk::SetLinksSupported(c.way == Way::LinkAndRename);
        SavegameState state = LoadSavegame(kHeader);
        testing::SelectRow(state, 1);

        Moments().clear();
        io::SetFaultHook(BeforeOperation);
        const SaveResult result = SaveSavegame(state, c.edit, c.withHistory ? &history : nullptr);
        // The history's work after the save is cut at every step too.
        const VersionOutcome settled = history.Settled(result.version);
        io::SetFaultHook(nullptr);
        if (c.withHistory) {
            EXPECT_TRUE(std::holds_alternative<VersionKept>(settled));
        }
        const std::size_t during = Moments().size();
        RecordCuts("after the save and the history's work");

        const DiskBytes saved = MemoryDisk::Now().at(kHeader);
        ASSERT_NE(saved, original) << "the save changed nothing";
        ASSERT_GT(during, 8u) << "the save did not run on the recording file layer";

        for (std::size_t i = 0; i < Moments().size(); ++i) {
            const Moment& m = Moments()[i];
            SCOPED_TRACE(m.when);
            const auto header = m.files.find(kHeader);
            const auto backup = m.files.find(kBackup);
            ASSERT_NE(header, m.files.end()) << "the saved game's name is gone";
            ASSERT_NE(backup, m.files.end()) << "the backup's name is gone";
            const bool headerIntact = header->second == original || header->second == saved;
            const bool backupComplete = backup->second == original;
            EXPECT_TRUE(backupComplete || backup->second == kPreviousBackup)
                << "the backup is neither complete nor the previous one";
            const std::vector<DiskBytes> kept = KeptVersions(m.files);
            const auto count = [&](const DiskBytes& bytes) {
                return std::count(kept.begin(), kept.end(), bytes);
            };
            const bool allNames = m.when.find("all names") != std::string::npos;
            switch (c.kept) {
                case Kept::Nothing:
                    EXPECT_LE(kept.size(), 1u);
                    EXPECT_EQ(count(original), std::ssize(kept)) << "a kept version is not whole";
                    if (c.withHistory && i >= during && allNames) {
                        EXPECT_EQ(kept.size(), 1u) << "the save kept no version";
                    }
                    break;
                case Kept::SameBytes:
                    // The older copy goes only once the new one's name is on the disk.
                    EXPECT_GE(count(original), 1) << "the history lost the version's bytes";
                    EXPECT_EQ(count(original), std::ssize(kept)) << "a kept version is not whole";
                    if (i >= during && allNames) {
                        EXPECT_EQ(kept.size(), 1u) << "an equal version was kept twice";
                    }
                    break;
                case Kept::Full:
                    EXPECT_EQ(count(kNewerVersion), 1) << "the newest earlier version went";
                    EXPECT_EQ(count(original) + count(kNewerVersion) + count(kOldestVersion),
                              std::ssize(kept))
                        << "a kept version is not whole";
                    if (i >= during && allNames) {
                        EXPECT_EQ(count(original), 1) << "the save kept no version";
                        EXPECT_EQ(count(kOldestVersion), 0) << "the oldest beyond the limit stays";
                    }
                    break;
            }
            if (i >= during || m.afterReturn) {
                EXPECT_EQ(header->second, saved) << "a save that returned is not on the disk";
                EXPECT_TRUE(backupComplete);
            } else if (c.way == Way::CopyAndInPlace) {
                // Written in place, the saved game may be torn; the backup must then hold it.
                EXPECT_TRUE(headerIntact || backupComplete)
                    << "neither the saved game nor the backup holds it";
            } else {
                EXPECT_TRUE(headerIntact) << "the saved game is neither old nor new";
            }
        }
    }
}

// What the disk holds at one moment of a save: everything as flushed, and the header file as
// the program sees it. Each file's data reaches the disk on its own, so the header file's new
// bytes may be there while nothing else unflushed is.
struct DurableMoment {
    std::map<std::string, DiskBytes> flushed;
    DiskBytes headerSeen;
};

std::vector<DurableMoment>& DurableMoments() {
    static std::vector<DurableMoment> moments;
    return moments;
}

void RecordDurable(io::FaultPoint) {
    DurableMoments().push_back({MemoryDisk::AfterCut({true, true}), MemoryDisk::Now().at(kHeader)});
}

void PutOnDisk(const std::map<std::string, DiskBytes>& files) {
    MemoryDisk::Reset();
    MemoryDisk::SetMetadataCarriesOver(false);
    MemoryDisk::SetLinksSupported(false);
    for (const auto& [path, bytes] : files) {
        MemoryDisk::Put(path, bytes);
    }
}

// A write in place cut off anywhere: the next reader finds every torn header file, a save then
// refuses to make it the backup, and putting the backup back gives the old saved game.
TEST(PowerCut, EveryTornWriteInPlaceIsFoundAndTheBackupPutBack) {
    const SaveCase cases[] = {
        {"promotion save in place", PromotionChoices{1, {1, 0, 0, 0}}, Way::CopyAndInPlace},
        {"experience-and-gold save in place",
         ExperienceAndGoldTexts{{"11", "22", "33", "44"}, "55"}, Way::CopyAndInPlace},
        {"restore in place", OtherVersion(), Way::CopyAndInPlace},
    };
    const DiskBytes original = Original();
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDisk::Reset();
        MemoryDisk::Put(kHeader, original);
        MemoryDisk::Put(kBackup, kPreviousBackup);
        MemoryDisk::SetMetadataCarriesOver(false);
        MemoryDisk::SetLinksSupported(false);
        SavegameState state = LoadSavegame(kHeader);
        testing::SelectRow(state, 1);
        DurableMoments().clear();
        io::SetFaultHook(RecordDurable);
        SaveSavegame(state, c.edit);
        io::SetFaultHook(nullptr);
        const DiskBytes saved = MemoryDisk::Now().at(kHeader);
        const std::vector<DurableMoment> moments = DurableMoments();

        int torn = 0;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            SCOPED_TRACE("before operation " + std::to_string(i + 1));
            std::map<std::string, DiskBytes> files = moments[i].flushed;
            files[kHeader] = moments[i].headerSeen;
            PutOnDisk(files);
            const InterruptedSave found = FindInterruptedSave(kHeader);
            if (moments[i].headerSeen == original || moments[i].headerSeen == saved) {
                EXPECT_EQ(found.status, InterruptedSaveStatus::None);
                EXPECT_FALSE(MemoryDisk::Now().contains(kFolder + "/.vdhpromo-in-place"))
                    << "a note whose save did no harm stays";
                continue;
            }
            ++torn;
            ASSERT_EQ(found.status, InterruptedSaveStatus::Interrupted)
                << "a torn header file was not found";
            EXPECT_EQ(found.headerPath, kHeader);
            ASSERT_EQ(MemoryDisk::Now().at(kBackup), original);

            // A save of the torn file would make it the backup: refused, nothing changed.
            SavegameState tornState;
            tornState.headerPath = kHeader;
            try {
                SaveSavegame(tornState, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"});
                ADD_FAILURE() << "a save of a torn header file went through";
            } catch (const SavegameSaveError& error) {
                EXPECT_EQ(error.Failure(), SaveFailure::InterruptedSaveFound);
            }
            EXPECT_EQ(MemoryDisk::Now().at(kBackup), original);

            PutBackupBack(found);
            EXPECT_EQ(MemoryDisk::Now().at(kHeader), original);
            EXPECT_EQ(MemoryDisk::Now().at(kBackup), original);
            EXPECT_EQ(FindInterruptedSave(kHeader).status, InterruptedSaveStatus::None);
            EXPECT_FALSE(MemoryDisk::Now().contains(kFolder + "/.vdhpromo-in-place"));
        }
        if (c.edit.index() != 2) {
            EXPECT_GT(torn, 0) << "no moment left the header file torn: the test shows nothing";
        }
    }
}

// A saved game with a stretch after the gold that no field holds, and where it ends.
DiskBytes WithTail(Offsets* at) {
    HeaderFields fields;
    fields.tail = testing::TailBytes(777);
    return HeaderBuilder::Build(fields, at);
}

// Another program that takes no lock (the game under Wine, on a file system without leases)
// changes the header file between two pieces of the backup's copy: it cuts off the tail after the
// gold, or writes that tail again with other bytes. The copy is then not the saved game (short,
// or old bytes and new), though the fields the loader reads are as loaded; taken as the backup,
// it would give the header file its tail. The save stops before the rewrite, and at every moment
// the header file is as it was or as that program left it, and the previous backup stays.
TEST(PowerCut, AHeaderFileChangedWhileItIsCopiedIsNeitherBackedUpNorRewritten) {
    Offsets at;
    const DiskBytes original = WithTail(&at);
    const auto goldEnd = static_cast<std::ptrdiff_t>(at.gold + 4);
    DiskBytes otherTail = original;
    std::for_each(otherTail.begin() + goldEnd, otherTail.end(), [](std::uint8_t& b) { b ^= 0xFF; });
    struct ChangeCase {
        const char* name;
        DiskBytes changed;
        Way way;
    };
    const ChangeCase cases[] = {
        {"the tail cut off", DiskBytes(original.begin(), original.begin() + goldEnd),
         Way::CopyAndRename},
        {"the tail cut off, written in place",
         DiskBytes(original.begin(), original.begin() + goldEnd), Way::CopyAndInPlace},
        {"the tail written again with other bytes", otherTail, Way::CopyAndRename},
        {"the tail written again with other bytes, written in place", otherTail,
         Way::CopyAndInPlace},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDisk::Reset();
        MemoryDisk::Put(kHeader, original);
        MemoryDisk::Put(kBackup, kPreviousBackup);
        MemoryDisk::SetMetadataCarriesOver(c.way != Way::CopyAndInPlace);
        MemoryDisk::SetLinksSupported(false);
        MemoryDisk::SetCopies(MemoryDisk::Copies::InPieces);
        SavegameState state = LoadSavegame(kHeader);
        testing::SelectRow(state, 1);
        // Well inside the file, and before the gold.
        MemoryDisk::ChangeDuringCopy(kHeader, std::int64_t{64} << 10, c.changed);

        Moments().clear();
        io::SetFaultHook(BeforeOperation);
        const std::optional<SavegameSaveError> error =
            testing::TrySave(state, PromotionChoices{1, {1, 0, 0, 0}});
        io::SetFaultHook(nullptr);
        RecordCuts("after the save");

        if (!error) {
            ADD_FAILURE() << "a save from a copy of a changing file went through";
            continue;
        }
        EXPECT_EQ(error->Failure(), SaveFailure::BackupIncomplete);
        EXPECT_EQ(std::string(error->what()), "Unknown error during file backup");
        const std::map<std::string, DiskBytes> now = MemoryDisk::Now();
        EXPECT_EQ(now.at(kHeader), c.changed) << "the save wrote the header file";
        EXPECT_EQ(now.at(kBackup), kPreviousBackup) << "the previous backup was replaced";
        EXPECT_EQ(now.size(), 2u) << "something left behind";
        for (const Moment& m : Moments()) {
            SCOPED_TRACE(m.when);
            ASSERT_TRUE(m.files.contains(kHeader) && m.files.contains(kBackup));
            const DiskBytes& header = m.files.at(kHeader);
            EXPECT_TRUE(header == original || header == c.changed)
                << "the header file is neither as it was nor as the other program left it";
            EXPECT_EQ(m.files.at(kBackup), kPreviousBackup);
        }
    }
}

// However the disk copies (through the file layer's buffer, a piece at a time, or saying that the
// source ends after its first piece where it goes on, as copy_file_range does on some file
// systems), a save with a copied backup completes, its backup and the kept version hold every
// byte of the saved game, and the new header file is the same each time.
TEST(PowerCut, EveryWayOfCopyingGivesAWholeBackup) {
    Offsets at;
    const DiskBytes original = WithTail(&at);
    std::optional<DiskBytes> expected;
    for (const MemoryDisk::Copies copies :
         {MemoryDisk::Copies::ByBuffer, MemoryDisk::Copies::InPieces,
          MemoryDisk::Copies::EndsEarly}) {
        for (const Way way : {Way::CopyAndRename, Way::CopyAndInPlace}) {
            SCOPED_TRACE(std::string(copies == MemoryDisk::Copies::ByBuffer   ? "by buffer"
                                     : copies == MemoryDisk::Copies::InPieces ? "in pieces"
                                                                              : "ends early") +
                         (way == Way::CopyAndInPlace ? ", in place" : ", new file"));
            const VersionHistory history(kVersions, {});
            MemoryDisk::Reset();
            MemoryDisk::Put(kHeader, original);
            MemoryDisk::Put(kBackup, kPreviousBackup);
            MemoryDisk::SetMetadataCarriesOver(way != Way::CopyAndInPlace);
            MemoryDisk::SetLinksSupported(false);
            MemoryDisk::SetCopies(copies);
            SavegameState state = LoadSavegame(kHeader);
            testing::SelectRow(state, 1);

            SaveResult result;
            ASSERT_NO_THROW(result =
                                SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}}, &history));
            EXPECT_TRUE(std::holds_alternative<VersionKept>(history.Settled(result.version)));
            const std::map<std::string, DiskBytes> now = MemoryDisk::Now();
            EXPECT_EQ(now.at(kBackup), original) << "the backup is not the whole saved game";
            EXPECT_EQ(KeptVersions(now), std::vector<DiskBytes>{original});
            if (!expected) {
                expected = now.at(kHeader);
            }
            EXPECT_EQ(now.at(kHeader), *expected);
        }
    }
}

}  // namespace
}  // namespace vdhpromo
