// Internal to saving: the note a write in place leaves beside the backup while it writes (see
// InterruptedSave.h). Notes written by earlier releases read the same: the text is
//
//     vdhpromo write in place
//     header=<the header file's name in UTF-8>
//     backup=<size> <FNV-1a in hex>
//     written=<size> <FNV-1a in hex>
#pragma once

#include <filesystem>
#include <optional>

#include "ContentDigest.h"
#include "File.h"
#include "InterruptedSave.h"

namespace vdhpromo {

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
// The note at notePath; nothing where it cannot be read or is not one.
std::optional<InPlaceNote> ReadInPlaceNote(const std::filesystem::path& notePath);

// FindInterruptedSave for a save that holds the header file already (held: read through it
// rather than opened again by name, which would break the save's own lease).
InterruptedSave FindInterruptedSave(const std::filesystem::path& headerPath,
                                    io::File* held) noexcept;

}  // namespace vdhpromo
