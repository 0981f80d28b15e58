#include "Application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QTimer>
#include <cstdlib>
#include <exception>

#include "Codepage.h"
#include "Main.h"
#include "Services.h"
#include "Version.h"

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
    const bool version = parser.isSet(QStringLiteral("version"));
    if (version || parser.isSet(QStringLiteral("help"))) {
        const QCoreApplication core(argc, argv);
        if (version) {
            parser.showVersion();
        }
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

void InstallFontSubstitutes() {
    const QString layoutFont = QStringLiteral("MS Sans Serif");
    if (!QFontDatabase::families().contains(layoutFont, Qt::CaseInsensitive)) {
        // Liberation Sans has Arial's metrics, the closest to the layout's narrow UI font.
        QFont::insertSubstitution(layoutFont, QStringLiteral("Liberation Sans"));
    }
}

void PrepareApplication() {
    InstallFontSubstitutes();
#ifndef _WIN32
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        QApplication::setStyle(classic);
    }
#endif
}

QString ApplicationErrorText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void ShowApplicationError(Services& services, QWidget* parent, const QString& message) {
    services.ShowMessageBox(parent,
                            {QMessageBox::Critical, QString::fromLatin1(ApplicationTitle),
                             ApplicationErrorText(message), QMessageBox::Ok, QMessageBox::Ok});
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        // A blue shield with a gold chevron pointing up: a step up in class.
        QPainterPath shield;
        shield.moveTo(32, 4);
        shield.lineTo(56, 12);
        shield.cubicTo(56, 36, 48, 50, 32, 60);
        shield.cubicTo(16, 50, 8, 36, 8, 12);
        shield.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 128), 3));
        p.setBrush(QColor(0, 0, 255));
        p.drawPath(shield);
        QPainterPath chevron;
        chevron.moveTo(18, 38);
        chevron.lineTo(32, 22);
        chevron.lineTo(46, 38);
        p.setPen(QPen(QColor(255, 204, 0), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(chevron);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

int RunApplication(int& argc, char** argv, const std::function<void(TMainForm&)>& afterCreate) {
    QCoreApplication::setApplicationName(QStringLiteral("vdhpromo"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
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
