// The Windows half of the file layer. Sharing is the real share mode of CreateFileW, so other
// programs (the game among them) see the same rules as from any Windows program.

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FaultCheck.h"
#include "File.h"
#include "Utf8.h"
#include "Win32.h"

#include <aclapi.h>

namespace vdhpromo::io {

namespace {

constexpr std::size_t CopyBlock = std::size_t{1} << 20;
// ReadFile and WriteFile take a 32-bit count; stay well inside it.
constexpr DWORD MaxTransfer = DWORD{1} << 30;

HANDLE AsHandle(void* handle) {
    return static_cast<HANDLE>(handle);
}

// The system's own wording for an error code, in UTF-8, without the line break it ends with.
std::string SystemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text;
    if (length != 0 && buffer != nullptr) {
        text.assign(buffer, length);
    }
    if (buffer != nullptr) {
        ::LocalFree(buffer);
    }
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
        text.pop_back();
    }
    if (text.empty()) {
        return "error " + std::to_string(error);
    }
    return Utf8FromUtf16(text);
}

FileError::Kind KindOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return FileError::Kind::NotFound;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return FileError::Kind::AccessDenied;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileError::Kind::SharingViolation;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return FileError::Kind::AlreadyExists;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileError::Kind::NoSpace;
        default:
            return FileError::Kind::Other;
    }
}

FileError Win32Error(DWORD error, const std::string& doing, const std::filesystem::path& path) {
    const std::string reason = SystemMessage(error);
    return FileError(KindOf(error), doing + " " + PathToUtf8(path) + ": " + reason, reason);
}

FileError LastError(const std::string& doing, const std::filesystem::path& path) {
    return Win32Error(::GetLastError(), doing, path);
}

HANDLE OpenShared(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
                  const char* doing) {
    CheckFault(FaultPoint::Open, "open");
    const HANDLE handle = ::CreateFileW(path.c_str(), access, share, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw LastError(doing, path);
    }
    // Folders already fail above (they need backup semantics); devices and pipes are refused
    // here, since a saved game is a plain file on a disk.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        throw FileError(FileError::Kind::Other,
                        std::string(doing) + " " + PathToUtf8(path) + ": not a file on a disk");
    }
    return handle;
}

// Reads without counting towards the fault points; callers count once per operation.
std::size_t ReadRaw(HANDLE handle, const std::filesystem::path& path, std::int64_t offset,
                    std::span<std::byte> out) {
    if (offset < 0) {
        throw Win32Error(ERROR_NEGATIVE_SEEK, "Cannot read", path);  // as pread refuses it
    }
    std::size_t done = 0;
    while (done < out.size()) {
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, MaxTransfer));
        const std::uint64_t at = static_cast<std::uint64_t>(offset) + done;
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD got = 0;
        if (!::ReadFile(handle, out.data() + done, want, &got, &where)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF) {
                break;  // an offset at or past the end
            }
            throw Win32Error(error, "Cannot read", path);
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

void WriteRaw(HANDLE handle, const std::filesystem::path& path, std::int64_t& position,
              std::span<const std::byte> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(data.size() - done, MaxTransfer));
        const std::uint64_t at = static_cast<std::uint64_t>(position);
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD put = 0;
        if (!::WriteFile(handle, data.data() + done, want, &put, &where)) {
            throw LastError("Cannot write", path);
        }
        if (put == 0) {
            throw Win32Error(ERROR_DISK_FULL, "Cannot write", path);
        }
        done += put;
        position += put;
    }
}

// Virus scanners and indexers open new files for a moment: a rename they refuse is tried again
// for a short while before it counts as failed.
template <typename Attempt>
void RetryWhileBriefInUse(const Attempt& attempt, const std::filesystem::path& to) {
    constexpr int Attempts = 10;
    constexpr DWORD PauseMs = 50;
    for (int n = 1;; ++n) {
        if (attempt()) {
            return;
        }
        const DWORD error = ::GetLastError();
        const bool passing = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!passing || n == Attempts) {
            throw Win32Error(error, "Cannot replace", to);
        }
        ::Sleep(PauseMs);
    }
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

// Readers need their own read access and may let others read. Writers ask for
// FILE_READ_ATTRIBUTES besides, for Size and Identity, and share nothing.
File File::OpenForSharedRead(const std::filesystem::path& path) {
    return File(OpenShared(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, "Cannot open"), path,
                false);
}

File File::OpenForExclusiveWrite(const std::filesystem::path& path) {
    return File(OpenShared(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, OPEN_EXISTING,
                           "Cannot open for writing"),
                path, true);
}

