// The history's work after a save, on a thread of its own: dropping the versions that go, while
// the caller goes on. Whatever reads the history's folders waits for it first. Shared by copies
// of a history.
#pragma once

#include <functional>
#include <mutex>
#include <thread>

namespace vdhpromo {

class Housekeeping {
  public:
    Housekeeping() = default;
    Housekeeping(const Housekeeping&) = delete;
    Housekeeping& operator=(const Housekeeping&) = delete;
    ~Housekeeping();

    // Runs work once the previous work is done; here and now where no thread can be had.
    void Start(std::function<void()> work) noexcept;
    void Wait() noexcept;

  private:
    std::mutex mutex_;
    std::thread thread_;
};

}  // namespace vdhpromo
