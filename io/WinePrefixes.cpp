/*
 * Locates the game's save folder inside Wine prefixes by reading their files directly, without
 * running Wine. FindGameSaveFolderInWinePrefixes drives the search: FindWinePrefixes gathers and
 * orders the prefixes, ReadWineGameProgramPath takes the program's path out of each one's
 * system.reg, and LinuxPathInPrefix maps the start folder derived from it to a Linux path. Both
 * text formats read here go through LineReader, which bounds the memory a file can take. File
 * system queries pass an error code, so a folder that is missing or unreadable gives an empty or
 * fallback result instead of an exception.
 */
#include "WinePrefixes.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include "Registry.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

// Lines longer than this are cut off and never match: no key or value the search wants comes
// near it, and a file without line ends cannot make the reader hold more.
constexpr std::size_t kMaxLine = std::size_t{64} * 1024;

// A text file a line at a time through a fixed buffer.
class LineReader {
  public:
    // A failed open is not reported here: IsOpen tells, and Next then returns false at once, as
    // for an empty file. Binary mode leaves line ends to Next.
    explicit LineReader(const fs::path& path) : file_(std::fopen(path.c_str(), "rb")) {}
    ~LineReader() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    // The reader owns the open file, so a copy would close it a second time.
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // Next returns false both at the end of the file and on a read error; only this tells the two
    // apart. Once set, it stays set and no more is read.
    bool Failed() const { return failed_; }

    // The next line without its line end (LF, or CR LF), valid until the next call; false after
    // the last line or on a read error. A line longer than kMaxLine comes back cut off, with
    // `overlong` set.
    bool Next(std::string_view& line, bool& overlong) {
        overlong = false;
        bool carrying = false;  // the line spans buffer fills, and is gathered in carry_
        // This ends the life of the line returned before, which may be a view of carry_.
        carry_.clear();
        for (;;) {
            // With the input used up, a last line without a line end has been gathered in carry_
            // and is still returned; the call after that finds nothing carried and returns false.
            // A read error in the middle of a line returns the part read in the same way, so
            // callers that need the whole file check Failed.
            if (pos_ == end_ && !Fill()) {
                line = carry_;
                return carrying;
            }
            const char* start = buffer_.data() + pos_;
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
            const std::size_t length =
                newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - pos_;
            pos_ += length;
            // The common case: the whole line lies in the buffer and is returned as a view of it,
            // without a copy.
            if (newline != nullptr && !carrying) {
                ++pos_;
                prev_ = '\n';
                // Never overlong: it lies whole in the buffer of kMaxLine bytes.
                line = std::string_view(start, length);
                if (line.ends_with('\r')) {
                    line.remove_suffix(1);
                }
                return true;
            }
            carrying = true;
            // Only what fits is kept, but pos_ has already moved past the whole piece, so the rest
            // of a long line is skipped and not taken for a new one. With 60000 bytes carried and
            // a piece of 10000, room is 5536: that much is appended and the line is marked
            // overlong.
            const std::size_t room = kMaxLine - carry_.size();
            if (length > room) {
                overlong = true;
            }
            carry_.append(start, std::min(length, room));
            if (newline != nullptr) {
                ++pos_;
                prev_ = '\n';
                // This also catches a CR LF split between two fills, where the LF comes first in
                // the new buffer. In a cut-off line the last byte kept is not the line's end, so a
                // CR there stays.
                if (carry_.ends_with('\r') && !overlong) {
                    carry_.pop_back();
                }
                line = carry_;
                return true;
            }
        }
    }

