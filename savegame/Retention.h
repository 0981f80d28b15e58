// Which versions the history lets go: the oldest beyond its limits after a save, and on a disk
// too full for the next version and the save, the oldest that make room. The newest always stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "File.h"
#include "KeptVersion.h"

namespace vdhpromo {

// How many versions of one saved game are kept, and how many bytes they may take together;
// the oldest go first, the newest never. 0 means no limit.
struct HistoryLimits {
    std::size_t maxVersions = 50;
    std::uint64_t maxBytes = std::uint64_t{256} << 20;
};

// The versions that go when a version of `size` bytes joins `versions` (newest first) as the
// newest: the oldest beyond the limits.
std::vector<std::filesystem::path> BeyondLimits(const std::vector<KeptVersion>& versions,
                                                std::int64_t size, const HistoryLimits& limits);

// Whether the disk of folder has the room MakeRoom asks for without removing anything; true where
// that cannot be told.
bool HasRoomFor(const std::filesystem::path& folder, const io::File& source, std::int64_t size);

// Room on the disk of folder for a version of `size` bytes copied from source, and for the save:
// where the versions share the header file's disk, the new header file needs about as much
// again. Where there is too little, the oldest of `versions` (newest first; never the newest) are
// removed and taken off it, if that is enough, and `dropped` counts them; false where it is not,
// and nothing is removed then.
bool MakeRoom(const std::filesystem::path& folder, const io::File& source, std::int64_t size,
              std::vector<KeptVersion>& versions, std::size_t& dropped);

}  // namespace vdhpromo
