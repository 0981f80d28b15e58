// Two saves at once, in two processes: the first save runs here, and at its Nth file operation
// (open, read, write, flush or rename) a second save runs to completion in a child process, for
// N = 1, 2, ... over every operation of the first. Both editors loaded their saved game before
// either save began. Afterwards every header file is its own old or new bytes, never another
// game's; a save that reported success wrote what it was given; a save that failed says so with
// one of the save's own messages; "vdhpromo.bak" is one saved game, complete; nothing else is
// left in the folder; and with the history, each save that went through kept the bytes it
// replaced there, whole.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FaultInjection.h"
#include "HeaderBuilder.h"
#include "History.h"
#include "OtherProcess.h"
#include "Save.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

#ifdef _WIN32
TEST(LateOpener, PosixOnlyNeverLosesItsWrite) {
    GTEST_SKIP() << "forks the other program; on Windows the share modes keep it out";
}
TEST(ConcurrentSaves, PosixOnlyTwoGamesInOneFolder) {
    GTEST_SKIP() << "runs the second save in a forked child; Windows has no fork";
}
TEST(ConcurrentSaves, PosixOnlyTwoEditorsOnOneFile) {
    GTEST_SKIP() << "runs the second save in a forked child; Windows has no fork";
}
TEST(ConcurrentSaves, PosixOnlyEveryReplacedVersionIsKeptWhole) {
    GTEST_SKIP() << "runs the second save in a forked child; Windows has no fork";
}
TEST(ChangingProgram, PosixOnlyAFileChangedWhileItIsCopiedIsNotTheBackup) {
    GTEST_SKIP() << "forks the other program; on Windows the share modes keep it out";
}
#else

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::HeaderFields;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// One editor's save: its name and the edit it makes.
struct Editor {
    const char* name;
    SaveEdit edit;
};

const Editor kPromotion = {"promotion save", PromotionChoices{1, {1, 0, 0, 1}}};
const Editor kExperience = {"experience save",
                            ExperienceAndGoldTexts{{"11", "22", "33", "44"}, "55"}};

Bytes GameBytes(std::uint32_t gold, std::size_t tail) {
    HeaderFields fields;
    fields.questKeys = {124, 126, 127, 300};
    fields.gold = gold;
    for (std::size_t i = 0; i < tail; ++i) {
        fields.tail.push_back(static_cast<std::uint8_t>(gold + i * 3));
    }
    return HeaderBuilder::Build(fields);
}

const Bytes kOlderBackup(3000, 0x5A);

// A folder in memory where there is one: the locks, leases and renames under test behave alike
// there, and the hundreds of saves skip the disk's flushes.
fs::path QuickBase() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

SavegameState Loaded(const fs::path& header) {
    SavegameState state = LoadSavegame(header);
    testing::SelectRow(state, 1);  // what the promotion save's edit is made for
    return state;
}

// The header file after a save of `old` with edit, made alone.
Bytes SavedAlone(const Bytes& old, const SaveEdit& edit) {
    ScratchFolder folder;
    HeaderBuilder::Write(folder / "alone.HDR", old);
    SavegameState state = Loaded(folder / "alone.HDR");
    SaveSavegame(state, edit);
    return HeaderBuilder::Read(folder / "alone.HDR");
}

// The messages a save of header may fail with when another save runs alongside.
bool IsKnownMessage(const std::string& message, const fs::path& header) {
    const std::string h = header.string();
    const std::string b = BackupPathFor(header).string();
    const std::set<std::string> known = {
        "Unable to open " + h,
        "Unknown error during opening of " + h,
        "Unable to open " + b,
        "Unknown error during opening of " + b,
        "Unknown error during file backup",
        "The saved game has changed since it was loaded: " + h,
        "Error trying to write to new savegame",
    };
    return known.contains(message);
}

// The first save's count of file operations, and what runs at the chosen one.
int operationsSeen = 0;
int runAt = 0;
std::function<void()> atChosenOperation;

void RunAtChosenOperation(io::FaultPoint) {
    if (++operationsSeen == runAt && atChosenOperation) {
        const std::function<void()> run = std::move(atChosenOperation);
        atChosenOperation = nullptr;
        run();
    }
}

// How one save ended: nothing when it saved, else its message.
using Ending = std::optional<std::string>;

