// The file layer's contract, which both platform halves keep: the same cases run on Linux
// (make test) and on Windows (make test-windows, under Wine).
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "FaultInjection.h"
#include "File.h"
#include "HeaderBuilder.h"
#ifndef _WIN32
#include "OtherProcess.h"
#endif
#include "Utf8.h"

namespace vdhpromo::io {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;

// Value i is seed + 13 * i, cut to 8 bits. As 13 is odd, the values repeat only after 256 bytes,
// so data shifted by less than that shows up in a comparison. With seed 3, byte 100 is 1303 mod
// 256 = 23.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t seed) {
    std::vector<std::uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<std::uint8_t>(seed + i * 13);
    }
    return out;
}

// The result is a view that owns nothing, so the vector must outlive it. A temporary, as in
// AsBytes(Bytes(4, 0)), lasts until the end of the full expression, long enough for the Write call
// around it.
std::span<const std::byte> AsBytes(const std::vector<std::uint8_t>& v) {
    return std::as_bytes(std::span(v));
}

// Gives each test a folder of its own with a random name and takes it away afterwards. The tests
// rely on starting with an empty folder: they reuse names such as a.bin and out.bin, and
// CreateExclusive refuses a name that is taken.
class FileLayer : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("vdhpromo-file-" + std::to_string(random()));
        // create_directory returns false when the folder is already there, so a random name that
        // collides fails the test here rather than letting it run among another run's files.
        ASSERT_TRUE(fs::create_directory(folder_));
    }
    // Runs after a failed assertion too, so a fault that a test left armed is cleared before the
    // next one starts. The error_code overloads keep the clean-up from throwing, which matters
    // because ro.bin exists in one test only.
    void TearDown() override {
        ClearFaults();
        std::error_code ec;
        fs::permissions(folder_ / "ro.bin", fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(folder_, ec);
    }
    // Returns the full path, so a test can create a file and open it in one expression.
    fs::path Make(const std::string& name, const std::vector<std::uint8_t>& content) {
        HeaderBuilder::Write(folder_ / name, content);
        return folder_ / name;
    }

    fs::path folder_;
};

