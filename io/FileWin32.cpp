// The Windows half of the file layer. Sharing is the real share mode of CreateFileW, so other
// programs (the game among them) see the same rules as from any Windows program.
#include "FileWin32.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ErrorsWin32.h"
#include "Platform.h"
#include "Utf8.h"

namespace vdhpromo::io {

BY_HANDLE_FILE_INFORMATION InfoOf(HANDLE handle, const std::filesystem::path& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        throw LastError("Cannot examine", path);
    }
    return info;
}

namespace {

// ReadFile and WriteFile take a 32-bit count; stay well inside it.
constexpr DWORD MaxTransfer = DWORD{1} << 30;

HANDLE OpenShared(const std::filesystem::path& path, DWORD access, DWORD share, DWORD disposition,
                  const char* doing) {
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

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

}  // namespace

namespace platform {

// Readers need their own read access and may let others read. Writers ask for
// FILE_READ_ATTRIBUTES besides, for Size and Identity, and share nothing. DELETE access lets a
// new file be renamed through its own handle when finished.
//
// Held for a save, the file is shared with nobody but a rename over it (sharing deletion): like
// the write lease on Linux, this shows whether any other program has it open. Where one reads it
// (or the file is read-only), it is opened for reading only, sharing reading: the backup can
// still be made, and the save stops after that, as for any file it cannot write. A program that
// writes it makes the open fail.
Handle Open(const std::filesystem::path& path, Access access, const char* doing) {
    switch (access) {
        case Access::SharedRead:
        case Access::KeptRead:
            return OpenShared(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, doing);
        case Access::ExclusiveWrite:
            return OpenShared(path, GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, OPEN_EXISTING, doing);
        case Access::CreateExclusive:
            return OpenShared(path, GENERIC_READ | GENERIC_WRITE | DELETE | FILE_READ_ATTRIBUTES, 0,
                              CREATE_NEW, doing);
        case Access::Replace:
            return OpenShared(path, GENERIC_READ | GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_DELETE, OPEN_EXISTING, doing);
        case Access::ReplaceReading:
            return OpenShared(path, GENERIC_READ | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING, doing);
    }
    throw Win32Error(ERROR_INVALID_PARAMETER, doing, path);
}

bool ReadsWhereReplaceIsRefused(FileError::Kind refusal) {
    return refusal == FileError::Kind::AccessDenied || refusal == FileError::Kind::SharingViolation;
}

void Release(Handle handle) noexcept {
    ::CloseHandle(AsHandle(handle));
}

void Close(Handle handle, const std::filesystem::path& path) {
    if (!::CloseHandle(AsHandle(handle))) {
        throw LastError("Cannot close", path);
    }
}

std::size_t ReadAt(Handle handle, const std::filesystem::path& path, std::int64_t offset,
                   std::span<std::byte> out) {
    if (offset < 0) {
        throw Win32Error(ERROR_NEGATIVE_SEEK, "Cannot read", path);  // as pread refuses it
    }
    std::size_t done = 0;
    while (done < out.size()) {
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, MaxTransfer));
        OVERLAPPED where = At(static_cast<std::uint64_t>(offset) + done);
        DWORD got = 0;
        if (!::ReadFile(AsHandle(handle), out.data() + done, want, &got, &where)) {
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

void WriteAt(Handle handle, const std::filesystem::path& path, std::int64_t offset,
             std::span<const std::byte> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const DWORD want =
            static_cast<DWORD>(std::min<std::size_t>(data.size() - done, MaxTransfer));
        OVERLAPPED where = At(static_cast<std::uint64_t>(offset) + done);
        DWORD put = 0;
        if (!::WriteFile(AsHandle(handle), data.data() + done, want, &put, &where)) {
            throw LastError("Cannot write", path);
        }
        if (put == 0) {
            throw Win32Error(ERROR_DISK_FULL, "Cannot write", path);
        }
        done += put;
    }
}

// Windows has no copy between two open handles: File.cpp copies through a buffer.
std::optional<std::int64_t> CopyRange(Handle, std::int64_t, Handle, const std::filesystem::path&,
                                      std::int64_t, std::int64_t) {
    return std::nullopt;
}

void StartWriteBack(Handle, std::int64_t, std::int64_t) noexcept {
    // Windows has no such hint; Flush writes the data.
}

void Truncate(Handle handle, const std::filesystem::path& path, std::int64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    if (!::SetFileInformationByHandle(AsHandle(handle), FileEndOfFileInfo, &end, sizeof end)) {
        throw LastError("Cannot write", path);
    }
}

void Flush(Handle handle, const std::filesystem::path& path) {
    if (!::FlushFileBuffers(AsHandle(handle))) {
        throw LastError("Cannot flush", path);
    }
}

Status Examine(Handle handle, const std::filesystem::path& path) {
    const BY_HANDLE_FILE_INFORMATION info = InfoOf(AsHandle(handle), path);
    return Status{FileStamp{IdentityOf(info),
                            static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) |
                                                      info.nFileSizeLow),
                            static_cast<std::int64_t>(
                                (std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                info.ftLastWriteTime.dwLowDateTime)},
                  info.nNumberOfLinks};
}

// The share mode chosen at opening already keeps other writers out, and shows every program
// that has the file open: no locks, no lease.
void HoldExclusively(Handle, const std::filesystem::path&) {}
void HoldShared(Handle, const std::filesystem::path&) {}
LeaseResult TakeWriteLease(Handle) {
    return LeaseResult::Unavailable;
}
bool LeaseUnbroken(Handle) {
    return true;
}

// Windows links by name only: the new name is checked to lead to this very file, and removed
// again where it does not (the name was swapped for another file meanwhile).
void Link(Handle handle, const std::filesystem::path& path, const std::filesystem::path& newPath) {
    // Attributes belong to the file, not to a name: a read-only file's second name would be
    // read-only too, and stop the next save from replacing it.
    const BY_HANDLE_FILE_INFORMATION info = InfoOf(AsHandle(handle), path);
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw Win32Error(ERROR_ACCESS_DENIED, "Cannot link", newPath);
    }
    if (!::CreateHardLinkW(newPath.c_str(), path.c_str(), nullptr)) {
        throw LastError("Cannot link", newPath);
    }
    FileIdentity linked;
    if (!TryIdentify(newPath, linked) || !(linked == IdentityOf(info))) {
        ::DeleteFileW(newPath.c_str());
        throw Win32Error(ERROR_FILE_INVALID, "Cannot link", newPath);
    }
}