    // The next line that starts with `first`, given as Next gives it; the lines before it are
    // passed over at the speed of memchr.
    bool NextStartingWith(char first, std::string_view& line, bool& overlong) {
        for (;;) {
            if (pos_ == end_ && !Fill()) {
                return false;
            }
            // `first` counts only at the start of a line; the same character inside a value is
            // passed over. Nothing is consumed before Next takes over, so the line comes back
            // whole, `first` included.
            if (prev_ == '\n' && buffer_[pos_] == first) {
                return Next(line, overlong);
            }
            const char* base = buffer_.data();
            // The byte at pos_ has just been ruled out, so the search starts one further on;
            // without that step the loop would find the same byte forever.
            const void* hit = std::memchr(base + pos_ + 1, first, end_ - pos_ - 1);
            if (hit == nullptr) {
                // The next Fill overwrites the buffer, so its last byte is saved first: a line end
                // there means that the next fill begins with a new line.
                prev_ = base[end_ - 1];
                pos_ = end_;
                continue;
            }
            pos_ = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
            prev_ = base[pos_ - 1];
        }
    }

  private:
    // Overwrites the buffer, so it may run only when pos_ has reached end_. A read that fails
    // after some bytes still delivers them; the error is recorded by the later call that gets
    // nothing.
    bool Fill() {
        if (file_ == nullptr || failed_) {
            return false;
        }
        pos_ = 0;
        end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
        if (end_ == 0 && std::ferror(file_) != 0) {
            failed_ = true;
        }
        return end_ != 0;
    }

