#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "FaultCheck.h"
#include "File.h"
#include "Utf8.h"

namespace vdhpromo::io {

namespace {

constexpr std::size_t CopyBlock = std::size_t{1} << 20;
// Large copies go in steps of this size, each step's write-back started at once.
constexpr std::int64_t WriteBackStep = std::int64_t{64} << 20;
// The block size that copies line up on; a multiple of every usual file system block size.
constexpr std::int64_t CloneBlock = std::int64_t{64} << 10;

// Every copy here is flushed to disk before it counts; starting the write-back step by step
// lets the disk work while the next step is copied, so less is left for Flush to wait for.
void StartWriteBack(int fd, std::int64_t offset, std::int64_t count) {
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(count),
                      SYNC_FILE_RANGE_WRITE);
}

FileError ErrnoError(int error, const std::string& doing, const std::filesystem::path& path) {
    FileError::Kind kind = FileError::Kind::Other;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            kind = FileError::Kind::NotFound;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            kind = FileError::Kind::AccessDenied;
            break;
        case EEXIST:
            kind = FileError::Kind::AlreadyExists;
            break;
        case ENOSPC:
        case EDQUOT:
            kind = FileError::Kind::NoSpace;
            break;
        default:
            break;
    }
    const std::string reason = std::strerror(error);
    return FileError(kind, doing + " " + PathToUtf8(path) + ": " + reason, reason);
}

FileError InUse(const char* doing, const std::filesystem::path& path) {
    const std::string reason = "The file is in use by another program.";
    return FileError(FileError::Kind::SharingViolation,
                     std::string(doing) + " " + PathToUtf8(path) + ": " + reason, reason);
}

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

bool IsLockConflict(int error) {
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK;
}

// Opens without blocking: a named pipe or a device would otherwise wait in open() for a writer
// or for hardware, and a saved game is a regular file anyway.
int OpenRegular(const std::filesystem::path& path, int flags, mode_t mode, const char* doing) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw ErrnoError(errno, doing, path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        throw ErrnoError(error, doing, path);
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        throw ErrnoError(error, doing, path);
    }
    return fd;
}

// Whether a program holds a lease on the file, read from /proc/locks without opening the file:
// opening it would break the lease, and tell that program (a save) that the file is in use.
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

int OpenLocked(const std::filesystem::path& path, int flags, mode_t mode, short lockType,
               const char* doing) {
    CheckFault(FaultPoint::Open, "open");
    if (IsLeased(path)) {
        throw InUse(doing, path);  // another save holds it, and would stop if it were opened
    }
    const int fd = OpenRegular(path, flags, mode, doing);
    if (!LockWhole(fd, lockType)) {
        const int error = errno;
        ::close(fd);
        if (IsLockConflict(error)) {
            throw InUse(doing, path);
        }
        throw ErrnoError(error, doing, path);
    }
    if ((flags & O_CREAT) != 0) {
        // Another save clearing away leftovers may have held and removed the new file before it
        // was held here; the name is then free again, and this file no longer has it.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &named) != 0 ||
            held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
            ::close(fd);
            throw ErrnoError(EEXIST, doing, path);
        }
    }
    return fd;
}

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

File File::OpenForSharedRead(const std::filesystem::path& path) {
    return File(OpenLocked(path, O_RDONLY, 0, F_RDLCK, "Cannot open"), path, false);
}

File File::OpenForExclusiveWrite(const std::filesystem::path& path) {
    return File(OpenLocked(path, O_WRONLY, 0, F_WRLCK, "Cannot open for writing"), path, true);
}

File File::CreateExclusive(const std::filesystem::path& path) {
    return File(OpenLocked(path, O_RDWR | O_CREAT | O_EXCL, 0666, F_WRLCK, "Cannot create"), path,
                true);
}

