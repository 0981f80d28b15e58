// A save changes nothing about the saved game but its bytes: owner, group, mode, access lists,
// extended attributes, other names and (Windows) attributes survive it, or the save refuses
// cleanly and changes nothing.
#include <gtest/gtest.h>

#ifdef _WIN32
#include "Win32.h"
#else
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "HeaderBuilder.h"
#include "OtherProcess.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// The header file as testing::SaveNewValues writes it.
Bytes Saved(Bytes bytes) {
    testing::Offsets at;
    // Called for the offsets alone. They fit only a header with the default layout, such as the
    // ones these tests build with the same empty fields.
    HeaderBuilder::Build({}, &at);
    // These must stay equal to the values that SaveNewValues writes. Only they are poked, so
    // comparing whole files also shows that a save left the other bytes alone.
    const std::uint64_t experience[] = {11, 22, 33, 44};
    for (std::size_t c = 0; c < 4; ++c) {
        HeaderBuilder::Poke(bytes, static_cast<std::size_t>(at.experience[c]), experience[c], 8);
    }
    HeaderBuilder::Poke(bytes, static_cast<std::size_t>(at.gold), 55, 4);
    return bytes;
}

#ifndef _WIN32

// What a save has to leave as it was, read before and after it and compared as a whole.
struct Properties {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    // Shows whether the file was swapped for a new one: a file with two names would drop from 2
    // links to 1.
    nlink_t links = 0;
    std::vector<std::pair<std::string, std::string>> attributes;  // name and value, listed order
    friend bool operator==(const Properties&, const Properties&) = default;
};

// Gives the size of an attribute's value but not its bytes, so two descriptions can agree while
// the properties differ. The mode is printed in decimal: 0640 reads as 416.
std::string Describe(const Properties& p) {
    std::string text = "owner " + std::to_string(p.owner) + ", group " + std::to_string(p.group) +
                       ", mode " + std::to_string(p.mode & 07777) + ", links " +
                       std::to_string(p.links);
    for (const auto& [name, value] : p.attributes) {
        text += ", " + name + " (" + std::to_string(value.size()) + " bytes)";
    }
    return text;
}

Properties PropertiesOf(const fs::path& path) {
    Properties p;
    struct stat st {};
    // A failed stat is reported but does not end the function, and the zeroed struct then gives
    // zeros instead of garbage.
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    p.owner = st.st_uid;
    p.group = st.st_gid;
    // Drops the file type but keeps the set-user-ID, set-group-ID and sticky bits along with the
    // permissions.
    p.mode = st.st_mode & 07777;
    p.links = st.st_nlink;
    // A call with size 0 only asks how much room the names need. Failure gives -1, which is raised
    // to 0 and leaves the list empty.
    std::vector<char> names(
        static_cast<std::size_t>(std::max<ssize_t>(::listxattr(path.c_str(), nullptr, 0), 0)));
    const ssize_t got = ::listxattr(path.c_str(), names.data(), names.size());
    // The names lie one after another, each ended by a zero byte. "user.vdhpromo.note" has 18
    // characters, so the next name starts 19 bytes further on. A result of 0 or -1 skips the loop.
    for (ssize_t at = 0; at < got;) {
        const std::string name(names.data() + at);
        at += static_cast<ssize_t>(name.size()) + 1;
        // Sized by a first call in the same way. An attribute with an empty value is still
        // recorded, so losing it would show.
        std::string value(static_cast<std::size_t>(std::max<ssize_t>(
                              ::getxattr(path.c_str(), name.c_str(), nullptr, 0), 0)),
                          '\0');
        ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        p.attributes.emplace_back(name, value);
    }
    return p;
}

// A POSIX access list as the kernel stores it in system.posix_acl_access.
std::string AccessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
    std::string value;
    const auto put = [&](std::uint32_t v, int width) {
        for (int i = 0; i < width; ++i) {
            // Lowest byte first whatever the machine: the user id 4321 is 0x10E1 and is stored as
            // E1 10 00 00.
            value.push_back(static_cast<char>(v >> (8 * i)));
        }
    };
    put(2, 4);  // version
    // Each entry takes 8 bytes after the 4 of the version, so a list of five is 44 bytes long. The
    // kernel wants owner, named users, owning group, mask and others in that order, and the caller
    // has to keep it.
    for (const auto& [tag, perm, id] : entries) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    }
    return value;
}
// Only an entry for a named user or group has an id; the others carry kNoId.
constexpr std::uint32_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10,
                        kOther = 0x20, kNoId = 0xFFFFFFFF;

