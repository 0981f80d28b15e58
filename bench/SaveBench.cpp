// A promotion save of a large header file (backup and rewrite, both flushed to disk), timed side
// by side with `cp A B && cp B A && sync A B` on the same file. The save runs in a child
// process so that its peak memory can be read on its own.
//
// VDH_SAVE_BENCH_MIB sets the file size (default 1024); VDH_SAVE_BENCH_DIR the folder
// (default /var/tmp). The file is removed at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HeaderBuilder.h"
#include "Save.h"
#include "SaveHelpers.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

// A valid header file padded after the gold to `bytes` with data that no file system can
// leave out as a hole.
void WriteLargeHeader(const fs::path& path, std::uint64_t bytes) {
    testing::HeaderFields fields;
    fields.questKeys = {124, 126, 127, 300, 301};
    testing::HeaderBuilder::Write(path, testing::HeaderBuilder::Build(fields));
    std::ofstream out(path, std::ios::binary | std::ios::app);
    std::vector<char> block(std::size_t{1} << 20);
    std::uint64_t size = fs::file_size(path);
    for (std::uint64_t round = 0; size < bytes; ++round) {
        for (std::size_t i = 0; i < block.size(); i += 64) {
            block[i] = static_cast<char>(round + i);
        }
        const std::uint64_t n = std::min<std::uint64_t>(block.size(), bytes - size);
        out.write(block.data(), static_cast<std::streamsize>(n));
        size += n;
    }
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

struct SaveRun {
    double seconds = 0;
    long peakKiB = 0;   // the process's peak while saving, the loaded state included
    long addedKiB = 0;  // how far that peak rose above what the process held before the save
};

// A line "name: N kB" of /proc/self/status, or -1.
long StatusKiB(const char* name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(name) + ":";
    while (std::getline(status, line)) {
        if (line.starts_with(prefix)) {
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return -1;
}

// Loads, then saves with one character put on (or taken off) the quest, in a child process.
SaveRun SaveInChild(const fs::path& header, bool putOn) {
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("pipe");
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        SaveRun run;
        try {
            SavegameState state = LoadSavegame(header);
            testing::SelectRow(state, 1);
            // Restart the peak count, so that it covers the save alone.
            std::ofstream("/proc/self/clear_refs") << "5";
            const long before = StatusKiB("VmRSS");
            const auto start = Clock::now();
            SaveSavegame(state, PromotionChoices{1, {putOn ? 1 : 0, 0, 0, 0}});
            run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            run.peakKiB = StatusKiB("VmHWM");
            run.addedKiB = run.peakKiB - before;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "save failed: %s\n", e.what());
            run.seconds = -1;
        }
        if (run.peakKiB < 0) {  // no /proc: the whole life of the process
            struct rusage usage {};
            ::getrusage(RUSAGE_SELF, &usage);
            run.peakKiB = usage.ru_maxrss;
        }
        [[maybe_unused]] const ssize_t n = ::write(channel[1], &run, sizeof run);
        ::_exit(0);
    }
    ::close(channel[1]);
    SaveRun run;
    const ssize_t got = ::read(channel[0], &run, sizeof run);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    if (got != static_cast<ssize_t>(sizeof run) || run.seconds < 0) {
        throw std::runtime_error("the save in the child process failed");
    }
    return run;
}

double TimeShell(const std::string& command) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

void BM_PromotionSaveVsCopyTwiceAndSync(benchmark::State& state) {
    const std::uint64_t mib = EnvNumber("VDH_SAVE_BENCH_MIB", 1024);
    const char* dir = std::getenv("VDH_SAVE_BENCH_DIR");
    testing::ScratchFolder folder(dir != nullptr && *dir != '\0' ? fs::path(dir)
                                                                 : fs::path("/var/tmp"));
    const fs::path a = folder / "g1.HDR";
    const fs::path b = folder / "copy.HDR";
    WriteLargeHeader(a, mib << 20);
    const std::string copyCommand = "cp " + Quoted(a) + " " + Quoted(b) + " && cp " + Quoted(b) +
                                    " " + Quoted(a) + " && sync " + Quoted(a) + " " + Quoted(b);

    double saveTotal = 0;
    double copyTotal = 0;
    double saveBest = 1e300;
    double copyBest = 1e300;
    long peakKiB = 0;
    long addedKiB = 0;
    bool putOn = true;
    for (auto _ : state) {
        ::sync();  // each side starts with nothing of the other's left to write back
        const SaveRun run = SaveInChild(a, putOn);
        putOn = !putOn;
        ::sync();
        const double copy = TimeShell(copyCommand);
        state.SetIterationTime(run.seconds);
        saveTotal += run.seconds;
        copyTotal += copy;
        saveBest = std::min(saveBest, run.seconds);
        copyBest = std::min(copyBest, copy);
        peakKiB = std::max(peakKiB, run.peakKiB);
        addedKiB = std::max(addedKiB, run.addedKiB);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["file_MiB"] = static_cast<double>(mib);
    state.counters["save_s"] = saveTotal / n;
    state.counters["cp_cp_sync_s"] = copyTotal / n;
    state.counters["save_per_cp"] = saveTotal / copyTotal;
    // On a shared machine the fastest run of each is the least disturbed.
    state.counters["best_save_per_best_cp"] = saveBest / copyBest;
    state.counters["save_peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["save_added_MiB"] = static_cast<double>(addedKiB) / 1024.0;
}
BENCHMARK(BM_PromotionSaveVsCopyTwiceAndSync)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vdhpromo
