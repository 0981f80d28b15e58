// The --version command's output.
#pragma once

#include <QString>

namespace vdhpromo {

// "vdhpromo VERSION": the command's name and the version from the build.
QString VersionText();

}  // namespace vdhpromo
