#include "VersionOption.h"

#include "Console.h"
#include "Version.h"

namespace vdhpromo {

void PrintVersion() {
    PrintLine(QStringLiteral("vdhpromo " VDH_VERSION));
}

}  // namespace vdhpromo
