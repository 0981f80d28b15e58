// Internal to the file layer: the check that each operation makes at its failure point.
#pragma once

#include "FaultInjection.h"
#include "File.h"

namespace vdhpromo::io {

// Throws FileError when a test armed this call of this kind.
void CheckFault(FaultPoint point, const char* what);
// How many of count bytes a copy may reach before its source seems to end: count, or fewer for
// the copy a test cut short.
std::int64_t CopyReach(std::int64_t count);

}  // namespace vdhpromo::io
