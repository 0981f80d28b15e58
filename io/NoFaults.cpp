// The shipped program's failure points: none. Test builds link the seam of Faults.cpp
// (the io_faults library) ahead of this file, whose CheckFault then takes this one's place.
#include "FaultCheck.h"

namespace vdhpromo::io {

void CheckFault(FaultPoint, const char*) {}

}  // namespace vdhpromo::io
