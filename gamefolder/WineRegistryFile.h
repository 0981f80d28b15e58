// The registry of a Wine prefix: text files that Wine writes as it runs ("system.reg" for
// HKEY_LOCAL_MACHINE, "user.reg" for HKEY_CURRENT_USER), read here a line at a time.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "ProgramPath.h"

namespace vdhpromo::gamefolder {

// The default value of the first of `keys` (names relative to the file's root, in lower case,
// with single backslashes, each ending in "vdh.exe") that the file holds, as UTF-8, with the
// rules of the Windows registry read: a key without a default value reads as empty text, a value
// that is not text gives nothing. Reads the file a line at a time and stops once the first key is
// read. An unreadable file, or a value line that is cut off or malformed, gives nothing.
std::optional<RegistryText> ReadDefaultValue(const std::filesystem::path& file,
                                             std::span<const std::u16string_view> keys);

// The game's program path from one prefix's "system.reg": the default value of
// Software\Microsoft\Windows\CurrentVersion\App Paths\vdh.exe, where the 32-bit view
// (Software\Wow6432Node\...) decides wherever it has the key.
std::optional<RegistryText> ReadWineGameProgramPath(const std::filesystem::path& systemReg);

// The same key from a prefix's "user.reg", where registry virtualization would have kept it:
// Software\Classes\VirtualStore\MACHINE\SOFTWARE\(Wow6432Node\)Microsoft\...
std::optional<RegistryText> ReadWineVirtualStoreGameProgramPath(
    const std::filesystem::path& userReg);

// The prefix's system code page: the value "ACP" of
// System\CurrentControlSet\Control\Nls\CodePage in its "system.reg"; nothing where the file,
// the key or a number in the value is missing.
std::optional<unsigned> ReadWineCodePage(const std::filesystem::path& systemReg);

}  // namespace vdhpromo::gamefolder
