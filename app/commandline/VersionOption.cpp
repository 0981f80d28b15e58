/*
 * Joins two string literals at compile time, so VDH_VERSION must be one.
 */
#include "VersionOption.h"

#include "Version.h"

namespace vdhpromo {

QString VersionText() {
    return QStringLiteral("vdhpromo " VDH_VERSION);
}

}  // namespace vdhpromo
