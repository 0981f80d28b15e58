// Loading a header file with the largest possible quest-key list, against the floor of simply
// reading those bytes into memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "HeaderBuilder.h"
#include "Promotion.h"
#include "Savegame.h"

namespace {

using vdhpromo::testing::HeaderBuilder;
using vdhpromo::testing::HeaderFields;

// Serves as the number of keys, as the highest key value and as the count written into the skip
// file. At 4 bytes a key the full list takes 67,108,860 bytes.
constexpr std::uint32_t kMaxKeys = 0xFFFFFF;

// Owns a file on disk: the destructor removes it. The benchmarks hold theirs in function statics,
// so a file outlives every round and goes at normal program exit.
struct BenchFile {
    std::filesystem::path path;
    std::int64_t keysOffset = 0;
    explicit BenchFile(const char* name) : path(std::filesystem::temp_directory_path() / name) {}
    ~BenchFile() { std::filesystem::remove(path); }
};

// 16,777,215 distinct keys, the longest list a file can hold. So many keys must include
// membership keys of one character for two quests; they stand last, so the check walks the
// whole list before it finds them.
const BenchFile& LargestKeyListFile() {
    // Built on the first call alone and shared by both key benchmarks. Each calls this before its
    // timing loop, so the building is never timed.
    static const BenchFile file = [] {
        BenchFile f("vdhpromo-bench-keys.HDR");
        HeaderFields fields;
        fields.questKeys.reserve(kMaxKeys);
        // Keys that decode as membership keys are held back here and appended by the second loop;
        // otherwise the check could stop early in the list.
        for (std::uint32_t k = 1; k <= kMaxKeys; ++k) {
            if (!vdhpromo::DecodeMembershipKey(k)) {
                fields.questKeys.push_back(k);
            }
        }
        for (std::uint32_t k = vdhpromo::FirstMembershipKey; k <= vdhpromo::LastMembershipKey;
             ++k) {
            fields.questKeys.push_back(k);
        }
        vdhpromo::testing::Offsets offsets;
        HeaderBuilder::Write(f.path, HeaderBuilder::Build(fields, &offsets));
        // The first key stands 4 bytes into the list; the raw read starts there, so it covers key
        // bytes alone.
        f.keysOffset = offsets.questKeyList + 4;
        return f;
    }();
    return file;
}

void BM_ReadKeyBytesInOneCall(benchmark::State& state) {
    const BenchFile& file = LargestKeyListFile();
    const std::size_t size = std::size_t{kMaxKeys} * 4;
    for (auto _ : state) {
        const int fd = ::open(file.path.c_str(), O_RDONLY);
        // Left uninitialised, so that the floor does not include zeroing 64 MB before the read
        // overwrites it.
        auto buffer = std::make_unique_for_overwrite<std::byte[]>(size);
        const ssize_t n = ::pread(fd, buffer.get(), size, file.keysOffset);
        ::close(fd);
        // Catches a failed open too: pread on descriptor -1 returns -1, which is not the size.
        if (n != static_cast<ssize_t>(size)) {
            state.SkipWithError("short read");
        }
        benchmark::DoNotOptimize(buffer.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ReadKeyBytesInOneCall)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLargestKeyListWithQuestCheck(benchmark::State& state) {
    const BenchFile& file = LargestKeyListFile();
    for (auto _ : state) {
        // Outside the try, so that a format error from the load itself is not taken for the
        // refusal expected of the check.
        const vdhpromo::SavegameState s = vdhpromo::LoadSavegame(file.path);
        try {
            benchmark::DoNotOptimize(vdhpromo::CheckQuestMembership(s));
            state.SkipWithError("the check passed a character on two quests");
        } catch (const vdhpromo::SavegameFormatError&) {
        }
    }
    // The same byte count as the raw read's, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * std::int64_t{kMaxKeys} *
                            4);
}
BENCHMARK(BM_LoadLargestKeyListWithQuestCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every list count at its largest: the walk steps over gigabytes it never reads.
void BM_LoadLargestSkipCounts(benchmark::State& state) {
    static const BenchFile file = [] {
        BenchFile f("vdhpromo-bench-skips.HDR");
        auto bytes = HeaderBuilder::Build(HeaderFields{});
        for (std::size_t c = 0; c < 4; ++c) {
            // For c = 1 the head is 120668, and the two counts go to 120753 and 120839. The
            // offsets are fixed numbers, so they must follow any change in the layout
            // HeaderBuilder writes.
            const std::size_t head = 120088 + c * 580;
            HeaderBuilder::Poke(bytes, head + 85, kMaxKeys, 4);
            HeaderBuilder::Poke(bytes, head + 129 + 42, kMaxKeys, 4);
        }
        HeaderBuilder::Write(f.path, bytes);
        return f;
    }();
    for (auto _ : state) {
        // A round counts whether the load accepts the counts or refuses them with a format error.
        try {
            benchmark::DoNotOptimize(vdhpromo::LoadSavegame(file.path));
        } catch (const vdhpromo::SavegameFormatError&) {
        }
    }
}
BENCHMARK(BM_LoadLargestSkipCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
