// The --version option: prints the program's name and version and ends the program.
#pragma once

namespace vdhpromo {

// The version line, "vdhpromo 1.0".
const char* VersionLine();

// True when the command line asks for the version; it has then been printed to standard output.
bool PrintVersionIfAsked(int argc, char** argv);

}  // namespace vdhpromo