// Runs f in a child process as another user; its exit status is f's result.
int AsUser(uid_t uid, gid_t gid, const std::function<int()>& f) {
    const pid_t child = ::fork();
    // Both ways out of the child are _exit, so it never returns into the test runner and does not
    // write out buffered output it shares with the parent.
    if (child == 0) {
        // Status 99 means that the user could not be changed, so f did not run at all.
        if (!testing::BecomeUser(uid, gid)) {
            ::_exit(99);
        }
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Status 98 stands for a child ended by a signal. f should return neither 98 nor 99, or its
    // result could not be told from these.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

bool SetAttribute(const fs::path& path, const std::string& name, const std::string& value) {
    // Flags of 0 create the attribute or replace its value. False usually means a file system
    // without such attributes, which the callers treat as a reason to skip.
    return ::setxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) == 0;
}

bool Chattr(const char* flags, const fs::path& path) {
    const std::string command =
        std::string("chattr ") + flags + " '" + path.string() + "' >/dev/null 2>&1";
    // A missing chattr also gives a status other than 0, so it too ends in a skipped case and not
    // a failed one.
    return std::system(command.c_str()) == 0;
}

// One row of the table: prepare, then save, then cleanUp, all given the same header path. The
// defaults fit a save that must succeed, so such a row needs only a name and a preparation.
struct Case {
    const char* name;
    // Prepares the header file (and its folder); returns a reason to skip, or nothing.
    std::function<std::optional<std::string>(const fs::path& header)> prepare;
    // Runs the save; empty on success.
    std::function<std::string(const fs::path& header)> save = testing::SaveNewValues;
    // Whether the save must be refused, with nothing changed.
    bool refused = false;
    // Undoes what would stop the scratch folder being removed.
    std::function<void(const fs::path& header)> cleanUp = [](const fs::path&) {};
};

TEST(SaveKeepsTheFile, PosixOnlyEveryPropertySurvivesOrTheSaveRefuses) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "owners, groups and other users need root";
    }
    const std::vector<Case> cases = {
        {"an access list with a named user and a narrower owning group",
         [](const fs::path& header) -> std::optional<std::string> {
             ::chmod(header.c_str(), 0640);
             // With an access list, the group bits of the mode show the mask: stat gives 0660,
             // though the owning group may only read. A save that carried over the mode alone
             // would let that group write.
             if (!SetAttribute(header, "system.posix_acl_access",
                               AccessList({{kUserObj, 6, kNoId},
                                           {kUser, 6, 4321},
                                           {kGroupObj, 4, kNoId},
                                           {kMask, 6, kNoId},
                                           {kOther, 0, kNoId}}))) {
                 return "this file system keeps no access lists";
             }
             return std::nullopt;
         }},
        {"extended attributes of the player's own",
         [](const fs::path& header) -> std::optional<std::string> {
             // The second attribute has no bytes, which must not be taken for an attribute that is
             // absent.
             if (!SetAttribute(header, "user.vdhpromo.note", "keep me") ||
                 !SetAttribute(header, "user.vdhpromo.empty", "")) {
                 return "this file system keeps no user attributes";
             }
             return std::nullopt;
         }},
        {"a group member, not the owner, saving a group-writable file",
         [](const fs::path& header) -> std::optional<std::string> {
             // User 2002 may write the file and create others in the folder through group 3000,
             // but cannot give a file to user 1001. A new file put in place of the old one would
             // therefore change the owner.
             if (::chown(header.parent_path().c_str(), 1001, 3000) != 0 ||
                 ::chmod(header.parent_path().c_str(), 0770) != 0 ||
                 ::chown(header.c_str(), 1001, 3000) != 0 || ::chmod(header.c_str(), 0660) != 0) {
                 return std::string("cannot give the files away: ") + std::strerror(errno);
             }
             return std::nullopt;
         },
         [](const fs::path& header) {
             // The message stays in the child, and only 0 or 1 comes back. 98 and 99 from AsUser
             // also count as failures and appear in the text.
             const int status =
                 AsUser(2002, 3000, [&] { return testing::SaveNewValues(header).empty() ? 0 : 1; });
             return status == 0 ? std::string()
                                : "the save as user 2002 ended with " + std::to_string(status);
         }},
        {"a set-group-ID bit and a group the process is not in",
         [](const fs::path& header) -> std::optional<std::string> {
             // The mode is set after the group because a change of group may clear the
             // set-group-ID bit.
             if (::chown(header.c_str(), 0, 3000) != 0 || ::chmod(header.c_str(), 02640) != 0) {
                 return std::string("cannot give the file away: ") + std::strerror(errno);
             }
             return std::nullopt;
         }},
        {"another name for the same file",
         [](const fs::path& header) -> std::optional<std::string> {
             // Both names must show the new bytes. Moving a new file over the header would leave
             // the old bytes under the other name.
             fs::create_hard_link(header, header.parent_path() / "other name.HDR");
             return std::nullopt;
         }},
        {"an immutable file",
         [](const fs::path& header) -> std::optional<std::string> {
             // Even root cannot write, rename or remove an immutable file, so refusing is the only
             // right outcome. The flag has to come off again before the folder can be removed.
             if (!Chattr("+i", header)) {
                 return "chattr +i does not work here";
             }
             return std::nullopt;
         },
         testing::SaveNewValues, true, [](const fs::path& header) { Chattr("-i", header); }},
        {"an append-only file",
         [](const fs::path& header) -> std::optional<std::string> {
             // Such a file can grow at its end, but the experience and gold inside it cannot be
             // overwritten, nor can the file be replaced.
             if (!Chattr("+a", header)) {
                 return "chattr +a does not work here";
             }
             return std::nullopt;
         },
         testing::SaveNewValues, true, [](const fs::path& header) { Chattr("-a", header); }},
    };
    const Bytes original = HeaderBuilder::Build({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const fs::path header = folder / "g1.HDR";
        HeaderBuilder::Write(header, original);
        // Skips this row alone; GTEST_SKIP would end the whole test and lose the rows after it.
        // cleanUp is not run, so a preparation that gives a reason must leave nothing behind that
        // blocks removal.
        if (const auto skip = c.prepare(header)) {
            std::cout << "[ SKIPPED  ] " << c.name << ": " << *skip << '\n';
            continue;
        }
        // Taken after the preparation, so that what it set up is part of what must survive.
        const Properties before = PropertiesOf(header);
        const std::string message = c.save(header);
        const Properties after = PropertiesOf(header);
        // Runs once the properties are read and before the checks, so the folder can be removed
        // whatever they find.
        c.cleanUp(header);

        EXPECT_EQ(Describe(after), Describe(before));
        EXPECT_EQ(after, before);
        if (c.refused) {
            EXPECT_EQ(message, "Unknown error during opening of " + header.string());
            EXPECT_EQ(HeaderBuilder::Read(header), original);
        } else {
            EXPECT_EQ(message, "");
            EXPECT_EQ(HeaderBuilder::Read(header), Saved(original));
            EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
            // Other names of the file show the new bytes too, and the save left nothing behind.
            for (const auto& entry : fs::directory_iterator(folder.path())) {
                const fs::path name = entry.path();
                if (name.filename() != "vdhpromo.bak" && name.filename() != "g1.HDR") {
                    // The one further file expected is the second name from the hard-link row. A
                    // temporary file left by the save, ending in ".tmp" for example, fails here.
                    EXPECT_EQ(name.extension(), ".HDR") << name;
                    EXPECT_EQ(HeaderBuilder::Read(name), Saved(original)) << name;
                }
            }
        }
    }
}

