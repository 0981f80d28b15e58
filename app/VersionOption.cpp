#include "VersionOption.h"

#include <cstdio>

#include "Version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vdhpromo {

void PrintVersion() {
#ifdef _WIN32
    // A window program has no console of its own; write to the one it was started from, if any.
    // Where standard output is already a file or pipe, it is used as it is.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* console = nullptr;
        freopen_s(&console, "CONOUT$", "w", stdout);
    }
#endif
    std::printf("vdhpromo %s\n", VDH_VERSION);
    std::fflush(stdout);
}

}  // namespace vdhpromo