// DELETE access lets the finished file be renamed through its own handle.
File File::CreateExclusive(const std::filesystem::path& path) {
    return File(OpenShared(path, GENERIC_READ | GENERIC_WRITE | DELETE | FILE_READ_ATTRIBUTES, 0,
                           CREATE_NEW, "Cannot create"),
                path, true);
}

// Held for a save, the file is shared with nobody but a rename over it (sharing deletion): like
// the write lease on Linux, this shows whether any other program has it open. Where one reads it
// (or the file is read-only), it is opened for reading only, sharing reading: the backup can
// still be made, and the save stops after that, as for any file it cannot write. A program that
// writes it makes the open fail.
File File::OpenForReplace(const std::filesystem::path& path) {
    std::string refusal;
    try {
        return File(OpenShared(path, GENERIC_READ | GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                               FILE_SHARE_DELETE, OPEN_EXISTING, "Cannot open"),
                    path, true);
    } catch (const FileError& error) {
        if (error.ErrorKind() != FileError::Kind::AccessDenied &&
            error.ErrorKind() != FileError::Kind::SharingViolation) {
            throw;
        }
        refusal = error.Reason();
    }
    File file(OpenShared(path, GENERIC_READ | FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING, "Cannot open"),
              path, false);
    file.writeRefusal_ = std::move(refusal);
    return file;
}

// Windows links by name only: the new name is checked to lead to this very file, and removed
// again where it does not (the name was swapped for another file meanwhile).
void File::LinkAs(const std::filesystem::path& newPath) const {
    CheckFault(FaultPoint::Link, "link");
    // Attributes belong to the file, not to a name: a read-only file's second name would be
    // read-only too, and stop the next save from replacing it.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(AsHandle(handle_), &info)) {
        throw LastError("Cannot examine", path_);
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw Win32Error(ERROR_ACCESS_DENIED, "Cannot link", newPath);
    }
    if (!::CreateHardLinkW(newPath.c_str(), path_.c_str(), nullptr)) {
        throw LastError("Cannot link", newPath);
    }
    FileIdentity linked;
    if (!TryIdentify(newPath, linked) || !(linked == Identity())) {
        ::DeleteFileW(newPath.c_str());
        throw Win32Error(ERROR_FILE_INVALID, "Cannot link", newPath);
    }
}

void File::HoldExclusively() {
    if (!writable_) {
        throw FileError(FileError::Kind::AccessDenied,
                        "Cannot hold " + PathToUtf8(path_) + ": " + writeRefusal_, writeRefusal_);
    }
}

void File::HoldShared() {}

LeaseResult File::TakeWriteLease() {
    return LeaseResult::Unavailable;
}

// The share modes show every program that has the file open.
bool CanSeeOtherPrograms(const std::filesystem::path&) noexcept {
    return true;
}

// Renaming through the handle keeps this file held to the end. The file being replaced stays
// held too where the system allows (POSIX semantics, Windows 10 1809 and later on NTFS);
// elsewhere our own handle on it is let go just before the rename.
// A file held with Windows' share modes needs no lease: nobody else has it open.
void File::RequireUnbrokenLease() const {}

// Windows cannot swap two names in one step: the file at `to` is replaced.
bool File::SwapNamesWith(const std::filesystem::path& to, const File* leased) {
    RenameTo(to, nullptr, leased);
    return false;
}

void File::RenameTo(const std::filesystem::path& to, File* heldAtTarget, const File*) {
    CheckFault(FaultPoint::Rename, "rename");
    const std::wstring target = std::filesystem::absolute(to).native();
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, target.data(), nameBytes);
    const auto rename = [&](FILE_INFO_BY_HANDLE_CLASS kind) {
        return ::SetFileInformationByHandle(AsHandle(handle_), kind, info,
                                            static_cast<DWORD>(buffer.size())) != 0;
    };
    constexpr DWORD ReplaceIfExists = 0x1;  // FILE_RENAME_FLAG_REPLACE_IF_EXISTS
    constexpr DWORD PosixSemantics = 0x2;   // FILE_RENAME_FLAG_POSIX_SEMANTICS
    constexpr auto RenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);  // FileRenameInfoEx
    if (heldAtTarget != nullptr) {
        DWORD flags = ReplaceIfExists | PosixSemantics;
        std::memcpy(&info->ReplaceIfExists, &flags, sizeof flags);  // the Ex form's Flags
        if (rename(RenameInfoEx)) {
            path_ = to;
            return;
        }
        info->ReplaceIfExists = TRUE;
        std::memset(reinterpret_cast<std::byte*>(&info->ReplaceIfExists) + sizeof(BOOLEAN), 0,
                    sizeof(DWORD) - sizeof(BOOLEAN));
        heldAtTarget->Close();
    }
    RetryWhileBriefInUse([&] { return rename(FileRenameInfo); }, to);
    path_ = to;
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
            ::CloseHandle(AsHandle(handle_));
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
        ::CloseHandle(AsHandle(handle_));
    }
}

