// The names in the history: a saved game's folder, named after its header file and a hash of its
// path, and its versions' files, named after the time each was replaced. Histories written by
// earlier releases are found under the same names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "KeptVersion.h"

namespace vdhpromo {

// A version's name is the time it was replaced, in UTC so that names sort as times do, with a
// count after it for a second version of the same millisecond: "2026-12-16_14-20-48.123Z.hdr",
// "2026-12-16_14-20-48.123Z-2.hdr".
struct VersionTimeAndCount {
    VersionTime replaced;
    int count = 1;
};

std::string VersionFileName(const VersionTimeAndCount& name);
// The time and count a version's file name gives; nothing for any other file.
std::optional<VersionTimeAndCount> ParseVersionFileName(const std::string& fileName);
// A name in folder for a version replaced at `time` that is not taken.
std::filesystem::path FreeVersionPath(
    const std::filesystem::path& folder, VersionTime time,
    const std::function<bool(const std::filesystem::path&)>& taken);

// FNV-1a over the path's own code units: the same saved game always finds the same folder.
// Windows does not tell names apart by case, so neither does the hash there.
std::uint64_t PathHash(const std::filesystem::path& path);
// The folder's name for the saved game whose header file is at followedPath (every symbolic
// link followed): the file's name in letters every file system takes, and its path's hash.
std::string SavedGameFolderName(const std::filesystem::path& headerPath,
                                const std::filesystem::path& followedPath);

}  // namespace vdhpromo
