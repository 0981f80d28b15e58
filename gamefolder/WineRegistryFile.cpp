#include "WineRegistryFile.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "Ascii.h"
#include "LineReader.h"
#include "Utf8.h"

namespace vdhpromo::gamefolder {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// A registry file string from text[pos] on, up to the unescaped `end`, in UTF-16 as Wine
// reads it: \a \b \e \f \n \r \t \v, \x with up to four hex digits, \ with up to three octal
// digits; any other escaped character stands for itself ("\\", "\"", "\]"). pos ends after
// `end`; nothing when the text ends first.
std::optional<std::u16string> DecodeString(std::string_view text, std::size_t& pos, char end) {
    std::u16string out;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == end) {
            return out;
        }
        if (c != '\\') {
            out.push_back(static_cast<unsigned char>(c));
            continue;
        }
        if (pos == text.size()) {
            break;
        }
        const char e = text[pos++];
        switch (e) {
            case 'a':
                out.push_back(u'\a');
                continue;
            case 'b':
                out.push_back(u'\b');
                continue;
            case 'e':
                out.push_back(u'\x1b');
                continue;
            case 'f':
                out.push_back(u'\f');
                continue;
            case 'n':
                out.push_back(u'\n');
                continue;
            case 'r':
                out.push_back(u'\r');
                continue;
            case 't':
                out.push_back(u'\t');
                continue;
            case 'v':
                out.push_back(u'\v');
                continue;
            default:
                break;
        }
        if (e == 'x' && pos < text.size() && IsHexDigit(text[pos])) {
            unsigned value = 0;
            for (int digits = 0; digits < 4 && pos < text.size() && IsHexDigit(text[pos]);
                 ++digits) {
                value = value * 16 + HexValue(text[pos++]);
            }
            out.push_back(static_cast<char16_t>(value));
        } else if (e >= '0' && e <= '7') {
            unsigned value = static_cast<unsigned>(e - '0');
            for (int digits = 1;
                 digits < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7';
                 ++digits) {
                value = value * 8 + static_cast<unsigned>(text[pos++] - '0');
            }
            out.push_back(static_cast<char16_t>(value));
        } else {
            out.push_back(static_cast<unsigned char>(e));
        }
    }
    return std::nullopt;
}

// A value's text up to its first 0, as UTF-8.
std::string ValueText(std::u16string_view text) {
    return io::Utf8FromUtf16(text.substr(0, text.find(u'\0')));
}

bool OnlySpaceFrom(std::string_view text, std::size_t pos) {
    return text.find_first_not_of(" \t", pos) == std::string_view::npos;
}

// "hex(1):43,00,3a,00" (line continuations already joined) as UTF-16 little endian; an odd last
// byte is dropped, as the Windows read drops it.
std::optional<std::u16string> DecodeHexText(std::string_view bytes) {
    std::u16string out;
    int low = -1;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        pos = bytes.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) {
            break;
        }
        if (pos + 1 >= bytes.size() || !IsHexDigit(bytes[pos]) || !IsHexDigit(bytes[pos + 1])) {
            return std::nullopt;
        }
        const int byte = static_cast<int>(HexValue(bytes[pos]) * 16 + HexValue(bytes[pos + 1]));
        pos += 2;
        if (low < 0) {
            low = byte;
        } else {
            out.push_back(static_cast<char16_t>(low | (byte << 8)));
            low = -1;
        }
        pos = bytes.find_first_not_of(" \t", pos);
        if (pos != std::string_view::npos) {
            if (bytes[pos] != ',') {
                return std::nullopt;
            }
            ++pos;
        }
    }
    return out;
}

// The text after "@=": a string ("..." or str(1)/str(2):"..."), or the same types written as
// bytes (hex(1):/hex(2):, how Wine writes text without its terminating 0); type 2 is
// REG_EXPAND_SZ. Anything else, other types included, gives nothing.
std::optional<RegistryText> DecodeDefaultValue(std::string_view data) {
    std::size_t pos = 0;
    bool expandable = false;
    if (data.starts_with("str(")) {
        const std::size_t close = data.find("):", 4);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view type = data.substr(4, close - 4);
        if (type != "1" && type != "2") {
            return std::nullopt;
        }
        expandable = type == "2";
        pos = close + 2;
    } else if (data.starts_with("hex(1):") || data.starts_with("hex(2):")) {
        const std::optional<std::u16string> text = DecodeHexText(data.substr(7));
        if (!text) {
            return std::nullopt;
        }
        return RegistryText{ValueText(*text), data.starts_with("hex(2)")};
    }
    if (pos >= data.size() || data[pos] != '"') {
        return std::nullopt;
    }
    ++pos;
    const std::optional<std::u16string> text = DecodeString(data, pos, '"');
    if (!text || !OnlySpaceFrom(data, pos)) {
        return std::nullopt;
    }
    return RegistryText{ValueText(*text), expandable};
}

constexpr int NoKey = -1;

