// Internal to saving: the note a write in place leaves beside the backup while it writes (see
// InterruptedSave.h), and the digest of file contents it carries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "File.h"
#include "InterruptedSave.h"

namespace vdhpromo {

// FNV-1a over a file's bytes, with their count: enough to tell a torn file from the one meant,
// which nobody forges.
class ContentDigest {
  public:
    void Add(std::span<const std::byte> bytes) noexcept;
    std::int64_t Size() const noexcept { return size_; }
    std::uint64_t Hash() const noexcept { return hash_; }
    friend bool operator==(const ContentDigest&, const ContentDigest&) = default;

    // The whole file's, read through file from its start. Throws io::FileError.
    static ContentDigest Of(io::File& file);
    // The digest a note states.
    static ContentDigest Stated(std::int64_t size, std::uint64_t hash) noexcept {
        ContentDigest digest;
        digest.size_ = size;
        digest.hash_ = hash;
        return digest;
    }

  private:
    std::int64_t size_ = 0;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

struct InPlaceNote {
    std::filesystem::path headerName;  // the header file's name in the backup's folder
    ContentDigest backup;              // what "vdhpromo.bak" holds: the bytes before the save
    ContentDigest written;             // what the header file is to hold once written
};

// Where the note of the header files whose backup is backupPath lives.
std::filesystem::path InPlaceNotePath(const std::filesystem::path& backupPath);
// Writes the note under a temporary name, flushes it and gives it its name, on the disk before
// this returns. Throws io::FileError.
void WriteInPlaceNote(const std::filesystem::path& backupPath, const InPlaceNote& note);
void RemoveInPlaceNote(const std::filesystem::path& backupPath) noexcept;

// FindInterruptedSave for a save that holds the header file already (held: read through it
// rather than opened again by name, which would break the save's own lease).
InterruptedSave FindInterruptedSave(const std::filesystem::path& headerPath,
                                    io::File* held) noexcept;

}  // namespace vdhpromo
