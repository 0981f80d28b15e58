// UAC file virtualization, as Windows applies it to the game: a 32-bit program without a
// manifest, run by a player who is no administrator. Its writes to a protected folder go to a
// copy in the player's %LOCALAPPDATA%\VirtualStore, and where such a copy exists it reads the
// copy. The editor is a 64-bit program with a manifest and never virtualized, so it builds the
// game's view here. Paths are Windows paths in UTF-8.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "File.h"
#include "ProgramPath.h"

namespace vdhpromo::gamefolder {

// Where virtualization applies and where it keeps its copies.
struct VirtualizedFolders {
    std::string virtualStore;          // %LOCALAPPDATA%\VirtualStore
    std::vector<std::string> folders;  // %ProgramFiles%, %ProgramFiles(x86)%, ...

    // From the environment: %ProgramFiles% (the 64-bit one, %ProgramW6432%, too),
    // %ProgramFiles(x86)%, %SystemRoot% and %ProgramData%, each with what lies below it; empty
    // where %LOCALAPPDATA% is not set.
    static VirtualizedFolders FromEnvironment(const VariableLookup& lookup);
};

// Where Windows keeps a virtualized program's copy of `path`: the VirtualStore followed by the
// path without its drive ("C:\Program Files (x86)\Game\A.HDR" gives
// "...\VirtualStore\Program Files (x86)\Game\A.HDR"). Nothing for a path outside the virtualized
// folders. Names compare without regard to ASCII case; "/" counts as "\".
std::optional<std::string> VirtualStorePath(const VirtualizedFolders& places,
                                            std::string_view path);

// Which file the game reads for a header file, and where a save of it goes.
enum class HeaderSource {
    AsPicked,             // outside the virtualized folders: the file itself
    VirtualStoreCopy,     // the game reads the VirtualStore copy: loaded and saved there
    Original,             // no copy, and the player may write the original: loaded and saved there
    NewVirtualStoreCopy,  // no copy, the original is protected: read from it, saved to a new copy
};

struct GameView {
    HeaderSource source = HeaderSource::AsPicked;
    std::string load;
    std::string save;
};

// The game's view of the header file `picked`. `exists` tells whether a file exists, `writable`
// whether the player may write a file and create files beside it (a save makes its new file and
// the backup there).
GameView GameViewOf(const VirtualizedFolders& places, std::string_view picked,
                    const std::function<bool(const std::string&)>& exists,
                    const std::function<bool(const std::string&)>& writable);

// The folder the first Load dialog shows of the game's SaveGames folder and its VirtualStore
// counterpart: the counterpart when it holds header files (*.HDR, in any case) and the original
// does not, or when its newest header file is newer than the original's newest.
std::filesystem::path PreferredSaveFolder(const std::filesystem::path& original,
                                          const std::filesystem::path& copy);

// Makes the copy Windows makes when a virtualized program first writes a protected file: the
// folders above it as needed, then the original's bytes, complete and flushed before it gets
// its name. Only while the original is still the version `loaded`; nothing is made otherwise
// (the save of the original then says why), and never over a copy that the game made since
// (AlreadyExists). Returns the copy's stamp; throws io::FileError.
std::optional<io::FileStamp> MakeVirtualStoreCopy(const std::filesystem::path& original,
                                                  const std::filesystem::path& copy,
                                                  const io::FileStamp& loaded);

}  // namespace vdhpromo::gamefolder