    std::FILE* file_;
    std::array<char, kMaxLine> buffer_{};
    // buffer_[pos_, end_) is what has been read but not yet returned; when the two are equal, the
    // buffer needs a refill.
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
    // Holds at most kMaxLine bytes; a line returned from here is valid only until the next call of
    // Next clears it.
    std::string carry_;
    char prev_ = '\n';  // the byte before buffer_[pos_]; the file starts a line
};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs a character that IsHexDigit accepts. Setting bit 0x20 turns upper case into lower case:
// 'C' (0x43) becomes 'c' (0x63), and 0x63 - 0x61 + 10 is 12.
unsigned HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// Does not depend on the locale and leaves bytes from 0x80 up alone, so UTF-8 text stays valid.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char16_t AsciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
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
            // Each plain byte becomes one UTF-16 unit of the same value. Without the cast, a
            // signed char such as 0xE9 would be extended to 0xFFE9.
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
        // An \x with no hex digit after it is no number; it falls through to the last branch and
        // gives a plain x.
        if (e == 'x' && pos < text.size() && IsHexDigit(text[pos])) {
            unsigned value = 0;
            // Four digits are the most a UTF-16 unit holds, and a fifth is text of its own:
            // "\x20acb" gives U+20AC and then "b".
            for (int digits = 0; digits < 4 && pos < text.size() && IsHexDigit(text[pos]);
                 ++digits) {
                value = value * 16 + HexValue(text[pos++]);
            }
            out.push_back(static_cast<char16_t>(value));
        } else if (e >= '0' && e <= '7') {
            // The first digit is already in e, so at most two more are read: "\101" gives 1, then
            // 1 * 8 + 0 = 8, then 8 * 8 + 1 = 65, an "A".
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

// UTF-16 up to its first 0 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && text[i] != 0; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x10000 +
            // (0x3D << 10) + 0x200 = U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        // The size of the code point decides between one and four bytes: U+20AC takes the
        // three-byte form and becomes E2 82 AC.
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

// True as well when pos is at the end of the text, since nothing is left to object to.
bool OnlySpaceFrom(std::string_view text, std::size_t pos) {
    return text.find_first_not_of(" \t", pos) == std::string_view::npos;
}

// "hex(1):43,00,3a,00" (line continuations already joined) as UTF-16 little endian; an odd last
// byte is dropped, as the Windows read drops it.
std::optional<std::u16string> DecodeHexText(std::string_view bytes) {
    std::u16string out;
    // The low byte of a unit waits here for its high byte; -1 means that none is waiting. A byte
    // still waiting at the end is the odd one that gets dropped.
    int low = -1;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        pos = bytes.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) {
            break;
        }
        // Every byte needs exactly two digits; a single digit or any other character rejects the
        // whole value rather than giving part of a path.
        if (pos + 1 >= bytes.size() || !IsHexDigit(bytes[pos]) || !IsHexDigit(bytes[pos + 1])) {
            return std::nullopt;
        }
        const int byte = static_cast<int>(HexValue(bytes[pos]) * 16 + HexValue(bytes[pos + 1]));
        pos += 2;
        if (low < 0) {
            low = byte;
        } else {
            // The low byte comes first: "ac,20" gives 0xAC | (0x20 << 8) = 0x20AC.
            out.push_back(static_cast<char16_t>(low | (byte << 8)));
            low = -1;
        }
        // After a byte, only a comma or the end may follow. A comma at the very end is accepted,
        // because the next round finds nothing after it.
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
// bytes (hex(1):/hex(2):, how Wine writes text without its terminating 0). Anything else,
// other types included, gives nothing.
std::optional<std::string> DecodeDefaultValue(std::string_view data) {
    std::size_t pos = 0;
    if (data.starts_with("str(")) {
        // For str(2):"C:\\x" the search finds "):" at 5, so the type is the "2" at 4 and pos
        // becomes 7, the opening quote.
        const std::size_t close = data.find("):", 4);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view type = data.substr(4, close - 4);
        if (type != "1" && type != "2") {
            return std::nullopt;
        }
        pos = close + 2;
    } else if (data.starts_with("hex(1):") || data.starts_with("hex(2):")) {
        const std::optional<std::u16string> text = DecodeHexText(data.substr(7));
        return text ? std::optional(Utf8FromUtf16(*text)) : std::nullopt;
    }
    if (pos >= data.size() || data[pos] != '"') {
        return std::nullopt;
    }
    ++pos;
    const std::optional<std::u16string> text = DecodeString(data, pos, '"');
    // Text after the closing quote means that the line is not what it seemed, so the value is
    // refused instead of being cut there.
    if (!text || !OnlySpaceFrom(data, pos)) {
        return std::nullopt;
    }
    return Utf8FromUtf16(*text);
}

// Compared with names that are already decoded and in lower case, so these must be in lower case
// with single backslashes. The order matters: the view constants below are indexes into this array
// and into the per-view arrays of ReadWineGameProgramPath.
constexpr std::u16string_view kKeys[] = {
    u"software\\wow6432node\\microsoft\\windows\\currentversion\\app paths\\vdh.exe",
    u"software\\microsoft\\windows\\currentversion\\app paths\\vdh.exe",
};
constexpr int kNoKey = -1;
constexpr int k32BitView = 0;
constexpr int k64BitView = 1;

// Which of the two keys a "[...] timestamp" line opens.
int MatchKey(std::string_view line) {
    // Both names end in "vdh.exe" and hold no "]": other keys are passed over undecoded.
    constexpr std::string_view kEnd = "vdh.exe";
    // The length test makes sure that the name's end fits between "[" and "]", so the comparison
    // cannot start before the line does.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos || close < kEnd.size() + 1 ||
        !std::equal(kEnd.begin(), kEnd.end(), line.begin() + (close - kEnd.size()),
                    [](char a, char b) { return a == AsciiLower(b); })) {
        return kNoKey;
    }
    std::size_t pos = 1;
    std::optional<std::u16string> name = DecodeString(line, pos, ']');
    if (!name) {
        return kNoKey;
    }
    // Registry key names do not differ by case, so the name is folded before it is compared.
    for (char16_t& c : *name) {
        c = AsciiLower(c);
    }
    for (int view = k32BitView; view <= k64BitView; ++view) {
        if (*name == kKeys[view]) {
            return view;
        }
    }
    return kNoKey;
}

// Follows symbolic links; a path that cannot be examined counts as no regular file.
bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<fs::file_time_type> WriteTime(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    return time;
}

// The folders inside `folder`, in name order; none where it cannot be read.
std::vector<fs::path> SubFolders(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // An error while reading ends the loop, and the folders found up to then are kept.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        if (IsDirectory(it->path())) {
            found.push_back(it->path());
        }
    }
    // The system lists a folder in no fixed order; sorting keeps the search's result the same from
    // run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// The library folders that a Steam libraryfolders.vdf lists: "path" "/mnt/games/SteamLibrary"
