#include "Housekeeping.h"

#include <utility>

#include "BackgroundThread.h"

namespace vdhpromo {

void Housekeeping::Start(std::function<void()> work) noexcept {
    std::unique_lock lock(mutex_);
    try {
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
        queue_.push_back(std::move(work));
    } catch (...) {
        // No thread or no memory to be had: here and now, after what was started before.
        changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
        lock.unlock();
        work();
        return;
    }
    changed_.notify_all();
}

void Housekeeping::Run() noexcept {
    // Waking it must not set aside the save that started the work.
    io::MakeThisThreadBackground();
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) {
            return;
        }
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

void Housekeeping::Wait() noexcept {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

Housekeeping::~Housekeeping() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace vdhpromo