// Runs the second save, of state with edit, in a child process and returns how it ended; a child
// that does not finish within its time limit ends as "did not finish".
Ending SecondSaveInChild(SavegameState& state, const SaveEdit& edit,
                         const VersionHistory* history) {
    const testing::ChildOutcome child = testing::RunInChild(
        [&] {
            io::SetFaultHook(nullptr);
            // A program of its own: its history's thread is its own, and done before it answers.
            std::optional<VersionHistory> own;
            if (history != nullptr) {
                own.emplace(history->Root(), history->Limits());
            }
            const std::optional<SavegameSaveError> error =
                testing::TrySave(state, edit, own ? &*own : nullptr);
            own.reset();
            return error ? std::string("failed: ") + error->what() : std::string("saved");
        },
        20);
    if (!child.finished) {
        return "did not finish (signal " + std::to_string(child.signal) + ")";
    }
    if (child.answer == "saved") {
        return std::nullopt;
    }
    return child.answer.starts_with("failed: ") ? child.answer.substr(8)
                                                : "unexpected: " + child.answer;
}

// One file of the folder: the game it holds before, and after its save alone.
struct GameFile {
    fs::path header;
    Bytes old;
    Bytes saved;
};

struct Tally {
    int firstSaved = 0;
    int secondSaved = 0;
    int runs = 0;
};

// The versions a history keeps of the games, each read whole; "left behind" for a file in
// their folders that is no version.
std::vector<Bytes> KeptVersions(const VersionHistory& history, std::set<fs::path> headers) {
    std::vector<Bytes> kept;
    for (const fs::path& header : headers) {
        const std::vector<KeptVersion> versions = history.List(header);
        for (const KeptVersion& version : versions) {
            kept.push_back(HeaderBuilder::Read(version.path));
        }
        if (io::ListFiles(history.FolderFor(header)).size() != versions.size()) {
            kept.push_back(Bytes{'l', 'e', 'f', 't', ' ', 'b', 'e', 'h', 'i', 'n', 'd'});
        }
    }
    return kept;
}

// Runs the first save with the second one at each of its operations in turn. first and second
// may be the same file. Both saves keep the versions they replace in history, where given.
Tally RunAtEveryOperation(const ScratchFolder& folder, const GameFile& first,
                          const Editor& firstEditor, const GameFile& second,
                          const Editor& secondEditor, const VersionHistory* history = nullptr) {
    Tally tally;
    const bool oneFile = first.header == second.header;
    for (int n = 1;; ++n) {
        if (n >= 1000) {
            ADD_FAILURE() << "the first save never ran out of operations";
            return tally;
        }
        SCOPED_TRACE("second save at operation " + std::to_string(n) + " of the first");
        HeaderBuilder::Write(first.header, first.old);
        HeaderBuilder::Write(second.header, second.old);
        HeaderBuilder::Write(folder / "vdhpromo.bak", kOlderBackup);
        if (history != nullptr) {
            fs::remove_all(history->Root());
        }
        SavegameState firstState = Loaded(first.header);
        SavegameState secondState = Loaded(second.header);

        Ending secondEnding = "never ran";
        operationsSeen = 0;
        runAt = n;
        atChosenOperation = [&] {
            secondEnding = SecondSaveInChild(secondState, secondEditor.edit, history);
        };
        io::SetFaultHook(RunAtChosenOperation);
        const std::optional<SavegameSaveError> error =
            testing::TrySave(firstState, firstEditor.edit, history);
        if (history != nullptr) {
            // The second save may also start at an operation of the history's work after the
            // first; listing the versions waits for that work.
            history->List(first.header);
        }
        io::SetFaultHook(nullptr);
        atChosenOperation = nullptr;
        if (operationsSeen < n) {
            EXPECT_FALSE(error) << "the first save failed on its own: " << error->what();
            break;  // the first save was done before operation n
        }
        ++tally.runs;
        const Ending firstEnding = error ? Ending(error->what()) : std::nullopt;

        for (const auto& [ending, file, who] :
             {std::tuple{firstEnding, &first, firstEditor.name},
              std::tuple{secondEnding, &second, secondEditor.name}}) {
            if (ending) {
                EXPECT_TRUE(IsKnownMessage(*ending, file->header)) << who << ": " << *ending;
            }
        }
        const Bytes firstNow = HeaderBuilder::Read(first.header);
        const Bytes secondNow = HeaderBuilder::Read(second.header);
        const Bytes backup = HeaderBuilder::Read(folder / "vdhpromo.bak");
        if (!firstEnding) {
            ++tally.firstSaved;
            EXPECT_TRUE(firstNow == first.saved) << firstEditor.name << " saved, but not its edit";
        }
        if (!secondEnding) {
            ++tally.secondSaved;
            EXPECT_TRUE(secondNow == second.saved)
                << secondEditor.name << " saved, but not its edit";
        }
        if (oneFile) {
            EXPECT_EQ(tally.runs, tally.firstSaved + tally.secondSaved)
                << "two editors that loaded the same file: exactly one save goes through ("
                << (firstEnding ? *firstEnding : "saved") << " / "
                << (secondEnding ? *secondEnding : "saved") << ")";
            EXPECT_TRUE(firstNow == first.old || firstNow == first.saved ||
                        firstNow == second.saved)
                << "the header file is none of old, first edit, second edit";
            EXPECT_TRUE(backup == first.old || backup == first.saved || backup == second.saved ||
                        (firstEnding && secondEnding && backup == kOlderBackup))
                << "the backup is no saved game";
        } else {
            EXPECT_TRUE(firstNow == first.old || firstNow == first.saved)
                << first.header.filename() << " is not its own old or new bytes";
            EXPECT_TRUE(secondNow == second.old || secondNow == second.saved)
                << second.header.filename() << " is not its own old or new bytes";
            EXPECT_TRUE(backup == first.old || backup == second.old ||
                        (firstEnding && secondEnding && backup == kOlderBackup))
                << "the backup is neither game, complete";
        }
        if (history != nullptr) {
            // Each save that went through kept the bytes it replaced, whole; no other left any.
            const std::vector<Bytes> kept = KeptVersions(*history, {first.header, second.header});
            EXPECT_EQ(kept.size(), static_cast<std::size_t>(!firstEnding) + !secondEnding);
            for (const Bytes& version : kept) {
                EXPECT_TRUE(version == first.old || version == second.old)
                    << "a kept version is no game's replaced bytes";
            }
        }
        std::set<std::string> expected = {first.header.filename().string(),
                                          second.header.filename().string(), "vdhpromo.bak"};
        EXPECT_EQ(folder.Names(), expected) << "something left behind";
        if (::testing::Test::HasFailure()) {
            return tally;  // one run's failures tell the story
        }
    }
    return tally;
}