File File::OpenForReplace(const std::filesystem::path& path) {
    std::string refusal;
    try {
        return File(OpenLocked(path, O_RDWR, 0, F_RDLCK, "Cannot open"), path, true);
    } catch (const FileError& error) {
        if (error.ErrorKind() != FileError::Kind::AccessDenied) {
            throw;
        }
        refusal = error.Reason();
    }
    // Read-only for us: it can still be backed up, and the save says why it stops after that.
    File file(OpenLocked(path, O_RDONLY, 0, F_RDLCK, "Cannot open"), path, false);
    file.writeRefusal_ = std::move(refusal);
    return file;
}

// Linked through the descriptor, never by the file's name: with AT_EMPTY_PATH where the process
// may (it needs CAP_DAC_READ_SEARCH), else through /proc, which names the open file itself.
void File::LinkAs(const std::filesystem::path& newPath) const {
    CheckFault(FaultPoint::Link, "link");
    if (::linkat(handle_, "", AT_FDCWD, newPath.c_str(), AT_EMPTY_PATH) == 0) {
        return;
    }
    if (errno != ENOENT && errno != EPERM) {
        throw ErrnoError(errno, "Cannot link", newPath);
    }
    const std::string self = "/proc/self/fd/" + std::to_string(handle_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, newPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        throw ErrnoError(errno, "Cannot link", newPath);
    }
}

void File::HoldExclusively() {
    if (!writable_) {
        throw FileError(FileError::Kind::AccessDenied,
                        "Cannot hold " + PathToUtf8(path_) + ": " + writeRefusal_, writeRefusal_);
    }
    if (!LockWhole(handle_, F_WRLCK)) {
        const int error = errno;
        if (IsLockConflict(error)) {
            throw InUse("Cannot hold", path_);
        }
        throw ErrnoError(error, "Cannot hold", path_);
    }
}

void File::HoldShared() {
    if (!LockWhole(handle_, F_RDLCK)) {
        throw ErrnoError(errno, "Cannot hold", path_);
    }
}

// Not const: a lease changes how the system treats the file for everyone.
LeaseResult File::TakeWriteLease() {  // NOLINT(readability-make-member-function-const)
    IgnoreLeaseBreaks();
    if (::fcntl(handle_, F_SETLEASE, F_WRLCK) == 0) {
        return LeaseResult::Taken;
    }
    // EAGAIN: some other descriptor has the file open. EACCES: not the owner and without
    // CAP_LEASE; EINVAL: a file system without leases (network, some FUSE ones).
    if (errno == EAGAIN || errno == EBUSY) {
        return LeaseResult::InUse;
    }
    return OpenInAnotherProcess(handle_) ? LeaseResult::InUse : LeaseResult::Unavailable;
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

void File::RequireUnbrokenLease() const {
    if (::fcntl(handle_, F_GETLEASE) != F_WRLCK) {
        throw InUse("Cannot replace", path_);
    }
}

namespace {

// The checks every rename makes first: the failure point, then the lease.
void BeforeRename(const File* leased) {
    CheckFault(FaultPoint::Rename, "rename");
    if (leased != nullptr) {
        leased->RequireUnbrokenLease();
    }
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throw ErrnoError(errno, "Cannot replace", to);
    }
}

// Swaps two names in one step; false, with nothing done, where `to` names nothing or the file
// system cannot swap (network and FUSE file systems, kernels before 3.15).
bool TrySwap(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
        return true;
    }
    if (errno == ENOENT || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        return false;
    }
    throw ErrnoError(errno, "Cannot replace", to);
}

}  // namespace

void File::RenameTo(const std::filesystem::path& to, File*, const File* leased) {
    BeforeRename(leased);
    Rename(path_, to);
    path_ = to;
}

bool File::SwapNamesWith(const std::filesystem::path& to, const File* leased) {
    BeforeRename(leased);
    const bool swapped = TrySwap(path_, to);
    if (!swapped) {
        Rename(path_, to);
    }
    path_ = to;
    return swapped;
}