bool File::IsOpen() const noexcept {
    return handle_ != NoHandle;
}

std::size_t File::ReadAt(std::int64_t offset, std::span<std::byte> out) {
    CheckFault(FaultPoint::Read, "read");
    return ReadRaw(AsHandle(handle_), path_, offset, out);
}

void File::Write(std::span<const std::byte> data) {
    CheckFault(FaultPoint::Write, "write");
    WriteRaw(AsHandle(handle_), path_, writePosition_, data);
}

// Windows has no copy between two open handles, so this goes through a buffer. It counts as one
// read and one write at the fault points, as the kernel copy does on POSIX.
std::int64_t File::CopyFrom(File& source, std::int64_t offset, std::int64_t count) {
    CheckFault(FaultPoint::Read, "read");
    CheckFault(FaultPoint::Write, "write");
    std::int64_t done = 0;
    std::vector<std::byte> buffer;
    while (done < count) {
        if (buffer.empty()) {
            buffer.resize(CopyBlock);
        }
        const std::size_t chunk = static_cast<std::size_t>(
            std::min<std::int64_t>(count - done, static_cast<std::int64_t>(CopyBlock)));
        const std::size_t got = ReadRaw(AsHandle(source.handle_), source.path_, offset + done,
                                        std::span(buffer.data(), chunk));
        if (got == 0) {
            break;  // the source ends here
        }
        WriteRaw(AsHandle(handle_), path_, writePosition_,
                 std::span<const std::byte>(buffer.data(), got));
        done += static_cast<std::int64_t>(got);
    }
    return done;
}

std::int64_t File::Size() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(AsHandle(handle_), &size)) {
        throw LastError("Cannot examine", path_);
    }
    return static_cast<std::int64_t>(size.QuadPart);
}

FileIdentity File::Identity() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(AsHandle(handle_), &info)) {
        throw LastError("Cannot examine", path_);
    }
    return IdentityOf(info);
}

FileStamp File::Stamp() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(AsHandle(handle_), &info)) {
        throw LastError("Cannot examine", path_);
    }
    return FileStamp{
        IdentityOf(info),
        static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow),
        static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                  info.ftLastWriteTime.dwLowDateTime)};
}

namespace {

constexpr DWORD UserAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                 FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                 FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

void SetBasicInfo(HANDLE handle, const std::filesystem::path& path, DWORD attributes,
                  const FILETIME* creation) {
    FILE_BASIC_INFO basic{};  // zero times: leave them as they are
    basic.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;  // 0: unchanged
    if (creation != nullptr) {
        basic.CreationTime.LowPart = creation->dwLowDateTime;
        basic.CreationTime.HighPart = static_cast<LONG>(creation->dwHighDateTime);
    }
    if (!::SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic)) {
        throw LastError("Cannot set the attributes of", path);
    }
}

BY_HANDLE_FILE_INFORMATION InfoOf(HANDLE handle, const std::filesystem::path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        throw LastError("Cannot examine", path);
    }
    return info;
}

// A file's access list, as bytes to compare; empty where it has none.
std::vector<std::byte> AccessListOf(HANDLE handle) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(handle, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                          &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
        throw Win32Error(::GetLastError(), "Cannot examine", std::filesystem::path());
    }
    std::vector<std::byte> bytes;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (::GetSecurityDescriptorControl(descriptor, &control, &revision)) {
        bytes.push_back(static_cast<std::byte>((control & SE_DACL_PROTECTED) != 0));
    }
    if (dacl != nullptr) {
        const auto* begin = reinterpret_cast<const std::byte*>(dacl);
        bytes.insert(bytes.end(), begin, begin + dacl->AclSize);
    }
    ::LocalFree(descriptor);
    return bytes;
}

}  // namespace

// The attributes a user sets on a file (read-only above all). Its security descriptor is not
// copied: the new file sits in the same folder and inherits the same permissions from it.
void File::CopyAttributesFrom(const File& other, WriteProtection protection) {
    DWORD attributes =
        InfoOf(AsHandle(other.handle_), other.path_).dwFileAttributes & UserAttributes;
    if (protection == WriteProtection::Drop) {
        attributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    }
    SetBasicInfo(AsHandle(handle_), path_, attributes, nullptr);
}

bool File::CopyMetadataFrom(const File& other) {
    const BY_HANDLE_FILE_INFORMATION info = InfoOf(AsHandle(other.handle_), other.path_);
    SetBasicInfo(AsHandle(handle_), path_, info.dwFileAttributes & UserAttributes,
                 &info.ftCreationTime);
    // A new file beside the old one inherits the folder's permissions. Where the old file has
    // others (an access list the player set), they cannot be rebuilt faithfully.
    try {
        return AccessListOf(AsHandle(handle_)) == AccessListOf(AsHandle(other.handle_));
    } catch (const FileError&) {
        return false;
    }
}