TEST(ConcurrentSaves, PosixOnlyTwoGamesInOneFolder) {
    ScratchFolder folder(QuickBase());
    const Bytes oneOld = GameBytes(1111, 500);
    const Bytes twoOld = GameBytes(2222, 900);
    for (const auto& [firstEditor, secondEditor] :
         {std::pair{kPromotion, kExperience}, std::pair{kExperience, kPromotion}}) {
        SCOPED_TRACE(std::string(firstEditor.name) + " of g1.HDR first, " + secondEditor.name +
                     " of g2.HDR at each of its operations");
        const GameFile one{folder / "g1.HDR", oneOld, SavedAlone(oneOld, firstEditor.edit)};
        const GameFile two{folder / "g2.HDR", twoOld, SavedAlone(twoOld, secondEditor.edit)};
        const Tally tally = RunAtEveryOperation(folder, one, firstEditor, two, secondEditor);
        std::printf("%s first: %d runs, first saved %d times, second %d times\n", firstEditor.name,
                    tally.runs, tally.firstSaved, tally.secondSaved);
        if (::testing::Test::HasFailure()) {
            return;  // the tally of a run cut short says nothing
        }
        EXPECT_GT(tally.runs, 10);
        // Two different games: neither save has a reason to stop the other.
        EXPECT_EQ(tally.firstSaved, tally.runs);
        EXPECT_EQ(tally.secondSaved, tally.runs);
    }
}

TEST(ConcurrentSaves, PosixOnlyTwoEditorsOnOneFile) {
    ScratchFolder folder(QuickBase());
    const Bytes old = GameBytes(1111, 500);
    for (const auto& [firstEditor, secondEditor] :
         {std::pair{kPromotion, kExperience}, std::pair{kExperience, kPromotion}}) {
        SCOPED_TRACE(std::string(firstEditor.name) + " first, " + secondEditor.name +
                     " of the same file at each of its operations");
        const GameFile asFirst{folder / "g1.HDR", old, SavedAlone(old, firstEditor.edit)};
        const GameFile asSecond{folder / "g1.HDR", old, SavedAlone(old, secondEditor.edit)};
        const Tally tally =
            RunAtEveryOperation(folder, asFirst, firstEditor, asSecond, secondEditor);
        std::printf("%s first: %d runs, first saved %d times, second %d times\n", firstEditor.name,
                    tally.runs, tally.firstSaved, tally.secondSaved);
        if (::testing::Test::HasFailure()) {
            return;  // the tally of a run cut short says nothing
        }
        EXPECT_GT(tally.runs, 10);
        // The second save goes through when it runs before the first holds the file.
        EXPECT_GT(tally.secondSaved, 0);
        EXPECT_GT(tally.firstSaved, 0);
    }
}

