// Internal to the file layer: the system calls under File.h, one set per platform (FileLinux.cpp
// and its neighbours, FileWin32.cpp and its neighbours, the tests' memory disk). Everything they
// share, and every failure point, is File.cpp's: a call here never counts as an operation, so
// each platform fails at the same points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "File.h"

namespace vdhpromo::io {

// A failure worded alike on every platform: what was being done, the path, then the system's
// own words (the reason).
FileError SystemError(FileError::Kind kind, const std::string& doing,
                      const std::filesystem::path& path, const std::string& reason);
// Another program holds the file in a way that forbids this access.
FileError InUse(const std::string& doing, const std::filesystem::path& path);

namespace platform {

using Handle = File::Handle;

// How File.h opens a file, each with its own sharing (see File.h).
enum class Access {
    SharedRead,       // an existing file, read; others may read it too
    ExclusiveWrite,   // an existing file, written at its start; not shared
    CreateExclusive,  // a new file, read and written; not shared
    Replace,          // a file a save replaces, read and written; others may read it
    ReplaceReading,   // the same, read only, where writing was refused
    KeptRead,         // a file this program wrote and never leases, read; others may read it
};
// Opens path; throws FileError (doing is what the message says was being done).
Handle Open(const std::filesystem::path& path, Access access, const char* doing);
// Whether a refusal to open a file for Replace leaves it to be opened for ReplaceReading.
bool ReadsWhereReplaceIsRefused(FileError::Kind refusal);
// Closes without reporting anything.
void Release(Handle handle) noexcept;
// Closes; a late write error throws.
void Close(Handle handle, const std::filesystem::path& path);

// Up to out.size() bytes at offset; fewer only where the file ends.
std::size_t ReadAt(Handle handle, const std::filesystem::path& path, std::int64_t offset,
                   std::span<std::byte> out);
// All of data at offset, or throws.
void WriteAt(Handle handle, const std::filesystem::path& path, std::int64_t offset,
             std::span<const std::byte> data);
// Copies up to count bytes from one file to the other inside the system, without a buffer of
// ours: the number copied (0 at the source's end, and on some file systems before it), or
// nothing where the system cannot copy between these files (File.cpp then copies through a
// buffer, whose reads also tell where the source ends).
std::optional<std::int64_t> CopyRange(Handle from, std::int64_t fromOffset, Handle to,
                                      const std::filesystem::path& toPath, std::int64_t toOffset,
                                      std::int64_t count);
// Starts writing count bytes from offset (0: to the end) to the disk without waiting.
void StartWriteBack(Handle handle, std::int64_t offset, std::int64_t count) noexcept;
void Truncate(Handle handle, const std::filesystem::path& path, std::int64_t size);
void Flush(Handle handle, const std::filesystem::path& path);

// What the system says about an open file.
struct Status {
    FileStamp stamp;
    std::uint64_t links = 0;
};
Status Examine(Handle handle, const std::filesystem::path& path);

// The sharing of an open file (File::HoldExclusively, File::HoldShared) and its lease.
void HoldExclusively(Handle handle, const std::filesystem::path& path);
void HoldShared(Handle handle, const std::filesystem::path& path);
LeaseResult TakeWriteLease(Handle handle);
// False where another program opened the file since its lease was taken.
bool LeaseUnbroken(Handle handle);

// A second name for the open file at path.
void Link(Handle handle, const std::filesystem::path& path, const std::filesystem::path& newPath);
// Renames the open file at path to `to`, replacing what is there; heldAtTarget as for
// File::RenameTo.
void Rename(Handle handle, const std::filesystem::path& path, const std::filesystem::path& to,
            File* heldAtTarget);
// The same, swapping the two names where the file system can: true where it did.
bool SwapNames(Handle handle, const std::filesystem::path& path, const std::filesystem::path& to);
// The same for files by name.
void RenamePath(const std::filesystem::path& from, const std::filesystem::path& to);
bool SwapPaths(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a file unless another program holds it; true when it is gone.
bool RemoveUnlessHeld(const std::filesystem::path& path);
void FlushFolder(const std::filesystem::path& folder);

void CopyAttributes(Handle from, const std::filesystem::path& fromPath, Handle to,
                    const std::filesystem::path& toPath, File::WriteProtection protection);
bool CopyMetadata(Handle from, const std::filesystem::path& fromPath, Handle to,
                  const std::filesystem::path& toPath);

}  // namespace platform
}  // namespace vdhpromo::io