// inside a numbered block, or in older files the numbered entry itself.
std::vector<fs::path> SteamLibraryFolders(const fs::path& vdf) {
    std::vector<fs::path> found;
    LineReader reader(vdf);
    std::string_view line;
    bool overlong = false;
    while (reader.Next(line, overlong)) {
        // A path from a cut-off line could be a shortened one that names another folder.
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
                // A backslash makes the next character literal, so an escaped quote does not end
                // the token.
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
        // Only a key with an absolute Linux path counts. A block's number standing alone on its
        // line has one token, and a numbered entry whose value is a plain number fails the test
        // for the slash.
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

// A folder name in `folder` equal to `name` but for ASCII case, `name` itself where there is
// none.
std::string MatchName(const fs::path& folder, const std::string& name) {
    std::error_code error;
    // The exact name wins over one that differs by case. The status is that of the entry itself,
    // so a symbolic link counts even when its target is missing.
    if (fs::exists(fs::symlink_status(folder / name, error))) {
        return name;
    }
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return AsciiLower(c); });
        return text;
    };
    const std::string wanted = lower(name);
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (lower(entry) == wanted) {
            return entry;
        }
    }
    // Keeping the name lets LinuxPathInPrefix build the path of a folder that does not exist yet.
    return name;
}

// An empty HOME counts as unset, and the user database is asked next. An empty path means that no
// home is known; FindWinePrefixes then leaves out every place below it.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return {};
}

}  // namespace

WineSearchPlaces WineSearchPlaces::FromEnvironment() {
    WineSearchPlaces places;
    places.home = HomeFolder();
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        places.winePrefix = fs::path(prefix);
    }
    return places;
}

// Streams the registry once and keeps the default value of the two keys MatchKey knows. Nothing
// comes back when the file cannot be opened or read, when neither key is there, or when the
// deciding key's value cannot be decoded; a key without a default value gives an empty text, which
// is not the same.
std::optional<std::string> ReadWineGameProgramPath(const fs::path& systemReg) {
    LineReader reader(systemReg);
    if (!reader.IsOpen()) {
        return std::nullopt;
    }
    // Per view: whether the key was seen, and its default value (empty text without one).
    std::array<bool, 2> seen{};
    std::array<std::optional<std::string>, 2> value;
    int current = kNoKey;
    std::string_view line;
    bool overlong = false;
    bool pending = false;  // `line` is the next line already
    for (;;) {
        // Outside the two keys only the next key line matters.
        if (!pending && !(current == kNoKey ? reader.NextStartingWith('[', line, overlong)
                                            : reader.Next(line, overlong))) {
            break;
        }
        pending = false;
        if (line.starts_with('[')) {
            if (current == k32BitView) {
                break;  // the 32-bit key decides; nothing after it matters
            }
            // A key line that was cut off still ends the previous key, so the values after it are
            // not credited to that one.
            current = overlong ? kNoKey : MatchKey(line);
            if (current != kNoKey) {
                seen[current] = true;
                value[current] = std::string();
            }
            continue;
        }
        // "@=" is how the file writes a key's default value; named values are passed over.
        if (current == kNoKey || !line.starts_with("@=")) {
            continue;
        }
        // A copy, because reading the continuation lines below invalidates `line`.
        std::string data(line.substr(2));
        bool malformed = overlong;
        // Bytes continue on the next line after a trailing backslash.
        while (!malformed && data.starts_with("hex") && data.ends_with('\\')) {
            // The backslash goes and the next line is joined without its indent: "hex(2):43,00,\"
            // and "  3a,00" become "hex(2):43,00,3a,00".
            data.pop_back();
            if (!reader.Next(line, overlong)) {
                malformed = true;
                break;
            }
            // A key line where bytes were due breaks the value off. It is already read, so
            // `pending` hands it to the outer loop, which would otherwise miss that key.
            if (line.starts_with('[')) {
                malformed = true;
                pending = true;
                break;
            }
            // For a blank line the search gives npos; the minimum turns that into the line's
            // length, so nothing is appended.
            const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
            // The limit holds for the joined value too, so endless continuation lines cannot make
            // it grow without bound.
            malformed = overlong || data.size() + line.size() - start > kMaxLine;
            data.append(line.substr(start));
        }
        value[current] = malformed ? std::nullopt : DecodeDefaultValue(data);
    }
    // After a read error even a 64-bit value already found is dropped: the 32-bit key, which would
    // overrule it, may lie in the part not read.
    if (reader.Failed()) {
        return std::nullopt;
    }
    // The 32-bit key decides by being there: if its value could not be decoded, the result is
    // nothing, not the 64-bit value.
    if (seen[k32BitView]) {
        return value[k32BitView];
    }
    if (seen[k64BitView]) {
        return value[k64BitView];
    }
    return std::nullopt;
}

