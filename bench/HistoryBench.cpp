// What keeping earlier versions adds to a save: a header file of a real saved game's size
// (VDH_HISTORY_BENCH_KIB, default 200), saved alternately without and with the history, side by
// side in one run, on the same file system (VDH_SAVE_BENCH_DIR, default /var/tmp). Past the
// history's count limit, so that dropping the oldest version is part of each save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "HeaderBuilder.h"
#include "History.h"
#include "Save.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double TimedGoldSave(const fs::path& header, std::uint32_t gold, const VersionHistory* history) {
    SavegameState state = LoadSavegame(header);
    const ExperienceAndGoldTexts texts{{"1", "2", "3", "4"}, std::to_string(gold)};
    const auto start = Clock::now();
    SaveSavegame(state, texts, history);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_SaveWithAndWithoutHistory(benchmark::State& state) {
    const char* size = std::getenv("VDH_HISTORY_BENCH_KIB");
    const std::size_t kib =
        size != nullptr && *size != '\0' ? std::strtoull(size, nullptr, 10) : 200;
    const char* dir = std::getenv("VDH_SAVE_BENCH_DIR");
    testing::ScratchFolder folder(dir != nullptr && *dir != '\0' ? fs::path(dir)
                                                                 : fs::path("/var/tmp"));
    const fs::path plain = folder / "plain" / "GAME.HDR";
    const fs::path kept = folder / "kept" / "GAME.HDR";
    testing::HeaderFields fields;
    fields.questKeys = {124, 300};
    std::vector<std::uint8_t> bytes = testing::HeaderBuilder::Build(fields);
    bytes.resize(std::max(bytes.size(), kib << 10), 0x5A);
    for (const fs::path& header : {plain, kept}) {
        fs::create_directories(header.parent_path());
        testing::HeaderBuilder::Write(header, bytes);
    }
    const VersionHistory history(folder / "versions", HistoryLimits{});
    for (std::size_t i = 0; i < HistoryLimits{}.maxVersions; ++i) {
        SavegameState filling = LoadSavegame(kept);
        SaveSavegame(filling, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, std::to_string(i)},
                     &history);
    }

    double plainTotal = 0;
    double keptTotal = 0;
    double plainBest = 1e300;
    double keptBest = 1e300;
    std::uint32_t gold = 0;
    for (auto _ : state) {
        ++gold;
        // Alternate which goes first, so that neither always finds the other's writes pending.
        double withHistory = 0;
        double without = 0;
        if (gold % 2 == 0) {
            without = TimedGoldSave(plain, gold, nullptr);
            withHistory = TimedGoldSave(kept, gold, &history);
        } else {
            withHistory = TimedGoldSave(kept, gold, &history);
            without = TimedGoldSave(plain, gold, nullptr);
        }
        state.SetIterationTime(withHistory);
        plainTotal += without;
        keptTotal += withHistory;
        plainBest = std::min(plainBest, without);
        keptBest = std::min(keptBest, withHistory);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["file_KiB"] = static_cast<double>(kib);
    state.counters["save_ms"] = 1000.0 * plainTotal / n;
    state.counters["save_with_history_ms"] = 1000.0 * keptTotal / n;
    state.counters["with_per_without"] = keptTotal / plainTotal;
    // On a shared machine the fastest run of each is the least disturbed.
    state.counters["best_with_per_best_without"] = keptBest / plainBest;
}
BENCHMARK(BM_SaveWithAndWithoutHistory)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vdhpromo
