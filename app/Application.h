// The program's start: the application object, the main window and the message loop.
#pragma once

#include <functional>

#include "Style.h"

namespace vdhpromo {

class TMainForm;

// Answers the command line (--help, --version), initialises the application, creates the main
// window and runs the message loop until it is closed; a file named on the command line is
// loaded once the window shows. afterCreate (for measuring) sees the window before it is shown.
// Returns 0.
int RunApplication(int& argc, char** argv, const std::function<void(TMainForm&)>& afterCreate = {});

}  // namespace vdhpromo
