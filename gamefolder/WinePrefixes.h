// Where the game is installed when it runs under Wine (Wine itself, Proton in Steam, Lutris,
// Heroic, Bottles): each Wine prefix keeps its own Windows registry as text files, and its drive
// letters as links in "dosdevices". Not built on Windows, which has a registry of its own.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdhpromo::gamefolder {

// Where the search starts: the user's home folder and $WINEPREFIX.
struct WineSearchPlaces {
    std::filesystem::path home;  // empty: only winePrefix is looked at
    std::optional<std::filesystem::path> winePrefix;

    // HOME (or the password database's home folder where HOME is empty) and WINEPREFIX (when set
    // and not empty) of this process.
    static WineSearchPlaces FromEnvironment();
};

// The most registry files one search reads; the prefixes beyond it are the least recently used.
inline constexpr std::size_t MaxWineRegistriesRead = 8;

// Where a Windows path ("D:\Games\Vdh\SaveGames") is inside a prefix: its drive letter through
// the prefix's "dosdevices/d:" link, then each folder name matched without regard to ASCII case,
// as Wine does (names not found are kept as written). Nothing for a path without a drive letter,
// or a drive whose link is missing or leads nowhere.
std::optional<std::filesystem::path> LinuxPathInPrefix(const std::filesystem::path& prefix,
                                                       std::string_view windowsPath);

// The prefixes worth reading, at most MaxWineRegistriesRead, each once: $WINEPREFIX, ~/.wine,
// then Steam's compatdata/*/pfx in every Steam library (~/.local/share/Steam, ~/.steam/steam,
// Flatpak's Steam and the libraries in their steamapps/libraryfolders.vdf), ~/Games/* (Lutris),
// ~/Games/Heroic/Prefixes/* and .../Prefixes/default/* (Heroic), and Bottles' bottles (native
// and Flatpak), the most recently changed registry first. A prefix is a folder with a
// "system.reg".
std::vector<std::filesystem::path> FindWinePrefixes(const WineSearchPlaces& places);

// The game's "SaveGames" folder in one prefix: its program path from "system.reg" (or, where
// that has no entry, the virtualized entry in "user.reg"), expanded with Wine's standard folders
// where the value is expandable (%ProgramFiles%, %SystemDrive%, ...; a 32-bit installer's
// "Program Files (x86)" next), cleaned of quotes and blanks, the program's folder followed by
// "SaveGames", as on Windows. Nothing where no such folder exists.
std::optional<std::filesystem::path> GameSaveFolderInPrefix(const std::filesystem::path& prefix);

// The prefix a file is in: the nearest folder above it that has a "system.reg" and holds the
// file in its "drive_c" or through its "dosdevices". Nothing for a file outside every prefix.
std::optional<std::filesystem::path> WinePrefixOf(const std::filesystem::path& file);

// The game's "SaveGames" folder in the prefixes above. Where several prefixes have one, the one
// changed most recently wins; nothing where none has.
std::optional<std::filesystem::path> FindGameSaveFolderInWinePrefixes(
    const WineSearchPlaces& places);

}  // namespace vdhpromo::gamefolder
