#include "SteamLibraries.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Ascii.h"
#include "LineReader.h"

namespace vdhpromo::gamefolder {

namespace fs = std::filesystem;

std::vector<fs::path> SteamLibraryFolders(const fs::path& vdf) {
    std::vector<fs::path> found;
    LineReader reader(vdf);
    std::string_view line;
    bool overlong = false;
    while (reader.Next(line, overlong)) {
        if (overlong) {
            continue;
        }
        std::vector<std::string> tokens;
        std::size_t pos = 0;
        while ((pos = line.find('"', pos)) != std::string_view::npos) {
            std::string token;
            ++pos;
            bool closed = false;
            while (pos < line.size()) {
                const char c = line[pos++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && pos < line.size()) {
                    token.push_back(line[pos++]);
                } else {
                    token.push_back(c);
                }
            }
            if (!closed) {
                break;
            }
            tokens.push_back(std::move(token));
        }
        if (tokens.size() != 2 || !tokens[1].starts_with('/')) {
            continue;
        }
        std::string key = tokens[0];
        std::transform(key.begin(), key.end(), key.begin(), [](char c) { return AsciiLower(c); });
        const bool numbered = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (key == "path" || numbered) {
            found.emplace_back(tokens[1]);
        }
    }
    return found;
}

}  // namespace vdhpromo::gamefolder
