// Internal to the Linux half of the file layer: errno in the words of File.h.
#pragma once

#include <filesystem>
#include <string>

#include "File.h"

namespace vdhpromo::io {

// The failure of doing something to path, with the system's wording for error.
FileError ErrnoError(int error, const std::string& doing, const std::filesystem::path& path);

}  // namespace vdhpromo::io
