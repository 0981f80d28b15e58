// A save failure's words as the window and the command line show them.
#pragma once

#include <QString>

namespace vdhpromo {

class SavegameSaveError;

// The message, and on a second line what was refused and the system's reason, where there is
// one.
QString SaveFailureText(const SavegameSaveError& error);

}  // namespace vdhpromo
