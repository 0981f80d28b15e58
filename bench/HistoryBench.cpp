// What keeping earlier versions adds to a save: a header file of a real saved game's size
// (VDH_HISTORY_BENCH_KIB, default 200), saved alternately without and with the history, side by
// side in one run, on the same file system (VDH_SAVE_BENCH_DIR, default /var/tmp). Past the
// history's count limit, so that dropping the oldest version is part of each save. The history's
// work after a save (the version's flush and name, the backup's record, the removals) runs on its
// own thread while the benchmark goes on; the last variant waits for it.
#include <benchmark/benchmark.h>

#include <time.h>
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

// What one round saves, and where its timing stops.
enum class Round {
    RepeatingGold,       // gold values the filling saves used: every version has an equal one
    DistinctGold,        // gold values never saved before: no kept version is equal
    DistinctGoldSettled  // the same, timed until the history's work after the save is done
};

// Processor time in seconds: this thread's alone (the save's), or the whole process's (with the
// history's thread).
double ProcessorTime(bool wholeProcess) {
    timespec now{};
    ::clock_gettime(wholeProcess ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
    double wall = 0;
    double processor = 0;
};

Timing TimedGoldSave(const fs::path& header, std::uint32_t gold, const VersionHistory* history,
                     bool settled = false) {
    SavegameState state = LoadSavegame(header);
    const ExperienceAndGoldTexts texts{{"1", "2", "3", "4"}, std::to_string(gold)};
    const double processorStart = ProcessorTime(settled);
    const auto start = Clock::now();
    const SaveResult result = SaveSavegame(state, texts, history);
    if (settled && history != nullptr) {
        history->Settled(result.version);
    }
    return {std::chrono::duration<double>(Clock::now() - start).count(),
            ProcessorTime(settled) - processorStart};
}

void SaveWithAndWithoutHistory(benchmark::State& state, Round round) {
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
    history.Settle();  // the filling's work done before the first round

    const std::uint32_t firstGold = round == Round::RepeatingGold ? 0 : 1000000;
    const bool settled = round == Round::DistinctGoldSettled;
    double plainTotal = 0;
    double keptTotal = 0;
    double plainBest = 1e300;
    double keptBest = 1e300;
    double plainProcessor = 0;
    double keptProcessor = 0;
    std::uint32_t gold = firstGold;
    for (auto _ : state) {
        ++gold;
        // Alternate which goes first, so that neither always finds the other's writes pending.
        Timing withHistory;
        Timing without;
        if (gold % 2 == 0) {
            without = TimedGoldSave(plain, gold, nullptr, settled);
            withHistory = TimedGoldSave(kept, gold, &history, settled);
        } else {
            withHistory = TimedGoldSave(kept, gold, &history, settled);
            without = TimedGoldSave(plain, gold, nullptr, settled);
        }
        state.SetIterationTime(withHistory.wall);
        plainTotal += without.wall;
        keptTotal += withHistory.wall;
        plainBest = std::min(plainBest, without.wall);
        keptBest = std::min(keptBest, withHistory.wall);
        plainProcessor += without.processor;
        keptProcessor += withHistory.processor;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["file_KiB"] = static_cast<double>(kib);
    state.counters["save_ms"] = 1000.0 * plainTotal / n;
    state.counters["save_with_history_ms"] = 1000.0 * keptTotal / n;
    state.counters["with_per_without"] = keptTotal / plainTotal;
    // On a shared machine the fastest run of each is the least disturbed.
    state.counters["best_with_per_best_without"] = keptBest / plainBest;
    // Processor time scatters less than wall time where others share the machine: the saving
    // thread's, or the whole process's where the history's work is waited for.
    state.counters["cpu_ms"] = 1000.0 * plainProcessor / n;
    state.counters["cpu_with_history_ms"] = 1000.0 * keptProcessor / n;
    state.counters["cpu_with_per_without"] = keptProcessor / plainProcessor;
}

void BM_SaveWithAndWithoutHistory(benchmark::State& state) {
    SaveWithAndWithoutHistory(state, Round::RepeatingGold);
}
BENCHMARK(BM_SaveWithAndWithoutHistory)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Players rarely save the same gold twice: no kept version has the new one's bytes.
void BM_SaveWithAndWithoutHistoryDistinctGold(benchmark::State& state) {
    SaveWithAndWithoutHistory(state, Round::DistinctGold);
}
BENCHMARK(BM_SaveWithAndWithoutHistoryDistinctGold)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole of what a version costs: the save and the history's work after it (its flush, its
// name, the backup's record, the oldest version's removal), which the saves above do not wait
// for.
void BM_SaveWithAndWithoutHistoryUntilSettled(benchmark::State& state) {
    SaveWithAndWithoutHistory(state, Round::DistinctGoldSettled);
}
BENCHMARK(BM_SaveWithAndWithoutHistoryUntilSettled)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vdhpromo