std::uint64_t File::LinkCount() const {
    return InfoOf(AsHandle(handle_), path_).nNumberOfLinks;
}

void File::TruncateAtWritePosition() {
    CheckFault(FaultPoint::Write, "write");
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = writePosition_;
    if (!::SetFileInformationByHandle(AsHandle(handle_), FileEndOfFileInfo, &end, sizeof end)) {
        throw LastError("Cannot write", path_);
    }
}

void File::Flush() {
    CheckFault(FaultPoint::Flush, "flush");
    if (!::FlushFileBuffers(AsHandle(handle_))) {
        throw LastError("Cannot flush", path_);
    }
}

void File::StartWriteback() const noexcept {
    // Windows has no such hint; Flush writes the data.
}

void File::Close() {
    if (handle_ == NoHandle) {
        return;
    }
    const HANDLE handle = AsHandle(std::exchange(handle_, NoHandle));
    if (!::CloseHandle(handle)) {
        throw LastError("Cannot close", path_);
    }
}

// Unlike rename(2), this fails while any program (this one included) holds `to` open without
// sharing it for deletion: callers close the file they are replacing first.
void RenameReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    CheckFault(FaultPoint::Rename, "rename");
    RetryWhileBriefInUse(
        [&] {
            return ::MoveFileExW(from.c_str(), to.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        },
        to);
}

bool SwapNames(const std::filesystem::path& from, const std::filesystem::path& to, const File*) {
    RenameReplacing(from, to);
    return false;
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
    ::DeleteFileW(path.c_str());
}

// DeleteFileW itself refuses a file that any program holds open without sharing deletion, as
// every file of this layer is held. (Holding it first, as on POSIX, would make this process
// the one that refuses.)
bool RemoveUnlessInUse(const std::filesystem::path& path) noexcept {
    try {
        CheckFault(FaultPoint::Open, "open");
    } catch (...) {
        return false;
    }
    return ::DeleteFileW(path.c_str()) != 0;
}

// Nothing to flush: Windows gives programs no way to flush a folder's entries. NTFS records a
// rename in its journal, and MOVEFILE_WRITE_THROUGH (above) has a move that had to copy reach
// the disk before it returns. The fault point and the folder are still checked, so that both
// platforms fail alike.
void FlushFolder(const std::filesystem::path& folder) {
    CheckFault(FaultPoint::Flush, "flush");
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(L".") : folder;
    const DWORD attributes = ::GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw LastError("Cannot open folder", dir);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw Win32Error(ERROR_DIRECTORY, "Cannot open folder", dir);
    }
}

// Asks only for the attributes, which no share mode forbids, so a file that another program
// holds exclusively can still be identified; backup semantics let folders be identified too.
bool TryIdentify(const std::filesystem::path& path, FileIdentity& identity) noexcept {
    const HANDLE handle = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(handle, &info) != 0;
    ::CloseHandle(handle);
    if (ok) {
        identity = IdentityOf(info);
    }
    return ok;
}

namespace {

// A full path in the form that lifts the 260-character limit whatever the system's setting:
// "\\?\" before a drive path, "\\?\UNC\" before a share's.
std::wstring ExtendedLengthPath(const std::filesystem::path& path) {
    std::wstring full = std::filesystem::absolute(path).make_preferred().native();
    if (full.starts_with(LR"(\\?\)")) {
        return full;
    }
    if (full.starts_with(LR"(\\)")) {
        return LR"(\\?\UNC\)" + full.substr(2);
    }
    return LR"(\\?\)" + full;
}

}  // namespace

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) noexcept {
    std::vector<std::filesystem::path> files;
    try {
        std::wstring pattern = ExtendedLengthPath(folder);
        if (!pattern.ends_with(L'\\')) {
            pattern += L'\\';
        }
        pattern += L'*';
        WIN32_FIND_DATAW entry{};
        const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                                 FindExSearchNameMatch, nullptr, 0);
        if (search == INVALID_HANDLE_VALUE) {
            return files;  // an unreadable folder lists nothing
        }
        const std::unique_ptr<void, decltype(&::FindClose)> closer(search, &::FindClose);
        do {
            // Regular files only: no folders, no symbolic links or other reparse points.
            if ((entry.dwFileAttributes &
                 (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0) {
                files.push_back(folder / entry.cFileName);
            }
        } while (::FindNextFileW(search, &entry));
    } catch (...) {
        // An unreadable folder lists nothing.
        files.clear();
    }
    return files;
}

}  // namespace vdhpromo::io
