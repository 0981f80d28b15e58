#include "VersionNames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <type_traits>

#include "ContentDigest.h"
#include "TemporaryNames.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view VersionSuffix = ".hdr";
constexpr std::size_t TimeTextLength = 24;  // "2026-12-16_14-20-48.123Z"
constexpr int MaxSameTime = 1000;

std::string TimeText(VersionTime time) {
    using namespace std::chrono;
    const auto milliseconds = floor<std::chrono::milliseconds>(time);
    const auto day = floor<days>(milliseconds);
    const year_month_day date{day};
    const hh_mm_ss clock{milliseconds - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u_%02d-%02d-%02d.%03dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()),
                  int(clock.subseconds().count()));
    return text;
}

// Reads `digits` decimal digits at text[at]; -1 where they are not all digits.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The saved game's file name in letters every file system takes.
std::string FolderStem(const fs::path& headerPath) {
    std::string stem;
    for (const char c : AsciiName(headerPath)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
#ifdef _WIN32
        // One saved game, however the case of its name was typed.
        stem.push_back(!plain                   ? '_'
                       : (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                                : c);
#else
        stem.push_back(plain ? c : '_');
#endif
    }
    stem = stem.substr(0, 40);
    while (!stem.empty() && stem.front() == '.') {
        stem.erase(stem.begin());
    }
    return stem.empty() ? std::string("saved-game") : stem;
}

}  // namespace

std::string VersionFileName(const VersionTimeAndCount& name) {
    std::string text = TimeText(name.replaced);
    if (name.count > 1) {
        text += "-" + std::to_string(name.count);
    }
    return text + std::string(VersionSuffix);
}

std::optional<VersionTimeAndCount> ParseVersionFileName(const std::string& fileName) {
    using namespace std::chrono;
    if (fileName.size() < TimeTextLength + VersionSuffix.size() ||
        !fileName.ends_with(VersionSuffix)) {
        return std::nullopt;
    }
    const std::string_view text(fileName);
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    const int ms = Digits(text, 20, 3);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || ms < 0 ||
        text.substr(TimeTextLength - 1, 1) != "Z") {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    VersionTimeAndCount parsed;
    parsed.replaced = sys_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
    const std::string_view rest =
        text.substr(TimeTextLength, text.size() - TimeTextLength - VersionSuffix.size());
    if (!rest.empty()) {
        const int count = rest.size() >= 2 && rest.size() <= 4 && rest[0] == '-'
                              ? Digits(rest, 1, rest.size() - 1)
                              : -1;
        if (count < 2) {
            return std::nullopt;
        }
        parsed.count = count;
    }
    // Only the name this program gives that time: no second spelling of one version.
    if (VersionFileName(parsed) != fileName) {
        return std::nullopt;
    }
    return parsed;
}

fs::path FreeVersionPath(const fs::path& folder, VersionTime time,
                         const std::function<bool(const fs::path&)>& taken) {
    for (int count = 1;; ++count) {
        fs::path candidate = folder / VersionFileName({time, count});
        if (count == MaxSameTime || !taken(candidate)) {
            return candidate;
        }
    }
}

std::uint64_t PathHash(const fs::path& path) {
    Fnv1a hash;
    for (fs::path::value_type c : path.native()) {
#ifdef _WIN32
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<fs::path::value_type>(c - L'A' + L'a');
        }
#endif
        auto unit = static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
        for (std::size_t byte = 0; byte < sizeof unit; ++byte) {
            hash.Add(static_cast<std::uint8_t>(unit >> (8 * byte)));
        }
    }
    return hash.Value();
}

std::string SavedGameFolderName(const fs::path& headerPath, const fs::path& followedPath) {
    return FolderStem(headerPath) + "-" + HexText(PathHash(followedPath.lexically_normal()));
}

}  // namespace vdhpromo
