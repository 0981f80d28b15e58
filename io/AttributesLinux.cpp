// What a file carries besides its bytes: owner, permission bits and extended attributes (access
// lists among them).
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "ErrorsLinux.h"
#include "Platform.h"

namespace vdhpromo::io {

namespace {

struct stat StatusOf(int fd, const std::filesystem::path& path) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", path);
    }
    return st;
}

// The names of a file's extended attributes (ACLs among them); empty where it has none or its
// file system keeps none. Throws on other failures.
std::vector<std::string> AttributeNames(int fd, const std::filesystem::path& path) {
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            if (errno == ENOTSUP) {
                return {};
            }
            throw ErrnoError(errno, "Cannot list the attributes of", path);
        }
        std::vector<char> list(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0) {
            if (errno == ERANGE) {
                continue;  // grew meanwhile
            }
            throw ErrnoError(errno, "Cannot list the attributes of", path);
        }
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            std::string name(list.data() + at);
            at += name.size() + 1;
            names.push_back(std::move(name));
        }
        return names;
    }
}

// An attribute's value; false where it is gone or may not be read.
bool AttributeValue(int fd, const std::string& name, std::vector<char>& value) {
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

// Makes the attributes of `to` those of `from`; false where one could not be set or removed.
bool CopyExtendedAttributes(int from, const std::filesystem::path& fromPath, int to,
                            const std::filesystem::path& toPath) {
    bool complete = true;
    const std::vector<std::string> wanted = AttributeNames(from, fromPath);
    for (const std::string& name : AttributeNames(to, toPath)) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(to, name.c_str()) != 0 && errno != ENODATA) {
            complete = false;  // a folder's default ACL or label the player's file does not have
        }
    }
    std::vector<char> value;
    std::vector<char> present;
    for (const std::string& name : wanted) {
        if (!AttributeValue(from, name, value)) {
            complete = false;
            continue;
        }
        if (AttributeValue(to, name, present) && present == value) {
            continue;  // already so: a label the new file was given by its folder
        }
        if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
            complete = false;
        }
    }
    return complete;
}

}  // namespace

// POSIX needs no write permission to replace a file: the protection is copied either way.
void platform::CopyAttributes(Handle from, const std::filesystem::path& fromPath, Handle to,
                              const std::filesystem::path& toPath, File::WriteProtection) {
    const struct stat st = StatusOf(from, fromPath);
    // Only root may give a file away; anyone else keeps the owner they have. File systems
    // without owners (FAT through FUSE) refuse the call altogether.
    if (::fchown(to, st.st_uid, st.st_gid) != 0 && errno != EPERM && errno != ENOSYS &&
        errno != EINVAL && errno != EOPNOTSUPP) {
        throw ErrnoError(errno, "Cannot set the owner of", toPath);
    }
    if (::fchmod(to, st.st_mode & 07777) != 0) {
        throw ErrnoError(errno, "Cannot set the permissions of", toPath);
    }
}

bool platform::CopyMetadata(Handle from, const std::filesystem::path& fromPath, Handle to,
                            const std::filesystem::path& toPath) {
    const struct stat want = StatusOf(from, fromPath);
    bool complete = true;
    if (::fchown(to, want.st_uid, want.st_gid) != 0) {
        if (errno != EPERM && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
            throw ErrnoError(errno, "Cannot set the owner of", toPath);
        }
        // A member of the file's group may still give the new file that group; where it may
        // not, the comparison below finds the group missing.
        if (::fchown(to, static_cast<uid_t>(-1), want.st_gid) != 0) {
            complete = false;
        }
    }
    complete = CopyExtendedAttributes(from, fromPath, to, toPath) && complete;
    // Last: with an access list, the group bits are its mask, which the list just set.
    if (::fchmod(to, want.st_mode & 07777) != 0) {
        if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
            throw ErrnoError(errno, "Cannot set the permissions of", toPath);
        }
        complete = false;
    }
    const struct stat got = StatusOf(to, toPath);
    // The kernel quietly drops what it does not allow (a set-group-ID bit, say): compare.
    return complete && got.st_uid == want.st_uid && got.st_gid == want.st_gid &&
           (got.st_mode & 07777) == (want.st_mode & 07777);
}

}  // namespace vdhpromo::io
