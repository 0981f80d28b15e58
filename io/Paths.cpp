// Folder listing and creation, sizes and link resolution, the same on both platforms.
#include <system_error>

#include "File.h"
#include "Utf8.h"

namespace vdhpromo::io {

#ifndef _WIN32
// Windows lists its folders itself (FoldersWin32.cpp): the runtime's folder listing there cannot
// read a folder whose path is 260 characters or longer.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder) noexcept {
    std::vector<std::filesystem::path> files;
    try {
        std::error_code ec;
        std::filesystem::directory_iterator it(folder, ec);
        // The checks on each entry write to the same ec, but increment sets it anew: an entry
        // whose type cannot be read is skipped, and only a failed open or step ends the loop.
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            // is_regular_file follows links, so a link to a regular file passes it and only the
            // second check keeps it out.
            if (it->is_regular_file(ec) && !it->is_symlink(ec)) {
                files.push_back(it->path());
            }
        }
    } catch (...) {
        // An unreadable folder lists nothing.
    }
    return files;
}
#endif

void CreateFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that already exists sets no error, so calling this again for the same path is
    // harmless; missing parents are created too.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw FileError(ec == std::errc::permission_denied ? FileError::Kind::AccessDenied
                                                           : FileError::Kind::Other,
                        "Cannot create the folder " + PathToUtf8(folder) + ": " + ec.message(),
                        ec.message());
    }
}

// Gives -1 on failure, because 0 is the size of an empty file.
std::int64_t SizeOf(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

std::int64_t AvailableSpace(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(path, ec);
    if (ec || space.available == static_cast<std::uintmax_t>(-1)) {
        return -1;
    }
    return static_cast<std::int64_t>(space.available);
}

bool IsFolder(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool LeadsNowhere(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    // is_symlink looks at the link itself, exists at its target. exists also gives false on an
    // error, so a link whose target cannot be examined, such as a loop of links, counts too.
    return std::filesystem::is_symlink(path, ec) && !std::filesystem::exists(path, ec);
}

std::filesystem::path FollowedPath(const std::filesystem::path& path) noexcept {
    try {
        std::error_code ec;
        // Unlike canonical, this accepts a path whose last parts do not exist yet: the existing
        // part is resolved, the rest only normalised.
        std::filesystem::path followed = std::filesystem::weakly_canonical(path, ec);
        return ec || followed.empty() ? path : followed;
    } catch (...) {
        return path;
    }
}

bool IsWriteProtected(const std::filesystem::path& path) noexcept {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        return false;
    }
    using std::filesystem::perms;
    // One write bit of any class is enough for false: mode 0444 gives true, 0464 false, although
    // the owner cannot write there.
    return (status.permissions() &
            (perms::owner_write | perms::group_write | perms::others_write)) == perms::none;
}

// A path that is not itself a link comes back unchanged, even if nothing is there; only a link
// that cannot be followed throws.
std::filesystem::path ResolveLinks(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) {
        return path;
    }
    std::filesystem::path target = std::filesystem::canonical(path, ec);
    if (ec) {
        throw FileError(FileError::Kind::NotFound,
                        "Cannot follow " + PathToUtf8(path) + ": " + ec.message(), ec.message());
    }
    return target;
}

}  // namespace vdhpromo::io
