// The one hash of file contents: FNV-1a as published, so that folder names, backup records and
// notes written by earlier releases still match, and the digest read from a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ContentDigest.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;

std::span<const std::byte> BytesOf(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

TEST(ContentDigest, IsFnv1aOverTheBytesWithTheirCount) {
    struct Case {
        std::string_view text;
        std::uint64_t hash;  // the published FNV-1a 64 test values
    };
    for (const Case& c : {Case{"", 0xcbf29ce484222325ULL}, Case{"a", 0xaf63dc4c8601ec8cULL},
                          Case{"foobar", 0x85944171f73967e8ULL}}) {
        SCOPED_TRACE(std::string(c.text));
        ContentDigest digest;
        digest.Add(BytesOf(c.text.substr(0, c.text.size() / 2)));
        digest.Add(BytesOf(c.text.substr(c.text.size() / 2)));
        EXPECT_EQ(digest, ContentDigest::Stated(static_cast<std::int64_t>(c.text.size()), c.hash));
        Fnv1a hash;
        hash.Add(BytesOf(c.text));
        EXPECT_EQ(hash.Value(), c.hash);
    }
    EXPECT_EQ(HexText(0xabcdULL), "000000000000abcd");
    EXPECT_EQ(HexText(0x85944171f73967e8ULL), "85944171f73967e8");
}

// Files larger than one read, and a file shorter than the digest asked for; files compared with
// each other and with bytes held in memory.
TEST(ContentDigest, OfAFileAndTheSameBytes) {
    constexpr std::size_t Chunk = std::size_t{64} << 10;
    const testing::ScratchFolder folder;
    std::vector<std::uint8_t> bytes(Chunk * 2 + 77);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 251);
    }
    HeaderBuilder::Write(folder / "a", bytes);
    bytes.back() ^= 1;
    HeaderBuilder::Write(folder / "b", bytes);
    io::File a = io::File::OpenForSharedRead(folder / "a");
    io::File b = io::File::OpenForSharedRead(folder / "b");
    const auto size = static_cast<std::int64_t>(bytes.size());

    ContentDigest expected;
    const std::vector<std::uint8_t> original = HeaderBuilder::Read(folder / "a");
    expected.Add(std::as_bytes(std::span(original)));
    EXPECT_EQ(ContentDigest::Of(a), expected);
    EXPECT_EQ(ContentDigest::OfFirst(a, size), expected);
    EXPECT_NE(ContentDigest::Of(b), expected);
    EXPECT_EQ(ContentDigest::OfFirst(a, size + 1), std::nullopt);
    EXPECT_EQ(ContentDigest::OfFirst(a, 0), ContentDigest());

    // The bytes read for the digest, kept for comparing; none where the file is shorter.
    std::vector<std::byte> kept(3, std::byte{1});
    EXPECT_EQ(ContentDigest::OfFirst(a, size, kept), expected);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), std::as_bytes(std::span(original)).begin(),
                           std::as_bytes(std::span(original)).end()));
    EXPECT_EQ(ContentDigest::OfFirst(a, 5, kept), ContentDigest::OfFirst(a, 5));
    EXPECT_EQ(kept.size(), 5u);
    EXPECT_EQ(ContentDigest::OfFirst(a, size + 1, kept), std::nullopt);
    EXPECT_TRUE(kept.empty());

    EXPECT_TRUE(SameBytes(a, a, size));
    EXPECT_FALSE(SameBytes(a, b, size));
    const std::span<const std::byte> held = std::as_bytes(std::span(original));
    EXPECT_TRUE(SameBytes(a, held));
    EXPECT_FALSE(SameBytes(b, held));
    EXPECT_FALSE(SameBytes(a, held.first(held.size() - 1))) << "the file is longer";
    EXPECT_FALSE(SameBytes(a, held.first(Chunk))) << "longer by a whole read";
    HeaderBuilder::Write(folder / "c",
                         std::vector<std::uint8_t>(original.begin(), original.end() - 1));
    io::File shorter = io::File::OpenForSharedRead(folder / "c");
    EXPECT_FALSE(SameBytes(shorter, held)) << "the file is shorter";
}

}  // namespace
}  // namespace vdhpromo
