// What a file carries besides its bytes: the attributes a user sets, the creation time, and a
// comparison of access lists.
#include <vector>

#include "ErrorsWin32.h"
#include "FileWin32.h"
#include "Platform.h"

#include <aclapi.h>

namespace vdhpromo::io {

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
void platform::CopyAttributes(Handle from, const std::filesystem::path& fromPath, Handle to,
                              const std::filesystem::path& toPath,
                              File::WriteProtection protection) {
    DWORD attributes = InfoOf(AsHandle(from), fromPath).dwFileAttributes & UserAttributes;
    if (protection == File::WriteProtection::Drop) {
        attributes &= ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    }
    SetBasicInfo(AsHandle(to), toPath, attributes, nullptr);
}

bool platform::CopyMetadata(Handle from, const std::filesystem::path& fromPath, Handle to,
                            const std::filesystem::path& toPath) {
    const BY_HANDLE_FILE_INFORMATION info = InfoOf(AsHandle(from), fromPath);
    SetBasicInfo(AsHandle(to), toPath, info.dwFileAttributes & UserAttributes,
                 &info.ftCreationTime);
    // A new file beside the old one inherits the folder's permissions. Where the old file has
    // others (an access list the player set), they cannot be rebuilt faithfully.
    try {
        return AccessListOf(AsHandle(to)) == AccessListOf(AsHandle(from));
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace vdhpromo::io
