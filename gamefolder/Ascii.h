// Case rules of Windows names that the search compares byte by byte: ASCII letters only.
#pragma once

#include <algorithm>
#include <string>

namespace vdhpromo::gamefolder {

inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char16_t AsciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

inline std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return AsciiLower(c); });
    return text;
}

}  // namespace vdhpromo::gamefolder
