// The backup a save makes of the header file: its name, and where it lies beside the header file.
#pragma once

#include <filesystem>
#include <string_view>

namespace vdhpromo {

inline constexpr std::string_view BackupFileName = "vdhpromo.bak";

// "vdhpromo.bak" in the header file's folder (the platform's separators count).
std::filesystem::path BackupPathFor(const std::filesystem::path& headerPath);

}  // namespace vdhpromo