#endif  // _WIN32

// The hidden and read-only attributes stay with the saved game (a read-only one stops the save
// on Windows), and the backup never takes the read-only one over, which would stop the next save
// in the folder from replacing it.
TEST(SaveKeepsTheFile, WindowsOnlyAttributesSurviveAndTheBackupStaysWritable) {
#ifndef _WIN32
    GTEST_SKIP() << "file attributes are Windows'";
#else
    const Bytes original = HeaderBuilder::Build({});
    ScratchFolder folder;
    const fs::path hidden = folder / "hidden.HDR";
    const fs::path readOnly = folder / "readonly.HDR";
    HeaderBuilder::Write(hidden, original);
    HeaderBuilder::Write(readOnly, original);
    ASSERT_TRUE(::SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));

    // Windows refuses to open a read-only file for writing; Wine, run as root, lets it be saved.
    const std::string message = testing::SaveNewValues(readOnly);
    // Either outcome is accepted, but each must be complete: all the new values without a message,
    // or the exact refusal with the old bytes.
    if (message.empty()) {
        EXPECT_EQ(HeaderBuilder::Read(readOnly), Saved(original));
    } else {
        EXPECT_EQ(message, "Unknown error during opening of " + readOnly.string());
        EXPECT_EQ(HeaderBuilder::Read(readOnly), original);
    }
    // Compares one bit only, since Windows may set others, such as the archive attribute, when a
    // file is written.
    EXPECT_EQ(::GetFileAttributesW(readOnly.c_str()) & FILE_ATTRIBUTE_READONLY,
              DWORD{FILE_ATTRIBUTE_READONLY});
    const DWORD backup = ::GetFileAttributesW((folder / "vdhpromo.bak").c_str());
    // A refused save may have made no backup. The value for a missing file has every bit set, the
    // read-only one included, so it must be ruled out before the bit is tested.
    if (backup != INVALID_FILE_ATTRIBUTES) {
        EXPECT_EQ(backup & FILE_ATTRIBUTE_READONLY, 0u);
    }

    // The second save in the same folder, so a backup made by the first must be replaceable.
    EXPECT_EQ(testing::SaveNewValues(hidden), "");
    EXPECT_EQ(HeaderBuilder::Read(hidden), Saved(original));
    EXPECT_EQ(::GetFileAttributesW(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN,
              DWORD{FILE_ATTRIBUTE_HIDDEN});
    EXPECT_EQ(HeaderBuilder::Read(folder / "vdhpromo.bak"), original);
    ::SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
}

