// Where the game is installed, as its installer records it in the Windows registry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vdhpromo::gamefolder {

// The default value of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\App
// Paths\vdh.exe (the game's program file), as UTF-8; nothing when the key or a text value is
// missing, and always nothing on platforms without a registry.
std::optional<std::string> ReadGameProgramPath();

// The folder the Load dialog first opens: the program path up to and including its last
// backslash, followed by "SaveGames"; empty when there is no backslash.
std::string StartFolderFromProgramPath(std::string_view programPath);

}  // namespace vdhpromo::gamefolder
