// Share modes, emulated with locks, and write leases, with the /proc scan where no lease can be
// had.
#include "LocksLinux.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "ErrorsLinux.h"
#include "Platform.h"

namespace vdhpromo::io {

// Emulates a share mode with two locks over the whole file, so that a program that honours
// either kind keeps out: an open file description lock (POSIX record locks) and a flock. Readers
// take shared locks, writers exclusive ones; neither waits. Converting a flock is not atomic, but
// the record lock is held throughout.
bool LockWhole(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        return false;
    }
    int result;
    do {
        result = ::flock(fd, (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno == ENOLCK;  // a file system without flock still has the other
}

// Read from /proc/locks without opening the file: opening it would break the lease, and tell
// that program (a save) that the file is in use.
bool IsLeased(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    char id[64];
    std::snprintf(id, sizeof id, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        if (line.find(" LEASE ") != std::string::npos && line.find(id) != std::string::npos) {
            return true;
        }
    }
    return false;
}

namespace {

// A lease break is announced with SIGIO, whose default action ends the process. The save only
// needs the lease to be granted, not told when it breaks.
void IgnoreLeaseBreaks() {
    static const bool ignored = [] {
        struct sigaction current {};
        if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            ::signal(SIGIO, SIG_IGN);
        }
        return true;
    }();
    (void)ignored;
}

// Whether another process has the file open: any descriptor under /proc/PID/fd that names it,
// among the processes this user may look into (its own). Where no lease can be had, this is
// what shows the game holding the file.
bool OpenInAnotherProcess(int fd) {
    struct stat held {};
    if (::fstat(fd, &held) != 0) {
        return false;
    }
    DIR* processes = ::opendir("/proc");
    if (processes == nullptr) {
        return false;
    }
    const std::string self = std::to_string(::getpid());
    bool found = false;
    while (!found) {
        const dirent* process = ::readdir(processes);
        if (process == nullptr) {
            break;
        }
        const std::string pid = process->d_name;
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos ||
            pid == self) {
            continue;
        }
        const std::string fds = "/proc/" + pid + "/fd";
        DIR* descriptors = ::opendir(fds.c_str());
        if (descriptors == nullptr) {
            continue;  // another user's, or ended meanwhile
        }
        while (const dirent* descriptor = ::readdir(descriptors)) {
            struct stat st {};
            if (descriptor->d_name[0] != '.' &&
                ::stat((fds + "/" + descriptor->d_name).c_str(), &st) == 0 &&
                st.st_dev == held.st_dev && st.st_ino == held.st_ino) {
                found = true;
                break;
            }
        }
        ::closedir(descriptors);
    }
    ::closedir(processes);
    return found;
}

}  // namespace

void platform::HoldExclusively(Handle handle, const std::filesystem::path& path) {
    if (!LockWhole(handle, F_WRLCK)) {
        const int error = errno;
        if (IsLockConflict(error)) {
            throw InUse("Cannot hold", path);
        }
        throw ErrnoError(error, "Cannot hold", path);
    }
}

void platform::HoldShared(Handle handle, const std::filesystem::path& path) {
    if (!LockWhole(handle, F_RDLCK)) {
        throw ErrnoError(errno, "Cannot hold", path);
    }
}

LeaseResult platform::TakeWriteLease(Handle handle) {
    IgnoreLeaseBreaks();
    if (::fcntl(handle, F_SETLEASE, F_WRLCK) == 0) {
        return LeaseResult::Taken;
    }
    // EAGAIN: some other descriptor has the file open. EACCES: not the owner and without
    // CAP_LEASE; EINVAL: a file system without leases (network, some FUSE ones).
    if (errno == EAGAIN || errno == EBUSY) {
        return LeaseResult::InUse;
    }
    return OpenInAnotherProcess(handle) ? LeaseResult::InUse : LeaseResult::Unavailable;
}

bool platform::LeaseUnbroken(Handle handle) {
    return ::fcntl(handle, F_GETLEASE) == F_WRLCK;
}

bool CanSeeOtherPrograms(const std::filesystem::path& path) noexcept {
    IgnoreLeaseBreaks();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return true;  // nothing to tell yet: the save says what it finds
    }
    bool leases = true;
    if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
    } else {
        leases = errno == EAGAIN || errno == EBUSY;  // granted once the others let go
    }
    ::close(fd);
    return leases;
}

}  // namespace vdhpromo::io
