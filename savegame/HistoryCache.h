// What the history has learnt of its kept versions so far: a version never changes once it has
// its name, so its size is read once and its bytes are hashed once. Whether a kept version holds
// given bytes is answered here, from those first. Shared by copies of a history and safe to use
// from its housekeeping thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <span>

#include "ContentDigest.h"
#include "File.h"
#include "KeptVersion.h"

namespace vdhpromo {

// A kept version, opened for reading. Kept versions are this program's own files, on which no
// save takes a lease: opened without a look for one. Throws io::FileError.
io::File OpenKeptVersion(const std::filesystem::path& version);

// Bytes looked for among the kept versions: their digest, and where to read them: all of them
// held in memory, or else from the start of file.
struct SoughtBytes {
    ContentDigest digest;
    io::File* file = nullptr;
    std::span<const std::byte> held;
};

class HistoryCache {
  public:
    // The size of the version at path; -1 where it cannot be examined.
    std::int64_t SizeOf(const std::filesystem::path& version);
    // The digest of the version's bytes; nothing where it cannot be read.
    std::optional<ContentDigest> DigestOf(const std::filesystem::path& version);
    // A version just named, whose bytes are known.
    void Remember(const std::filesystem::path& version, const ContentDigest& digest);
    // A version just named, whose bytes have not been hashed.
    void RememberSize(const std::filesystem::path& version, std::int64_t size);

    // Whether the kept version holds exactly the sought bytes: its size and digest first, then
    // byte for byte. False where it cannot be read: it is not known to be the same.
    bool Holds(const KeptVersion& version, const SoughtBytes& sought);

  private:
    std::mutex mutex_;
    // By the paths' own text: comparing paths part by part costs more than their sizes' lookup.
    using PathText = std::filesystem::path::string_type;
    std::map<PathText, std::int64_t> sizes_;
    std::map<PathText, ContentDigest> digests_;
};

}  // namespace vdhpromo
