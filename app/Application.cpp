#include "Application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdlib>
#include <exception>

#include "AppIcon.h"
#include "Codepage.h"
#include "Console.h"
#include "ErrorDisplay.h"
#include "HistorySettings.h"
#include "Main.h"
#include "Services.h"
#include "Version.h"
#include "VersionOption.h"
#include "VersionsCommand.h"

namespace vdhpromo {
namespace {

const QString VersionsOption = QStringLiteral("versions");
const QString RestoreOption = QStringLiteral("restore");

// vdhpromo [--help] [--version] [--versions | --restore N] [FILE]. Qt's own options ("-platform",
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
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved game's header file (.HDR) to load."),
                                 QStringLiteral("[file]"));
}

// --versions FILE and --restore N FILE: the history of the player's data folder, without a
// window. Returns the program's exit code.
int AnswerVersionsCommand(const QCommandLineParser& parser, Services& services) {
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        PrintErrorLine(QStringLiteral("--versions and --restore need one saved game's file."));
        return EXIT_FAILURE;
    }
    const QString file = QDir::toNativeSeparators(QFileInfo(files.front()).absoluteFilePath());
    const std::optional<VersionHistory> history = HistoryIn(PlayerDataFolder());
    if (!parser.isSet(RestoreOption)) {
        return PrintVersions(services, history, file);
    }
    bool isNumber = false;
    const int number = parser.value(RestoreOption).toInt(&isNumber);
    if (!isNumber) {
        PrintErrorLine(
            QStringLiteral("--restore needs the number of a version, as --versions "
                           "lists them."));
        return EXIT_FAILURE;
    }
    return RestoreFromCommandLine(services, history, number, file);
}

// --help, --version, --versions and --restore print and end the program with no display needed:
// a core application is enough. Anything else waits for the application, which takes Qt's
// options out first.
void AnswerCommandLineOnly(int& argc, char** argv, Services& services) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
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
    if (parser.isSet(VersionsOption) || parser.isSet(RestoreOption)) {
        const QCoreApplication core(argc, argv);
        std::exit(AnswerVersionsCommand(parser, services));
    }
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
    DesktopServices services;
    AnswerCommandLineOnly(argc, argv, services);
    try {
        QApplication application(argc, argv);
        const QString file = FileToOpen();
        QGuiApplication::setDesktopFileName(QStringLiteral("vdhpromo"));
        QGuiApplication::setWindowIcon(ApplicationIcon());
        PrepareApplication();
        try {
            TMainForm mainForm(services, HistoryIn(PlayerDataFolder()));
            if (afterCreate) {
                afterCreate(mainForm);
            }
            mainForm.show();
            if (!file.isEmpty()) {
                QTimer::singleShot(0, &mainForm, [&mainForm, file] { mainForm.OpenFile(file); });
            }
            QApplication::exec();
        } catch (const std::exception& e) {
            ShowApplicationError(services, nullptr, FromMessageBytes(e.what()));
        }
    } catch (...) {
        // Without an application object there is nothing to show an error with.
    }
    return 0;
}

}  // namespace vdhpromo