// Takes only a full path with a drive, such as "C:\Games\VDH"; "C:Games", a network path or a
// relative path gives nothing. The drive must exist, but the folders below it need not.
std::optional<fs::path> LinuxPathInPrefix(const fs::path& prefix, std::string_view windowsPath) {
    if (windowsPath.size() < 3 || windowsPath[1] != ':' ||
        (windowsPath[2] != '\\' && windowsPath[2] != '/')) {
        return std::nullopt;
    }
    const char letter = AsciiLower(windowsPath[0]);
    if (letter < 'a' || letter > 'z') {
        return std::nullopt;
    }
    const fs::path devices = prefix / "dosdevices";
    const fs::path drive = devices / std::string{letter, ':'};
    std::error_code error;
    fs::path folder = drive;
    // Wine keeps drives as links named by letter. A relative target starts from the folder that
    // holds the link: dosdevices/c: pointing to ../drive_c becomes drive_c in the prefix, with the
    // ".." resolved.
    if (fs::is_symlink(fs::symlink_status(drive, error))) {
        fs::path target = fs::read_symlink(drive, error);
        if (error) {
            return std::nullopt;
        }
        folder = (target.is_absolute() ? target : devices / target).lexically_normal();
    }
    if (!IsDirectory(folder)) {
        return std::nullopt;
    }
    const fs::path root = folder;
    std::size_t pos = 3;
    // In "C:\Games\VDH", 12 characters long, the names start at 3 and 9, and pos = 13 ends the
    // loop. A separator at the end leaves pos equal to the length, which gives an empty name that
    // is skipped, as between doubled separators.
    while (pos <= windowsPath.size()) {
        const std::size_t next =
            std::min(windowsPath.find_first_of("\\/", pos), windowsPath.size());
        const std::string name(windowsPath.substr(pos, next - pos));
        pos = next + 1;
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            // At the drive's root ".." changes nothing, as on Windows.
            if (folder != root) {
                folder = folder.parent_path();
            }
            continue;
        }
        // Each name is looked up in the folder reached so far, since Windows ignores case and the
        // Linux file system usually does not.
        folder /= MatchName(folder, name);
    }
    return folder;
}

