#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>

#include "ApplicationTitle.h"
#include "CodePage.h"
#include "Language.h"

namespace vdhpromo {
namespace {

const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");
const QString ShowOption = QStringLiteral("show");
const QString VersionsOption = QStringLiteral("versions");
const QString RestoreOption = QStringLiteral("restore");
const QString CodePageOption = QStringLiteral("codepage");
const QString LanguageOption = QStringLiteral("language");

QString Translate(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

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
    return Translate(QT_TRANSLATE_NOOP(
        "CommandLine", "--restore needs the number of a version, as --versions lists them."));
}

QString CodePageValueText() {
    return Translate(QT_TRANSLATE_NOOP(
        "CommandLine",
        "--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8)."));
}

QString LanguageValueText() {
    QStringList codes;
    for (const LanguageName& language : Languages()) {
        codes << language.code;
    }
    //: %1: the language codes, separated by commas ("en, de, fr").
    return QCoreApplication::translate("CommandLine", "--language needs one of the languages %1.")
        .arg(codes.join(QStringLiteral(", ")));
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
    parser.addOption({LanguageOption, {}, QStringLiteral("code")});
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
        //: %1: the option as typed ("--bogus").
        throw CommandLineError(
            QCoreApplication::translate("CommandLine",
                                        "Unknown option \"%1\". vdhpromo --help lists the options.")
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
    if (last.endsWith(QStringLiteral("-") + LanguageOption)) {
        throw CommandLineError(LanguageValueText().toStdString());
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
            //: %1 and %2: two command options without their dashes ("show", "versions").
            throw CommandLineError(
                QCoreApplication::translate("CommandLine",
                                            "--%1 and --%2 cannot be given together: vdhpromo runs "
                                            "one command at a time.")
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
        //: %1: an option without its dashes ("codepage").
        throw CommandLineError(
            QCoreApplication::translate("CommandLine", "--%1 can be given only once.")
                .arg(option)
                .toStdString());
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
    if (parser.isSet(LanguageOption)) {
        commandLine.language = OnlyValue(parser, LanguageOption);
        if (!IsLanguage(commandLine.language)) {
            throw CommandLineError(LanguageValueText().toStdString());
        }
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
                    Translate(QT_TRANSLATE_NOOP(
                                  "CommandLine",
                                  "--show, --versions and --restore need one saved game's file."))
                        .toStdString());
            }
            break;
        case Command::Window:
            if (files.size() > 1) {
                //: %1 and %2: the first two files named on the command line.
                throw CommandLineError(
                    QCoreApplication::translate("CommandLine",
                                                "The window loads one saved game's file, not both "
                                                "\"%1\" and \"%2\".")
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
    // The options' names and the exit statuses stay as they are in every language; the
    // descriptions line up at column 20.
    //: The text of --help, for an 80-column console: %1 is the program's title; option names,
    //: <file>, <N> and <code> stay as they are; keep the descriptions at column 20.
    return QCoreApplication::translate("CommandLine", R"(%1

Usage: vdhpromo [--codepage <N>] [--language <code>] [<file>]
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

Options:
  --codepage <N>   Shows names in Windows code page <N> (874, 1250 to 1258,
                   65001 for UTF-8) instead of the one chosen for the game's
                   folder or the system's.
  --language <code>
                   Speaks the language <code> (en, de, fr, es, it, pt_BR, pl,
                   cs, hu, ru, uk) instead of the one chosen in the window or
                   the system's.

Exit status: 0 done, 1 the command failed, 2 the command line is wrong.)")
        .arg(QString::fromLatin1(ApplicationTitle));
}

QString LanguageArgument(const QStringList& arguments) {
    QString chosen;
    bool seen = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--")) {
            break;
        }
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (bare != LanguageOption || !argument.startsWith(QLatin1Char('-'))) {
            continue;
        }
        if (seen) {
            return {};  // given twice: that mistake is told in the system's language
        }
        seen = true;
        const QString value = argument.contains(QLatin1Char('='))
                                  ? argument.section(QLatin1Char('='), 1)
                                  : arguments.value(i + 1);
        chosen = IsLanguage(value) ? value : QString();
    }
    return chosen;
}

}  // namespace vdhpromo
