// Text in UTF-8, the encoding of every message, of the paths that files of this program hold and
// of the registry's values, whatever the system's code page: the one conversion of paths to and
// from UTF-8, and the one encoder of UTF-16 (the Windows system's text, a registry's) as UTF-8.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vdhpromo::io {

namespace utf8_detail {

template <typename Char>
std::string FromUtf16(std::basic_string_view<Char> text) {
    static_assert(sizeof(Char) == 2, "UTF-16 code units");
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char16_t>(text[i]);
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && static_cast<char16_t>(text[i + 1]) >= 0xDC00 &&
            static_cast<char16_t>(text[i + 1]) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[++i]) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace utf8_detail

// UTF-16 as UTF-8, every code unit (a 0 included); a lone surrogate becomes U+FFFD.
inline std::string Utf8FromUtf16(std::u16string_view text) {
    return utf8_detail::FromUtf16(text);
}
#ifdef _WIN32
// The system's wide strings.
inline std::string Utf8FromUtf16(std::wstring_view text) {
    return utf8_detail::FromUtf16(text);
}
#endif

// A path as UTF-8 on every platform (path::string() is the ANSI code page on Windows). On Linux
// the path's bytes as they are.
inline std::string PathToUtf8(const std::filesystem::path& path) {
#ifdef _WIN32
    return Utf8FromUtf16(std::wstring_view(path.native()));
#else
    return path.native();
#endif
}

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace vdhpromo::io
