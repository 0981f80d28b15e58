// Where the game is installed, as its installer records it in the Windows registry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ProgramPath.h"

namespace vdhpromo::gamefolder {

// The default value of SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\vdh.exe (the game's
// program file) under HKEY_LOCAL_MACHINE, unexpanded: the 32-bit view first, where a 32-bit
// installer writes, then the 64-bit view; where neither has the key, the same key where
// registry virtualization keeps a virtualized installer's writes
// (HKEY_CURRENT_USER\Software\Classes\VirtualStore\MACHINE\SOFTWARE\...). A key without a default
// value reads as empty text; nothing when a value is no text, and always nothing on platforms
// without a registry.
std::optional<RegistryText> ReadGameProgramPath();

// An environment variable of this process, as ExpandEnvironmentStringsW expands it; nothing
// where it is not set, and always nothing on platforms without a registry.
std::optional<std::string> WindowsVariable(std::string_view name);

}  // namespace vdhpromo::gamefolder
