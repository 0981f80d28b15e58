// Internal to saving: the rewriter that builds the new header file from the backup, front to
// back, and the two saves' sequences of its primitives.
#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "ContentDigest.h"
#include "File.h"
#include "Savegame.h"

namespace vdhpromo {

// A primitive of the rewriter fell short. It carries no text: the save reports the rewrite as
// failed as a whole.
class SavegameWriteError : public std::exception {
  public:
    SavegameWriteError() = default;
    explicit SavegameWriteError(bool diskFull) : diskFull_(diskFull) {}
    const char* what() const noexcept override { return "savegame write fell short"; }
    // Whether the file system had no room left for it.
    bool DiskFull() const noexcept { return diskFull_; }

  private:
    bool diskFull_ = false;
};

// Reads the backup at a position of its own and appends to the new file.
class SavegameRewriter {
  public:
    SavegameRewriter(io::File& source, io::File& destination);
    // Writes nothing: takes the digest of the bytes it would write (a write in place notes it
    // before it begins).
    SavegameRewriter(io::File& source, ContentDigest& digest);

    void SeekSource(std::int64_t offset);
    // Copies count bytes from the source's read position; throws SavegameWriteError when short.
    void CopySegment(std::int64_t count);
    // Appends the low `width` (4 or 8) bytes of value, least significant first.
    void WriteValue(std::uint64_t value, int width);
    // Appends bytes as they are (a restored version's). Throws io::FileError.
    void WriteBytes(std::span<const std::byte> bytes);
    std::int64_t SourceSize() const;
    // Writes out what WriteValue gathered.
    void Finish();

  private:
    io::File& source_;
    io::File* destination_ = nullptr;
    ContentDigest* digest_ = nullptr;
    std::int64_t sourcePosition_ = 0;
    std::vector<std::byte> pending_;  // small values gathered into larger writes
};

// The promotion save: everything copied, with the quest-key list written anew.
void RewriteQuestKeyList(SavegameRewriter& rewriter, const SavegameState& state);
// The experience-and-gold save: everything copied, the five values patched in.
void WriteExperienceAndGold(SavegameRewriter& rewriter, const SavegameState& state);

}  // namespace vdhpromo
