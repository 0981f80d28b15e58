/*
 * Answers from two maps, keyed by path text, what size and digest a kept version has, and goes to
 * the disk only for what is not in them yet. One mutex guards both maps and is held for lookups
 * and inserts, not while a file is read. A failed read is not stored, so a later call tries again.
 * Holds builds on DigestOf and settles a match by comparing the bytes themselves.
 */
#include "HistoryCache.h"

#include <iterator>

namespace vdhpromo {

namespace fs = std::filesystem;

io::File OpenKeptVersion(const fs::path& version) {
    return io::File::OpenKeptForRead(version);
}

std::int64_t HistoryCache::SizeOf(const fs::path& version) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = sizes_.find(version.native());
        if (known != sizes_.end()) {
            return known->second;
        }
    }
    // Not under the lock: a save and the history's thread may both ask.
    const std::int64_t size = io::SizeOf(version);
    if (size >= 0) {
        const std::lock_guard lock(mutex_);
        // Leaves an entry alone that another thread stored since the lookup above.
        sizes_.emplace(version.native(), size);
    }
    return size;
}

std::optional<ContentDigest> HistoryCache::DigestOf(const fs::path& version) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = digests_.find(version.native());
        if (known != digests_.end()) {
            return known->second;
        }
    }
    std::optional<ContentDigest> digest;
    try {
        io::File file = OpenKeptVersion(version);
        digest = ContentDigest::OfFirst(file, file.Size());
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    if (digest) {
        const std::lock_guard lock(mutex_);
        digests_.insert_or_assign(version.native(), *digest);
    }
    return digest;
}

void HistoryCache::Remember(const fs::path& version, const ContentDigest& digest) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version.native(), digest.Size());
    digests_.insert_or_assign(version.native(), digest);
}

void HistoryCache::RememberSize(const fs::path& version, std::int64_t size) {
    const std::lock_guard lock(mutex_);
    sizes_.insert_or_assign(version.native(), size);
}

bool HistoryCache::Holds(const KeptVersion& version, const SoughtBytes& sought) {
    const std::int64_t size = sought.digest.Size();
    // An unreadable version has no digest, which compares unequal to the sought one and ends here.
    // The sizes come first, so a version of another size is never hashed for this.
    if (version.size != size || DigestOf(version.path) != sought.digest) {
        return false;
    }
    try {
        io::File kept = OpenKeptVersion(version.path);
        // The memory is used only if it holds all the bytes: with size 500 and nothing held, the
        // file is read instead.
        if (std::ssize(sought.held) == size) {
            return SameBytes(kept, sought.held);
        }
        return sought.file != nullptr && SameBytes(*sought.file, kept, size);
    } catch (const io::FileError&) {
        return false;  // gone meanwhile, or unreadable
    }
}

}  // namespace vdhpromo
