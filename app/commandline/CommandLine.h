// The command line, read whole before there is a window, so that a mistake in it is told without
// a display.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace vdhpromo {

struct CommandLineOption;

// What the command line asks for: the window, or one command that prints and ends.
struct CommandLine {
    const CommandLineOption* command = nullptr;  // none: the window
    QString value;  // the command's value as typed ("2" of --restore 2)
    QString file;   // as given; empty when none is named
    std::optional<unsigned> codePage;
    QString language;  // --language's code; empty when none is named
};

// A command line that cannot be followed: an unknown option, a missing or wrong value, two
// commands, a file too many or too few. Carries the whole text to tell.
class CommandLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the program's arguments (the first is the program itself). Qt's own options ("-platform
// xcb", "-reverse") are passed over, for the application to take. Throws CommandLineError.
CommandLine ReadCommandLine(const QStringList& arguments);

// The language named by --language, read before the rest of the command line so that even its
// mistakes are told in that language; empty when none or an unknown one is named.
QString LanguageArgument(const QStringList& arguments);

}  // namespace vdhpromo