// Which of `keys` a "[...] timestamp" line opens.
int MatchKey(std::string_view line, std::span<const std::u16string_view> keys) {
    // Every name ends in "vdh.exe" and holds no "]": other keys are passed over undecoded.
    constexpr std::string_view ProgramFileName = "vdh.exe";
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos || close < ProgramFileName.size() + 1 ||
        !std::equal(ProgramFileName.begin(), ProgramFileName.end(),
                    line.begin() + (close - ProgramFileName.size()),
                    [](char a, char b) { return a == AsciiLower(b); })) {
        return NoKey;
    }
    std::size_t pos = 1;
    std::optional<std::u16string> name = DecodeString(line, pos, ']');
    if (!name) {
        return NoKey;
    }
    for (char16_t& c : *name) {
        c = AsciiLower(c);
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (*name == keys[k]) {
            return static_cast<int>(k);
        }
    }
    return NoKey;
}

}  // namespace

std::optional<RegistryText> ReadDefaultValue(const std::filesystem::path& file,
                                             std::span<const std::u16string_view> keys) {
    LineReader reader(file);
    if (!reader.IsOpen()) {
        return std::nullopt;
    }
    // Per key: whether it was seen, and its default value (empty text without one).
    std::vector<bool> seen(keys.size());
    std::vector<std::optional<RegistryText>> value(keys.size());
    int current = NoKey;
    std::string_view line;
    bool overlong = false;
    bool pending = false;  // `line` is the next line already
    for (;;) {
        // Outside the two keys only the next key line matters.
        if (!pending && !(current == NoKey ? reader.NextStartingWith('[', line, overlong)
                                           : reader.Next(line, overlong))) {
            break;
        }
        pending = false;
        if (line.starts_with('[')) {
            if (current == 0) {
                break;  // the first key decides; nothing after it matters
            }
            current = overlong ? NoKey : MatchKey(line, keys);
            if (current != NoKey) {
                seen[current] = true;
                value[current] = RegistryText{};
            }
            continue;
        }
        if (current == NoKey || !line.starts_with("@=")) {
            continue;
        }
        std::string data(line.substr(2));
        bool malformed = overlong;
        // Bytes continue on the next line after a trailing backslash.
        while (!malformed && data.starts_with("hex") && data.ends_with('\\')) {
            data.pop_back();
            if (!reader.Next(line, overlong)) {
                malformed = true;
                break;
            }
            if (line.starts_with('[')) {
                malformed = true;
                pending = true;
                break;
            }
            const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
            malformed = overlong || data.size() + line.size() - start > MaxLine;
            data.append(line.substr(start));
        }
        value[current] = malformed ? std::nullopt : DecodeDefaultValue(data);
    }
    if (reader.Failed()) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (seen[k]) {
            return value[k];
        }
    }
    return std::nullopt;
}

std::optional<RegistryText> ReadWineGameProgramPath(const std::filesystem::path& systemReg) {
    static constexpr std::u16string_view ProgramPathKeys[] = {
        u"software\\wow6432node\\microsoft\\windows\\currentversion\\app paths\\vdh.exe",
        u"software\\microsoft\\windows\\currentversion\\app paths\\vdh.exe",
    };
    return ReadDefaultValue(systemReg, ProgramPathKeys);
}

std::optional<unsigned> ReadWineCodePage(const std::filesystem::path& systemReg) {
    static constexpr std::u16string_view CodePageKey =
        u"system\\currentcontrolset\\control\\nls\\codepage";
    LineReader reader(systemReg);
    if (!reader.IsOpen()) {
        return std::nullopt;
    }
    std::string_view line;
    bool overlong = false;
    bool inKey = false;
    while (inKey ? reader.Next(line, overlong) : reader.NextStartingWith('[', line, overlong)) {
        if (line.starts_with('[')) {
            if (inKey) {
                break;
            }
            std::size_t pos = 1;
            std::optional<std::u16string> name = DecodeString(line, pos, ']');
            if (!overlong && name) {
                for (char16_t& c : *name) {
                    c = AsciiLower(c);
                }
                inKey = *name == CodePageKey;
            }
            continue;
        }
        // Value names are matched as Windows matches them, whatever their case.
        constexpr std::string_view CodePageValue = "\"acp\"=";
        if (overlong || line.size() < CodePageValue.size() ||
            !std::equal(CodePageValue.begin(), CodePageValue.end(), line.begin(),
                        [](char a, char b) { return a == AsciiLower(b); })) {
            continue;
        }
        const std::optional<RegistryText> value =
            DecodeDefaultValue(line.substr(CodePageValue.size()));
        if (!value || value->text.empty() || value->text.size() > 5 ||
            value->text.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        return static_cast<unsigned>(std::stoul(value->text));
    }
    return std::nullopt;
}

std::optional<RegistryText> ReadWineVirtualStoreGameProgramPath(
    const std::filesystem::path& userReg) {
    static constexpr std::u16string_view ProgramPathKeys[] = {
        u"software\\classes\\virtualstore\\machine\\software\\wow6432node\\microsoft\\windows\\"
        u"currentversion\\app paths\\vdh.exe",
        u"software\\classes\\virtualstore\\machine\\software\\microsoft\\windows\\currentversion\\"
        u"app paths\\vdh.exe",
    };
    return ReadDefaultValue(userReg, ProgramPathKeys);
}

}  // namespace vdhpromo::gamefolder