// The same with the history: two editors on one file, and two games in one folder, one of them
// restored to a version of its own.
TEST(ConcurrentSaves, PosixOnlyEveryReplacedVersionIsKeptWhole) {
    ScratchFolder folder(QuickBase());
    ScratchFolder elsewhere(QuickBase());
    const VersionHistory history(elsewhere / "versions", {});
    const Bytes old = GameBytes(1111, 500);
    const Bytes otherOld = GameBytes(2222, 900);
    HeaderBuilder::Write(elsewhere / "version.hdr", GameBytes(3333, 700));
    const Editor restore = {"restore", ReadRestoredVersion(elsewhere / "version.hdr")};
    struct Run {
        const char* name;
        bool oneFile;
        Editor firstEditor;
        Editor secondEditor;
    };
    for (const Run& run : {Run{"one file", true, kPromotion, restore},
                           Run{"two games", false, restore, kExperience}}) {
        SCOPED_TRACE(run.name);
        const GameFile first{folder / "g1.HDR", old, SavedAlone(old, run.firstEditor.edit)};
        const GameFile second =
            run.oneFile ? GameFile{folder / "g1.HDR", old, SavedAlone(old, run.secondEditor.edit)}
                        : GameFile{folder / "g2.HDR", otherOld,
                                   SavedAlone(otherOld, run.secondEditor.edit)};
        const Tally tally =
            RunAtEveryOperation(folder, first, run.firstEditor, second, run.secondEditor, &history);
        if (::testing::Test::HasFailure()) {
            return;
        }
        EXPECT_GT(tally.runs, 10);
        EXPECT_GT(tally.firstSaved, 0);
        EXPECT_GT(tally.secondSaved, 0);
    }
}

// Another program that opens the header file by name, waits for it if it must, and writes four
// bytes into its tail, taking no lock (the game under Wine): a child process started at a chosen
// moment, which tells when it is about to open the file.
class LateOpener {
  public:
    static constexpr char kBytes[4] = {'W', 'X', 'Y', 'Z'};

