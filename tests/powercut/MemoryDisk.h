// A disk for tests that keeps its files in memory and records, per file and per folder, what has
// been flushed. The power-cut tests link it in place of the platform's system calls (Platform.h),
// under the real file layer (File.cpp), and it shows what a power cut at any moment would leave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vdhpromo::testing {

using DiskBytes = std::vector<std::uint8_t>;

// What a file system may hold after a power cut. Names and data reach the disk independently:
// a flush makes them durable, but the file system may also have written any of them earlier.
struct CutImage {
    bool namesFlushedOnly = true;  // folder entries: only the flushed ones, or all as they are
    bool dataFlushedOnly = true;   // file contents: only the flushed ones, or all as they are
};

class MemoryDisk {
  public:
    // Empties the disk: no files, no folders.
    static void Reset();
    // A file whose name and bytes are already on the disk.
    static void Put(const std::string& path, const DiskBytes& bytes);
    // Whether a new file can take over everything about the one it replaces; when not, the save
    // writes in place.
    static void SetMetadataCarriesOver(bool carriesOver);
    // Whether the file system has hard links; when not, the backup is a copy.
    static void SetLinksSupported(bool supported);
    // How the disk copies between files (Reset: not at all).
    enum class Copies {
        ByBuffer,   // not at all: the file layer copies through its buffer, as on Windows
        InPieces,   // itself, a piece at a time, as copy_file_range does
        EndsEarly,  // the same, but past the source's first piece it copies nothing, as though
                    // the file ended there (copy_file_range on some file systems)
    };
    static void SetCopies(Copies copies);
    // Another program, taking no lock, that gives the file at path new bytes once the disk has
    // copied its first `after` bytes (Copies::InPieces): fewer ones (it shrank), or as many
    // others (it shrank and grew again). Its write is not flushed.
    static void ChangeDuringCopy(const std::string& path, std::int64_t after,
                                 const DiskBytes& bytes);

    // The files with their bytes, as the running program sees them now.
    static std::map<std::string, DiskBytes> Now();
    // The files with their bytes that a power cut now would leave.
    static std::map<std::string, DiskBytes> AfterCut(CutImage image);
};

}  // namespace vdhpromo::testing
