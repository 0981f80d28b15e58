/*
 * Holds the table of commands and options that parsing, help and dispatch read. An entry's effect
 * sorts it: a Setting changes the CommandLine through its take, a TextCommand returns a text, and
 * a FileCommand runs through RunFileCommand on a session built for that one call. ReadCommandLine
 * calls take while parsing, so a file command gets a value that has already passed its entry's
 * check. The entries keep their texts untranslated and the functions here translate them on each
 * call, so the language in force at that moment counts.
 */
#include "CommandLineOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string_view>

#include "CodePage.h"
#include "CodePageChoice.h"
#include "CommandLine.h"
#include "EditSession.h"
#include "HelpText.h"
#include "HistorySettings.h"
#include "Language.h"
#include "ShowCommand.h"
#include "VersionOption.h"
#include "VersionsCommand.h"

namespace vdhpromo {
namespace {

// Shared by the entry and by HelpOption's search, so that the two cannot drift apart.
constexpr char HelpName[] = "help";

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// English source text comes back.
QString Translate(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

QString LanguageCodes() {
    QStringList codes;
    for (const LanguageName& language : Languages()) {
        codes << language.code;
    }
    return codes.join(QStringLiteral(", "));
}

// Option names, <file>, <N> and <code> stay as they are in every language; the program wraps the
// help lines itself.
const std::array Options{
    CommandLineOption{
        .name = "show",
        //: --show's line in --help.
        .help = QT_TRANSLATE_NOOP("CommandLine",
                                  "Prints what the window shows after loading <file> (names, race "
                                  "and class, quests, experience, gold)."),
        .effect = FileCommand{[](EditSession& session, const QString& file, const QString&) {
            // --show takes no value, so the third parameter stays unnamed; it arrives empty.
            return PrintSavedGame(session, file);
        }}},
    CommandLineOption{
        .name = "versions",
        //: --versions' line in --help.
        .help = QT_TRANSLATE_NOOP("CommandLine",
                                  "Lists the earlier versions kept of <file>, numbered from 1, the "
                                  "newest."),
        .effect = FileCommand{[](EditSession& session, const QString& file, const QString&) {
            return PrintVersions(session, file);
        }}},
    CommandLineOption{
        .name = "restore",
        .valueName = "N",
        //: --restore's line in --help.
        .help = QT_TRANSLATE_NOOP("CommandLine",
                                  "Restores version <N> of <file> (as --versions numbers them) "
                                  "with a save, as the window does."),
        .take =
            [](CommandLine&, const QString& value) {
                // Checks only that the text is a whole number that fits an int: "two" is refused
                // here, while "0" passes and is left to RestoreFromCommandLine. Nothing is stored,
                // since TakeValue has already put the text into commandLine.value.
                bool isNumber = false;
                (void)value.toInt(&isNumber);
                return isNumber;
            },
        .valueNeeded =
            [] {
                // The mark lets Qt's translation tools find the text, which they would not collect
                // from a call to Translate alone.
                return Translate(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "--restore needs the number of a version, as --versions lists them."));
            },
        .effect = FileCommand{[](EditSession& session, const QString& file, const QString& value) {
            // No check of the conversion is needed: take refused whatever toInt cannot read.
            return RestoreFromCommandLine(session, value.toInt(), file);
        }}},
    CommandLineOption{.name = HelpName,
                      .shortName = "h",
                      .alias = "?",
                      //: --help's line in --help.
                      .help = QT_TRANSLATE_NOOP("CommandLine", "Shows this help."),
                      .effect = TextCommand{HelpText}},
    CommandLineOption{.name = "version",
                      .shortName = "v",
                      //: --version's line in --help.
                      .help = QT_TRANSLATE_NOOP("CommandLine", "Prints the version."),
                      .effect = TextCommand{VersionText}},
    CommandLineOption{
        .name = "codepage",
        .valueName = "N",
        //: --codepage's line in --help.
        .help = QT_TRANSLATE_NOOP("CommandLine",
                                  "Shows names in Windows code page <N> (874, 1250 to 1258, 65001 "
                                  "for UTF-8) instead of the one chosen for the game's folder or "
                                  "the system's."),
        .take =
            [](CommandLine& commandLine, const QString& value) {
                bool isNumber = false;
                const unsigned codePage = value.toUInt(&isNumber);
                // toUInt gives 0 for text it cannot read, so isNumber is tested first. On "abc"
                // codePage stays unset and TakeValue throws the valueNeeded text.
                if (!isNumber || !IsNameCodePage(codePage)) {
                    return false;
                }
                commandLine.codePage = codePage;
                return true;
            },
        .valueNeeded =
            [] {
                return Translate(QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8)."));
            },
        .withFileCommands = true},
    CommandLineOption{
        .name = LanguageOptionName,
        .valueName = "code",
        //: --language's line in --help: %1 is the language codes, separated by commas ("en,
        //: de, fr").
        .help = QT_TRANSLATE_NOOP("CommandLine",
                                  "Speaks the language <code> (%1) instead of the one chosen in "
                                  "the window or the system's."),
        .helpArgument = LanguageCodes,
        .take =
            [](CommandLine& commandLine, const QString& value) {
                // Stored before the check, which does no harm: on false TakeValue throws, and
                // ReadCommandLine returns no CommandLine.
                commandLine.language = value;
                return IsLanguage(value);
            },
        .valueNeeded =
            [] {
                //: %1: the language codes, separated by commas ("en, de, fr").
                return QCoreApplication::translate("CommandLine",
                                                   "--language needs one of the languages %1.")
                    .arg(LanguageCodes());
            }},
};

}  // namespace

// The span and pointers to its entries stay valid while the program runs, as the table is a
// constant at namespace scope; CommandLine::command and Usage rely on that.
std::span<const CommandLineOption> CommandLineOptions() {
    return Options;
}

// Comparing as string_view compares the characters, not the pointers. The result is dereferenced
// without a test for the end, so the table must keep an entry named HelpName.
const CommandLineOption& HelpOption() {
    return *std::ranges::find_if(Options, [](const CommandLineOption& option) {
        return std::string_view(option.name) == HelpName;
    });
}

// Setting is the default effect, so an entry that names no effect counts as an option, as
// "codepage" and "language" do.
bool IsCommand(const CommandLineOption& option) {
    return !std::holds_alternative<Setting>(option.effect);
}

QString HelpLine(const CommandLineOption& option) {
    const QString line = Translate(option.help);
    // The argument goes in after translation, so a translation may place %1 wherever its grammar
    // wants it.
    return option.helpArgument != nullptr ? line.arg(option.helpArgument()) : line;
}

// Expects a command line from ReadCommandLine, where CheckFiles has made sure that a file command
// has exactly one file.
int RunFileCommand(FileCommand command, const CommandLine& commandLine) {
    EditSession session(HistoryIn(PlayerDataFolder()));
    // Must come before the command runs, since the command works on this session with the code
    // pages set here.
    session.UseCodePages(CodePageChoice(SettingsFile(), commandLine.codePage));
    // A relative name is resolved against the current directory, and on Windows its slashes become
    // backslashes.
    return command(session,
                   QDir::toNativeSeparators(QFileInfo(commandLine.file).absoluteFilePath()),
                   commandLine.value);
}

std::vector<Usage> Usages() {
    Usage window{.file = Usage::File::Optional};
    Usage fileCommands{.file = Usage::File::Needed};
    Usage textCommands;
    for (const CommandLineOption& option : Options) {
        if (std::holds_alternative<Setting>(option.effect)) {
            window.settings.push_back(&option);
            // --language is accepted with file commands too, but without this flag it appears only
            // in the window's usage.
            if (option.withFileCommands) {
                fileCommands.settings.push_back(&option);
            }
        } else if (std::holds_alternative<FileCommand>(option.effect)) {
            fileCommands.commands.push_back(&option);
        } else {
            textCommands.commands.push_back(&option);
        }
    }
    // The order matters to --help, which puts "Usage:" before the first. With this table the file
    // commands' usage holds --codepage as its setting and show, versions and restore as its
    // commands.
    return {window, fileCommands, textCommands};
}

}  // namespace vdhpromo
