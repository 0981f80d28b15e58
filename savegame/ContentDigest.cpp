#include "ContentDigest.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace vdhpromo {

namespace {

constexpr std::size_t Chunk = std::size_t{64} << 10;

}  // namespace

void Fnv1a::Add(std::span<const std::byte> bytes) noexcept {
    for (const std::byte b : bytes) {
        Add(static_cast<std::uint8_t>(b));
    }
}

std::string HexText(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

void ContentDigest::Add(std::span<const std::byte> bytes) noexcept {
    hash_.Add(bytes);
    size_ += static_cast<std::int64_t>(bytes.size());
}

ContentDigest ContentDigest::Of(io::File& file) {
    ContentDigest digest;
    std::vector<std::byte> chunk(Chunk);
    for (std::int64_t offset = 0;;) {
        const std::size_t n = file.ReadAt(offset, chunk);
        if (n == 0) {
            return digest;
        }
        digest.Add(std::span(chunk).first(n));
        offset += static_cast<std::int64_t>(n);
    }
}

namespace {

// Reads the file's first size bytes, in reads of at most a chunk, each into the span `into`
// gives for its offset and length, which also gets them once read; false where the file is
// shorter.
template <typename Into, typename Read>
bool ReadFirst(io::File& file, std::int64_t size, Into into, Read read) {
    for (std::int64_t offset = 0; offset < size;) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(Chunk), size - offset));
        const std::span<std::byte> target = into(offset, want);
        const std::size_t n = file.ReadAt(offset, target);
        if (n == 0) {
            return false;
        }
        read(target.first(n));
        offset += static_cast<std::int64_t>(n);
    }
    return true;
}

}  // namespace

std::optional<ContentDigest> ContentDigest::OfFirst(io::File& file, std::int64_t size) {
    ContentDigest digest;
    std::vector<std::byte> chunk(Chunk);
    const bool whole = ReadFirst(
        file, size, [&](std::int64_t, std::size_t want) { return std::span(chunk).first(want); },
        [&](std::span<const std::byte> read) { digest.Add(read); });
    return whole ? std::optional(digest) : std::nullopt;
}

std::optional<ContentDigest> ContentDigest::OfFirst(io::File& file, std::int64_t size,
                                                    std::vector<std::byte>& bytes) {
    ContentDigest digest;
    bytes.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
    const bool whole = ReadFirst(
        file, size,
        [&](std::int64_t offset, std::size_t want) {
            return std::span(bytes).subspan(static_cast<std::size_t>(offset), want);
        },
        [&](std::span<const std::byte> read) { digest.Add(read); });
    if (!whole) {
        bytes.clear();
        return std::nullopt;
    }
    return digest;
}

bool SameBytes(io::File& a, io::File& b, std::int64_t size) {
    std::vector<std::byte> left(Chunk);
    std::vector<std::byte> right(Chunk);
    for (std::int64_t offset = 0; offset < size;) {
        const std::size_t n = a.ReadAt(offset, left);
        if (n == 0 || b.ReadAt(offset, std::span(right).first(n)) != n ||
            !std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(n),
                        right.begin())) {
            return false;
        }
        offset += static_cast<std::int64_t>(n);
    }
    return true;
}

bool SameBytes(io::File& file, std::span<const std::byte> bytes) {
    std::vector<std::byte> chunk(Chunk);
    for (std::size_t offset = 0;;) {
        const std::size_t n = file.ReadAt(static_cast<std::int64_t>(offset), chunk);
        if (n == 0) {
            return offset == bytes.size();
        }
        if (n > bytes.size() - offset ||
            !std::equal(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n),
                        bytes.begin() + static_cast<std::ptrdiff_t>(offset))) {
            return false;
        }
        offset += n;
    }
}

}  // namespace vdhpromo
