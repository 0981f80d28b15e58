// What the history keeps in memory of its files: a kept version's size and digest, read once
// (a version never changes once named); whether a kept version holds given bytes, settled byte
// for byte; and the ledger of the versions still being named.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "ContentDigest.h"
#include "File.h"
#include "HeaderBuilder.h"
#include "HistoryCache.h"
#include "NamingLedger.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using Bytes = std::vector<std::uint8_t>;

ContentDigest DigestOf(const Bytes& bytes) {
    ContentDigest digest;
    digest.Add(std::as_bytes(std::span(bytes)));
    return digest;
}

TEST(HistoryCache, ReadsAVersionsSizeAndDigestOnce) {
    const testing::ScratchFolder folder;
    const fs::path version = folder / "version.hdr";
    const Bytes bytes(1000, 0x42);
    HistoryCache cache;

    // Not there yet: nothing is remembered of it.
    EXPECT_EQ(cache.SizeOf(version), -1);
    EXPECT_EQ(cache.DigestOf(version), std::nullopt);
    HeaderBuilder::Write(version, bytes);
    EXPECT_EQ(cache.SizeOf(version), 1000);
    EXPECT_EQ(cache.DigestOf(version), DigestOf(bytes));

    // Changed behind the history's back, it is still what it was when it was read.
    HeaderBuilder::Write(version, Bytes(10, 0x17));
    EXPECT_EQ(cache.SizeOf(version), 1000);
    EXPECT_EQ(cache.DigestOf(version), DigestOf(bytes));
    fs::remove(version);
    EXPECT_EQ(cache.SizeOf(version), 1000);

    // A version just named is known without a look at the disk.
    const fs::path named = folder / "named.hdr";
    cache.Remember(named, DigestOf(bytes));
    EXPECT_EQ(cache.SizeOf(named), 1000);
    EXPECT_EQ(cache.DigestOf(named), DigestOf(bytes));
    const fs::path sized = folder / "sized.hdr";
    cache.RememberSize(sized, 77);
    EXPECT_EQ(cache.SizeOf(sized), 77);
    EXPECT_EQ(cache.DigestOf(sized), std::nullopt) << "its bytes were never read";
}

TEST(HistoryCache, AKeptVersionHoldsBytesOnlyWhereEveryByteIsTheSame) {
    const testing::ScratchFolder folder;
    Bytes bytes(200000);  // more than one read
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    Bytes lastByteOff = bytes;
    lastByteOff.back() ^= 1;
    const ContentDigest digest = DigestOf(bytes);
    HeaderBuilder::Write(folder / "sought", bytes);
    io::File sought = io::File::OpenForSharedRead(folder / "sought");
    const std::span<const std::byte> held = std::as_bytes(std::span(bytes));

    enum class From { Memory, File, Neither };
    struct Case {
        const char* name;
        std::optional<Bytes> version;             // nothing: there is none
        std::optional<ContentDigest> remembered;  // what the cache was told of it
        From from;
        bool holds;
    };
    const std::vector<Case> cases = {
        {"the same bytes, held in memory", bytes, std::nullopt, From::Memory, true},
        {"the same bytes, read from a file", bytes, std::nullopt, From::File, true},
        {"the same bytes, with nowhere to read them", bytes, std::nullopt, From::Neither, false},
        {"the last byte differs", lastByteOff, std::nullopt, From::Memory, false},
        {"one byte shorter", Bytes(bytes.begin(), bytes.end() - 1), std::nullopt, From::File,
         false},
        // A digest that says the same is settled by the bytes.
        {"the digest agrees, a byte does not, in memory", lastByteOff, digest, From::Memory, false},
        {"the digest agrees, a byte does not, from a file", lastByteOff, digest, From::File, false},
        {"the version is gone", std::nullopt, digest, From::Memory, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder / ("version" + std::to_string(++round));
        HistoryCache cache;
        if (c.version) {
            HeaderBuilder::Write(path, *c.version);
        }
        if (c.remembered) {
            cache.Remember(path, *c.remembered);
        }
        const KeptVersion version{path, {}, cache.SizeOf(path)};
        const SoughtBytes bytesSought{digest, c.from == From::File ? &sought : nullptr,
                                      c.from == From::Memory ? held : std::span<const std::byte>()};
        EXPECT_EQ(cache.Holds(version, bytesSought), c.holds);
    }
}

TEST(NamingLedger, KeepsANameUntilItsVersionIsSettledAndSaysWhatBecameOfIt) {
    const fs::path a = fs::path("versions") / "a";
    const fs::path b = fs::path("versions") / "b";
    const auto first = a / "2026-12-16_14-20-48.123Z.hdr";
    const auto second = a / "2026-12-16_14-20-48.123Z-2.hdr";
    const auto other = b / "2026-12-16_14-20-48.123Z.hdr";
    NamingLedger ledger;
    const auto promised = [&](const fs::path& folder) {
        const std::vector<fs::path> names = ledger.Promised(folder);
        return std::set<fs::path>(names.begin(), names.end());
    };
    ledger.Promise(first);
    ledger.Promise(second);
    ledger.Promise(other);
    EXPECT_EQ(promised(a), (std::set<fs::path>{first, second}));
    EXPECT_EQ(promised(b), (std::set<fs::path>{other}));

    ledger.Settle(first, std::nullopt);
    ledger.Settle(second, VersionNotKept{VersionRefusal::NoRoom, {}});
    ledger.Settle(other, VersionNotKept{VersionRefusal::CannotWrite, "Input/output error"});
    EXPECT_TRUE(ledger.Promised(a).empty());
    EXPECT_TRUE(ledger.Promised(b).empty());
    EXPECT_EQ(ledger.RefusalOf(first), std::nullopt);
    ASSERT_TRUE(ledger.RefusalOf(second));
    EXPECT_EQ(ledger.RefusalOf(second)->refusal, VersionRefusal::NoRoom);
    ASSERT_TRUE(ledger.RefusalOf(other));
    EXPECT_EQ(ledger.RefusalOf(other)->refusal, VersionRefusal::CannotWrite);
    EXPECT_EQ(ledger.RefusalOf(other)->reason, "Input/output error");

    // The name promised again, to a later version: what became of the earlier one is past.
    ledger.Promise(second);
    EXPECT_EQ(ledger.RefusalOf(second), std::nullopt);
    EXPECT_EQ(promised(a), (std::set<fs::path>{second}));
}

}  // namespace
}  // namespace vdhpromo
