// The Linux half of the file layer: descriptors, positioned reads and writes, copy_file_range,
// renames and flushes. Sharing is emulated with locks (LocksLinux.cpp).
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "ErrorsLinux.h"
#include "LocksLinux.h"
#include "Platform.h"

namespace vdhpromo::io {

namespace {

// The block size that copies line up on; a multiple of every usual file system block size.
constexpr std::int64_t CloneBlock = std::int64_t{64} << 10;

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

// Leases are taken on header files only: a file this program keeps elsewhere needs no look for
// one (lookForLease false).
int OpenLocked(const std::filesystem::path& path, int flags, mode_t mode, short lockType,
               const char* doing, bool lookForLease = true) {
    if (lookForLease && IsLeased(path)) {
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

void RenameByName(const std::filesystem::path& from, const std::filesystem::path& to) {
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

namespace platform {

// Readers take shared locks, writers exclusive ones. A file being replaced is held shared at
// first, so that a backup can still be read from it; the save holds it exclusively later.
Handle Open(const std::filesystem::path& path, Access access, const char* doing) {
    switch (access) {
        case Access::SharedRead:
        case Access::ReplaceReading:
            return OpenLocked(path, O_RDONLY, 0, F_RDLCK, doing);
        case Access::KeptRead:
            return OpenLocked(path, O_RDONLY, 0, F_RDLCK, doing, false);
        case Access::ExclusiveWrite:
            return OpenLocked(path, O_WRONLY, 0, F_WRLCK, doing);
        case Access::CreateExclusive:
            return OpenLocked(path, O_RDWR | O_CREAT | O_EXCL, 0666, F_WRLCK, doing);
        case Access::Replace:
            return OpenLocked(path, O_RDWR, 0, F_RDLCK, doing);
    }
    throw ErrnoError(EINVAL, doing, path);
}

bool ReadsWhereReplaceIsRefused(FileError::Kind refusal) {
    return refusal == FileError::Kind::AccessDenied;
}

void Release(Handle handle) noexcept {
    ::close(handle);
}

void Close(Handle handle, const std::filesystem::path& path) {
    if (::close(handle) != 0 && errno != EINTR) {
        throw ErrnoError(errno, "Cannot close", path);
    }
}

std::size_t ReadAt(Handle handle, const std::filesystem::path& path, std::int64_t offset,
                   std::span<std::byte> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(handle, out.data() + done, out.size() - done,
                                  static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrnoError(errno, "Cannot read", path);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void WriteAt(Handle handle, const std::filesystem::path& path, std::int64_t offset,
             std::span<const std::byte> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(handle, data.data() + done, data.size() - done,
                                   static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ErrnoError(errno, "Cannot write", path);
        }
        if (n == 0) {
            throw ErrnoError(ENOSPC, "Cannot write", path);
        }
        done += static_cast<std::size_t>(n);
    }
}

std::optional<std::int64_t> CopyRange(Handle from, std::int64_t fromOffset, Handle to,
                                      const std::filesystem::path& toPath, std::int64_t toOffset,
                                      std::int64_t count) {
    // File systems that clone blocks (btrfs, XFS with reflink) share whole blocks when both
    // offsets sit on a block boundary: where they line up, go to the next boundary first, so
    // that the rest can be shared instead of copied.
    const std::int64_t intoBlock = fromOffset % CloneBlock;
    if (intoBlock != 0 && intoBlock == toOffset % CloneBlock) {
        count = std::min(count, CloneBlock - intoBlock);
    }
    for (;;) {
        off_t in = static_cast<off_t>(fromOffset);
        off_t out = static_cast<off_t>(toOffset);
        const ssize_t n =
            ::copy_file_range(from, &in, to, &out, static_cast<std::size_t>(count), 0);
        if (n >= 0) {
            return n;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP &&
            errno != EBADF) {
            throw ErrnoError(errno, "Cannot copy to", toPath);
        }
        return std::nullopt;
    }
}

// Only a hint: a failure shows in the Flush that follows.
void StartWriteBack(Handle handle, std::int64_t offset, std::int64_t count) noexcept {
    ::sync_file_range(handle, static_cast<off_t>(offset), static_cast<off_t>(count),
                      SYNC_FILE_RANGE_WRITE);
}

void Truncate(Handle handle, const std::filesystem::path& path, std::int64_t size) {
    int result;
    do {
        result = ::ftruncate(handle, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throw ErrnoError(errno, "Cannot write", path);
    }
}

void Flush(Handle handle, const std::filesystem::path& path) {
    if (::fsync(handle) != 0) {
        throw ErrnoError(errno, "Cannot flush", path);
    }
}

Status Examine(Handle handle, const std::filesystem::path& path) {
    struct stat st {};
    if (::fstat(handle, &st) != 0) {
        throw ErrnoError(errno, "Cannot examine", path);
    }
    return Status{FileStamp{FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                                         static_cast<std::uint64_t>(st.st_ino)},
                            static_cast<std::int64_t>(st.st_size),
                            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 +
                                st.st_mtim.tv_nsec},
                  static_cast<std::uint64_t>(st.st_nlink)};
}

// Linked through the descriptor, never by the file's name: with AT_EMPTY_PATH where the process
// may (it needs CAP_DAC_READ_SEARCH), else through /proc, which names the open file itself.
void Link(Handle handle, const std::filesystem::path&, const std::filesystem::path& newPath) {
    if (::linkat(handle, "", AT_FDCWD, newPath.c_str(), AT_EMPTY_PATH) == 0) {
        return;
    }
    if (errno != ENOENT && errno != EPERM) {
        throw ErrnoError(errno, "Cannot link", newPath);
    }
    const std::string self = "/proc/self/fd/" + std::to_string(handle);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, newPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        throw ErrnoError(errno, "Cannot link", newPath);
    }
}

// POSIX renames over an open file, and the file renamed stays open: nothing to let go of.
void Rename(Handle, const std::filesystem::path& path, const std::filesystem::path& to, File*) {
    RenameByName(path, to);
}

bool SwapNames(Handle, const std::filesystem::path& path, const std::filesystem::path& to) {
    return SwapPaths(path, to);
}

void RenamePath(const std::filesystem::path& from, const std::filesystem::path& to) {
    RenameByName(from, to);
}

bool SwapPaths(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (TrySwap(from, to)) {
        return true;
    }
    RenameByName(from, to);
    return false;
}

// Unlinking ignores locks, so the file is held exclusively first: that fails while another
// program holds it.
bool RemoveUnlessHeld(const std::filesystem::path& path) {
    const int fd = Open(path, Access::ExclusiveWrite, "Cannot open for writing");
    const bool removed = ::unlink(path.c_str()) == 0;
    Close(fd, path);
    return removed;
}

void FlushFolder(const std::filesystem::path& folder) {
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

}  // namespace platform

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
    ::unlink(path.c_str());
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
