// The window's speed: process start to first paint of the editor beside a bare Qt window with as
// many controls, each with its peak memory at that point; and the Load command's own time for a
// 200 KB header file (the dialog answered at once).
#include <benchmark/benchmark.h>

#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Application.h"
#include "FakeServices.h"
#include "HeaderBuilder.h"
#include "Main.h"

extern char** environ;

namespace {

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// What a probe reports of its start up to its first paint.
struct FirstPaint {
    std::int64_t wallNs = 0;  // from the moment it was started
    std::int64_t processorNs = 0;
    long peakKib = 0;
};

// Starts the probe and reads its report.
bool RunProbe(const char* probe, FirstPaint& report) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(probe), nullptr};
    const std::int64_t start = MonotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, probe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long paint = 0;
    long long processor = 0;
    if (std::sscanf(text.c_str(), "%lld %ld %lld", &paint, &report.peakKib, &processor) != 3) {
        return false;
    }
    report.wallNs = paint - start;
    report.processorNs = processor;
    return true;
}

void StartToFirstPaint(benchmark::State& state, const char* probe) {
    FirstPaint report;
    for (auto _ : state) {
        if (!RunProbe(probe, report)) {
            state.SkipWithError("probe did not report a first paint");
            return;
        }
        state.SetIterationTime(static_cast<double>(report.wallNs) / 1e9);
    }
    state.counters["peak_MiB"] = static_cast<double>(report.peakKib) / 1024.0;
}
BENCHMARK_CAPTURE(StartToFirstPaint, bare_window, VDH_BARE_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(StartToFirstPaint, editor, VDH_EDITOR_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The two probes in turn, so that the machine's changes of pace hit both alike; the ratio of
// their medians is the figure to compare. The time shown is the editor's. The processor times up
// to the first paint (both threads and kernel) scatter less where other work shares the machine.
void StartToFirstPaintInTurn(benchmark::State& state) {
    std::vector<double> bareMs;
    std::vector<double> editorMs;
    std::vector<double> bareProcessorMs;
    std::vector<double> editorProcessorMs;
    for (auto _ : state) {
        FirstPaint bare;
        FirstPaint editor;
        if (!RunProbe(VDH_BARE_PROBE, bare) || !RunProbe(VDH_EDITOR_PROBE, editor)) {
            state.SkipWithError("probe did not report a first paint");
            return;
        }
        bareMs.push_back(static_cast<double>(bare.wallNs) / 1e6);
        editorMs.push_back(static_cast<double>(editor.wallNs) / 1e6);
        bareProcessorMs.push_back(static_cast<double>(bare.processorNs) / 1e6);
        editorProcessorMs.push_back(static_cast<double>(editor.processorNs) / 1e6);
        state.SetIterationTime(static_cast<double>(editor.wallNs) / 1e9);
    }
    state.counters["bare_median_ms"] = Median(bareMs);
    state.counters["editor_median_ms"] = Median(editorMs);
    state.counters["editor_to_bare"] = Median(editorMs) / Median(bareMs);
    state.counters["bare_cpu_median_ms"] = Median(bareProcessorMs);
    state.counters["editor_cpu_median_ms"] = Median(editorProcessorMs);
    state.counters["editor_to_bare_cpu"] = Median(editorProcessorMs) / Median(bareProcessorMs);
}
BENCHMARK(StartToFirstPaintInTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

void LoadCommand(benchmark::State& state) {
    QTemporaryDir dir;
    vdhpromo::testing::HeaderFields fields;
    fields.questKeys = {124, 401, 222, 406, 201, 203};
    fields.tail.assign(80 * 1024, 0x5A);  // a typical file: about 200 KB in all
    const QString path = dir.filePath("SAVE.HDR");
    const auto bytes = vdhpromo::testing::HeaderBuilder::Build(fields);
    vdhpromo::testing::HeaderBuilder::Write(QFile::encodeName(path).toStdString(), bytes);

    vdhpromo::testing::FakeServices services;
    vdhpromo::TMainForm form(services);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        services.dialogAnswers.push_back(path);
        form.Step1ButtonClick();
    }
    if (!services.boxes.empty()) {
        state.SkipWithError("the load failed");
    }
    state.counters["file_KiB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(LoadCommand)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // the probes inherit it
#ifdef __linux__
    // Every probe on the one processor this starts on: on a shared machine the processors can
    // run at different paces, and probes landing on different ones made the ratio swing by 20 %.
    if (const int cpu = sched_getcpu(); cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
#endif
    QApplication application(argc, argv);
    vdhpromo::PrepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