// A "vdhpromo.bak" the player made read-only stops the save before anything is written, as on
// Linux (SaveFailure's table), and keeps its bytes.
TEST(SaveKeepsTheFile, WindowsOnlyAReadOnlyBackupStopsTheSave) {
#ifndef _WIN32
    GTEST_SKIP()
        << "the read-only attribute is Windows'; Linux's read-only backup is SaveFailure's";
#else
    const Bytes original = HeaderBuilder::Build({});
    // Differs from the header in length and content, so even a partly overwritten backup would be
    // noticed.
    const Bytes previous = Bytes(100, 7);
    ScratchFolder folder;
    const fs::path header = folder / "game.HDR";
    const fs::path backup = folder / "vdhpromo.bak";
    HeaderBuilder::Write(header, original);
    HeaderBuilder::Write(backup, previous);
    ASSERT_TRUE(::SetFileAttributesW(backup.c_str(), FILE_ATTRIBUTE_READONLY));
    SavegameState state = LoadSavegame(header);
    try {
        SaveSavegame(state, testing::NewValues);
        // Records the failure and carries on, so the read-only attribute is still taken off below
        // and the folder can be removed.
        ADD_FAILURE() << "saved over a read-only backup";
    } catch (const SavegameSaveError& e) {
        // The message names the backup, not the saved game, because the backup is what cannot be
        // written; the detail line gives the reason.
        EXPECT_EQ(std::string(e.what()), "Unknown error during opening of " + backup.string());
        EXPECT_EQ(e.Detail(), "\"vdhpromo.bak\" is read-only.");
    }
    ::SetFileAttributesW(backup.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(HeaderBuilder::Read(header), original);
    EXPECT_EQ(HeaderBuilder::Read(backup), previous);
#endif
}

}  // namespace
}  // namespace vdhpromo
