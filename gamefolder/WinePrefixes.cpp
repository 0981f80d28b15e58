#include "WinePrefixes.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>
#include <utility>

#include "Ascii.h"
#include "ProgramPath.h"
#include "SteamLibraries.h"
#include "WineRegistryFile.h"

namespace vdhpromo::gamefolder {
namespace {

namespace fs = std::filesystem;

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<fs::file_time_type> WriteTime(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    return time;
}

// The folders inside `folder`, in name order; none where it cannot be read.
std::vector<fs::path> SubFolders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (IsDirectory(it->path())) {
            found.push_back(it->path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A folder name in `folder` equal to `name` but for ASCII case, `name` itself where there is
// none.
std::string MatchName(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder / name, error))) {
        return name;
    }
    const std::string wanted = AsciiLower(name);
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (AsciiLower(entry) == wanted) {
            return entry;
        }
    }
    return name;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return {};
}

// The variables an expandable registry value names, as a 64-bit program in a fresh Wine prefix
// sees them (Wine sets them alike in every prefix).
std::optional<std::string> WineVariable(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> Variables[] = {
        {"systemdrive", "C:"},
        {"systemroot", "C:\\windows"},
        {"windir", "C:\\windows"},
        {"programfiles", "C:\\Program Files"},
        {"programw6432", "C:\\Program Files"},
        {"programfiles(x86)", "C:\\Program Files (x86)"},
        {"commonprogramfiles", "C:\\Program Files\\Common Files"},
        {"commonprogramw6432", "C:\\Program Files\\Common Files"},
        {"commonprogramfiles(x86)", "C:\\Program Files (x86)\\Common Files"},
        {"programdata", "C:\\ProgramData"},
        {"allusersprofile", "C:\\ProgramData"},
        {"public", "C:\\users\\Public"},
    };
    const std::string lower = AsciiLower(std::string(name));
    for (const auto& [variable, value] : Variables) {
        if (variable == lower) {
            return std::string(value);
        }
    }
    return std::nullopt;
}

}  // namespace

WineSearchPlaces WineSearchPlaces::FromEnvironment() {
    WineSearchPlaces places;
    places.home = HomeFolder();
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        places.winePrefix = fs::path(prefix);
    }
    return places;
}

std::optional<fs::path> LinuxPathInPrefix(const fs::path& prefix, std::string_view windowsPath) {
    if (windowsPath.size() < 3 || windowsPath[1] != ':' ||
        (windowsPath[2] != '\\' && windowsPath[2] != '/')) {
        return std::nullopt;
    }
    const char letter = AsciiLower(windowsPath[0]);
    if (letter < 'a' || letter > 'z') {
        return std::nullopt;
    }
    const fs::path devices = prefix / "dosdevices";
    const fs::path drive = devices / std::string{letter, ':'};
    std::error_code error;
    fs::path folder = drive;
    if (fs::is_symlink(fs::symlink_status(drive, error))) {
        fs::path target = fs::read_symlink(drive, error);
        if (error) {
            return std::nullopt;
        }
        folder = (target.is_absolute() ? target : devices / target).lexically_normal();
    }
    if (!IsDirectory(folder)) {
        return std::nullopt;
    }
    const fs::path root = folder;
    std::size_t pos = 3;
    while (pos <= windowsPath.size()) {
        const std::size_t next =
            std::min(windowsPath.find_first_of("\\/", pos), windowsPath.size());
        const std::string name(windowsPath.substr(pos, next - pos));
        pos = next + 1;
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            if (folder != root) {
                folder = folder.parent_path();
            }
            continue;
        }
        folder /= MatchName(folder, name);
    }
    return folder;
}

