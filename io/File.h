// The small file layer under the model: positioned reads, sequential writes and share modes.
// Tests make its operations fail through FaultInjection.h.
//
// Sharing follows the game's own rules: a file being read may be read by others but not written;
// a file being written is not shared at all. On Linux this is emulated with two locks, an open
// file description lock and a flock (shared for readers, exclusive for writers), so that programs
// honouring either kind keep out; on Windows it is the real share mode of CreateFileW.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdhpromo::io {

// A failed file operation. The message is the operating system's own wording, prefixed with
// what was being done, so that it can be shown to the user as it stands.
class FileError : public std::runtime_error {
  public:
    enum class Kind {
        NotFound,          // the file or a folder on its path does not exist
        AccessDenied,      // permissions
        SharingViolation,  // another process holds it in a way that forbids our access
        AlreadyExists,     // exclusive creation found a file of that name
        NoSpace,           // the disk (or the user's quota on it) is full
        Other,
    };
    FileError(Kind kind, const std::string& message, std::string reason = {})
        : std::runtime_error(message), kind_(kind), reason_(std::move(reason)) {}
    Kind ErrorKind() const noexcept { return kind_; }
    // The system's own words alone ("Permission denied"), without what was being done.
    const std::string& Reason() const noexcept { return reason_; }

  private:
    Kind kind_;
    std::string reason_;
};

// Identifies a file independently of the path used to reach it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Tells one version of a file from another: a file replaced, resized or written since.
struct FileStamp {
    FileIdentity identity;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // the platform's finest modification time
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Whether a write lease shows that no other program has the file open.
enum class LeaseResult {
    Taken,        // nobody else has it open; held until the file is closed
    InUse,        // another program has it open
    Unavailable,  // this system or file system cannot tell (no leases, not the owner, Windows)
};

// The system's handle of an open file (a file descriptor on POSIX).
#ifdef _WIN32
using FileHandle = void*;
#else
using FileHandle = int;
#endif

class File {
  public:
    using Handle = FileHandle;

    // An existing file, for reading; others may read it but not write it. Fails with
    // SharingViolation when another process holds it for writing.
    static File OpenForSharedRead(const std::filesystem::path& path);
    // The same for a file this program wrote and never takes a lease on (a kept version): no
    // look into /proc/locks for another save's lease first.
    static File OpenKeptForRead(const std::filesystem::path& path);
    // An existing file, for writing at its start without truncating it; not shared.
    static File OpenForExclusiveWrite(const std::filesystem::path& path);
    // A new file for reading and writing; fails with AlreadyExists when the name is taken (or
    // was taken from under it before it was held); not shared.
    static File CreateExclusive(const std::filesystem::path& path);
    // An existing file that a save will replace: held from now on so that no other program writes
    // it (on POSIX against writers that take either kind of lock, OFD or flock), while others may
    // still read it. Opened for writing too where permitted (see Writable). Fails with
    // SharingViolation when another program holds it. Never blocks, whatever the path names.
    static File OpenForReplace(const std::filesystem::path& path);

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();  // releases a file that was not closed, without reporting anything

    bool IsOpen() const noexcept;
    const std::filesystem::path& Path() const noexcept { return path_; }
    // Whether the file was opened with write access (OpenForReplace may fall back to reading).
    bool Writable() const noexcept { return writable_; }
    // Where OpenForReplace fell back to reading: the system's words for refusing the write.
    const std::string& WriteRefusal() const noexcept { return writeRefusal_; }

    // Holds the file so that nobody else reads or writes it either (a file being replaced);
    // fails with SharingViolation while another program holds it, and with AccessDenied (the
    // reason being WriteRefusal()) where it was opened for reading only. On Windows the share
    // mode chosen at opening already keeps other writers out.
    void HoldExclusively();
    // Lets others read the file again while still keeping writers out.
    void HoldShared();
    // On Linux, asks the kernel for a write lease, which it grants only while no other process
    // has the file open, with or without a lock. The lease ends when the file is closed. A
    // program opening the file meanwhile waits until then. Where no lease can be had, another
    // process of this user that has the file open (/proc/PID/fd) still counts as InUse.
    LeaseResult TakeWriteLease();
    // Fails with SharingViolation when another program has opened the file since this handle
    // took its write lease (the kernel is breaking the lease, and that program waits for it).
    // For a handle with a lease only; Windows has none, and nothing to check.
    void RequireUnbrokenLease() const;
    // Renames this open file to `to`, replacing what is there in one step; the file stays open
    // and held, and path() becomes `to`. `heldAtTarget`, where given, is this program's own
    // handle on the file being replaced: Windows (before its POSIX rename semantics) refuses to
    // replace a file that is open at all, so there it is closed first when the rename needs it.
    // `leased`, where given, is a handle with a write lease whose file must still be this
    // program's alone (RequireUnbrokenLease, checked just before the rename): a program that
    // opened it meanwhile would write to a file the rename sets aside.
    void RenameTo(const std::filesystem::path& to, File* heldAtTarget = nullptr,
                  const File* leased = nullptr);
    // The same, but a file that has the name `to` keeps existing: where the file system can swap
    // two names in one step, it takes this file's former name (true); elsewhere it is replaced
    // (false).
    bool SwapNamesWith(const std::filesystem::path& to, const File* leased = nullptr);

