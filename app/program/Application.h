// The program's start: the application object, the main window and the message loop.
#pragma once

#include <functional>

#include "Style.h"

namespace vdhpromo {

class TMainForm;

// Answers the command line's commands (CommandLineOptions.h) and its mistakes without a window;
// otherwise initialises the application, creates the main window and runs the message loop until it
// is closed, with a file named on the command line loaded once the window shows. afterCreate (for
// measuring) sees the window before it is shown. Returns the exit status: 0 after the window; a
// command's own; 2 for a command line that cannot be followed.
int RunApplication(int& argc, char** argv, const std::function<void(TMainForm&)>& afterCreate = {});

}  // namespace vdhpromo
