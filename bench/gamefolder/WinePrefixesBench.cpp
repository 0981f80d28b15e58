// Reading the game's entry from a large Wine registry file (32 MiB, the size of a well-used
// prefix's system.reg), against the floor of reading the file's bytes through the same buffer
// size without looking at them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WineRegistryFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = std::size_t{32} << 20;

struct RegistryFile {
    fs::path path;
    explicit RegistryFile(const char* name) : path(fs::temp_directory_path() / name) {}
    ~RegistryFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

// Keys with a few values each, as Wine writes them; with the game, its 64-bit key a little past
// the middle and its 32-bit key at seven eighths, where Wine's key order puts them.
void WriteRegistry(const fs::path& path, bool withGame) {
    std::ofstream out(path, std::ios::binary);
    out << "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    std::size_t written = 0;
    bool wrote64 = false;
    for (int n = 0; written < kFileBytes; ++n) {
        if (withGame && !wrote64 && written > kFileBytes * 9 / 16) {
            out << "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\vdh.exe] "
                   "1702652345\n@=\"E:\\\\Sixty\\\\vdh.exe\"\n\n";
            wrote64 = true;
        }
        if (withGame && written > kFileBytes * 7 / 8) {
            out << "[Software\\\\Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App "
                   "Paths\\\\vdh.exe] 1702652345\n@=\"D:\\\\Thirty\\\\vdh.exe\"\n\n";
            withGame = false;
        }
        const std::string key =
            "[Software\\\\Classes\\\\CLSID\\\\{" + std::to_string(10000000 + n) +
            "-0000-0000-C000-000000000046}\\\\InprocServer32] 1702652345\n#time=1da2f3c4b5a6978\n"
            "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n"
            "\"Flags\"=dword:00000001\n\n";
        out << key;
        written += key.size();
    }
}

const RegistryFile& File(bool withGame) {
    static const RegistryFile without = [] {
        RegistryFile f("vdhpromo-bench-nogame-system.reg");
        WriteRegistry(f.path, false);
        return f;
    }();
    static const RegistryFile with = [] {
        RegistryFile f("vdhpromo-bench-game-system.reg");
        WriteRegistry(f.path, true);
        return f;
    }();
    return withGame ? with : without;
}

void BM_ReadRegistryBytesIn64KiBReads(benchmark::State& state) {
    const RegistryFile& file = File(false);
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        std::FILE* f = std::fopen(file.path.c_str(), "rb");
        std::size_t total = 0;
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) != 0) {
            total += n;
        }
        std::fclose(f);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(file.path)));
}
BENCHMARK(BM_ReadRegistryBytesIn64KiBReads)->Unit(benchmark::kMillisecond);

// A prefix without the game: every line is looked at.
void BM_WineRegistryWithoutTheGame(benchmark::State& state) {
    const RegistryFile& file = File(false);
    for (auto _ : state) {
        if (vdhpromo::gamefolder::ReadWineGameProgramPath(file.path)) {
            state.SkipWithError("found a game that is not there");
        }
    }
}
BENCHMARK(BM_WineRegistryWithoutTheGame)->Unit(benchmark::kMillisecond);

// The game's prefix: the read stops after the 32-bit key.
void BM_WineRegistryWithTheGame(benchmark::State& state) {
    const RegistryFile& file = File(true);
    for (auto _ : state) {
        if (vdhpromo::gamefolder::ReadWineGameProgramPath(file.path) !=
            vdhpromo::gamefolder::RegistryText{"D:\\Thirty\\vdh.exe"}) {
            state.SkipWithError("the 32-bit view's path was not read");
        }
    }
}
BENCHMARK(BM_WineRegistryWithTheGame)->Unit(benchmark::kMillisecond);

}  // namespace
