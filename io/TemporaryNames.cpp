/*
 * Creates files and links under random names with a fixed prefix and suffix, and sweeps such names
 * from folders. Creation runs through UnderTemporaryName, which draws another candidate from
 * TemporaryNameIn when one is already taken. The sweep picks files by name alone and leaves it to
 * RemoveUnlessInUse to spare those still held, so both sides must share the same two constants.
 */
#include "TemporaryNames.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>
#include <type_traits>

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryNamePrefix = ".vdhpromo-";
constexpr std::string_view TemporaryNameSuffix = ".tmp";

// The random part must not be empty: prefix and suffix take 14 characters, so a name needs at
// least 15.
bool IsTemporaryName(const std::string& name) {
    return name.size() > TemporaryNamePrefix.size() + TemporaryNameSuffix.size() &&
           name.starts_with(TemporaryNamePrefix) && name.ends_with(TemporaryNameSuffix);
}

// The seed is drawn once per process and the atomic counter gives each call its own generator
// state, also across threads. 64 bits print as 16 hex digits, plus the terminating null.
std::string RandomPart() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device() ^
               static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    std::mt19937_64 mix(seed + counter.fetch_add(1));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(mix()));
    return text;
}

}  // namespace

std::string AsciiName(const fs::path& path) {
    const fs::path file = path.filename();
    std::string name;
    for (const fs::path::value_type c : file.native()) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass as ASCII without
        // this cast.
        const auto code = static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
        name.push_back(code < 0x80 ? static_cast<char>(code) : '?');
    }
    return name;
}

void CloseAndRemoveTemporary(io::File& file) noexcept {
    if (file.IsOpen()) {
        const fs::path temporary = file.Path();
        try {
            file.Close();
        } catch (const io::FileError&) {
            // Closed either way; the file goes.
        }
        io::RemoveFileQuietly(temporary);
    }
}

void RemoveStaleTemporariesIn(const fs::path& folder) {
    RemoveStaleTemporariesAmong(io::ListFiles(folder));
}

void RemoveStaleTemporariesAmong(const std::vector<fs::path>& files) {
    for (const fs::path& path : files) {
        if (IsTemporaryName(AsciiName(path))) {
            io::RemoveUnlessInUse(path);
        }
    }
}

fs::path TemporaryNameIn(const fs::path& folder) {
    return folder /
           (std::string(TemporaryNamePrefix) + RandomPart() + std::string(TemporaryNameSuffix));
}

io::File CreateTemporary(const fs::path& folder) {
    return UnderTemporaryName(folder, io::File::CreateExclusive);
}

fs::path LinkTemporary(const io::File& file, const fs::path& folder) {
    return UnderTemporaryName(folder, [&](const fs::path& candidate) {
        file.LinkAs(candidate);
        return candidate;
    });
}

void RemoveStaleTemporaries(const fs::path& headerPath, const fs::path& backupPath) {
    const fs::path backupFolder = FolderOf(backupPath);
    // Swept before the links are resolved, so a header link that cannot be followed does not keep
    // the backup's folder from being cleaned.
    RemoveStaleTemporariesIn(backupFolder);
    try {
        const fs::path headerFolder = FolderOf(io::ResolveLinks(headerPath));
        if (headerFolder != backupFolder) {
            RemoveStaleTemporariesIn(headerFolder);
        }
    } catch (const io::FileError&) {
        // A link that leads nowhere fails the save when the header file is opened.
    }
}

}  // namespace vdhpromo
