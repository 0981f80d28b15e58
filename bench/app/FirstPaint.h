// Shared by the two start-up probes: on a window's first paint, print the monotonic clock (on
// Windows: the time since the process was created) and the process's peak memory (on Linux also
// its processor time), then end the program.
#pragma once

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

class FirstPaintReporter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
#ifdef _WIN32
            // Windows has no clock shared with the starting process that a child can read, so
            // the probe reports the time since its own creation: "=NS KIB".
            FILETIME now{};
            FILETIME created{};
            FILETIME unused{};
            GetSystemTimePreciseAsFileTime(&now);
            GetProcessTimes(GetCurrentProcess(), &created, &unused, &unused, &unused);
            const auto ticks = [](const FILETIME& t) {
                return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
            };
            PROCESS_MEMORY_COUNTERS memory{};
            GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
            std::printf("=%lld %ld\n", (ticks(now) - ticks(created)) * 100,
                        static_cast<long>(memory.PeakWorkingSetSize / 1024));
#else
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            // and the processor time spent so far, which a busy machine scatters less.
            const auto ns = [](const timeval& t) {
                return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_usec * 1000LL;
            };
            std::printf("%lld %ld %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        usage.ru_maxrss, ns(usage.ru_utime) + ns(usage.ru_stime));
#endif
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};