    // Reads up to out.size() bytes at offset; fewer only where the file ends. Throws FileError.
    std::size_t ReadAt(std::int64_t offset, std::span<std::byte> out);
    // Appends at the write position (which starts at 0); throws FileError on failure.
    void Write(std::span<const std::byte> data);
    // Copies count bytes of source, from offset, to the write position; fewer only where the
    // source ends. Uses copy_file_range where the platform has it. Throws FileError.
    std::int64_t CopyFrom(File& source, std::int64_t offset, std::int64_t count);

    std::int64_t Size() const;
    FileIdentity Identity() const;
    FileStamp Stamp() const;
    // Gives this file the permission bits (and, where allowed, the owner) of another. A copy
    // that a later save replaces drops the write protection (the Windows read-only attribute,
    // which would stop that save); POSIX needs no write permission to replace a file.
    enum class WriteProtection { Copy, Drop };
    void CopyAttributesFrom(const File& other, WriteProtection protection = WriteProtection::Copy);
    // Gives this file everything about `other` but its bytes: owner and group, permission bits,
    // ACLs and every other extended attribute (Windows: attributes and creation time); an
    // attribute this file has and `other` has not is removed. False where something could not be
    // carried over (an owner this process may not give, an attribute it may not set, a file
    // system without them, permissions set by an access list of the player's own on Windows):
    // what could be carried over has been.
    bool CopyMetadataFrom(const File& other);
    // How many names the file has in its file system.
    std::uint64_t LinkCount() const;
    // Cuts the file at the write position (a file rewritten in place may get shorter).
    void TruncateAtWritePosition();
    // Gives this open file another name, newPath, in the same file system (a hard link), without
    // opening it by name. Fails with AlreadyExists when the name is taken, and with another kind
    // where the file system has no links or the file cannot have one more.
    void LinkAs(const std::filesystem::path& newPath) const;
    // Writes start again at offset 0.
    void Rewind() noexcept { writePosition_ = 0; }
    // Forces written data to the disk.
    void Flush();
    // Starts writing the file's data to the disk without waiting for it, so that a Flush of
    // another file meanwhile can carry both in one journal commit (Linux); nothing elsewhere.
    void StartWriteback() const noexcept;
    // Closes the file; a failure (a late write error) throws FileError. Closed either way.
    void Close();

  private:
#ifdef _WIN32
    static constexpr Handle NoHandle = nullptr;
#else
    static constexpr Handle NoHandle = -1;
#endif
    File(Handle handle, std::filesystem::path path, bool writable)
        : handle_(handle), path_(std::move(path)), writable_(writable) {}

    Handle handle_ = NoHandle;
    std::int64_t writePosition_ = 0;
    std::filesystem::path path_;
    bool writable_ = false;
    std::string writeRefusal_;
};

// Whether a save of the file at path can see another program that has it open without a lock:
// on Linux where a write lease can be had on it (its owner, on a file system that grants them);
// on Windows always (share modes). Where not, a save looks for the user's own processes that
// have it open, and sees no others.
bool CanSeeOtherPrograms(const std::filesystem::path& path) noexcept;

// Replaces `to` by `from` in one atomic step; `to` may be missing.
void RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives `from` the name `to` as File::SwapNamesWith does: true where the file that had the name
// `to` now has the name `from`.
bool SwapNames(const std::filesystem::path& from, const std::filesystem::path& to,
               const File* leased = nullptr);
// Removes a file; a missing file is not an error. Never throws.
void RemoveFileQuietly(const std::filesystem::path& path) noexcept;
// Removes a file that nobody holds under the sharing rules above; true when it is gone. A file
// that another program reads or writes is left. Counts as an open at the failure points.
bool RemoveUnlessInUse(const std::filesystem::path& path) noexcept;
// Makes a completed rename in a folder durable.
void FlushFolder(const std::filesystem::path& folder);
// The identity of the file at path (following links); empty when it cannot be opened.
bool TryIdentify(const std::filesystem::path& path, FileIdentity& identity) noexcept;
// Whether path names a folder (following links); false where it names nothing.
bool IsFolder(const std::filesystem::path& path) noexcept;
// Whether path names a file marked read-only (following links): no write permission for anyone
// (POSIX), the read-only attribute (Windows). False where it names nothing.
bool IsWriteProtected(const std::filesystem::path& path) noexcept;
// Creates folder and each missing folder above it; one that exists already is no error.
void CreateFolders(const std::filesystem::path& folder);
// The size of the file at path (following links); -1 where it cannot be examined.
std::int64_t SizeOf(const std::filesystem::path& path) noexcept;
// The bytes that can still be written on the file system of path (a folder); -1 where that
// cannot be told.
std::int64_t AvailableSpace(const std::filesystem::path& path) noexcept;
// The regular files directly in folder; empty where it cannot be read.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) noexcept;
// Whether path is a symbolic link whose target does not exist.
bool LeadsNowhere(const std::filesystem::path& path) noexcept;
// The path with every symbolic link on it followed, made absolute, as far as it exists (the
// rest appended as it stands); path itself where that cannot be worked out.
std::filesystem::path FollowedPath(const std::filesystem::path& path) noexcept;
// The file that path names with every symbolic link followed; path itself where it is no link.
// Throws FileError when a link leads nowhere.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

}  // namespace vdhpromo::io
