// Internal to the Windows half of the file layer: what its files share about open files.
#pragma once

#include <filesystem>

#include "File.h"
#include "Win32.h"

namespace vdhpromo::io {

inline HANDLE AsHandle(void* handle) {
    return static_cast<HANDLE>(handle);
}

// Everything the system tells about an open file; throws FileError.
BY_HANDLE_FILE_INFORMATION InfoOf(HANDLE handle, const std::filesystem::path& path);

}  // namespace vdhpromo::io
