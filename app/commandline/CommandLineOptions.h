// Every command and option of the command line, declared once with what giving it does: the
// parser, --help, the check of the files named, the dispatch and the manual page all read this
// table, so that a new command is one entry (and its handler).
#pragma once

#include <QString>
#include <QStringList>
#include <span>
#include <variant>
#include <vector>

namespace vdhpromo {

class EditSession;
struct CommandLine;

// What giving an option does, decided by its entry:
// a setting changes how the window or a command works (--codepage, --language);
struct Setting {};
// a command that tells a text and ends (--help, --version): on the console, or in a box where a
// Windows program was started without one;
using TextCommand = QString (*)();
// a command on the one saved game's file named, which prints its answer and ends (--show,
// --restore): file is the file's absolute path, value the command's value as typed. It runs on a
// session with the player's earlier versions and code pages, and returns the exit status.
using FileCommand = int (*)(EditSession& session, const QString& file, const QString& value);
using OptionEffect = std::variant<Setting, TextCommand, FileCommand>;

struct CommandLineOption {
    const char* name;                 // "restore": --restore
    const char* shortName = nullptr;  // "h": -h, shown beside the name in --help
    const char* alias = nullptr;      // one more name, not shown ("?": -?)
    const char* valueName = nullptr;  // "N": --restore <N>; none: it takes no value
    // Its line in --help and the manual page, translated in the context "CommandLine"
    // (QT_TRANSLATE_NOOP); helpArgument, where there is one, takes the place of its "%1".
    const char* help = nullptr;
    QString (*helpArgument)() = nullptr;
    // Reads the value into the command line (a command's own value is there already); false
    // where the value cannot be taken. None: any value is taken.
    bool (*take)(CommandLine& commandLine, const QString& value) = nullptr;
    // Told where the value is missing or not taken; none: Qt's own words for a missing value.
    QString (*valueNeeded)() = nullptr;
    OptionEffect effect = Setting{};
    // A setting shown in the usage line of the file commands (--codepage: the names they print).
    bool withFileCommands = false;
};

inline constexpr char LanguageOptionName[] = "language";

// Every command and option, the commands first, in the order --help lists them.
std::span<const CommandLineOption> CommandLineOptions();
// --help, which answers whatever else the command line asks.
const CommandLineOption& HelpOption();

bool IsCommand(const CommandLineOption& option);
// The option's help line in the language spoken now.
QString HelpLine(const CommandLineOption& option);

// Runs a file command on the file the command line names, in an edit session with the player's
// earlier versions and code pages (and --codepage's). Returns the program's exit status.
int RunFileCommand(FileCommand command, const CommandLine& commandLine);

// One way to run the program, as --help's usage and the manual page's synopsis show it: the
// settings it may take, one of its commands (none: the window), and its file.
struct Usage {
    enum class File { None, Optional, Needed };
    std::vector<const CommandLineOption*> settings{};
    std::vector<const CommandLineOption*> commands{};
    File file = File::None;
};

// The window's usage, the file commands' and the text commands'.
std::vector<Usage> Usages();

}  // namespace vdhpromo
