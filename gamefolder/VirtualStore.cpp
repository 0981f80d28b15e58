#include "VirtualStore.h"

#include <algorithm>
#include <system_error>

#include "Ascii.h"
#include "TemporaryNames.h"
#include "Utf8.h"

namespace vdhpromo::gamefolder {
namespace {

namespace fs = std::filesystem;

std::string Backslashed(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    while (out.size() > 3 && out.ends_with('\\')) {
        out.pop_back();
    }
    return out;
}

bool HasDrive(std::string_view path) {
    return path.size() >= 3 && path[1] == ':' && path[2] == '\\' && AsciiLower(path[0]) >= 'a' &&
           AsciiLower(path[0]) <= 'z';
}

// Whether `path` is `folder` or lies below it.
bool IsWithin(std::string_view path, std::string_view folder) {
    if (path.size() < folder.size() ||
        AsciiLower(std::string(path.substr(0, folder.size()))) != AsciiLower(std::string(folder))) {
        return false;
    }
    return path.size() == folder.size() || path[folder.size()] == '\\';
}

// The newest modification time of the header files directly in `folder`.
std::optional<fs::file_time_type> NewestHeaderFile(const fs::path& folder) {
    std::optional<fs::file_time_type> newest;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (AsciiLower(it->path().extension().string()) != ".hdr" ||
            !it->is_regular_file(ignored)) {
            continue;
        }
        const fs::file_time_type time = it->last_write_time(ignored);
        if (!ignored && (!newest || time > *newest)) {
            newest = time;
        }
    }
    return newest;
}

}  // namespace

VirtualizedFolders VirtualizedFolders::FromEnvironment(const VariableLookup& lookup) {
    VirtualizedFolders places;
    const std::optional<std::string> local = lookup("LOCALAPPDATA");
    if (!local || local->empty()) {
        return places;
    }
    places.virtualStore = Backslashed(*local) + "\\VirtualStore";
    for (const char* name :
         {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)", "SystemRoot", "ProgramData"}) {
        if (const std::optional<std::string> folder = lookup(name); folder && HasDrive(*folder)) {
            places.folders.push_back(Backslashed(*folder));
        }
    }
    return places;
}

std::optional<std::string> VirtualStorePath(const VirtualizedFolders& places,
                                            std::string_view path) {
    const std::string windowsPath = Backslashed(path);
    if (places.virtualStore.empty() || !HasDrive(windowsPath)) {
        return std::nullopt;
    }
    for (const std::string& folder : places.folders) {
        if (IsWithin(windowsPath, folder)) {
            return places.virtualStore + windowsPath.substr(2);
        }
    }
    return std::nullopt;
}

GameView GameViewOf(const VirtualizedFolders& places, std::string_view picked,
                    const std::function<bool(const std::string&)>& exists,
                    const std::function<bool(const std::string&)>& writable) {
    const std::string original(picked);
    const std::optional<std::string> copy = VirtualStorePath(places, picked);
    if (!copy) {
        return {HeaderSource::AsPicked, original, original};
    }
    if (exists(*copy)) {
        return {HeaderSource::VirtualStoreCopy, *copy, *copy};
    }
    if (writable(original)) {
        return {HeaderSource::Original, original, original};
    }
    return {HeaderSource::NewVirtualStoreCopy, original, *copy};
}

fs::path PreferredSaveFolder(const fs::path& original, const fs::path& copy) {
    const std::optional<fs::file_time_type> copies = NewestHeaderFile(copy);
    const std::optional<fs::file_time_type> originals = NewestHeaderFile(original);
    return copies && (!originals || *copies > *originals) ? copy : original;
}

std::optional<io::FileStamp> MakeVirtualStoreCopy(const fs::path& original, const fs::path& copy,
                                                  const io::FileStamp& loaded) {
    io::File source = io::File::OpenForSharedRead(original);
    if (source.Stamp() != loaded) {
        return std::nullopt;
    }
    // The game may have made its copy since the load: that copy is never overwritten.
    const auto appearedAfterLoad = [&] {
        return io::FileError(io::FileError::Kind::AlreadyExists,
                             "The game's copy " + io::PathToUtf8(copy) +
                                 " appeared after the load; load it to edit it.");
    };
    if (std::error_code ignored; fs::exists(copy, ignored)) {
        throw appearedAfterLoad();
    }
    std::error_code error;
    fs::create_directories(copy.parent_path(), error);
    if (error) {
        throw io::FileError(
            io::FileError::Kind::Other,
            "Cannot create " + io::PathToUtf8(copy.parent_path()) + ": " + error.message(),
            error.message());
    }
    // A copy cut short by a crash must never be what the game reads. A name of its own, so that
    // two editors making the copy at once never remove each other's file.
    io::File target = CreateTemporary(copy.parent_path());
    const fs::path temporary = target.Path();
    const auto discard = [&] {
        if (target.IsOpen()) {
            try {
                target.Close();
            } catch (...) {
                // The first failure is the one that counts.
            }
        }
        io::RemoveFileQuietly(temporary);
    };
    try {
        // The game takes no lock: where it wrote its file meanwhile, the copy may be short or
        // half old, and none is made, as for a file changed since the load.
        if (target.CopyFrom(source, 0, loaded.size) != loaded.size || source.Stamp() != loaded) {
            discard();
            return std::nullopt;
        }
        target.Flush();
        // Named without replacing anything, so that a copy the game wrote since the check
        // above stays; only where the file system has no links is the name taken by a rename.
        bool named = false;
        try {
            target.LinkAs(copy);
            named = true;
        } catch (const io::FileError& error) {
            if (error.ErrorKind() == io::FileError::Kind::AlreadyExists) {
                throw appearedAfterLoad();
            }
        }
        target.Close();
        if (named) {
            io::RemoveFileQuietly(temporary);
        } else {
            io::RenameReplacing(temporary, copy);
        }
    } catch (...) {
        discard();
        throw;
    }
    io::FlushFolder(copy.parent_path());
    return io::File::OpenForSharedRead(copy).Stamp();
}

}  // namespace vdhpromo::gamefolder
