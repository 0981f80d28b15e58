#include "Housekeeping.h"

#include <system_error>

namespace vdhpromo {

void Housekeeping::Start(std::function<void()> work) noexcept {
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) {
        thread_.join();
    }
    try {
        thread_ = std::thread(work);
    } catch (const std::system_error&) {
        work();  // no thread to be had: here and now
    }
}

void Housekeeping::Wait() noexcept {
    const std::lock_guard lock(mutex_);
    if (thread_.joinable()) {
        thread_.join();
    }
}

Housekeeping::~Housekeeping() {
    Wait();
}

}  // namespace vdhpromo
