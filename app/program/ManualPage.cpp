// Writes the manual page at build time: the template (vdhpromo.1.in) with the version, and the
// synopsis, commands and options from the command line's table in its marked places, in the
// sources' English. Usage: vdhpromo_manual_page TEMPLATE OUTPUT
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "CommandLineOptions.h"
#include "Version.h"

using namespace vdhpromo;

namespace {

QString Dashed(const char* name) {
    return (name[1] == '\0' ? QStringLiteral("\\-") : QStringLiteral("\\-\\-")) +
           QString::fromLatin1(name);
}

// A help line as groff text: option names bold, <values> italic, every dash a minus.
QString Groff(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    static const QRegularExpression value(QStringLiteral("<(\\w+)>"));
    text.replace(value, QStringLiteral("\\fI\\1\\fP"));
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    text.replace(option, QStringLiteral("\\fB\\1\\fP"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    return text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))
               ? QStringLiteral("\\&") + text
               : text;
}

// The option's name and value as a groff request: ".BI \-\-restore " N"".
QString Names(const CommandLineOption& option) {
    if (option.shortName != nullptr) {
        return QStringLiteral(".BR %1 \", \" %2")
            .arg(Dashed(option.shortName), Dashed(option.name));
    }
    if (option.valueName != nullptr) {
        return QStringLiteral(".BI %1 \" %2\"")
            .arg(Dashed(option.name), QString::fromLatin1(option.valueName));
    }
    return QStringLiteral(".B ") + Dashed(option.name);
}

QStringList Synopsis() {
    QStringList lines;
    for (const Usage& way : Usages()) {
        if (!lines.isEmpty()) {
            lines << QStringLiteral(".br");
        }
        lines << QStringLiteral(".B vdhpromo");
        for (const CommandLineOption* setting : way.settings) {
            lines << QStringLiteral(".RB [ ") + Dashed(setting->name)
                  << QStringLiteral(".IR %1 ]").arg(QString::fromLatin1(setting->valueName));
        }
        for (const CommandLineOption* command : way.commands) {
            if (command != way.commands.front()) {
                lines << QStringLiteral("|");
            }
            lines << QStringLiteral(".B ") + Dashed(command->name);
            if (command->valueName != nullptr) {
                lines << QStringLiteral(".I ") + QString::fromLatin1(command->valueName);
            }
        }
        if (way.file == Usage::File::Optional) {
            lines << QStringLiteral(".RI [ file ]");
        } else if (way.file == Usage::File::Needed) {
            lines << QStringLiteral(".I file");
        }
    }
    return lines;
}

QStringList Items(bool commands) {
    QStringList lines;
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (IsCommand(option) == commands) {
            lines << QStringLiteral(".TP") << Names(option) << Groff(HelpLine(option));
        }
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: vdhpromo_manual_page TEMPLATE OUTPUT\n", stderr);
        return EXIT_FAILURE;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text) ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fputs("vdhpromo_manual_page: cannot read the template or write the page\n", stderr);
        return EXIT_FAILURE;
    }
    // The marks are groff comments, so that the template reads as a page of its own.
    QStringList page;
    for (QString line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        if (line == QStringLiteral(".\\\" {synopsis}")) {
            page << Synopsis();
        } else if (line == QStringLiteral(".\\\" {commands}")) {
            page << Items(true);
        } else if (line == QStringLiteral(".\\\" {options}")) {
            page << Items(false);
        } else {
            page << line.replace(QStringLiteral("@PROJECT_VERSION@"), QStringLiteral(VDH_VERSION));
        }
    }
    out.write(page.join(QLatin1Char('\n')).toUtf8());
    return out.error() == QFileDevice::NoError ? EXIT_SUCCESS : EXIT_FAILURE;
}
