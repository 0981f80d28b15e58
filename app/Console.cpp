#include "Console.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vdhpromo {
namespace {

void Print(std::FILE* stream, const QString& text) {
#ifdef _WIN32
    // A window program has no console of its own; write to the one it was started from, if any.
    // Where the stream is already a file or pipe, it is used as it is.
    const DWORD handle = stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    static bool attached = false;
    static bool reopened[2] = {false, false};
    bool& done = reopened[stream == stdout ? 0 : 1];
    if (!done && GetFileType(GetStdHandle(handle)) == FILE_TYPE_UNKNOWN) {
        done = true;
        attached = attached || AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        std::FILE* console = nullptr;
        if (attached) {
            freopen_s(&console, "CONOUT$", "w", stream);
        }
    }
#endif
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

void PrintLine(const QString& text) {
    Print(stdout, text);
}

void PrintErrorLine(const QString& text) {
    Print(stderr, text);
}

}  // namespace vdhpromo
