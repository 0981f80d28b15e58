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
#include "ErrorDisplay.h"
#include "Main.h"
#include "Services.h"
#include "Version.h"
#include "VersionOption.h"

namespace vdhpromo {
namespace {

// vdhpromo [--help] [--version] [FILE]. Qt's own options ("-platform", "-reverse") are read
// whole, never as a row of one-letter options.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their "
        "experience and the party gold."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A saved game's header file (.HDR) to load."),
                                 QStringLiteral("[file]"));
}

// --help and --version print and end the program with no display needed: a core application
// is enough. Anything else waits for the application, which takes Qt's options out first.
void AnswerHelpAndVersion(int& argc, char** argv) {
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
    AnswerHelpAndVersion(argc, argv);
    DesktopServices services;
    try {
        QApplication application(argc, argv);
        const QString file = FileToOpen();
        QGuiApplication::setDesktopFileName(QStringLiteral("vdhpromo"));
        QGuiApplication::setWindowIcon(ApplicationIcon());
        PrepareApplication();
        try {
            TMainForm mainForm(services);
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
