#include "Wine.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vdhpromo {

bool RunsUnderWine() {
#ifdef _WIN32
    // Wine's ntdll names its version; Windows' has no such export.
    static const bool underWine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return underWine;
#else
    return false;
#endif
}

}  // namespace vdhpromo
