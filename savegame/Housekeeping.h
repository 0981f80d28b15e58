// The history's work after a save, on a thread of its own: naming the version once it is on the
// disk, recording whose the backup is, dropping the versions that go, while the caller goes on.
// Work runs in the order it was started. Whatever reads the history's folders waits for it
// first. Shared by copies of a history.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vdhpromo {

class Housekeeping {
  public:
    Housekeeping() = default;
    Housekeeping(const Housekeeping&) = delete;
    Housekeeping& operator=(const Housekeeping&) = delete;
    ~Housekeeping();  // finishes the work started

    // Runs work once the work started before it is done; here and now where no thread can be
    // had.
    void Start(std::function<void()> work) noexcept;
    // Returns once all the work started is done.
    void Wait() noexcept;

  private:
    void Run() noexcept;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vdhpromo