    explicit LateOpener(const fs::path& header) {
        int ready[2];
        if (::pipe(ready) != 0) {
            throw std::runtime_error("pipe");
        }
        child_ = ::fork();
        if (child_ == 0) {
            // Another program has none of the save's files open: the inherited descriptors
            // would keep the save's lease alive.
            for (int fd = 3; fd < 1024; ++fd) {
                if (fd != ready[1]) {
                    ::close(fd);
                }
            }
            (void)!::write(ready[1], "r", 1);
            const int fd = ::open(header.c_str(), O_RDWR);  // waits while a lease is broken
            struct stat st {};
            const bool wrote = fd >= 0 && ::fstat(fd, &st) == 0 &&
                               ::pwrite(fd, kBytes, sizeof kBytes, st.st_size - 4) == 4;
            ::_exit(wrote && ::close(fd) == 0 ? 0 : 1);
        }
        ::close(ready[1]);
        char c;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        ::usleep(20'000);  // into open(), where it waits if the file is leased
    }
    LateOpener(const LateOpener&) = delete;
    LateOpener& operator=(const LateOpener&) = delete;
    ~LateOpener() { Wait(); }

    // Whether it wrote; it can only finish once the save has let go of the file.
    bool Wait() {
        if (child_ > 0) {
            int status = 0;
            for (int i = 0; i < 6000 && ::waitpid(child_, &status, WNOHANG) == 0; ++i) {
                ::usleep(10'000);
            }
            if (!WIFEXITED(status)) {
                ::kill(child_, SIGKILL);
                ::waitpid(child_, &status, 0);
            }
            wrote_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            child_ = -1;
        }
        return wrote_;
    }

  private:
    pid_t child_ = -1;
    bool wrote_ = false;
};

Bytes WithOpenersWrite(Bytes bytes) {
    std::copy(std::begin(LateOpener::kBytes), std::end(LateOpener::kBytes), bytes.end() - 4);
    return bytes;
}

// How the save makes its backup: a second name of the header file, a copy (where no link can be
// made), or a copy for a header file written in place (it has another name of the player's).
enum class BackupWay { Linked, Copied, InPlace };

// A program that opens the header file at any file operation of a save never loses its write:
// the save either finished before the open, and the write lands in the new file, or it stops with
// the header file, the previous backup and the write as they are.
TEST(LateOpener, PosixOnlyNeverLosesItsWrite) {
    ScratchFolder folder(QuickBase());
    const fs::path header = folder / "g1.HDR";
    const Bytes old = GameBytes(1111, 500);
    for (const BackupWay way : {BackupWay::Linked, BackupWay::Copied, BackupWay::InPlace}) {
        for (const Editor& editor : {kPromotion, kExperience}) {
            SCOPED_TRACE(std::string(editor.name) + (way == BackupWay::Linked ? ", linked backup"
                                                     : way == BackupWay::Copied
                                                         ? ", copied backup"
                                                         : ", written in place"));
            const Bytes saved = SavedAlone(old, editor.edit);
            int stopped = 0;
            int runs = 0;
            for (int n = 1;; ++n) {
                ASSERT_LT(n, 1000) << "the save never ran out of operations";
                SCOPED_TRACE("opener at operation " + std::to_string(n));
                for (const auto& name : folder.Names()) {
                    fs::remove(folder / name);
                }
                HeaderBuilder::Write(header, old);
                HeaderBuilder::Write(folder / "vdhpromo.bak", kOlderBackup);
                std::set<std::string> names = {"g1.HDR", "vdhpromo.bak"};
                if (way == BackupWay::InPlace) {
                    fs::create_hard_link(header, folder / "other name.HDR");
                    names.insert("other name.HDR");
                }
                SavegameState state = Loaded(header);

                std::optional<LateOpener> opener;
                operationsSeen = 0;
                runAt = n;
                atChosenOperation = [&] { opener.emplace(header); };
                io::SetFaultHook(RunAtChosenOperation);
                if (way == BackupWay::Copied) {
                    io::InjectFault(io::FaultPoint::Link, 1, true);
                }
                const std::optional<SavegameSaveError> error = testing::TrySave(state, editor.edit);
                io::ClearFaults();
                io::SetFaultHook(nullptr);
                atChosenOperation = nullptr;
                if (!opener) {
                    EXPECT_FALSE(error) << error->what();
                    break;
                }
                ++runs;
                ASSERT_TRUE(opener->Wait()) << "the other program could not write";
                const Bytes now = HeaderBuilder::Read(header);
                if (error) {
                    ++stopped;
                    EXPECT_TRUE(IsKnownMessage(error->what(), header)) << error->what();
                    EXPECT_EQ(now, WithOpenersWrite(old)) << "the header file changed";
                    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), kOlderBackup)
                        << "the previous backup changed";
                } else {
                    EXPECT_EQ(now, WithOpenersWrite(saved)) << "the other program's write is lost";
                }
                EXPECT_EQ(folder.Names(), names);
                if (::testing::Test::HasFailure()) {
                    return;  // one run's failures tell the story
                }
            }
            std::printf("%d runs, the save stopped in %d\n", runs, stopped);
            EXPECT_GT(runs, 5);
            EXPECT_GT(stopped, 0);
        }
    }
}

// Another program of the file's owner that writes the header file again when told, taking no
// lock, as the game under Wine does: a child process started before the save, so that it has
// nothing of the save's open. It opens the file anew and writes `bytes` over it (O_TRUNC: the file
// shrinks to nothing and grows again).
class ChangingProgram {
  public:
    ChangingProgram(const fs::path& header, const Bytes& bytes, uid_t uid, gid_t gid) {
        if (::pipe(go_) != 0 || ::pipe(done_) != 0) {
            throw std::runtime_error("pipe");
        }
        child_ = ::fork();
        if (child_ < 0) {
            throw std::runtime_error("fork");
        }
        if (child_ == 0) {
            ::close(go_[1]);
            ::close(done_[0]);
            char go = 0;
            if (!testing::BecomeUser(uid, gid) || ::read(go_[0], &go, 1) != 1) {
                ::_exit(1);
            }
            const int fd = ::open(header.c_str(), O_WRONLY | O_TRUNC);
            const bool wrote =
                fd >= 0 &&
                ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                ::close(fd) == 0;
            const char answer = wrote ? 'y' : 'n';
            (void)!::write(done_[1], &answer, 1);
            ::_exit(0);
        }
        ::close(go_[0]);
        ::close(done_[1]);
    }
    ChangingProgram(const ChangingProgram&) = delete;
    ChangingProgram& operator=(const ChangingProgram&) = delete;
    ~ChangingProgram() {
        ::close(go_[1]);
        ::close(done_[0]);
        ::waitpid(child_, nullptr, 0);
    }

