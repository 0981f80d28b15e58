// Internal to the file layer: the check that each operation makes at its failure point.
#pragma once

#include "FaultInjection.h"
#include "File.h"

namespace vdhpromo::io {

// Throws FileError when a test armed this call of this kind.
void CheckFault(FaultPoint point, const char* what);

}  // namespace vdhpromo::io
