// Internal to the Linux half of the file layer: the locks that emulate share modes, and the
// leases that show other programs.
#pragma once

#include <cerrno>
#include <filesystem>

namespace vdhpromo::io {

// Takes both locks over the whole file, shared (F_RDLCK) or exclusive (F_WRLCK), without
// waiting; false with errno set where one is refused.
bool LockWhole(int fd, short type);
// Whether a refused lock (its errno) means that another program holds the file.
inline bool IsLockConflict(int error) {
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK;
}
// Whether a program holds a lease on the file at path, told without opening it.
bool IsLeased(const std::filesystem::path& path);

}  // namespace vdhpromo::io
