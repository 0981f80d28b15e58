#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <variant>

#include "CommandLineOptions.h"
#include "Language.h"

namespace vdhpromo {
namespace {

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

void DescribeOptions(QCommandLineParser& parser) {
    // "-platform" and "-reverse" are Qt's words, never a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandLineOption& option : CommandLineOptions()) {
        QStringList names;
        for (const char* name : {option.shortName, option.name, option.alias}) {
            if (name != nullptr) {
                names << QString::fromLatin1(name);
            }
        }
        parser.addOption({names, {}, QString::fromLatin1(option.valueName)});
    }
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
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (option.valueNeeded != nullptr &&
            last.endsWith(QLatin1Char('-') + QString::fromLatin1(option.name))) {
            throw CommandLineError(option.valueNeeded().toStdString());
        }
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
    return parser.isSet(QString::fromLatin1(HelpOption().name));
}

// The one command asked for (none: the window); two are refused rather than one of them picked.
const CommandLineOption* CommandOf(const QCommandLineParser& parser) {
    const CommandLineOption* command = nullptr;
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (!IsCommand(option) || !parser.isSet(QString::fromLatin1(option.name))) {
            continue;
        }
        if (command != nullptr) {
            //: %1 and %2: two command options without their dashes ("show", "versions").
            throw CommandLineError(
                QCoreApplication::translate("CommandLine",
                                            "--%1 and --%2 cannot be given together: vdhpromo runs "
                                            "one command at a time.")
                    .arg(QString::fromLatin1(command->name), QString::fromLatin1(option.name))
                    .toStdString());
        }
        command = &option;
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

// The option's value read into the command line: the settings' first, then the command's.
void TakeValue(const QCommandLineParser& parser, const CommandLineOption& option,
               CommandLine& commandLine) {
    const QString name = QString::fromLatin1(option.name);
    if (option.valueName == nullptr || !parser.isSet(name)) {
        return;
    }
    const QString value = OnlyValue(parser, name);
    if (IsCommand(option)) {
        commandLine.value = value;
    }
    if (option.take != nullptr && !option.take(commandLine, value)) {
        throw CommandLineError(option.valueNeeded().toStdString());
    }
}

// A file command works on one saved game's file; the window loads one at most; a text command
// passes over the files.
void CheckFiles(const CommandLine& commandLine, const QStringList& files) {
    if (commandLine.command == nullptr && files.size() > 1) {
        //: %1 and %2: the first two files named on the command line.
        throw CommandLineError(QCoreApplication::translate("CommandLine",
                                                           "The window loads one saved game's "
                                                           "file, not both \"%1\" and \"%2\".")
                                   .arg(files.at(0), files.at(1))
                                   .toStdString());
    }
    if (commandLine.command != nullptr &&
        std::holds_alternative<FileCommand>(commandLine.command->effect) && files.size() != 1) {
        //: %1: the command without its dashes ("show").
        throw CommandLineError(
            QCoreApplication::translate("CommandLine", "--%1 needs one saved game's file.")
                .arg(QString::fromLatin1(commandLine.command->name))
                .toStdString());
    }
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
        commandLine.command = &HelpOption();
        return commandLine;
    }
    commandLine.command = CommandOf(parser);
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (!IsCommand(option)) {
            TakeValue(parser, option, commandLine);
        }
    }
    if (commandLine.command != nullptr) {
        TakeValue(parser, *commandLine.command, commandLine);
    }
    const QStringList files = parser.positionalArguments();
    CheckFiles(commandLine, files);
    if (!files.isEmpty()) {
        commandLine.file = files.front();
    }
    return commandLine;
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
        if (bare != QLatin1String(LanguageOptionName) || !argument.startsWith(QLatin1Char('-'))) {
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