TEST_F(FileLayer, ReadsStopWhereTheFileEnds) {
    const auto content = Bytes(1000, 3);
    File file = File::OpenForSharedRead(Make("a.bin", content));
    EXPECT_EQ(file.Size(), 1000);

    std::vector<std::byte> out(300);
    // The destination's size is the number of bytes asked for: 300 bytes from offset 100 cover
    // content[100] to content[399]. From offset 900 only 100 are left, so the same buffer is
    // filled up to out[99].
    ASSERT_EQ(file.ReadAt(100, out), 300u);
    EXPECT_EQ(std::to_integer<std::uint8_t>(out[0]), content[100]);
    EXPECT_EQ(std::to_integer<std::uint8_t>(out[299]), content[399]);
    EXPECT_EQ(file.ReadAt(900, out), 100u) << "a read across the end delivers what there is";
    EXPECT_EQ(std::to_integer<std::uint8_t>(out[99]), content[999]);
    EXPECT_EQ(file.ReadAt(1000, out), 0u) << "at the end";
    EXPECT_EQ(file.ReadAt(5'000'000'000, out), 0u) << "far past the end, beyond 32 bits";
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

// Write and CopyFrom take no target offset: both continue at the position the File keeps, so the
// order of the calls is the order of the bytes in out.bin. Reads and copies from the source name
// their offset.
TEST_F(FileLayer, WritesAndCopiesAppendInSequence) {
    const auto source = Bytes(3 << 20, 7);  // more than one copy block
    File in = File::OpenForSharedRead(Make("src.bin", source));
    const fs::path outPath = folder_ / "out.bin";
    File out = File::CreateExclusive(outPath);

    const auto head = Bytes(5, 99);
    out.Write(AsBytes(head));
    EXPECT_EQ(out.CopyFrom(in, 10, 2 << 20), 2 << 20);
    EXPECT_EQ(out.CopyFrom(in, source.size() - 4, 100), 4) << "a copy stops where the source ends";
    EXPECT_EQ(out.CopyFrom(in, 0, 0), 0);
    out.Flush();
    // 5 bytes written, 2097152 copied and 4 from the shortened copy make 2097161. The copy of zero
    // bytes adds nothing.
    EXPECT_EQ(out.Size(), 5 + (2 << 20) + 4);
    out.Close();
    in.Close();

    // Built from the vectors in memory, so a fault in reading the source cannot cancel out against
    // one in writing.
    std::vector<std::uint8_t> expected = head;
    expected.insert(expected.end(), source.begin() + 10, source.begin() + 10 + (2 << 20));
    expected.insert(expected.end(), source.end() - 4, source.end());
    EXPECT_EQ(HeaderBuilder::Read(outPath), expected);
}

// Opening for exclusive write must not truncate. The 10 new bytes replace bytes 0 to 9, and the
// other 90 keep their old values, so the length stays 100.
TEST_F(FileLayer, ExclusiveWriteStartsAtTheFrontWithoutCutting) {
    const fs::path path = Make("a.bin", Bytes(100, 1));
    File file = File::OpenForExclusiveWrite(path);
    const auto patch = Bytes(10, 200);
    file.Write(AsBytes(patch));
    file.Close();
    auto expected = Bytes(100, 1);
    std::copy(patch.begin(), patch.end(), expected.begin());
    EXPECT_EQ(HeaderBuilder::Read(path), expected);
}

// Readers share with readers; a writer shares with nobody. These are separate handles of one
// process, which the rules treat like separate programs.
TEST_F(FileLayer, SharingFollowsTheGamesRules) {
    const fs::path path = Make("g.HDR", Bytes(64, 0));
    using Opener = std::function<File(const fs::path&)>;
    const Opener read = File::OpenForSharedRead;
    const Opener write = File::OpenForExclusiveWrite;
    struct Case {
        const char* name;
        Opener first;
        Opener second;
        bool allowed;
    };
    // Two ways to open, in both orders, give four pairs. Only the first may be open together; the
    // others must fail with SharingViolation and not just with some FileError.
    const Case cases[] = {
        {"reader beside reader", read, read, true},
        {"writer beside reader", read, write, false},
        {"reader beside writer", write, read, false},
        {"writer beside writer", write, write, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must stay open while the second opener runs, or every pair would succeed.
        File held = c.first(path);
        if (c.allowed) {
            EXPECT_NO_THROW(c.second(path));
        } else {
            // EXPECT_THROW would check the type alone, and the kind matters here. An exception of
            // another type is not caught and fails the test by itself.
            try {
                c.second(path);
                ADD_FAILURE() << "opened although the file is held";
            } catch (const FileError& e) {
                EXPECT_EQ(e.ErrorKind(), FileError::Kind::SharingViolation) << e.what();
            }
        }
        // Closed by hand, as the next line needs the file free while held is still in scope.
        held.Close();
        EXPECT_NO_THROW(c.second(path)) << "free again once closed";
    }
}

// The handle from CreateExclusive counts as a writer: even a shared read is refused until Close.
// The File that the last line opens is a temporary and closes at the end of its statement.
TEST_F(FileLayer, CreatedFileIsHeldUntilClosed) {
    const fs::path path = folder_ / "new.bin";
    File created = File::CreateExclusive(path);
    EXPECT_THROW(File::OpenForSharedRead(path), FileError);
    created.Close();
    EXPECT_NO_THROW(File::OpenForSharedRead(path));
}

// Checks both what a program reads from a FileError, its kind, and what a user reads, its text.
// Each case names the path that must appear in the text, which for a missing folder is the whole
// path asked for, not the folder.
TEST_F(FileLayer, FailuresSayWhatWentWrong) {
    const fs::path existing = Make("there.bin", Bytes(4, 0));
    struct Case {
        const char* name;
        std::function<void()> act;
        FileError::Kind kind;
        fs::path named;
    };
    const Case cases[] = {
        {"missing file", [&] { File::OpenForSharedRead(folder_ / "nope.HDR"); },
         FileError::Kind::NotFound, folder_ / "nope.HDR"},
        {"missing folder", [&] { File::OpenForExclusiveWrite(folder_ / "no" / "g.HDR"); },
         FileError::Kind::NotFound, folder_ / "no" / "g.HDR"},
        {"name taken", [&] { File::CreateExclusive(existing); }, FileError::Kind::AlreadyExists,
         existing},
        {"create in a missing folder", [&] { File::CreateExclusive(folder_ / "no" / "n.bin"); },
         FileError::Kind::NotFound, folder_ / "no" / "n.bin"},
        {"a folder is no file", [&] { File::OpenForSharedRead(folder_); },
         FileError::Kind::AccessDenied, folder_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.act();
            ADD_FAILURE() << "did not fail";
        } catch (const FileError& e) {
            EXPECT_EQ(e.ErrorKind(), c.kind) << e.what();
            const std::string text = e.what();
            // The message holds the path as UTF-8, so the expected path has to be converted the
            // same way before the search.
            const std::string path = PathToUtf8(c.named);
            EXPECT_NE(text.find(path + ": "), std::string::npos)
                << "names the path, then the system's reason: " << text;
            // Something must follow the colon and the space. If a path of 10 characters starts at
            // position 12, the text has to be longer than 12 + 10 + 2 = 24.
            EXPECT_GT(text.size(), text.find(path + ": ") + path.size() + 2) << text;
        }
    }
    EXPECT_EQ(HeaderBuilder::Read(existing).size(), 4u) << "a refused creation cuts nothing";
}

// Both files have the same size and bytes, so only the file itself can tell them apart, while a
// second spelling of a.bin's path must give the same identity.
TEST_F(FileLayer, IdentityFollowsTheFileNotTheName) {
    const fs::path a = Make("a.bin", Bytes(8, 1));
    const fs::path b = Make("b.bin", Bytes(8, 1));
    // The File is a temporary that closes here; the identity is a value that stays comparable
    // without an open handle.
    const FileIdentity ofA = File::OpenForSharedRead(a).Identity();
    EXPECT_EQ(File::OpenForSharedRead(folder_ / "." / "a.bin").Identity(), ofA);
    EXPECT_NE(File::OpenForSharedRead(b).Identity(), ofA);

    FileIdentity found;
    ASSERT_TRUE(TryIdentify(a, found));
    EXPECT_EQ(found, ofA);
    File held = File::OpenForExclusiveWrite(a);
    ASSERT_TRUE(TryIdentify(a, found)) << "a file held exclusively can still be identified";
    EXPECT_EQ(found, ofA);
    EXPECT_FALSE(TryIdentify(folder_ / "nope", found));
}

TEST_F(FileLayer, RenameReplacesTheTargetInOneStep) {
    const fs::path from = Make("new.tmp", Bytes(50, 5));
    const fs::path to = Make("g.HDR", Bytes(70, 9));
    // Taken before the rename, to be compared with the identity found under the target's name
    // afterwards. A copy would have the right bytes but another identity.
    FileIdentity moved;
    ASSERT_TRUE(TryIdentify(from, moved));
    RenameReplacing(from, to);
    FlushFolder(folder_);
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(HeaderBuilder::Read(to), Bytes(50, 5));
    FileIdentity now;
    ASSERT_TRUE(TryIdentify(to, now));
    EXPECT_EQ(now, moved) << "the new file took the name, nothing was copied";

    RenameReplacing(to, folder_ / "fresh.HDR");
    EXPECT_TRUE(fs::exists(folder_ / "fresh.HDR")) << "a missing target is fine";
    // The source has to exist, unlike the target. By now g.HDR is gone as well, since it was
    // renamed to fresh.HDR.
    EXPECT_THROW(RenameReplacing(folder_ / "nope", to), FileError);
    RemoveFileQuietly(folder_ / "fresh.HDR");
    // The second call finds nothing and must stay silent.
    RemoveFileQuietly(folder_ / "fresh.HDR");
    EXPECT_FALSE(fs::exists(folder_ / "fresh.HDR"));
}

// What a killed save leaves is removed, but never a file that another save is still writing.
TEST_F(FileLayer, RemovingLeavesFilesInUse) {
    const fs::path path = Make("left.tmp", Bytes(8, 0));
    using Opener = std::function<File(const fs::path&)>;
    const Opener holders[] = {File::OpenForSharedRead, File::OpenForExclusiveWrite};
    // Even a reader, which shares with other readers, keeps the file from being removed. The file
    // has to survive the first round, as the second opens it again.
    for (const Opener& hold : holders) {
        File held = hold(path);
        EXPECT_FALSE(RemoveUnlessInUse(path));
        EXPECT_TRUE(fs::exists(path));
        held.Close();
    }
    EXPECT_TRUE(RemoveUnlessInUse(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(RemoveUnlessInUse(path)) << "nothing left to remove";
}

// The protection must reach the copy without closing the handle that is writing it, so a file can
// get its attributes before its last bytes.
TEST_F(FileLayer, AttributesCopyTheWriteProtection) {
    const fs::path protectedFile = Make("ro.bin", Bytes(4, 0));
    fs::permissions(protectedFile,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const fs::path copy = folder_ / "copy.bin";
    {
        File source = File::OpenForSharedRead(protectedFile);
        File target = File::CreateExclusive(copy);
        target.Write(AsBytes(Bytes(4, 0)));
        target.CopyAttributesFrom(source);
        // Permissions are checked when a file is opened, not at each write. The 4 bytes before and
        // the 4 after the attributes were copied give the 8 checked below.
        target.Write(AsBytes(Bytes(4, 1)));  // the open handle may still write
        target.Close();
    }
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(HeaderBuilder::Read(copy).size(), 8u);
    // TearDown lifts the protection of ro.bin alone, so this copy has to be made writable here.
    fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);
}

// Each kind of operation counts its own calls; the armed one fails, and a sticky fault keeps
// failing. A copy counts as one read and one write.
TEST_F(FileLayer, FaultsFailTheArmedCall) {
    const fs::path path = Make("a.bin", Bytes(16, 0));
    struct Case {
        const char* name;
        FaultPoint point;
        // Gets both files whether it needs them or not, so one loop can drive all the cases.
        std::function<void(File& in, File& out)> act;
    };
    std::vector<std::byte> buffer(4);
    const Case cases[] = {
        {"read", FaultPoint::Read, [&](File& in, File&) { in.ReadAt(0, buffer); }},
        {"write", FaultPoint::Write, [&](File&, File& out) { out.Write(AsBytes(Bytes(4, 0))); }},
        {"copy reads", FaultPoint::Read, [&](File& in, File& out) { out.CopyFrom(in, 0, 4); }},
        {"copy writes", FaultPoint::Write, [&](File& in, File& out) { out.CopyFrom(in, 0, 4); }},
        {"flush", FaultPoint::Flush, [&](File&, File& out) { out.Flush(); }},
        {"folder flush", FaultPoint::Flush, [&](File&, File&) { FlushFolder(folder_); }},
    };
    for (const Case& c : cases) {
        for (const bool sticky : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (sticky ? ", sticky" : ""));
            File in = File::OpenForSharedRead(path);
            File out = File::CreateExclusive(folder_ / "out.bin");
            // Armed after both files are open, and set to the second call of its kind. The first
            // act passes, the second throws, and the third throws only if the fault is sticky. If
            // a copy counted more than one call of a kind, the first act would already fail.
            InjectFault(c.point, 2, sticky);
            EXPECT_NO_THROW(c.act(in, out));
            EXPECT_THROW(c.act(in, out), FileError);
            if (sticky) {
                EXPECT_THROW(c.act(in, out), FileError);
            } else {
                EXPECT_NO_THROW(c.act(in, out));
            }
            // Has to come before the clean-up, and out.bin has to go before the next round, whose
            // CreateExclusive would otherwise find the name taken.
            ClearFaults();
            out.Close();
            RemoveFileQuietly(folder_ / "out.bin");
        }
    }

    // Without the third argument the fault is not sticky: the first open fails and the next one
    // passes.
    InjectFault(FaultPoint::Open, 1);
    EXPECT_THROW(File::OpenForSharedRead(path), FileError);
    EXPECT_NO_THROW(File::OpenForSharedRead(path));
    InjectFault(FaultPoint::Rename, 1);
    EXPECT_THROW(RenameReplacing(path, folder_ / "b.bin"), FileError);
    EXPECT_TRUE(fs::exists(path)) << "an injected failure happens before the rename";
}

// Between two file systems the kernel does not copy, and the bytes go through a buffer: they
// still arrive whole and in order, and the copy still counts as one read and one write.
TEST_F(FileLayer, PosixOnlyACopyBetweenFileSystemsIsBufferedAlike) {
    const fs::path memory = "/dev/shm";
    FileIdentity here;
    FileIdentity there;
    // Where /dev/shm cannot be identified, the test is skipped as well; both identities are filled
    // in before their devices are compared.
    if (!TryIdentify(folder_, here) || !TryIdentify(memory, there) || here.device == there.device) {
        GTEST_SKIP() << "needs /dev/shm on a file system of its own";
    }
    const auto source = Bytes((3 << 20) + 17, 5);  // more than one copy block
    // Lies outside folder_, so TearDown does not reach it and the last line of the test removes
    // it. The random folder name in it keeps parallel runs apart.
    const fs::path sourcePath = memory / ("vdhpromo-copy-" + folder_.filename().string());
    HeaderBuilder::Write(sourcePath, source);
    for (const FaultPoint point : {FaultPoint::Read, FaultPoint::Write}) {
        SCOPED_TRACE(point == FaultPoint::Read ? "read" : "write");
        File in = File::OpenForSharedRead(sourcePath);
        const fs::path outPath = folder_ / "out.bin";
        File out = File::CreateExclusive(outPath);
        // The first copy moves more than 3 MiB in several blocks, yet must count as one call. If
        // each block counted, it would fail at its second block.
        InjectFault(point, 2);
        // Asks for 3145745 bytes from offset 3, so the copy stops at the end of the source after
        // 3145742.
        EXPECT_EQ(out.CopyFrom(in, 3, static_cast<std::int64_t>(source.size())),
                  static_cast<std::int64_t>(source.size()) - 3);
        EXPECT_THROW(out.CopyFrom(in, 0, 1), FileError) << "the second copy is the second call";
        ClearFaults();
        out.Close();
        EXPECT_EQ(HeaderBuilder::Read(outPath),
                  std::vector<std::uint8_t>(source.begin() + 3, source.end()));
        RemoveFileQuietly(outPath);
    }
    RemoveFileQuietly(sourcePath);
}

// A member of the file's group gets no lease on it: the file layer then looks for its own
// user's processes that have the file open, and says that it cannot see any other.
TEST_F(FileLayer, PosixOnlyWithoutALeaseTheUsersOwnOpenersAreStillSeen) {
#ifdef _WIN32
    GTEST_SKIP() << "share modes see every program on Windows";
#else
    if (::geteuid() != 0) {
        GTEST_SKIP() << "owners, groups and other users need root";
    }
    constexpr uid_t kOwner = 4242;
    constexpr uid_t kMember = 4244;
    constexpr gid_t kGroup = 4243;
    const fs::path file = folder_ / "GAME.HDR";
    HeaderBuilder::Write(file, Bytes(64, 1));
    // The user that the child becomes must be able to pass through the folder, whatever the umask
    // made of its mode.
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    // Group members may read and write, others may do nothing. The child's user is not the owner,
    // so it can open the file but gets no lease, which Linux grants to the owner or a privileged
    // process.
    ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
    EXPECT_TRUE(CanSeeOtherPrograms(file)) << "root may take a lease on any file";

    for (const bool heldByTheGame : {false, true}) {
        SCOPED_TRACE(heldByTheGame ? "the member's game has it open" : "nobody has it open");
        // Giving up root cannot be undone, so it happens in a child process and the test itself
        // stays root for the second round and the clean-up.
        const testing::ChildOutcome outcome = testing::RunInChild(
            [&]() -> std::string {
                if (!testing::BecomeUser(kMember, kGroup)) {
                    return "cannot become the group member";
                }
                // As a process the user started itself: its descriptors are the user's to see
                // (changing user made it undumpable, which hides them).
                ::prctl(PR_SET_DUMPABLE, 1);
                // Started after the change of user, so the holder belongs to the same user as the
                // child. It lives until the lambda returns, and so still has the file open when
                // the lease is asked for.
                std::optional<testing::HoldingProcess> game;
                if (heldByTheGame) {
                    game.emplace(file, testing::Hold::OpenForWriting);
                }
                File held = File::OpenForReplace(file);
                const LeaseResult lease = held.TakeWriteLease();
                // The child answers with a string: what CanSeeOtherPrograms says, then the lease
                // result. The first part is "unseen" in both rounds, while the second must change
                // from "unavailable" to "in use" once the user's own process has the file open.
                return std::string(CanSeeOtherPrograms(file) ? "seen" : "unseen") +
                       (lease == LeaseResult::InUse         ? " in use"
                        : lease == LeaseResult::Unavailable ? " unavailable"
                                                            : " taken");
            },
            30);
        ASSERT_TRUE(outcome.finished) << outcome.answer;
        EXPECT_EQ(outcome.answer, heldByTheGame ? "unseen in use" : "unseen unavailable");
    }
#endif
}

}  // namespace
}  // namespace vdhpromo::io
