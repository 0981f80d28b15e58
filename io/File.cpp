// What File.h does the same on every platform: the write position, the buffered copy, moves and
// closing, and the failure points, each operation counted once here. The system calls are the
// platform's (Platform.h).
#include <algorithm>
#include <utility>
#include <vector>

#include "FaultCheck.h"
#include "File.h"
#include "Platform.h"
#include "Utf8.h"

namespace vdhpromo::io {

namespace {

constexpr std::size_t CopyBlock = std::size_t{1} << 20;
// Large copies go in steps of this size, each step's write-back started at once: every copy
// here is flushed to disk before it counts, and the disk can work while the next step is copied,
// so less is left for Flush to wait for.
constexpr std::int64_t WriteBackStep = std::int64_t{64} << 20;

// The checks every rename makes first: the failure point, then the lease.
void BeforeRename(const File* leased) {
    CheckFault(FaultPoint::Rename, "rename");
    if (leased != nullptr) {
        leased->RequireUnbrokenLease();
    }
}

}  // namespace

FileError SystemError(FileError::Kind kind, const std::string& doing,
                      const std::filesystem::path& path, const std::string& reason) {
    return FileError(kind, doing + " " + PathToUtf8(path) + ": " + reason, reason);
}

FileError InUse(const std::string& doing, const std::filesystem::path& path) {
    return SystemError(FileError::Kind::SharingViolation, doing, path,
                       "The file is in use by another program.");
}

namespace {

File::Handle OpenCounted(const std::filesystem::path& path, platform::Access access,
                         const char* doing) {
    CheckFault(FaultPoint::Open, "open");
    return platform::Open(path, access, doing);
}

}  // namespace

File File::OpenForSharedRead(const std::filesystem::path& path) {
    return File(OpenCounted(path, platform::Access::SharedRead, "Cannot open"), path, false);
}

File File::OpenKeptForRead(const std::filesystem::path& path) {
    return File(OpenCounted(path, platform::Access::KeptRead, "Cannot open"), path, false);
}

File File::OpenForExclusiveWrite(const std::filesystem::path& path) {
    return File(OpenCounted(path, platform::Access::ExclusiveWrite, "Cannot open for writing"),
                path, true);
}

File File::CreateExclusive(const std::filesystem::path& path) {
    return File(OpenCounted(path, platform::Access::CreateExclusive, "Cannot create"), path, true);
}

File File::OpenForReplace(const std::filesystem::path& path) {
    std::string refusal;
    try {
        return File(OpenCounted(path, platform::Access::Replace, "Cannot open"), path, true);
    } catch (const FileError& error) {
        if (!platform::ReadsWhereReplaceIsRefused(error.ErrorKind())) {
            throw;
        }
        refusal = error.Reason();
    }
    // Read-only for us: it can still be backed up, and the save says why it stops after that.
    File file(OpenCounted(path, platform::Access::ReplaceReading, "Cannot open"), path, false);
    file.writeRefusal_ = std::move(refusal);
    return file;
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
            platform::Release(handle_);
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
        platform::Release(handle_);
    }
}

bool File::IsOpen() const noexcept {
    return handle_ != NoHandle;
}

void File::LinkAs(const std::filesystem::path& newPath) const {
    CheckFault(FaultPoint::Link, "link");
    platform::Link(handle_, path_, newPath);
}

void File::HoldExclusively() {
    if (!writable_) {
        throw SystemError(FileError::Kind::AccessDenied, "Cannot hold", path_, writeRefusal_);
    }
    platform::HoldExclusively(handle_, path_);
}

void File::HoldShared() {
    platform::HoldShared(handle_, path_);
}

// Not const: a lease changes how the system treats the file for everyone.
LeaseResult File::TakeWriteLease() {  // NOLINT(readability-make-member-function-const)
    return platform::TakeWriteLease(handle_);
}

void File::RequireUnbrokenLease() const {
    if (!platform::LeaseUnbroken(handle_)) {
        throw InUse("Cannot replace", path_);
    }
}

void File::RenameTo(const std::filesystem::path& to, File* heldAtTarget, const File* leased) {
    BeforeRename(leased);
    platform::Rename(handle_, path_, to, heldAtTarget);
    path_ = to;
}

bool File::SwapNamesWith(const std::filesystem::path& to, const File* leased) {
    BeforeRename(leased);
    const bool swapped = platform::SwapNames(handle_, path_, to);
    path_ = to;
    return swapped;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<std::byte> out) {
    CheckFault(FaultPoint::Read, "read");
    return platform::ReadAt(handle_, path_, offset, out);
}

