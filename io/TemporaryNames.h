// The temporary names this program gives the files it writes (a save's, the VirtualStore copy),
// and the sweep of those that killed saves left behind.
//
// Files being written are named ".vdhpromo-", a random part and ".tmp", in the folder of the file
// they replace. Each is held by the save that writes it; one that nobody holds was left by a save
// that was killed, and the next save removes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "File.h"

namespace vdhpromo {

// The folder a file is in, where its temporary names go ("." for a bare name).
inline std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A file's name with every character outside ASCII as '?': the names a save looks for are ASCII,
// and unlike a conversion to UTF-8 this cannot fail on a name Windows allows but UTF-8 cannot
// hold (an unpaired surrogate).
std::string AsciiName(const std::filesystem::path& path);

// A fresh temporary name in folder; make(candidate) is run with new names until one is free
// (names taken by a leftover are skipped).
std::filesystem::path TemporaryNameIn(const std::filesystem::path& folder);
template <typename Make>
auto UnderTemporaryName(const std::filesystem::path& folder, const Make& make) {
    constexpr int Attempts = 16;
    for (int attempt = 1;; ++attempt) {
        try {
            return make(TemporaryNameIn(folder));
        } catch (const io::FileError& error) {
            if (error.ErrorKind() != io::FileError::Kind::AlreadyExists || attempt == Attempts) {
                throw;
            }
        }
    }
}

// A new file in folder under a name nobody else uses.
io::File CreateTemporary(const std::filesystem::path& folder);
// A new name for the file in folder, under a temporary name nobody else uses.
std::filesystem::path LinkTemporary(const io::File& file, const std::filesystem::path& folder);

// Closes a file made under a temporary name and removes it.
void CloseAndRemoveTemporary(io::File& file) noexcept;

// Removes what killed saves left in folder, or among the files of a folder's listing. A live
// save holds its files, which keeps them.
void RemoveStaleTemporariesIn(const std::filesystem::path& folder);
void RemoveStaleTemporariesAmong(const std::vector<std::filesystem::path>& files);

// Removes what killed saves left in the backup's folder and in the header file's (where a link
// leads elsewhere). A live save holds its files, which keeps them. Called before the header file
// is held: a killed save may have left a temporary second name of it, which this save, once
// holding the file, could no longer tell from a live save's.
void RemoveStaleTemporaries(const std::filesystem::path& headerPath,
                            const std::filesystem::path& backupPath);

}  // namespace vdhpromo
