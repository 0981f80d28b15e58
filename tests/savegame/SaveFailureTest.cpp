// Every way a save can fail part-way must leave the saved game as it was, the backup either as
// it was or a complete copy, and nothing else behind.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "OtherProcess.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "SmallDisk.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using io::FaultPoint;
using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::ScratchFolder;
#ifndef _WIN32
using testing::SmallDisk;
#endif
using Bytes = std::vector<std::uint8_t>;

enum class SaveKind { Promotion, ExperienceAndGold };
// What "vdhpromo.bak" is after a save: the previous backup, the saved game's old bytes in a file
// of their own, or (where a failure kept the two apart no longer) another name of the header file.
enum class BackupIs { AsBefore, CompleteCopy, HeaderFileItself };

const char* Name(SaveKind kind) {
    return kind == SaveKind::Promotion ? "promotion save" : "experience save";
}

const char* Name(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::CannotOpen:
            return "CannotOpen";
        case SaveFailure::UnknownOpeningError:
            return "UnknownOpeningError";
        case SaveFailure::BackupIncomplete:
            return "BackupIncomplete";
        case SaveFailure::BackupCopyFailed:
            return "BackupCopyFailed";
        case SaveFailure::ChangedSinceLoad:
            return "ChangedSinceLoad";
        case SaveFailure::RewriteFailed:
            return "RewriteFailed";
        case SaveFailure::InPlaceRewriteFailed:
            return "InPlaceRewriteFailed";
        case SaveFailure::InterruptedSaveFound:
            return "InterruptedSaveFound";
    }
    return "?";
}

// How one save ended.
struct Failed {
    SaveFailure failure;
    SaveStage stage;
    std::string message;
    std::string detail = {};  // the second line; checked against the files, not in the tables
    friend bool operator==(const Failed& a, const Failed& b) {
        return a.failure == b.failure && a.stage == b.stage && a.message == b.message;
    }
};

