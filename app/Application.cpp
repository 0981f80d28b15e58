#include "Application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdlib>
#include <exception>

#include "AppIcon.h"
#include "CodePageChoice.h"
#include "Codepage.h"
#include "Console.h"
#include "EditSession.h"
#include "ErrorDisplay.h"
#include "HistorySettings.h"
#include "Main.h"
#include "Services.h"
#include "ShowCommand.h"
#include "Version.h"
#include "VersionOption.h"
#include "VersionsCommand.h"

namespace vdhpromo {
namespace {

const QString VersionsOption = QStringLiteral("versions");
const QString RestoreOption = QStringLiteral("restore");
const QString ShowOption = QStringLiteral("show");
const QString CodePageOption = QStringLiteral("codepage");

// The settings file beside the versions, which also remembers the code pages chosen for names.
QString SettingsFile() {
    return QDir(PlayerDataFolder()).filePath(QStringLiteral("settings.ini"));
}

// vdhpromo [--help] [--version] [--codepage N] [--versions | --restore N | --show] [FILE]. Qt's own
// options ("-platform",
// "-reverse") are read whole, never as a row of one-letter options.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their "
        "experience and the party gold."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {VersionsOption,
         QStringLiteral("Lists the earlier versions kept of FILE, numbered from 1, the "
                        "newest, and ends.")});
    parser.addOption({RestoreOption,
                      QStringLiteral("Restores version N of FILE (as --versions numbers them) with "
                                     "a save, as the window does, and ends."),
                      QStringLiteral("N")});
    parser.addOption(
        {ShowOption, QStringLiteral("Prints what the window shows after loading FILE (names, race "
                                    "and class, quests, experience, gold) and ends.")});
    parser.addOption(
        {CodePageOption,
         QStringLiteral("Shows names in Windows code page N (874, 1250 to 1258, 65001 for UTF-8) "
                        "instead of the one chosen for the game's folder or the system's."),
         QStringLiteral("N")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved game's header file (.HDR) to load."),
                                 QStringLiteral("[file]"));
}

// --codepage N, where given; a number that is no code page for names ends the program.
std::optional<unsigned> CommandLineCodePage(const QCommandLineParser& parser) {
    if (!parser.isSet(CodePageOption)) {
        return std::nullopt;
    }
    bool isNumber = false;
    const unsigned codePage = parser.value(CodePageOption).toUInt(&isNumber);
    if (!isNumber || !IsNameCodePage(codePage)) {
        PrintErrorLine(
            QStringLiteral("--codepage needs one of the code pages 874, 1250 to 1258 "
                           "or 65001 (UTF-8)."));
        std::exit(EXIT_FAILURE);
    }
    return codePage;
}

// --show FILE, --versions FILE and --restore N FILE, without a window. Returns the program's
// exit code.
int AnswerFileCommand(const QCommandLineParser& parser, const CodePageChoice& codePages) {
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        PrintErrorLine(
            QStringLiteral("--show, --versions and --restore need one saved game's file."));
        return EXIT_FAILURE;
    }
    const QString file = QDir::toNativeSeparators(QFileInfo(files.front()).absoluteFilePath());
    if (parser.isSet(ShowOption)) {
        EditSession session;
        session.UseCodePages(codePages);
        return PrintSavedGame(session, file);
    }
    EditSession session(HistoryIn(PlayerDataFolder()));
    session.UseCodePages(codePages);
    if (!parser.isSet(RestoreOption)) {
        return PrintVersions(session, file);
    }
    bool isNumber = false;
    const int number = parser.value(RestoreOption).toInt(&isNumber);
    if (!isNumber) {
        PrintErrorLine(
            QStringLiteral("--restore needs the number of a version, as --versions "
                           "lists them."));
        return EXIT_FAILURE;
    }
    return RestoreFromCommandLine(session, number, file);
}

// --help, --version, --show, --versions and --restore print and end the program with no display
// needed: a core application is enough. Anything else waits for the application, which takes
// Qt's options out first. Returns --codepage's code page, for the window.
std::optional<unsigned> AnswerCommandLineOnly(int& argc, char** argv) {
    const QStringList arguments = CommandLineArguments(argc, argv);
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("version"))) {
        PrintVersion();
        std::exit(EXIT_SUCCESS);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        const QCoreApplication core(argc, argv);
        parser.showHelp();
    }
    const std::optional<unsigned> codePage = CommandLineCodePage(parser);
    if (parser.isSet(ShowOption) || parser.isSet(VersionsOption) || parser.isSet(RestoreOption)) {
        const QCoreApplication core(argc, argv);
        std::exit(AnswerFileCommand(parser, CodePageChoice(SettingsFile(), codePage)));
    }
    return codePage;
}

// The file named on the command line, as a full path with the platform's separators (as a drop
// gives it); empty without one. An unknown option, or more than one file, prints the usage and
// ends the program.
QString FileToOpen() {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        parser.showHelp(EXIT_FAILURE);
    }
    if (files.isEmpty()) {
        return {};
    }
    return QDir::toNativeSeparators(QFileInfo(files.front()).absoluteFilePath());
}

}  // namespace

int RunApplication(int& argc, char** argv, const std::function<void(TMainForm&)>& afterCreate) {
    QCoreApplication::setApplicationName(QStringLiteral("vdhpromo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VDH_VERSION));
    const std::optional<unsigned> codePage = AnswerCommandLineOnly(argc, argv);
    DesktopServices services;
    try {
        QApplication application(argc, argv);
        const QString file = FileToOpen();
        QGuiApplication::setDesktopFileName(QStringLiteral("vdhpromo"));
        QGuiApplication::setWindowIcon(ApplicationIcon());
        PrepareApplication();
        try {
            TMainForm mainForm(services, HistoryIn(PlayerDataFolder()));
            mainForm.UseCodePages(CodePageChoice(SettingsFile(), codePage));
            if (afterCreate) {
                afterCreate(mainForm);
            }
            mainForm.show();
            if (!file.isEmpty()) {
                QTimer::singleShot(0, &mainForm, [&mainForm, file] { mainForm.OpenFile(file); });
            }
            QApplication::exec();
        } catch (const std::exception& e) {
            ShowApplicationError(services, nullptr, QString::fromUtf8(e.what()));
        }
    } catch (...) {
        // Without an application object there is nothing to show an error with.
    }
    return 0;
}

}  // namespace vdhpromo
