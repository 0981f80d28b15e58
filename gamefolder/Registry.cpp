#include "Registry.h"

#ifdef _WIN32
#include "Utf8.h"
#include "Win32.h"

#include <algorithm>
#include <cwchar>
#include <vector>
#endif

namespace vdhpromo::gamefolder {

#ifdef _WIN32

namespace {

constexpr wchar_t AppPathKey[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe";
// Registry virtualization keeps a 32-bit program's HKLM\SOFTWARE writes here, under the 32-bit
// view's name where it had one.
constexpr const wchar_t* VirtualStoreKeys[] = {
    L"Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\"
    L"CurrentVersion\\App Paths\\vdh.exe",
    L"Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\"
    L"App Paths\\vdh.exe",
};

// The key's default value as text, in `result`; false when the key is not there. A value
// that is not text gives nothing; a missing value reads as empty text.
bool ReadDefaultValue(HKEY root, const wchar_t* name, REGSAM view,
                      std::optional<RegistryText>& result) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, name, 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
        return false;
    }
    result.reset();
    DWORD type = 0;
    DWORD bytes = 0;
    LONG status = ::RegQueryValueExW(key, nullptr, nullptr, &type, nullptr, &bytes);
    std::vector<wchar_t> data;
    // The value may grow between the two calls; ask again until it fits.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        data.assign(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = ::RegQueryValueExW(key, nullptr, nullptr, &type,
                                    reinterpret_cast<BYTE*>(data.data()), &bytes);
        if (status == ERROR_SUCCESS) {
            break;
        }
    }
    if (status == ERROR_FILE_NOT_FOUND) {
        result = RegistryText{};
    } else if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // Stored text need not end in a 0, or may hold more than one; it ends at the first.
        const std::size_t length = std::min<std::size_t>(bytes / sizeof(wchar_t), data.size());
        std::wstring text(data.data(), length);
        text.resize(std::wcslen(text.c_str()));
        result = RegistryText{io::Utf8FromUtf16(text), type == REG_EXPAND_SZ};
    }
    ::RegCloseKey(key);
    return true;
}

}  // namespace

// A 32-bit installer writes "App Paths" into the 32-bit view, so that view comes first; the
// 64-bit view is asked only where the 32-bit one has no such key.
std::optional<RegistryText> ReadGameProgramPath() {
    std::optional<RegistryText> path;
    if (ReadDefaultValue(HKEY_LOCAL_MACHINE, AppPathKey, KEY_WOW64_32KEY, path) ||
        ReadDefaultValue(HKEY_LOCAL_MACHINE, AppPathKey, KEY_WOW64_64KEY, path)) {
        return path;
    }
    for (const wchar_t* key : VirtualStoreKeys) {
        if (ReadDefaultValue(HKEY_CURRENT_USER, key, 0, path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> WindowsVariable(std::string_view name) {
    const std::wstring reference = L"%" + io::PathFromUtf8(name).wstring() + L"%";
    std::wstring value(32768, L'\0');  // the largest an environment variable can be
    const DWORD length = ::ExpandEnvironmentStringsW(reference.c_str(), value.data(),
                                                     static_cast<DWORD>(value.size()));
    if (length == 0 || length > value.size()) {
        return std::nullopt;
    }
    value.resize(length - 1);  // without its terminating 0
    if (value == reference) {
        return std::nullopt;  // not set: left as written
    }
    return io::Utf8FromUtf16(value);
}

#else

std::optional<RegistryText> ReadGameProgramPath() {
    return std::nullopt;
}

std::optional<std::string> WindowsVariable(std::string_view) {
    return std::nullopt;
}

#endif

}  // namespace vdhpromo::gamefolder
