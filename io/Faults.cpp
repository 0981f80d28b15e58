#include "FaultCheck.h"

#include <algorithm>
#include <array>

namespace vdhpromo::io {

namespace {

struct Armed {
    int nth = 0;  // 0: not armed
    bool sticky = false;
    int calls = 0;
};

// The seam is for single-threaded tests; the editor never arms it.
std::array<Armed, 6> armed;

struct ShortCopy {
    int nth = 0;  // 0: not armed
    std::int64_t shortBy = 0;
    int copies = 0;
};
ShortCopy shortCopy;
void (*hook)(FaultPoint) = nullptr;

}  // namespace

void InjectFault(FaultPoint point, int nth, bool sticky) {
    armed.at(static_cast<std::size_t>(point)) = Armed{nth, sticky, 0};
}

void ClearFaults() {
    armed = {};
    shortCopy = {};
}

void InjectShortCopy(int nth, std::int64_t shortBy) {
    shortCopy = ShortCopy{nth, shortBy, 0};
}

int CopiesSeen() {
    return shortCopy.copies;
}

void SetFaultHook(void (*newHook)(FaultPoint)) {
    hook = newHook;
}

void CheckFault(FaultPoint point, const char* what) {
    if (hook != nullptr) {
        hook(point);
    }
    Armed& a = armed.at(static_cast<std::size_t>(point));
    if (a.nth == 0) {
        return;
    }
    ++a.calls;
    if (a.calls == a.nth || (a.sticky && a.calls > a.nth)) {
        const std::string text = std::string("injected ") + what + " failure";
        throw FileError(FileError::Kind::Other, text, text);
    }
}

std::int64_t CopyReach(std::int64_t count) {
    ++shortCopy.copies;
    if (shortCopy.nth == 0 || shortCopy.copies != shortCopy.nth) {
        return count;
    }
    return std::max<std::int64_t>(0, count - shortCopy.shortBy);
}

}  // namespace vdhpromo::io