struct Outcome {
    std::optional<Failed> failed;  // empty: the save succeeded
    BackupIs backup = BackupIs::AsBefore;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << '{';
    if (o.failed) {
        out << Name(o.failed->failure) << ", "
            << (o.failed->stage == SaveStage::BeforeRewrite ? "before the rewrite" : "rewrite")
            << ", \"" << o.failed->message << '"';
    } else {
        out << "saved";
    }
    return out << ", backup "
               << (o.backup == BackupIs::AsBefore       ? "as before"
                   : o.backup == BackupIs::CompleteCopy ? "complete copy"
                                                        : "the header file itself")
               << '}';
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

// Runs one save; every failure the user is told about is a SavegameSaveError, whose parts the
// outcome keeps. Anything else escaping is a failure of the test.
std::optional<Failed> RunSave(SaveKind kind, SavegameState& state) {
    std::optional<SavegameSaveError> error;
    try {
        if (kind == SaveKind::Promotion) {
            testing::SelectRow(state, 1);
            error = testing::TrySave(state, PromotionChoices{1, {0, 1, 0, 0}});
        } else {
            error = testing::TrySave(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"});
        }
    } catch (const std::exception& e) {
        ADD_FAILURE() << "escaped the save: " << e.what();
        return Failed{SaveFailure::UnknownOpeningError, SaveStage::BeforeRewrite,
                      std::string("escaped: ") + e.what()};
    }
    if (!error) {
        return std::nullopt;
    }
    return Failed{error->Failure(), error->Stage(), error->what(), error->Detail()};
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
    io::FileIdentity headerFile;
    io::FileIdentity backupFile;
    if (io::TryIdentify(folder / "g1.HDR", headerFile) &&
        io::TryIdentify(folder / "vdhpromo.bak", backupFile) && headerFile == backupFile) {
        return BackupIs::HeaderFileItself;
    }
    return backup == original ? BackupIs::CompleteCopy : BackupIs::AsBefore;
}

// Calls of each kind of file operation since the count was last cleared.
std::map<FaultPoint, int> callsSeen;
void CountCall(FaultPoint point) {
    ++callsSeen[point];
}

// How the backup is made: as another name of the header file, or (where the file system makes
// no links) as a copy.
enum class BackupBy { Link, Copy };

// A folder with the saved game and an older backup, each a file of its own.
void Arrange(const fs::path& folder, const Bytes& original) {
    fs::remove(folder / "g1.HDR");
    fs::remove(folder / "vdhpromo.bak");
    HeaderBuilder::Write(folder / "g1.HDR", original);
    HeaderBuilder::Write(folder / "vdhpromo.bak", kPreviousBackup);
}

// Arms the faults of one run: the nth call of point, and every link where links are refused.
void Arm(BackupBy by, FaultPoint point, int nth, bool sticky) {
    if (by == BackupBy::Copy && point != FaultPoint::Link) {
        io::InjectFault(FaultPoint::Link, 1, true);
    }
    io::InjectFault(point, nth, sticky);
}

// Runs the save with the nth call of point failing; returns its outcome, or nothing when the
// save made fewer calls of that kind (then it must have saved).
std::optional<Outcome> SaveFailingAt(SaveKind kind, BackupBy by, const fs::path& folder,
                                     const Bytes& original, FaultPoint point, int nth,
                                     bool sticky) {
    const fs::path header = folder / "g1.HDR";
    Arrange(folder, original);
    SavegameState state = LoadSavegame(header);

    callsSeen = {};
    io::SetFaultHook(CountCall);
    Arm(by, point, nth, sticky);
    const std::optional<Failed> failed = RunSave(kind, state);
    io::ClearFaults();
    io::SetFaultHook(nullptr);

    const Outcome outcome{failed, CheckFiles(folder, original, !failed)};
    if (failed && failed->stage == SaveStage::BeforeRewrite) {
        EXPECT_EQ(outcome.backup, BackupIs::AsBefore) << "a save that stopped replaced the backup";
    }
    if (failed && failed->failure == SaveFailure::RewriteFailed) {
        // The second line says what a player who copies the backup back would get.
        const std::string truth =
            outcome.backup == BackupIs::AsBefore
                ? "The saved game is unchanged. \"vdhpromo.bak\" is as it was before this save: "
                  "do not copy it over the saved game."
                : "The saved game is unchanged. \"vdhpromo.bak\" holds the same bytes.";
        EXPECT_TRUE(failed->detail.starts_with(truth)) << failed->detail << " / " << outcome;
    }
    if (callsSeen[point] < nth) {
        EXPECT_FALSE(failed) << "failed with no fault injected: " << outcome;
        return std::nullopt;
    }
    return outcome;
}

struct PointCase {
    BackupBy by;
    FaultPoint point;
    const char* name;
    // What failing the 1st, 2nd, ... call of that kind gives, runs of equal outcomes merged,
    // up to the last call the save makes.
    std::vector<Outcome> outcomes;
    // The same when the failure stays for every later call, where that differs.
    std::vector<Outcome> stickyOutcomes = {};
};

TEST(SaveFailure, EveryFailurePointLeavesTheSavedGameIntact) {
    ScratchFolder folder;
    const std::string h = (folder / "g1.HDR").string();
    const std::string b = (folder / "vdhpromo.bak").string();
    const auto before = BackupIs::AsBefore;
    const auto complete = BackupIs::CompleteCopy;
    auto early = [](SaveFailure failure, std::string message) {
        return std::optional<Failed>(Failed{failure, SaveStage::BeforeRewrite, std::move(message)});
    };
    const std::optional<Failed> cannotOpenHeader =
        early(SaveFailure::UnknownOpeningError, "Unknown error during opening of " + h);
    const std::optional<Failed> cannotOpenBackup =
        early(SaveFailure::UnknownOpeningError, "Unknown error during opening of " + b);
    const std::optional<Failed> rewriteFailed = Failed{
        SaveFailure::RewriteFailed, SaveStage::Rewrite, "Error trying to write to new savegame"};
    // The backup could not take its name, just before the header file would be replaced.
    const std::optional<Failed> cannotNameBackup =
        Failed{SaveFailure::UnknownOpeningError, SaveStage::Rewrite,
               "Unknown error during opening of " + b};
    const std::optional<Failed> saved;
#ifdef _WIN32
    // Windows cannot swap two names in one step: the backup that took its name stays.
    const auto afterHeaderRename = complete;
#else
    // The previous backup, kept under the new one's temporary name, gets its name back.
    const auto afterHeaderRename = before;
#endif
    const std::vector<PointCase> cases = {
        // The backup as a second name of the header file, which the save never writes: it
        // takes the name "vdhpromo.bak" only once the new header file is complete.
        {BackupBy::Link,
         FaultPoint::Open,
         "open",
         {{cannotOpenHeader, before},    // holding the header file
          {cannotOpenBackup, before}}},  // creating the new one: the backup would come first
        {BackupBy::Link,
         FaultPoint::Read,
         "read",
         {{cannotOpenBackup, before},  // reading the backup back
          {rewriteFailed, before}}},
        {BackupBy::Link, FaultPoint::Write, "write", {{rewriteFailed, before}}},
        {BackupBy::Link,
         FaultPoint::Flush,
         "flush",
         {{saved, complete},        // the header file's data before it becomes the backup (then
                                    // copied instead), and the backup's folder entry: a crash
                                    // could only lose the name
          {rewriteFailed, before},  // the new header file's data
          {saved, complete}},       // its folder entry: the new file is in place
         // Where the copy cannot be flushed either, the save stops before the rewrite.
         {{early(SaveFailure::BackupCopyFailed, "injected flush failure"), before},
          {rewriteFailed, before},
          {saved, complete}}},
        {BackupBy::Link,
         FaultPoint::Rename,
         "rename",
         {{cannotNameBackup, before},           // the backup taking its name
          {rewriteFailed, afterHeaderRename}},  // the new header file
         // Where even that cannot be undone, the backup stays the header file's other name: the
         // saved game is intact, and the next save goes on from there.
         {{cannotNameBackup, before}, {rewriteFailed, BackupIs::HeaderFileItself}}},
        {BackupBy::Link, FaultPoint::Link, "link", {{saved, complete}}},  // copied instead

        // The backup as a copy.
        {BackupBy::Copy,
         FaultPoint::Open,
         "open",
         {{cannotOpenHeader, before},    // holding the header file
          {cannotOpenBackup, before}}},  // creating the new one (the backup would come first),
                                         // creating the backup
        {BackupBy::Copy,
         FaultPoint::Read,
         "read",
         {{early(SaveFailure::BackupCopyFailed, "injected read failure"), before},
          {cannotOpenBackup, before},  // reading the backup back: it has no name yet
          {rewriteFailed, before}}},
        {BackupBy::Copy,
         FaultPoint::Write,
         "write",
         {{early(SaveFailure::BackupCopyFailed, "injected write failure"), before},
          {rewriteFailed, before}}},
        {BackupBy::Copy,
         FaultPoint::Flush,
         "flush",
         {{early(SaveFailure::BackupCopyFailed, "injected flush failure"), before},  // its data
          {rewriteFailed, before},  // the new header file's data
          {saved, complete}}},      // the folder entries: the new file is in place
        {BackupBy::Copy,
         FaultPoint::Rename,
         "rename",
         {{cannotNameBackup, before},           // the backup taking its name
          {rewriteFailed, afterHeaderRename}},  // the new header file
         // Where that cannot be undone, the new backup keeps the name.
         {{cannotNameBackup, before}, {rewriteFailed, complete}}},
    };
    const Bytes original = Original();

    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        for (const PointCase& c : cases) {
            for (const bool sticky : {false, true}) {
                SCOPED_TRACE(std::string(Name(kind)) +
                             (c.by == BackupBy::Link ? ", linked backup, " : ", copied backup, ") +
                             c.name + (sticky ? ", stays failed" : ", fails once"));
                std::vector<Outcome> seen;
                for (int nth = 1;; ++nth) {
                    ASSERT_LT(nth, 500) << "the save never ran out of calls";
                    SCOPED_TRACE("failing call " + std::to_string(nth));
                    const std::optional<Outcome> outcome =
                        SaveFailingAt(kind, c.by, folder.path(), original, c.point, nth, sticky);
                    if (!outcome) {
                        break;
                    }
                    if (seen.empty() || !(seen.back() == *outcome)) {
                        seen.push_back(*outcome);
                    }
                }
                EXPECT_EQ(seen,
                          sticky && !c.stickyOutcomes.empty() ? c.stickyOutcomes : c.outcomes);
            }
        }
    }
}

// How a save goes about it: the backup as a link or a copy, and the header file replaced by a new
// file, or, where it has a second name of the player's, written in place from a copied backup.
struct SaveWay {
    BackupBy by;
    bool inPlace;
    const char* name;
};

// How many bytes before its end a copy cut short stops: all of them in the tail after the gold.
constexpr std::int64_t kShortBy = 100;

// Runs the save with its nth copy (File::CopyFrom) cut short; returns its outcome, or nothing
// when the save made fewer copies (then it must have saved).
std::optional<Outcome> SaveWithShortCopy(SaveKind kind, const SaveWay& way, const fs::path& folder,
                                         const Bytes& original, int nth) {
    Arrange(folder, original);
    fs::remove(folder / "other name.HDR");
    std::set<std::string> otherNames;
    if (way.inPlace) {
        fs::create_hard_link(folder / "g1.HDR", folder / "other name.HDR");
        otherNames.insert("other name.HDR");
    }
    SavegameState state = LoadSavegame(folder / "g1.HDR");

    if (way.by == BackupBy::Copy) {
        io::InjectFault(FaultPoint::Link, 1, true);
    }
    io::InjectShortCopy(nth, kShortBy);
    const std::optional<Failed> failed = RunSave(kind, state);
    const int copies = io::CopiesSeen();
    io::ClearFaults();

    const Outcome outcome{failed, CheckFiles(folder, original, !failed, otherNames)};
    if (copies < nth) {
        EXPECT_FALSE(failed) << "failed with no copy cut short: " << outcome;
        return std::nullopt;
    }
    return outcome;
}

// Each copy a save makes in turn, the backup's and the rewrite's, stops short, as where another
// program shrinks the file it copies (the game under Wine takes no lock, and a file system
// without leases does not show it). A short backup taken for the saved game would give the
// rewrite a source without its tail after the gold: the header file and "vdhpromo.bak" would
// both lose it, and the loader, which reads only up to the gold, would not notice.
TEST(SaveFailure, EveryShortCopyLeavesTheSavedGameIntact) {
    ScratchFolder folder;
    const std::string b = (folder / "vdhpromo.bak").string();
    const auto before = BackupIs::AsBefore;
    const std::optional<Failed> backupIncomplete =
        Failed{SaveFailure::BackupIncomplete, SaveStage::BeforeRewrite,
               "Unknown error during file backup"};
    const std::optional<Failed> rewriteFailed = Failed{
        SaveFailure::RewriteFailed, SaveStage::Rewrite, "Error trying to write to new savegame"};
    // Written in place, the header file gets the backup's bytes back.
    const std::optional<Failed> inPlaceFailed =
        Failed{SaveFailure::InPlaceRewriteFailed, SaveStage::Rewrite,
               "Error trying to write to new savegame\nThe saved game is kept in "
               "\"vdhpromo.bak\": " +
                   b};
    const std::vector<std::pair<SaveWay, std::vector<Outcome>>> cases = {
        // No copy of the backup: only the rewrite copies, from the header file itself.
        {{BackupBy::Link, false, "linked backup"}, {{rewriteFailed, before}}},
        {{BackupBy::Copy, false, "copied backup"},
         {{backupIncomplete, before},  // the backup's copy
          {rewriteFailed, before}}},   // the rewrite's, from the backup
        {{BackupBy::Copy, true, "written in place"},
         {{backupIncomplete, before}, {inPlaceFailed, BackupIs::CompleteCopy}}},
    };
    const Bytes original = Original();
    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        for (const auto& [way, outcomes] : cases) {
            SCOPED_TRACE(std::string(Name(kind)) + ", " + way.name);
            std::vector<Outcome> seen;
            for (int nth = 1;; ++nth) {
                ASSERT_LT(nth, 100) << "the save never ran out of copies";
                SCOPED_TRACE("copy " + std::to_string(nth) + " cut short");
                const std::optional<Outcome> outcome =
                    SaveWithShortCopy(kind, way, folder.path(), original, nth);
                if (!outcome) {
                    break;
                }
                if (seen.empty() || !(seen.back() == *outcome)) {
                    seen.push_back(*outcome);
                }
            }
            EXPECT_EQ(seen, outcomes);
        }
    }
}