// The order decides which prefixes are read before the limit is reached: WINEPREFIX, then ~/.wine,
// then the launchers' prefixes with the most recently written registry first.
std::vector<fs::path> FindWinePrefixes(const WineSearchPlaces& places) {
    std::vector<fs::path> first;  // read first, in this order
    if (places.winePrefix) {
        first.push_back(*places.winePrefix);
    }
    std::vector<fs::path> others;
    if (!places.home.empty()) {
        const fs::path& home = places.home;
        first.push_back(home / ".wine");
        std::vector<fs::path> libraries;
        // ~/.steam/steam is usually a link to ~/.local/share/Steam: the folder itself first,
        // so that the start folder shows its real path.
        for (const fs::path& steam :
             {home / ".local/share/Steam", home / ".steam/steam",
              home / ".var/app/com.valvesoftware.Steam/.local/share/Steam"}) {
            if (!IsDirectory(steam)) {
                continue;
            }
            // The Steam folder is a library itself, whether or not its list names it.
            libraries.push_back(steam);
            for (fs::path& library : SteamLibraryFolders(steam / "steamapps/libraryfolders.vdf")) {
                libraries.push_back(std::move(library));
            }
        }
        std::set<fs::path> librariesSeen;
        for (const fs::path& library : libraries) {
            std::error_code error;
            // The resolved path serves only to recognise a library reached twice, such as through
            // a link; the first spelling is the one used. A library that cannot be resolved, as on
            // a drive not mounted, is left out.
            fs::path key = fs::canonical(library, error);
            if (error || !librariesSeen.insert(key).second) {
                continue;
            }
            for (const fs::path& game : SubFolders(library / "steamapps/compatdata")) {
                others.push_back(game / "pfx");
            }
        }
        for (const fs::path& parent :
             {home / "Games", home / "Games/Heroic/Prefixes",
              home / "Games/Heroic/Prefixes/default", home / ".local/share/bottles/bottles",
              home / ".var/app/com.usebottles.bottles/data/bottles/bottles"}) {
            for (fs::path& prefix : SubFolders(parent)) {
                others.push_back(std::move(prefix));
            }
        }
    }

    struct Candidate {
        fs::path prefix;
        fs::file_time_type changed;
    };
    std::vector<Candidate> recent;
    for (fs::path& prefix : others) {
        // A folder without a system.reg is no prefix and drops out here, such as a plain game
        // folder in ~/Games.
        if (const auto changed = WriteTime(prefix / "system.reg")) {
            recent.push_back({std::move(prefix), *changed});
        }
    }
    // Stable, so prefixes with equal times keep the order in which they were found.
    std::stable_sort(recent.begin(), recent.end(),
                     [](const Candidate& a, const Candidate& b) { return a.changed > b.changed; });
    for (Candidate& candidate : recent) {
        first.push_back(std::move(candidate.prefix));
    }

    std::vector<fs::path> prefixes;
    std::set<fs::path> seen;
    for (const fs::path& prefix : first) {
        // Only accepted prefixes count towards the limit; missing and repeated ones use up no
        // place.
        if (prefixes.size() == kMaxWineRegistriesRead) {
            break;
        }
        std::error_code error;
        const fs::path key = fs::canonical(prefix, error);
        // The insertion comes last, so a path is recorded as seen only once it has proved to be a
        // prefix with a registry.
        if (!error && IsRegularFile(prefix / "system.reg") && seen.insert(key).second) {
            prefixes.push_back(prefix);
        }
    }
    return prefixes;
}

// Several prefixes may name the game. The existing folder changed last wins, as a sign of where it
// is being played; when no folder exists, the first path a registry gave is returned all the same.
std::optional<fs::path> FindGameSaveFolderInWinePrefixes(const WineSearchPlaces& places) {
    std::optional<fs::path> firstFound;
    std::optional<fs::path> newest;
    // Has a meaning only once `newest` is set, which the test below checks first.
    fs::file_time_type newestTime;
    for (const fs::path& prefix : FindWinePrefixes(places)) {
        const std::optional<std::string> program = ReadWineGameProgramPath(prefix / "system.reg");
        if (!program) {
            continue;
        }
        const std::optional<fs::path> folder =
            LinuxPathInPrefix(prefix, StartFolderFromProgramPath(*program));
        if (!folder) {
            continue;
        }
        if (!firstFound) {
            firstFound = folder;
        }
        const auto changed = IsDirectory(*folder) ? WriteTime(*folder) : std::nullopt;
        // Only a strictly later time replaces the choice, so on a tie the earlier prefix in the
        // search order stays.
        if (changed && (!newest || *changed > newestTime)) {
            newest = folder;
            newestTime = *changed;
        }
    }
    return newest ? newest : firstFound;
}

}  // namespace vdhpromo
