// Output of the commands that end the program without a window and of the command line's
// errors.
#pragma once

#include <QString>
#include <QStringList>

namespace vdhpromo {

// Prints the text and a line end to standard output, or to standard error; on Windows, where a
// window program has no console of its own, to the console it was started from.
void PrintLine(const QString& text);
void PrintErrorLine(const QString& text);

// Whether PrintLine's text reaches anyone: always outside Windows; on Windows when standard
// output goes somewhere or the program was started from a console.
bool HasConsole();

// The program's arguments, before there is an application object to ask; on Windows from the
// wide command line, so that a file name outside the ANSI code page arrives whole.
QStringList CommandLineArguments(int argc, char** argv);

}  // namespace vdhpromo