// A save that stops before the rewrite leaves the previous backup byte for byte, whatever stopped
// it: the new backup takes the name "vdhpromo.bak" only once the header file is held for
// writing. Each row is a real condition, the save run by the user it names; the message's second
// line says what was refused.
TEST(SaveFailure, PosixOnlyEveryStopBeforeTheRewriteKeepsThePreviousBackup) {
#ifdef _WIN32
    GTEST_SKIP() << "runs each save in a forked child, some as another user; Windows has no fork";
#else
    constexpr uid_t kPlayer = 2002;  // the files' owner in the rows run as another user
    struct Case {
        const char* name;
        // Readies the loaded header file and its folder; a reason to skip, or nothing.
        std::function<std::optional<std::string>(const fs::path& header)> prepare;
        // The message and its second line, for the header file's path.
        std::function<std::string(const fs::path& header)> message;
        std::function<std::string(const fs::path& header)> detail;
        bool asPlayer = false;                  // run as kPlayer, who owns the files
        std::optional<testing::Hold> holder{};  // another program holding the header file
    };
    const auto opening = [](const fs::path& header) {
        return "Unknown error during opening of " + header.string();
    };
    const auto changed = [](const fs::path& header) {
        return "The saved game has changed since it was loaded: " + header.string();
    };
    const auto openingBackup = [](const fs::path& header) {
        return "Unknown error during opening of " +
               (header.parent_path() / "vdhpromo.bak").string();
    };
    const auto systemSays = [](int error) {
        return [error](const fs::path&) { return std::string(std::strerror(error)); };
    };
    const auto nothing = [](const fs::path&) { return std::string(); };
    const auto inUse = [](const fs::path&) {
        return std::string("The file is in use by another program.");
    };
    const auto ownedByPlayer = [](const fs::path& header, mode_t folderMode,
                                  mode_t fileMode) -> std::optional<std::string> {
        if (::geteuid() != 0) {
            return "needs root to act as another user";
        }
        if (::chown(header.parent_path().c_str(), kPlayer, kPlayer) != 0 ||
            ::chown(header.c_str(), kPlayer, kPlayer) != 0 ||
            ::chmod(header.c_str(), fileMode) != 0 ||
            ::chmod(header.parent_path().c_str(), folderMode) != 0) {
            return std::string("cannot give the files away: ") + std::strerror(errno);
        }
        return std::nullopt;
    };
    const std::vector<Case> cases = {
        {"a read-only header file",
         [&](const fs::path& header) { return ownedByPlayer(header, 0755, 0444); }, opening,
         systemSays(EACCES), true},
        {"a read-only folder",
         [&](const fs::path& header) { return ownedByPlayer(header, 0555, 0644); }, openingBackup,
         [](const fs::path& header) {
             return "Cannot create a file in the folder " + header.parent_path().string() + ": " +
                    std::strerror(EACCES);
         },
         true},
        {"a read-only backup",
         [](const fs::path& header) -> std::optional<std::string> {
             fs::permissions(header.parent_path() / "vdhpromo.bak", fs::perms::owner_read |
                                                                        fs::perms::group_read |
                                                                        fs::perms::others_read);
             return std::nullopt;
         },
         openingBackup,
         [](const fs::path&) { return std::string("\"vdhpromo.bak\" is read-only."); }},
        {"an immutable header file",
         [](const fs::path& header) -> std::optional<std::string> {
             const std::string command = "chattr +i '" + header.string() + "' 2>/dev/null";
             if (std::system(command.c_str()) != 0) {
                 return "chattr +i does not work here";
             }
             return std::nullopt;
         },
         opening, systemSays(EPERM)},
        {"the game writing the file under a lock", nullptr,
         [](const fs::path& header) { return "Unable to open " + header.string(); }, inUse, false,
         testing::Hold::OfdWriteLock},
        {"the game having the file open, without a lock", nullptr, opening, inUse, false,
         testing::Hold::OpenForWriting},
        {"a file the game saved since it was loaded",
         [](const fs::path& header) -> std::optional<std::string> {
             fs::last_write_time(header, fs::last_write_time(header) - std::chrono::seconds(5));
             return std::nullopt;
         },
         changed, nothing},
        {"a file changed since it was loaded, its size and time put back",
         [](const fs::path& header) -> std::optional<std::string> {
             const auto time = fs::last_write_time(header);
             Bytes bytes = HeaderBuilder::Read(header);
             HeaderBuilder::Poke(bytes, static_cast<std::size_t>(LoadSavegame(header).goldOffset),
                                 1234, 4);
             HeaderBuilder::Write(header, bytes);
             fs::last_write_time(header, time);
             return std::nullopt;
         },
         changed, nothing},
    };
    const Bytes original = Original();
    for (const BackupBy by : {BackupBy::Link, BackupBy::Copy}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (by == BackupBy::Link ? ", linked backup" : ", copied backup"));
            ScratchFolder folder;
            const fs::path header = folder / "g1.HDR";
            Arrange(folder.path(), original);
            SavegameState state = LoadSavegame(header);
            if (c.prepare) {
                if (const auto skip = c.prepare(header)) {
                    std::cout << "[ SKIPPED  ] " << c.name << ": " << *skip << '\n';
                    continue;
                }
            }
            const Bytes before = HeaderBuilder::Read(header);
            std::optional<testing::HoldingProcess> holder;
            if (c.holder) {
                holder.emplace(header, *c.holder);
            }
            Arm(by, FaultPoint::Link, 1, true);
            const testing::ChildOutcome child = testing::RunInChild(
                [&]() -> std::string {
                    if (c.asPlayer && !testing::BecomeUser(kPlayer, kPlayer)) {
                        return "cannot become the player";
                    }
                    const std::optional<SavegameSaveError> error =
                        testing::TrySave(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"});
                    if (!error) {
                        return "saved";
                    }
                    EXPECT_EQ(error->Stage(), SaveStage::BeforeRewrite);
                    return std::string(error->what()) + "\n" + error->Detail();
                },
                20);
            io::ClearFaults();
            holder.reset();
            [[maybe_unused]] const int status =
                std::system(("chattr -i '" + header.string() + "' 2>/dev/null").c_str());
            ::chmod(folder.path().c_str(), 0755);

            EXPECT_EQ(child.answer, c.message(header) + "\n" + c.detail(header));
            EXPECT_EQ(HeaderBuilder::Read(header), before) << "the header file changed";
            EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), kPreviousBackup)
                << "the previous backup is gone";
            EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
        }
    }
