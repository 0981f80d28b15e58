// The history's thread: work runs in the order it was started, Wait returns only once the work
// that is running is done too, and a history that goes finishes its work first (a program that
// quits right after a save still names the version).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

#include "Housekeeping.h"

namespace vdhpromo {
namespace {

TEST(Housekeeping, RunsWorkInOrderAndFinishesItBeforeItGoes) {
    std::mutex mutex;
    std::vector<int> done;
    {
        Housekeeping housekeeping;
        for (int i = 0; i < 100; ++i) {
            housekeeping.Start([&, i] {
                const std::lock_guard lock(mutex);
                done.push_back(i);
            });
        }
    }
    std::vector<int> started(100);
    std::iota(started.begin(), started.end(), 0);
    EXPECT_EQ(done, started);
}

TEST(Housekeeping, WaitReturnsOnceTheRunningWorkIsDone) {
    Housekeeping housekeeping;
    std::atomic<bool> running = false;
    std::atomic<bool> finished = false;
    housekeeping.Start([&] {
        running = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    while (!running) {
        std::this_thread::yield();
    }
    // Taken off the queue already: only the work in hand is left to wait for.
    housekeeping.Wait();
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace vdhpromo