std::vector<fs::path> FindWinePrefixes(const WineSearchPlaces& places) {
    std::vector<fs::path> first;  // read first, in this order
    if (places.winePrefix) {
        first.push_back(*places.winePrefix);
    }
    std::vector<fs::path> others;
    if (!places.home.empty()) {
        const fs::path& home = places.home;
        first.push_back(home / ".wine");
        std::vector<fs::path> libraries;
        // ~/.steam/steam is usually a link to ~/.local/share/Steam: the folder itself first,
        // so that the start folder shows its real path.
        for (const fs::path& steam :
             {home / ".local/share/Steam", home / ".steam/steam",
              home / ".var/app/com.valvesoftware.Steam/.local/share/Steam"}) {
            if (!IsDirectory(steam)) {
                continue;
            }
            libraries.push_back(steam);
            for (fs::path& library : SteamLibraryFolders(steam / "steamapps/libraryfolders.vdf")) {
                libraries.push_back(std::move(library));
            }
        }
        std::set<fs::path> librariesSeen;
        for (const fs::path& library : libraries) {
            std::error_code error;
            fs::path key = fs::canonical(library, error);
            if (error || !librariesSeen.insert(key).second) {
                continue;
            }
            for (const fs::path& game : SubFolders(library / "steamapps/compatdata")) {
                others.push_back(game / "pfx");
            }
        }
        for (const fs::path& parent :
             {home / "Games", home / "Games/Heroic/Prefixes",
              home / "Games/Heroic/Prefixes/default", home / ".local/share/bottles/bottles",
              home / ".var/app/com.usebottles.bottles/data/bottles/bottles"}) {
            for (fs::path& prefix : SubFolders(parent)) {
                others.push_back(std::move(prefix));
            }
        }
    }

    struct Candidate {
        fs::path prefix;
        fs::file_time_type changed;
    };
    std::vector<Candidate> recent;
    for (fs::path& prefix : others) {
        if (const auto changed = WriteTime(prefix / "system.reg")) {
            recent.push_back({std::move(prefix), *changed});
        }
    }
    std::stable_sort(recent.begin(), recent.end(),
                     [](const Candidate& a, const Candidate& b) { return a.changed > b.changed; });
    for (Candidate& candidate : recent) {
        first.push_back(std::move(candidate.prefix));
    }

    std::vector<fs::path> prefixes;
    std::set<fs::path> seen;
    for (const fs::path& prefix : first) {
        if (prefixes.size() == MaxWineRegistriesRead) {
            break;
        }
        std::error_code error;
        const fs::path key = fs::canonical(prefix, error);
        if (!error && IsRegularFile(prefix / "system.reg") && seen.insert(key).second) {
            prefixes.push_back(prefix);
        }
    }
    return prefixes;
}

std::optional<fs::path> GameSaveFolderInPrefix(const fs::path& prefix) {
    std::optional<RegistryText> program = ReadWineGameProgramPath(prefix / "system.reg");
    if (!program) {
        program = ReadWineVirtualStoreGameProgramPath(prefix / "user.reg");
    }
    if (!program) {
        return std::nullopt;
    }
    for (const std::string& candidate : SaveFolderCandidates(*program, WineVariable)) {
        std::optional<fs::path> folder = LinuxPathInPrefix(prefix, candidate);
        if (folder && IsDirectory(*folder)) {
            return folder;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> FindGameSaveFolderInWinePrefixes(const WineSearchPlaces& places) {
    std::optional<fs::path> newest;
    fs::file_time_type newestTime;
    for (const fs::path& prefix : FindWinePrefixes(places)) {
        const std::optional<fs::path> folder = GameSaveFolderInPrefix(prefix);
        const auto changed = folder ? WriteTime(*folder) : std::nullopt;
        if (changed && (!newest || *changed > newestTime)) {
            newest = folder;
            newestTime = *changed;
        }
    }
    return newest;
}

std::optional<std::filesystem::path> WinePrefixOf(const std::filesystem::path& file) {
    const std::filesystem::path absolute = file.lexically_normal();
    std::filesystem::path below = absolute.filename();
    for (std::filesystem::path folder = absolute.parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        const std::filesystem::path top = *below.begin();
        if (top == "drive_c" || top == "dosdevices") {
            std::error_code error;
            if (std::filesystem::is_regular_file(folder / "system.reg", error)) {
                return folder;
            }
        }
        below = folder.filename() / below;
    }
    return std::nullopt;
}

}  // namespace vdhpromo::gamefolder