#endif
}

// A failure before the rewrite leaves the window as it was, and the user may simply save again
// with the same loaded state: nothing the first attempt held or left may stand in the way.
TEST(SaveFailure, SavingAgainAfterAFailureBeforeTheRewrite) {
    const Bytes original = Original();
    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        for (const BackupBy by : {BackupBy::Link, BackupBy::Copy}) {
            for (const FaultPoint point :
                 {FaultPoint::Open, FaultPoint::Read, FaultPoint::Write, FaultPoint::Flush,
                  FaultPoint::Rename, FaultPoint::Link}) {
                for (int nth = 1;; ++nth) {
                    ASSERT_LT(nth, 500);
                    SCOPED_TRACE(std::string(Name(kind)) +
                                 (by == BackupBy::Link ? ", linked backup" : ", copied backup") +
                                 ", call " + std::to_string(nth) + " of " +
                                 std::to_string(static_cast<int>(point)) + " fails");
                    ScratchFolder folder;
                    const fs::path header = folder / "g1.HDR";
                    HeaderBuilder::Write(header, original);
                    SavegameState state = LoadSavegame(header);

                    callsSeen = {};
                    io::SetFaultHook(CountCall);
                    Arm(by, point, nth, false);
                    const std::optional<Failed> first = RunSave(kind, state);
                    io::ClearFaults();
                    io::SetFaultHook(nullptr);
                    if (callsSeen[point] < nth) {
                        break;
                    }
                    if (!first || first->stage != SaveStage::BeforeRewrite) {
                        continue;  // saved, or the edit is spent: a new load comes first
                    }
                    EXPECT_EQ(HeaderBuilder::Read(header), original);

                    const std::optional<Failed> second = RunSave(kind, state);
                    EXPECT_FALSE(second) << second->message;
                    const SavegameState saved = LoadSavegame(header);
                    if (kind == SaveKind::Promotion) {
                        EXPECT_EQ(saved.questKeys, (std::vector<QuestKey>{124, 300, 402}));
                    } else {
                        EXPECT_EQ(saved.gold, 5u);
                    }
                    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
                    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
                }
            }
        }
    }
}

