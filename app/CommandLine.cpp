#include "CommandLine.h"

#include <QCommandLineParser>
#include <array>

#include "Codepage.h"
#include "ErrorDisplay.h"

namespace vdhpromo {
namespace {

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString ShowOption = QStringLiteral("show");
const QString VersionsOption = QStringLiteral("versions");
const QString RestoreOption = QStringLiteral("restore");
const QString CodePageOption = QStringLiteral("codepage");

// The options QGuiApplication and QApplication take out of the command line themselves, with
// those that take a value first; the value may follow as the next argument or after "=".
constexpr std::array QtValueOptions{"platform",
                                    "platformpluginpath",
                                    "platformtheme",
                                    "plugin",
                                    "qwindowgeometry",
                                    "geometry",
                                    "qwindowtitle",
                                    "title",
                                    "qwindowicon",
                                    "icon",
                                    "session",
                                    "display",
                                    "name",
                                    "style",
                                    "stylesheet",
                                    "qmljsdebugger"};
constexpr std::array QtFlagOptions{"reverse", "testability", "widgetcount",
                                   "nograb",  "dograb",      "sync"};

QString RestoreValueText() {
    return QStringLiteral("--restore needs the number of a version, as --versions lists them.");
}

QString CodePageValueText() {
    return QStringLiteral(
        "--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).");
}

void DescribeOptions(QCommandLineParser& parser) {
    // "-platform" and "-reverse" are Qt's words, never a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), HelpOption, QStringLiteral("?")}, {}});
    parser.addOption({{QStringLiteral("v"), VersionOption}, {}});
    parser.addOption({ShowOption, {}});
    parser.addOption({VersionsOption, {}});
    parser.addOption({RestoreOption, {}, QStringLiteral("N")});
    parser.addOption({CodePageOption, {}, QStringLiteral("N")});
    for (const char* name : QtValueOptions) {
        parser.addOption({QString::fromLatin1(name), {}, QStringLiteral("value")});
    }
    for (const char* name : QtFlagOptions) {
        parser.addOption({QString::fromLatin1(name), {}});
    }
}

// The argument as the player typed it ("-x", "--bogus=1") for an option Qt did not know by name.
QString TypedAs(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) {
            break;
        }
        QString typed = argument.section(QLatin1Char('='), 0, 0);
        QString bare = typed;
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (typed.startsWith(QLatin1Char('-')) && bare == name) {
            return typed;
        }
    }
    return QStringLiteral("--") + name;
}

// A failed parse: an unknown option, or an option whose value is missing (it came last).
[[noreturn]] void RefuseUnparsed(const QCommandLineParser& parser, const QStringList& arguments) {
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        throw CommandLineError(
            QStringLiteral("Unknown option \"%1\". vdhpromo --help lists the options.")
                .arg(TypedAs(arguments, unknown.front()))
                .toStdString());
    }
    const QString last = arguments.back().section(QLatin1Char('='), 0, 0);
    if (last.endsWith(QStringLiteral("-") + RestoreOption)) {
        throw CommandLineError(RestoreValueText().toStdString());
    }
    if (last.endsWith(QStringLiteral("-") + CodePageOption)) {
        throw CommandLineError(CodePageValueText().toStdString());
    }
    throw CommandLineError(parser.errorText().toStdString());
}

bool AsksForHelp(const QCommandLineParser& parser) {
#ifdef _WIN32
    // "/?" is how help is asked for at a Windows command prompt.
    if (parser.positionalArguments().contains(QStringLiteral("/?"))) {
        return true;
    }
#endif
    return parser.isSet(HelpOption);
}

// The one command asked for; two are refused rather than one of them picked.
Command CommandOf(const QCommandLineParser& parser) {
    const std::array<std::pair<QString, Command>, 4> commands{{{VersionOption, Command::Version},
                                                               {ShowOption, Command::Show},
                                                               {VersionsOption, Command::Versions},
                                                               {RestoreOption, Command::Restore}}};
    Command command = Command::Window;
    QString named;
    for (const auto& [option, itsCommand] : commands) {
        if (!parser.isSet(option)) {
            continue;
        }
        if (!named.isEmpty()) {
            throw CommandLineError(
                QStringLiteral("--%1 and --%2 cannot be given together: vdhpromo runs one "
                               "command at a time.")
                    .arg(named, option)
                    .toStdString());
        }
        named = option;
        command = itsCommand;
    }
    return command;
}

// An option with a value may be given once: which of two to follow is not guessed.
QString OnlyValue(const QCommandLineParser& parser, const QString& option) {
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
        throw CommandLineError(
            QStringLiteral("--%1 can be given only once.").arg(option).toStdString());
    }
    return values.isEmpty() ? QString() : values.front();
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(arguments)) {
        RefuseUnparsed(parser, arguments);
    }
    CommandLine commandLine;
    if (AsksForHelp(parser)) {
        commandLine.command = Command::Help;
        return commandLine;
    }
    commandLine.command = CommandOf(parser);
    if (parser.isSet(CodePageOption)) {
        bool isNumber = false;
        const unsigned codePage = OnlyValue(parser, CodePageOption).toUInt(&isNumber);
        if (!isNumber || !IsNameCodePage(codePage)) {
            throw CommandLineError(CodePageValueText().toStdString());
        }
        commandLine.codePage = codePage;
    }
    if (commandLine.command == Command::Restore) {
        bool isNumber = false;
        commandLine.restoreNumber = OnlyValue(parser, RestoreOption).toInt(&isNumber);
        if (!isNumber) {
            throw CommandLineError(RestoreValueText().toStdString());
        }
    }
    const QStringList files = parser.positionalArguments();
    switch (commandLine.command) {
        case Command::Show:
        case Command::Versions:
        case Command::Restore:
            if (files.size() != 1) {
                throw CommandLineError(
                    "--show, --versions and --restore need one saved game's file.");
            }
            break;
        case Command::Window:
            if (files.size() > 1) {
                throw CommandLineError(
                    QStringLiteral("The window loads one saved game's file, not both \"%1\" and "
                                   "\"%2\".")
                        .arg(files.at(0), files.at(1))
                        .toStdString());
            }
            break;
        case Command::Help:
        case Command::Version:
            break;
    }
    if (!files.isEmpty()) {
        commandLine.file = files.front();
    }
    return commandLine;
}

QString HelpText() {
    return QString::fromLatin1(ApplicationTitle) + QStringLiteral(R"(

Usage: vdhpromo [--codepage <N>] [<file>]
       vdhpromo [--codepage <N>] --show | --versions | --restore <N>  <file>
       vdhpromo --help | --version

Puts the characters of a Vardenholm saved game on class-promotion quests, or
sets their experience and the party gold. Without a command it opens the
editor's window, and loads <file>, a saved game's header file (.HDR), when one
is named.

Commands (one at a time; each prints its answer and ends):
  --show           Prints what the window shows after loading <file> (names,
                   race and class, quests, experience, gold).
  --versions       Lists the earlier versions kept of <file>, numbered from 1,
                   the newest.
  --restore <N>    Restores version <N> of <file> (as --versions numbers them)
                   with a save, as the window does.
  -h, --help       Shows this help.
  -v, --version    Prints the version.

Option:
  --codepage <N>   Shows names in Windows code page <N> (874, 1250 to 1258,
                   65001 for UTF-8) instead of the one chosen for the game's
                   folder or the system's.

Exit status: 0 done, 1 the command failed, 2 the command line is wrong.)");
}

}  // namespace vdhpromo
