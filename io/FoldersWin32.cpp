// Folder listings on Windows, which the runtime's listing cannot give for a folder whose path is
// 260 characters or longer.
#include <memory>
#include <string>
#include <vector>

#include "File.h"
#include "Win32.h"

namespace vdhpromo::io {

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
