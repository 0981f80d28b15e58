#include "Console.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace vdhpromo {
namespace {

#ifdef _WIN32
// A window program has no console of its own: the one it was started from, opened once, where
// there is one.
HANDLE ParentConsole() {
    static const HANDLE console = [] {
        if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) {
            return INVALID_HANDLE_VALUE;
        }
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

// Standard output or error where it goes somewhere (a console, a file, a pipe); otherwise the
// console the program was started from, or INVALID_HANDLE_VALUE.
HANDLE OutputHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        GetFileType(handle) == FILE_TYPE_UNKNOWN) {
        return ParentConsole();
    }
    return handle;
}
#endif

void Print(std::FILE* stream, const QString& text) {
    const QString line = text + QLatin1Char('\n');
#ifdef _WIN32
    // A console takes Unicode through its wide API; a file or a pipe gets UTF-8 below.
    const HANDLE handle = OutputHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(line.utf16()),
                      static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = line.toUtf8();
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

bool HasConsole() {
#ifdef _WIN32
    return OutputHandle(STD_OUTPUT_HANDLE) != INVALID_HANDLE_VALUE;
#else
    return true;
#endif
}

QStringList CommandLineArguments(int argc, char** argv) {
    QStringList arguments;
#ifdef _WIN32
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        for (int i = 0; i < count; ++i) {
            arguments << QString::fromWCharArray(wide[i]);
        }
        LocalFree(wide);
        return arguments;
    }
#endif
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace vdhpromo
