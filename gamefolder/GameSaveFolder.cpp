#include "GameSaveFolder.h"

#include <system_error>

#include "Registry.h"
#include "Utf8.h"

#ifdef _WIN32
#include "Win32.h"
#else
#include "WinePrefixes.h"
#endif

namespace vdhpromo::gamefolder {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Whether the player may write the file, and create the files a save makes beside it. A file
// that another program has open counts as writable: that is for the save to report.
bool MayWrite(const std::string& file) {
    const fs::path path = io::PathFromUtf8(file);
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (::GetLastError() != ERROR_SHARING_VIOLATION) {
            return false;
        }
    } else {
        ::CloseHandle(handle);
    }
    const fs::path probe =
        path.parent_path() / (L".vdhpromo-probe-" + std::to_wstring(::GetCurrentProcessId()));
    handle = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(handle);
    return true;
}
#endif

}  // namespace

#ifdef _WIN32

std::optional<fs::path> FindGameSaveFolder() {
    const std::optional<RegistryText> program = ReadGameProgramPath();
    if (!program) {
        return std::nullopt;
    }
    const VirtualizedFolders places = VirtualizedFolders::FromEnvironment(WindowsVariable);
    for (const std::string& candidate : SaveFolderCandidates(*program, WindowsVariable)) {
        const fs::path original = io::PathFromUtf8(candidate);
        const std::optional<std::string> copy = VirtualStorePath(places, candidate);
        if (copy && IsFolder(io::PathFromUtf8(*copy))) {
            return IsFolder(original) ? PreferredSaveFolder(original, io::PathFromUtf8(*copy))
                                      : io::PathFromUtf8(*copy);
        }
        if (IsFolder(original)) {
            return original;
        }
    }
    return std::nullopt;
}

GameView GameViewOfHeaderFile(const fs::path& picked) {
    return GameViewOf(
        VirtualizedFolders::FromEnvironment(WindowsVariable), io::PathToUtf8(picked),
        [](const std::string& file) {
            std::error_code error;
            return fs::is_regular_file(io::PathFromUtf8(file), error);
        },
        MayWrite);
}

#else

std::optional<fs::path> FindGameSaveFolder() {
    return FindGameSaveFolderInWinePrefixes(WineSearchPlaces::FromEnvironment());
}

GameView GameViewOfHeaderFile(const fs::path& picked) {
    return {HeaderSource::AsPicked, io::PathToUtf8(picked), io::PathToUtf8(picked)};
}

#endif

}  // namespace vdhpromo::gamefolder
