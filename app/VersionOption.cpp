#include "VersionOption.h"

#include <cstdio>
#include <cstring>

#include "Version.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vdhpromo {

const char* VersionLine() {
    return "vdhpromo " VDH_VERSION;
}

bool PrintVersionIfAsked(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--version") != 0) {
        return false;
    }
#ifdef _WIN32
    // A window program has no console of its own; write to the one it was started from, if any.
    // Where standard output is already a file or pipe, it is used as it is.
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* console = nullptr;
        freopen_s(&console, "CONOUT$", "w", stdout);
    }
#endif
    std::printf("%s\n", VersionLine());
    std::fflush(stdout);
    return true;
}

}  // namespace vdhpromo
