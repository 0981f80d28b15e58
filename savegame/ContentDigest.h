// Telling files' bytes apart: FNV-1a, the digest of a file's contents it makes with their count,
// and the comparison that settles what two equal digests leave open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "File.h"

namespace vdhpromo {

// FNV-1a, 64 bits: quick and good enough to tell files apart that nobody forges. Saved folder
// names, backup records and in-place notes hold its values, so it never changes.
class Fnv1a {
  public:
    Fnv1a() = default;
    // Goes on from a value it gave.
    explicit Fnv1a(std::uint64_t value) noexcept : hash_(value) {}
    void Add(std::uint8_t byte) noexcept { hash_ = (hash_ ^ byte) * Prime; }
    void Add(std::span<const std::byte> bytes) noexcept;
    std::uint64_t Value() const noexcept { return hash_; }
    friend bool operator==(const Fnv1a&, const Fnv1a&) = default;

  private:
    static constexpr std::uint64_t Prime = 0x100000001b3ULL;
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A hash as the files this program writes spell it: 16 lower-case hexadecimal digits.
std::string HexText(std::uint64_t value);

// FNV-1a over a file's bytes, with their count: enough to tell a torn file from the one meant,
// or a changed backup from the one recorded.
class ContentDigest {
  public:
    void Add(std::span<const std::byte> bytes) noexcept;
    std::int64_t Size() const noexcept { return size_; }
    std::uint64_t Hash() const noexcept { return hash_.Value(); }
    friend bool operator==(const ContentDigest&, const ContentDigest&) = default;

    // The whole file's, read through file from its start. Throws io::FileError.
    static ContentDigest Of(io::File& file);
    // The file's first size bytes'; nothing where the file is shorter. Throws io::FileError.
    static std::optional<ContentDigest> OfFirst(io::File& file, std::int64_t size);
    // The same, read into bytes, which then hold them (and nothing where the file is shorter), so
    // that they can be compared again without reading the file. Throws io::FileError.
    static std::optional<ContentDigest> OfFirst(io::File& file, std::int64_t size,
                                                std::vector<std::byte>& bytes);
    // The digest a file of this program's states.
    static ContentDigest Stated(std::int64_t size, std::uint64_t hash) noexcept {
        ContentDigest digest;
        digest.size_ = size;
        digest.hash_ = Fnv1a(hash);
        return digest;
    }

  private:
    std::int64_t size_ = 0;
    Fnv1a hash_;
};

// Whether a and b, both of size bytes, hold the same bytes. Throws io::FileError.
bool SameBytes(io::File& a, io::File& b, std::int64_t size);
// Whether file holds bytes, and no more. Throws io::FileError.
bool SameBytes(io::File& file, std::span<const std::byte> bytes);

}  // namespace vdhpromo