void File::Write(std::span<const std::byte> data) {
    CheckFault(FaultPoint::Write, "write");
    platform::WriteAt(handle_, path_, writePosition_, data);
    writePosition_ += static_cast<std::int64_t>(data.size());
}

// One read and one write at the failure points, however the bytes travel. Only a read says
// where the source ends: a system copy that stops early (copy_file_range gives 0 before the end
// on some file systems) leaves the rest to the buffer, whose reads find the end or go on.
std::int64_t File::CopyFrom(File& source, std::int64_t offset, std::int64_t count) {
    CheckFault(FaultPoint::Read, "read");
    CheckFault(FaultPoint::Write, "write");
    const std::int64_t reach = CopyReach(count);
    std::int64_t done = 0;
    bool systemCopy = true;
    std::vector<std::byte> buffer;
    while (done < reach) {
        const std::int64_t want = reach - done;
        if (systemCopy) {
            const std::optional<std::int64_t> copied =
                platform::CopyRange(source.handle_, offset + done, handle_, path_, writePosition_,
                                    std::min(want, WriteBackStep));
            if (copied && *copied > 0) {
                platform::StartWriteBack(handle_, writePosition_, *copied);
                done += *copied;
                writePosition_ += *copied;
                continue;
            }
            systemCopy = false;  // not between these files, or it says the end: through a buffer
        }
        const std::size_t chunk = static_cast<std::size_t>(
            std::min<std::int64_t>(want, static_cast<std::int64_t>(CopyBlock)));
        if (buffer.empty()) {
            buffer.resize(chunk);  // the largest this copy needs
        }
        const std::size_t got = platform::ReadAt(source.handle_, source.path_, offset + done,
                                                 std::span(buffer.data(), chunk));
        if (got == 0) {
            break;  // the source ends here
        }
        const std::int64_t step = writePosition_ / WriteBackStep;
        platform::WriteAt(handle_, path_, writePosition_,
                          std::span<const std::byte>(buffer.data(), got));
        writePosition_ += static_cast<std::int64_t>(got);
        if (writePosition_ / WriteBackStep != step) {
            platform::StartWriteBack(handle_, step * WriteBackStep, WriteBackStep);
        }
        done += static_cast<std::int64_t>(got);
    }
    return done;
}

std::int64_t File::Size() const {
    return platform::Examine(handle_, path_).stamp.size;
}

FileIdentity File::Identity() const {
    return platform::Examine(handle_, path_).stamp.identity;
}

FileStamp File::Stamp() const {
    return platform::Examine(handle_, path_).stamp;
}

std::uint64_t File::LinkCount() const {
    return platform::Examine(handle_, path_).links;
}

void File::CopyAttributesFrom(const File& other, WriteProtection protection) {
    platform::CopyAttributes(other.handle_, other.path_, handle_, path_, protection);
}

bool File::CopyMetadataFrom(const File& other) {
    return platform::CopyMetadata(other.handle_, other.path_, handle_, path_);
}

void File::TruncateAtWritePosition() {
    CheckFault(FaultPoint::Write, "write");
    platform::Truncate(handle_, path_, writePosition_);
}

void File::Flush() {
    CheckFault(FaultPoint::Flush, "flush");
    platform::Flush(handle_, path_);
}

void File::StartWriteback() const noexcept {
    // Only a hint: a failure shows in the Flush that follows.
    platform::StartWriteBack(handle_, 0, 0);
}

void File::Close() {
    if (handle_ == NoHandle) {
        return;
    }
    platform::Close(std::exchange(handle_, NoHandle), path_);
}

void RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    BeforeRename(nullptr);
    platform::RenamePath(from, to);
}

bool SwapNames(const std::filesystem::path& from, const std::filesystem::path& to,
               const File* leased) {
    BeforeRename(leased);
    return platform::SwapPaths(from, to);
}

// Counts as an open, which is how a POSIX system tells that nobody holds the file.
bool RemoveUnlessInUse(const std::filesystem::path& path) noexcept {
    try {
        CheckFault(FaultPoint::Open, "open");
        return platform::RemoveUnlessHeld(path);
    } catch (...) {
        return false;
    }
}

void FlushFolder(const std::filesystem::path& folder) {
    CheckFault(FaultPoint::Flush, "flush");
    platform::FlushFolder(folder);
}

}  // namespace vdhpromo::io