// The backup opened as the saved game: a save would make the file its own backup and then write
// it, so it is refused before anything is written, with the reason.
TEST(SaveFailure, TheBackupIsNeverSavedAsItsOwnSavedGame) {
    const Bytes original = Original();
    ScratchFolder folder;
    const fs::path header = folder / "g1.HDR";
    HeaderBuilder::Write(header, original);
    SavegameState first = LoadSavegame(header);
    ASSERT_FALSE(testing::TrySave(first, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"}));
    const Bytes saved = HeaderBuilder::Read(header);

    SavegameState backup = LoadSavegame(folder / "vdhpromo.bak");
    const std::optional<SavegameSaveError> error =
        testing::TrySave(backup, ExperienceAndGoldTexts{{"9", "9", "9", "9"}, "9"});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Refusal(), SaveRefusal::HeaderIsBackup);
    EXPECT_EQ(error->Stage(), SaveStage::BeforeRewrite);
    EXPECT_EQ(std::string(error->what()),
              "Unknown error during opening of " + (folder / "vdhpromo.bak").string());
    EXPECT_EQ(error->Detail(),
              "The file is \"vdhpromo.bak\" or another name of it: a save would make it its own "
              "backup.");
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
    EXPECT_EQ(HeaderBuilder::Read(header), saved);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
}

#ifndef _WIN32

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

    for (const SaveKind kind : {SaveKind::Promotion, SaveKind::ExperienceAndGold}) {
        for (const BackupBy by : {BackupBy::Link, BackupBy::Copy}) {
            SCOPED_TRACE(std::string(Name(kind)) +
                         (by == BackupBy::Link ? ", linked backup" : ", copied backup"));
            // The new backup takes its name only once the new file is complete.
            const BackupIs afterRewriteFull = BackupIs::AsBefore;
            bool saved = false;
            bool sawBackupFull = false;
            bool sawRewriteFull = false;
            for (std::uint64_t freeBlocks = 0; freeBlocks < 200 && !saved; ++freeBlocks) {
                SCOPED_TRACE(std::to_string(freeBlocks) + " blocks free");
                fs::remove(mountPoint / "filler");
                Arrange(mountPoint.path(), original);
                SavegameState state = LoadSavegame(header);
                disk.LeaveFree(freeBlocks);

                if (by == BackupBy::Copy) {
                    io::InjectFault(FaultPoint::Link, 1, true);
                }
                const std::optional<Failed> failed = RunSave(kind, state);
                io::ClearFaults();
                const std::string message = failed ? failed->message : "";
                const BackupIs backup =
                    CheckFiles(mountPoint.path(), original, !failed, {"filler"});
                saved = !failed;
                if (IsDiskFullMessage(message)) {
                    EXPECT_EQ(failed->failure, SaveFailure::BackupCopyFailed);
                    EXPECT_EQ(failed->stage, SaveStage::BeforeRewrite);
                    // Out of room for the backup: the older backup stays.
                    EXPECT_EQ(backup, BackupIs::AsBefore);
                    EXPECT_FALSE(sawRewriteFull) << "the backup failed after the rewrite had";
                    sawBackupFull = true;
                } else if (failed && failed->failure == SaveFailure::RewriteFailed) {
                    EXPECT_EQ(message, "Error trying to write to new savegame");
                    EXPECT_EQ(failed->stage, SaveStage::Rewrite);
                    EXPECT_EQ(backup, afterRewriteFull);
                    sawRewriteFull = true;
                } else if (saved) {
                    EXPECT_EQ(backup, BackupIs::CompleteCopy);
                } else {
                    ADD_FAILURE() << "unexpected message: " << message;
                }
            }
            EXPECT_TRUE(saved);
            EXPECT_EQ(sawBackupFull, by == BackupBy::Copy);
            EXPECT_TRUE(sawRewriteFull);
        }
    }
#endif
}

}  // namespace
}  // namespace vdhpromo