    // Writes the file and returns once it has; false where it could not.
    bool Change() {
        char answer = 'n';
        return ::write(go_[1], "g", 1) == 1 && ::read(done_[0], &answer, 1) == 1 && answer == 'y';
    }

  private:
    pid_t child_ = -1;
    int go_[2] = {-1, -1};
    int done_[2] = {-1, -1};
};

// The save's child: the program it tells, and whether it has.
ChangingProgram* changingProgram = nullptr;
fs::path changingFolder;
std::string changeFailed;

// The backup's copy is the first read once the backup's temporary file exists: it has taken the
// header file's size then, and copied no byte yet.
void ChangeAtTheBackupsCopy(io::FaultPoint point) {
    if (point != io::FaultPoint::Read || changingProgram == nullptr) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(changingFolder)) {
        if (entry.path().filename().string().starts_with(".vdhpromo-")) {
            if (!std::exchange(changingProgram, nullptr)->Change()) {
                changeFailed = "the other program could not write";
            }
            return;
        }
    }
}

// The game, run by the file's owner, writes the header file while a member of its group saves
// it: no lease is granted to a save that does not own the file, and the other program, of
// another user, is not among those the save can see. It writes just as the backup is copied
// (after the copy took the file's size): shorter, without its tail after the gold, or as long,
// with another tail. The copy then is not the file the save checked, though the fields the loader
// reads are unchanged; written in place from it (as a group member's save is), the header file
// would lose its tail or get it half old. The save stops, and the header file is as that program
// wrote it, byte for byte.
TEST(ChangingProgram, PosixOnlyAFileChangedWhileItIsCopiedIsNotTheBackup) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to save as a member of the file's group";
    }
    constexpr uid_t kOwner = 4242;
    constexpr uid_t kMember = 4244;
    constexpr gid_t kGroup = 4243;
    ScratchFolder folder(QuickBase());
    const fs::path header = folder / "g1.HDR";
    const Bytes old = GameBytes(1111, 500);
    HeaderBuilder::Write(header, old);
    const auto goldEnd = static_cast<std::ptrdiff_t>(LoadSavegame(header).goldOffset + 4);
    Bytes otherTail = old;
    std::for_each(otherTail.begin() + goldEnd, otherTail.end(), [](std::uint8_t& b) { b ^= 0xFF; });
    const std::pair<const char*, Bytes> cases[] = {
        {"its tail cut off", Bytes(old.begin(), old.begin() + goldEnd)},
        {"another tail", otherTail},
    };
    ASSERT_EQ(::chown(folder.path().c_str(), 0, kGroup), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0775), 0);
    for (const auto& [name, written] : cases) {
        SCOPED_TRACE(std::string("the other program writes the file with ") + name);
        for (const auto& entry : folder.Names()) {
            fs::remove(folder / entry);
        }
        HeaderBuilder::Write(header, old);
        HeaderBuilder::Write(folder / "vdhpromo.bak", kOlderBackup);
        ASSERT_EQ(::chown(header.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(::chmod(header.c_str(), 0660), 0);
        SavegameState state = Loaded(header);

        ChangingProgram game(header, written, kOwner, kGroup);
        const testing::ChildOutcome child = testing::RunInChild(
            [&]() -> std::string {
                if (!testing::BecomeUser(kMember, kGroup)) {
                    return "cannot become a member of the group";
                }
                changingProgram = &game;
                changingFolder = folder.path();
                io::SetFaultHook(ChangeAtTheBackupsCopy);
                const std::optional<SavegameSaveError> error =
                    testing::TrySave(state, kExperience.edit);
                io::SetFaultHook(nullptr);
                if (changingProgram != nullptr) {
                    return "the backup was never copied";
                }
                if (!changeFailed.empty()) {
                    return changeFailed;
                }
                return error ? error->what() : "saved";
            },
            20);
        EXPECT_EQ(child.answer, "Unknown error during file backup");
        EXPECT_EQ(HeaderBuilder::Read(header), written) << "the save wrote the header file";
        EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), kOlderBackup)
            << "the previous backup was replaced";
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"g1.HDR", "vdhpromo.bak"}));
    }
}

#endif  // _WIN32

}  // namespace
}  // namespace vdhpromo