File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, NoHandle)),
      writePosition_(other.writePosition_),
      path_(std::move(other.path_)),
      writable_(other.writable_),
      writeRefusal_(std::move(other.writeRefusal_)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (handle_ != NoHandle) {
            ::close(handle_);
        }
        handle_ = std::exchange(other.handle_, NoHandle);
        writePosition_ = other.writePosition_;
        path_ = std::move(other.path_);
        writable_ = other.writable_;
        writeRefusal_ = std::move(other.writeRefusal_);
    }
    return *this;
}

File::~File() {
    if (handle_ != NoHandle) {
        ::close(handle_);
    }
}

bool File::IsOpen() const noexcept {
    return handle_ != NoHandle;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<std::byte> out) {
    CheckFault(FaultPoint::Read, "read");
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(handle_, out.data() + done, out.size() - done,
                                  static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrnoError(errno, "Cannot read", path_);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void File::Write(std::span<const std::byte> data) {
    CheckFault(FaultPoint::Write, "write");
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(handle_, data.data() + done, data.size() - done,
                                   static_cast<off_t>(writePosition_));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrnoError(errno, "Cannot write", path_);
        }
        if (n == 0) {
            throw ErrnoError(ENOSPC, "Cannot write", path_);
        }
        done += static_cast<std::size_t>(n);
        writePosition_ += n;
    }
}

std::int64_t File::CopyFrom(File& source, std::int64_t offset, std::int64_t count) {
    CheckFault(FaultPoint::Read, "read");
    CheckFault(FaultPoint::Write, "write");
    std::int64_t done = 0;
    bool kernelCopy = true;
    std::vector<std::byte> buffer;
    while (done < count) {
        const std::int64_t want = count - done;
        if (kernelCopy) {
            off_t in = static_cast<off_t>(offset + done);
            off_t outPos = static_cast<off_t>(writePosition_);
            std::int64_t step = std::min<std::int64_t>(want, WriteBackStep);
            // File systems that clone blocks (btrfs, XFS with reflink) share whole blocks when
            // both offsets sit on a block boundary: where they line up, go to the next boundary
            // first, so that the rest can be shared instead of copied.
            const std::int64_t intoBlock = (offset + done) % CloneBlock;
            if (intoBlock != 0 && intoBlock == writePosition_ % CloneBlock) {
                step = std::min(step, CloneBlock - intoBlock);
            }
            const ssize_t n = ::copy_file_range(source.handle_, &in, handle_, &outPos,
                                                static_cast<std::size_t>(step), 0);
            if (n > 0) {
                StartWriteBack(handle_, writePosition_, n);
                done += n;
                writePosition_ += n;
                continue;
            }
            if (n == 0) {
                break;  // the source ends here
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP &&
                errno != EBADF) {
                throw ErrnoError(errno, "Cannot copy to", path_);
            }
            kernelCopy = false;  // not supported between these files: copy through a buffer
        }
        if (buffer.empty()) {
            buffer.resize(CopyBlock);
        }
        const std::size_t chunk = static_cast<std::size_t>(
            std::min<std::int64_t>(want, static_cast<std::int64_t>(CopyBlock)));
        const std::size_t got = source.ReadAt(offset + done, std::span(buffer.data(), chunk));
        if (got == 0) {
            break;
        }
        const std::int64_t step = writePosition_ / WriteBackStep;
        Write(std::span<const std::byte>(buffer.data(), got));
        if (writePosition_ / WriteBackStep != step) {
            StartWriteBack(handle_, step * WriteBackStep, WriteBackStep);
        }
        done += static_cast<std::int64_t>(got);
    }
    return done;
}

std::int64_t File::Size() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", path_);
    }
    return static_cast<std::int64_t>(st.st_size);
}

FileIdentity File::Identity() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", path_);
    }
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

FileStamp File::Stamp() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", path_);
    }
    return FileStamp{
        FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)},
        static_cast<std::int64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

