// Internal to the Windows half of the file layer: system error codes in the words of File.h.
#pragma once

#include <filesystem>
#include <string>

#include "File.h"
#include "Win32.h"

namespace vdhpromo::io {

// The failure of doing something to path, with the system's wording for error.
FileError Win32Error(DWORD error, const std::string& doing, const std::filesystem::path& path);
// The same for the calling thread's last error.
FileError LastError(const std::string& doing, const std::filesystem::path& path);

}  // namespace vdhpromo::io
