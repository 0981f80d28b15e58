// A version of a saved game kept in the history, or "vdhpromo.bak" listed beside them.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace vdhpromo {

using VersionTime = std::chrono::system_clock::time_point;

struct KeptVersion {
    std::filesystem::path path;
    VersionTime replaced;  // when a save replaced it (a backup of unknown origin: last written)
    std::int64_t size = 0;
};

}  // namespace vdhpromo