// Renaming through the handle keeps this file held to the end. The file being replaced stays
// held too where the system allows (POSIX semantics, Windows 10 1809 and later on NTFS);
// elsewhere our own handle on it is let go just before the rename.
void Rename(Handle handle, const std::filesystem::path&, const std::filesystem::path& to,
            File* heldAtTarget) {
    const std::wstring target = std::filesystem::absolute(to).native();
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->ReplaceIfExists = TRUE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(info->FileName, target.data(), nameBytes);
    const auto rename = [&](FILE_INFO_BY_HANDLE_CLASS kind) {
        return ::SetFileInformationByHandle(AsHandle(handle), kind, info,
                                            static_cast<DWORD>(buffer.size())) != 0;
    };
    constexpr DWORD ReplaceIfExists = 0x1;  // FILE_RENAME_FLAG_REPLACE_IF_EXISTS
    constexpr DWORD PosixSemantics = 0x2;   // FILE_RENAME_FLAG_POSIX_SEMANTICS
    constexpr auto RenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);  // FileRenameInfoEx
    if (heldAtTarget != nullptr) {
        DWORD flags = ReplaceIfExists | PosixSemantics;
        std::memcpy(&info->ReplaceIfExists, &flags, sizeof flags);  // the Ex form's Flags
        if (rename(RenameInfoEx)) {
            return;
        }
        info->ReplaceIfExists = TRUE;
        std::memset(reinterpret_cast<std::byte*>(&info->ReplaceIfExists) + sizeof(BOOLEAN), 0,
                    sizeof(DWORD) - sizeof(BOOLEAN));
        heldAtTarget->Close();
    }
    RetryWhileBriefInUse([&] { return rename(FileRenameInfo); }, to);
}

// Windows cannot swap two names in one step: the file at `to` is replaced.
bool SwapNames(Handle handle, const std::filesystem::path& path, const std::filesystem::path& to) {
    Rename(handle, path, to, nullptr);
    return false;
}

// Unlike rename(2), this fails while any program (this one included) holds `to` open without
// sharing it for deletion: callers close the file they are replacing first.
void RenamePath(const std::filesystem::path& from, const std::filesystem::path& to) {
    RetryWhileBriefInUse(
        [&] {
            return ::MoveFileExW(from.c_str(), to.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        },
        to);
}

bool SwapPaths(const std::filesystem::path& from, const std::filesystem::path& to) {
    RenamePath(from, to);
    return false;
}

// DeleteFileW itself refuses a file that any program holds open without sharing deletion, as
// every file of this layer is held. (Holding it first, as on POSIX, would make this process
// the one that refuses.)
bool RemoveUnlessHeld(const std::filesystem::path& path) {
    return ::DeleteFileW(path.c_str()) != 0;
}

// Nothing to flush: Windows gives programs no way to flush a folder's entries. NTFS records a
// rename in its journal, and MOVEFILE_WRITE_THROUGH (above) has a move that had to copy reach
// the disk before it returns. The folder is still checked, so that both platforms fail alike.
void FlushFolder(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(L".") : folder;
    const DWORD attributes = ::GetFileAttributesW(dir.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw LastError("Cannot open folder", dir);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        throw Win32Error(ERROR_DIRECTORY, "Cannot open folder", dir);
    }
}

}  // namespace platform

// The share modes show every program that has the file open.
bool CanSeeOtherPrograms(const std::filesystem::path&) noexcept {
    return true;
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept {
    ::DeleteFileW(path.c_str());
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

}  // namespace vdhpromo::io
