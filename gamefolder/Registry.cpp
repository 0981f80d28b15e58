#include "Registry.h"

#ifdef _WIN32
#include "Win32Text.h"

#include <algorithm>
#include <cwchar>
#include <vector>
#endif

namespace vdhpromo::gamefolder {

std::string StartFolderFromProgramPath(std::string_view programPath) {
    const auto slash = programPath.rfind('\\');
    if (slash == std::string_view::npos) {
        return {};
    }
    return std::string(programPath.substr(0, slash + 1)) + "SaveGames";
}

#ifdef _WIN32

namespace {

constexpr wchar_t kAppPathKey[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\vdh.exe";

// The key's default value as text, in `result`; false when the key is not in this view. A value
// that is not text gives nothing; a missing value reads as empty text.
bool ReadDefaultValue(REGSAM view, std::optional<std::string>& result) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kAppPathKey, 0, KEY_READ | view, &key) !=
        ERROR_SUCCESS) {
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
        result = std::string();
    } else if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // Stored text need not end in a 0, or may hold more than one; it ends at the first.
        const std::size_t length = std::min<std::size_t>(bytes / sizeof(wchar_t), data.size());
        std::wstring text(data.data(), length);
        text.resize(std::wcslen(text.c_str()));
        result = Utf8(text);
    }
    ::RegCloseKey(key);
    return true;
}

}  // namespace

// A 32-bit installer writes "App Paths" into the 32-bit view, so that view comes first; the
// 64-bit view is asked only where the 32-bit one has no such key.
std::optional<std::string> ReadGameProgramPath() {
    std::optional<std::string> path;
    if (!ReadDefaultValue(KEY_WOW64_32KEY, path)) {
        ReadDefaultValue(KEY_WOW64_64KEY, path);
    }
    return path;
}

#else

std::optional<std::string> ReadGameProgramPath() {
    return std::nullopt;
}

#endif

}  // namespace vdhpromo::gamefolder
