// The registry of a Wine prefix: text files ("system.reg" for HKEY_LOCAL_MACHINE) that Wine
// writes as it runs, read here a line at a time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vdhpromo::gamefolder {

// The game's program path from one prefix's "system.reg" (the default value of
// Software\Microsoft\Windows\CurrentVersion\App Paths\vdh.exe), as UTF-8, with the same rules as
// the Windows registry read: the 32-bit view (Software\Wow6432Node\...) decides wherever it has
// the key, the 64-bit view is taken otherwise; a key without a default value reads as empty text,
// a value that is not text gives nothing. Reads the file a line at a time and stops once the
// 32-bit key is read. An unreadable file, or a value line that is cut off or malformed, gives
// nothing.
std::optional<std::string> ReadWineGameProgramPath(const std::filesystem::path& systemReg);

}  // namespace vdhpromo::gamefolder
