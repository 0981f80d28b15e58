// A promotion save of a large header file, timed side by side with `cp A B && cp B A && sync A B`
// (the backup and the rewrite as two copies) and with `cp A B && sync B` (one copy, the floor for
// writing the new file once) on the same file, with the backup as a link (the usual way) and as
// a copy (where no link can be made). The save runs in a child process so that its peak memory
// can be read on its own. A further benchmark times an experience-and-gold save on a file system
// that clones blocks (XFS with reflink, in a loop-mounted image; root only).
//
// VDH_SAVE_BENCH_MIB sets the file size (default 1024); VDH_SAVE_BENCH_DIR the folder
// (default /var/tmp). The files are removed at the end.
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

#include "FaultInjection.h"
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

enum class Backup { Link, Copy };

// Loads, then saves in a child process: one character put on (or taken off) the quest, or new
// experience and gold.
SaveRun SaveInChild(const fs::path& header, bool putOn, Backup backup = Backup::Link,
                    bool experience = false) {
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
            if (backup == Backup::Copy) {
                io::InjectFault(io::FaultPoint::Link, 1, true);  // as where no link can be made
            }
            // Restart the peak count, so that it covers the save alone.
            std::ofstream("/proc/self/clear_refs") << "5";
            const long before = StatusKiB("VmRSS");
            const auto start = Clock::now();
            if (experience) {
                SaveSavegame(state,
                             ExperienceAndGoldTexts{{putOn ? "1" : "2", "3", "4", "5"}, "6"});
            } else {
                SaveSavegame(state, PromotionChoices{1, {putOn ? 1 : 0, 0, 0, 0}});
            }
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

void BM_PromotionSaveVsCopies(benchmark::State& state) {
    const Backup backup = state.range(0) == 0 ? Backup::Link : Backup::Copy;
    const std::uint64_t mib = EnvNumber("VDH_SAVE_BENCH_MIB", 1024);
    const char* dir = std::getenv("VDH_SAVE_BENCH_DIR");
    testing::ScratchFolder folder(dir != nullptr && *dir != '\0' ? fs::path(dir)
                                                                 : fs::path("/var/tmp"));
    const fs::path a = folder / "g1.HDR";
    const fs::path b = folder / "copy.HDR";
    WriteLargeHeader(a, mib << 20);
    const std::string twice = "cp " + Quoted(a) + " " + Quoted(b) + " && cp " + Quoted(b) + " " +
                              Quoted(a) + " && sync " + Quoted(a) + " " + Quoted(b);
    const std::string once =
        "rm -f " + Quoted(b) + " && cp " + Quoted(a) + " " + Quoted(b) + " && sync " + Quoted(b);

    double saveTotal = 0;
    double twiceTotal = 0;
    double onceTotal = 0;
    double saveBest = 1e300;
    double twiceBest = 1e300;
    double onceBest = 1e300;
    long peakKiB = 0;
    long addedKiB = 0;
    bool putOn = true;
    for (auto _ : state) {
        ::sync();  // each side starts with nothing of the other's left to write back
        const SaveRun run = SaveInChild(a, putOn, backup);
        putOn = !putOn;
        ::sync();
        const double copyTwice = TimeShell(twice);
        ::sync();
        const double copyOnce = TimeShell(once);
        state.SetIterationTime(run.seconds);
        saveTotal += run.seconds;
        twiceTotal += copyTwice;
        onceTotal += copyOnce;
        saveBest = std::min(saveBest, run.seconds);
        twiceBest = std::min(twiceBest, copyTwice);
        onceBest = std::min(onceBest, copyOnce);
        peakKiB = std::max(peakKiB, run.peakKiB);
        addedKiB = std::max(addedKiB, run.addedKiB);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetLabel(backup == Backup::Link ? "backup linked" : "backup copied");
    state.counters["file_MiB"] = static_cast<double>(mib);
    state.counters["save_s"] = saveTotal / n;
    state.counters["cp_cp_sync_s"] = twiceTotal / n;
    state.counters["cp_sync_s"] = onceTotal / n;
    state.counters["save_per_cp_cp"] = saveTotal / twiceTotal;
    state.counters["save_per_cp"] = saveTotal / onceTotal;
    // On a shared machine the fastest run of each is the least disturbed.
    state.counters["best_save_per_best_cp_cp"] = saveBest / twiceBest;
    state.counters["best_save_per_best_cp"] = saveBest / onceBest;
    state.counters["save_peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["save_added_MiB"] = static_cast<double>(addedKiB) / 1024.0;
}
BENCHMARK(BM_PromotionSaveVsCopies)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// An XFS image with reflink, loop-mounted for the length of the benchmark.
class ReflinkDisk {
  public:
    explicit ReflinkDisk(const fs::path& base, std::uint64_t mib) : image_(base / "xfs.img") {
        mountPoint_ = base / "mnt";
        fs::create_directories(mountPoint_);
        const std::string make = "truncate -s " + std::to_string(mib) + "M " + Quoted(image_) +
                                 " && mkfs.xfs -q -m reflink=1 " + Quoted(image_) +
                                 " >/dev/null 2>&1 && mount -o loop " + Quoted(image_) + " " +
                                 Quoted(mountPoint_) + " >/dev/null 2>&1";
        mounted_ = ::geteuid() == 0 && std::system(make.c_str()) == 0;
    }
    ~ReflinkDisk() {
        if (mounted_) {
            [[maybe_unused]] const int result =
                std::system(("umount " + Quoted(mountPoint_)).c_str());
        }
    }
    ReflinkDisk(const ReflinkDisk&) = delete;
    ReflinkDisk& operator=(const ReflinkDisk&) = delete;

    bool mounted() const { return mounted_; }
    const fs::path& path() const { return mountPoint_; }

  private:
    fs::path image_;
    fs::path mountPoint_;
    bool mounted_ = false;
};

// The experience-and-gold save keeps the file's size, so the new file's blocks line up with the
// old one's and a file system that clones blocks shares them instead of copying.
void BM_ExperienceSaveOnReflinkFileSystem(benchmark::State& state) {
    const std::uint64_t mib = EnvNumber("VDH_SAVE_BENCH_MIB", 1024);
    const char* dir = std::getenv("VDH_SAVE_BENCH_DIR");
    testing::ScratchFolder folder(dir != nullptr && *dir != '\0' ? fs::path(dir)
                                                                 : fs::path("/var/tmp"));
    ReflinkDisk disk(folder.path(), mib * 3 + 512);
    if (!disk.mounted()) {
        state.SkipWithError("needs root, mkfs.xfs (xfsprogs) and a loop device");
        for (auto _ : state) {
        }
        return;
    }
    const fs::path header = disk.path() / "g1.HDR";
    WriteLargeHeader(header, mib << 20);
    ::sync();
    bool putOn = true;
    double total = 0;
    for (auto _ : state) {
        const SaveRun run = SaveInChild(header, putOn, Backup::Link, true);
        putOn = !putOn;
        state.SetIterationTime(run.seconds);
        total += run.seconds;
    }
    state.counters["file_MiB"] = static_cast<double>(mib);
    state.counters["save_ms"] = 1000.0 * total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExperienceSaveOnReflinkFileSystem)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vdhpromo
