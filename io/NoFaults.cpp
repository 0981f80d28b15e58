// The shipped program's failure points: none. Test builds link the seam of Faults.cpp
// (the io_faults library) ahead of this file, whose CheckFault and CopyReach then take
// these ones' place.
#include "FaultCheck.h"

namespace vdhpromo::io {

void CheckFault(FaultPoint, const char*) {}

std::int64_t CopyReach(std::int64_t count) {
    return count;
}

}  // namespace vdhpromo::io
