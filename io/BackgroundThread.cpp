#include "BackgroundThread.h"

#ifdef _WIN32
#include "Win32.h"
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace vdhpromo::io {

void MakeThisThreadBackground() noexcept {
#ifdef _WIN32
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_LOWEST);
#else
    // On Linux a thread's id names that thread alone here, not its process.
    constexpr int Lowest = 19;
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), Lowest);
#endif
}

}  // namespace vdhpromo::io
