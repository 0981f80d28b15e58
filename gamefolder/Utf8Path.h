// Paths to and from UTF-8, the text of every registry value read here, whatever the system's
// code page.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vdhpromo::gamefolder {

inline std::filesystem::path FromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string ToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace vdhpromo::gamefolder