void File::CopyAttributesFrom(const File& other, WriteProtection) {
    struct stat st {};
    if (::fstat(other.handle_, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", other.path_);
    }
    // Only root may give a file away; anyone else keeps the owner they have. File systems
    // without owners (FAT through FUSE) refuse the call altogether.
    if (::fchown(handle_, st.st_uid, st.st_gid) != 0 && errno != EPERM && errno != ENOSYS &&
        errno != EINVAL && errno != EOPNOTSUPP) {
        throw ErrnoError(errno, "Cannot set the owner of", path_);
    }
    if (::fchmod(handle_, st.st_mode & 07777) != 0) {
        throw ErrnoError(errno, "Cannot set the permissions of", path_);
    }
}

namespace {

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

bool File::CopyMetadataFrom(const File& other) {
    struct stat want {};
    if (::fstat(other.handle_, &want) != 0) {
        throw ErrnoError(errno, "Cannot examine", other.path_);
    }
    if (::fchown(handle_, want.st_uid, want.st_gid) != 0) {
        if (errno != EPERM && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
            throw ErrnoError(errno, "Cannot set the owner of", path_);
        }
        // A member of the file's group may still give the new file that group.
        (void)::fchown(handle_, static_cast<uid_t>(-1), want.st_gid);
    }
    bool complete = CopyExtendedAttributes(other.handle_, other.path_, handle_, path_);
    // Last: with an access list, the group bits are its mask, which the list just set.
    if (::fchmod(handle_, want.st_mode & 07777) != 0) {
        if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) {
            throw ErrnoError(errno, "Cannot set the permissions of", path_);
        }
        complete = false;
    }
    struct stat got {};
    if (::fstat(handle_, &got) != 0) {
        throw ErrnoError(errno, "Cannot examine", path_);
    }
    // The kernel quietly drops what it does not allow (a set-group-ID bit, say): compare.
    return complete && got.st_uid == want.st_uid && got.st_gid == want.st_gid &&
           (got.st_mode & 07777) == (want.st_mode & 07777);
}

std::uint64_t File::LinkCount() const {
    struct stat st {};
    if (::fstat(handle_, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", path_);
    }
    return static_cast<std::uint64_t>(st.st_nlink);
}

void File::TruncateAtWritePosition() {
    CheckFault(FaultPoint::Write, "write");
    int result;
    do {
        result = ::ftruncate(handle_, static_cast<off_t>(writePosition_));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throw ErrnoError(errno, "Cannot write", path_);
    }
}

void File::Flush() {
    CheckFault(FaultPoint::Flush, "flush");
    if (::fsync(handle_) != 0) {
        throw ErrnoError(errno, "Cannot flush", path_);
    }
}

void File::StartWriteback() const noexcept {
    // Only a hint: a failure shows in the Flush that follows.
    ::sync_file_range(handle_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void File::Close() {
    if (handle_ == NoHandle) {
        return;
    }
    const int fd = std::exchange(handle_, NoHandle);
    if (::close(fd) != 0 && errno != EINTR) {
        throw ErrnoError(errno, "Cannot close", path_);
    }
}

void RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    BeforeRename(nullptr);
    Rename(from, to);
}

bool SwapNames(const std::filesystem::path& from, const std::filesystem::path& to,
               const File* leased) {
    BeforeRename(leased);
    if (TrySwap(from, to)) {
        return true;
    }
    Rename(from, to);
    return false;
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
    ::unlink(path.c_str());
}

// Unlinking ignores locks, so the file is held exclusively first: that fails while another
// program holds it.
bool RemoveUnlessInUse(const std::filesystem::path& path) noexcept {
    try {
        File held = File::OpenForExclusiveWrite(path);
        const bool removed = ::unlink(path.c_str()) == 0;
        held.Close();
        return removed;
    } catch (...) {
        return false;
    }
}

void FlushFolder(const std::filesystem::path& folder) {
    CheckFault(FaultPoint::Flush, "flush");
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        throw ErrnoError(errno, "Cannot open folder", dir);
    }
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) {
        throw ErrnoError(error, "Cannot flush folder", dir);
    }
}

bool TryIdentify(const std::filesystem::path& path, FileIdentity& identity) noexcept {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    identity =
        FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return true;
}

}  // namespace vdhpromo::io
