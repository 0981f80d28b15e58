// The earlier versions of a saved game as the window and the command line list them: what each
// holds, read as a load reads it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "History.h"
#include "VersionText.h"

namespace vdhpromo {

// The kept versions, newest first, then "vdhpromo.bak" where a save of this saved game wrote it
// and it differs from all of them. Names are decoded in codePage.
std::vector<EarlierVersion> EarlierVersions(const VersionHistory& history,
                                            const std::filesystem::path& headerPath,
                                            unsigned codePage);
// "vdhpromo.bak" beside the header file where nothing tells which saved game it came from: no
// earlier version, shown apart and restored only after a look at its party.
std::optional<EarlierVersion> UnknownBackup(const VersionHistory& history,
                                            const std::filesystem::path& headerPath,
                                            unsigned codePage);
// How many EarlierVersions lists, without reading them.
std::size_t CountEarlierVersions(const VersionHistory& history,
                                 const std::filesystem::path& headerPath);

}  // namespace vdhpromo
