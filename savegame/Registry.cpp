/*
 * Swaps the file name in a backslash path for SaveGames: C:\G\g.exe gives C:\G\SaveGames, and a
 * path without a backslash gives an empty string.
 */
#include "Registry.h"

namespace vdhpromo {

std::string StartFolderFromProgramPath(std::string_view programPath) {
    const auto slash = programPath.rfind('\\');
    if (slash == std::string_view::npos) {
        return {};
    }
    return std::string(programPath.substr(0, slash + 1)) + "SaveGames";
}

#ifndef _WIN32
std::optional<std::string> ReadGameProgramPath() {
    return std::nullopt;
}
#endif

}  // namespace vdhpromo
