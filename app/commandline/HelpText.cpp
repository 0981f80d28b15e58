#include "HelpText.h"

#include <QCoreApplication>
#include <QStringList>

#include "ApplicationTitle.h"
#include "CommandLineOptions.h"

namespace vdhpromo {
namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// Column 19 holds the descriptions; a line holds 79 characters, so that an 80-column console
// breaks none.
constexpr qsizetype HelpColumn = 19;
constexpr qsizetype HelpWidth = 79;

QString Dashed(const char* name) {
    return (name[1] == '\0' ? QStringLiteral("-") : QStringLiteral("--")) +
           QString::fromLatin1(name);
}

// "--restore <N>", as --help shows an option with its value.
QString Synopsis(const CommandLineOption& option) {
    QString synopsis = Dashed(option.name);
    if (option.valueName != nullptr) {
        synopsis += QStringLiteral(" <") + QString::fromLatin1(option.valueName) + QLatin1Char('>');
    }
    return synopsis;
}

// The units laid out in lines of at most HelpWidth characters, a space apart, where the units
// allow: the first line after firstPrefix, the others after restPrefix.
QStringList Wrapped(const QStringList& units, const QString& firstPrefix,
                    const QString& restPrefix) {
    QStringList lines;
    QString line = firstPrefix;
    qsizetype unitsOnLine = 0;
    for (const QString& unit : units) {
        if (unitsOnLine > 0 && line.size() + 1 + unit.size() > HelpWidth) {
            while (line.endsWith(QLatin1Char(' '))) {
                line.chop(1);
            }
            lines << line;
            line = restPrefix;
            unitsOnLine = 0;
        }
        line += (unitsOnLine > 0 ? QStringLiteral(" ") : QString()) + unit;
        ++unitsOnLine;
    }
    lines << line;
    return lines;
}

// A translated text, broken at its spaces (a no-break space keeps two words together).
QStringList WrappedText(const QString& text, const QString& firstPrefix = {},
                        const QString& restPrefix = {}) {
    return Wrapped(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), firstPrefix, restPrefix);
}

QStringList UsageLines() {
    //: Begins --help's usage lines; the lines below it line up after it.
    const QString usage = Translate(QT_TRANSLATE_NOOP("CommandLine", "Usage:")) + QLatin1Char(' ');
    const QString indent(usage.size(), QLatin1Char(' '));
    QStringList lines;
    for (const Usage& way : Usages()) {
        QStringList units{QStringLiteral("vdhpromo")};
        for (const CommandLineOption* setting : way.settings) {
            units << QLatin1Char('[') + Synopsis(*setting) + QLatin1Char(']');
        }
        for (const CommandLineOption* command : way.commands) {
            units << Synopsis(*command) +
                         (command == way.commands.back() ? QString() : QStringLiteral(" |"));
        }
        if (way.file == Usage::File::Optional) {
            units << QStringLiteral("[<file>]");
        } else if (way.file == Usage::File::Needed) {
            units.back() += QLatin1Char(' ');  // two spaces before the file: it follows any command
            units << QStringLiteral("<file>");
        }
        lines << Wrapped(units, lines.isEmpty() ? usage : indent,
                         indent + QString(units.front().size() + 1, QLatin1Char(' ')));
    }
    return lines;
}

// An option's lines in --help: its names, and its help line from column HelpColumn on.
QStringList OptionLines(const CommandLineOption& option) {
    QString names = QStringLiteral("  ");
    if (option.shortName != nullptr) {
        names += Dashed(option.shortName) + QStringLiteral(", ");
    }
    names += Synopsis(option);
    const QString column(HelpColumn, QLatin1Char(' '));
    if (names.size() >= HelpColumn) {
        return QStringList{names} + WrappedText(HelpLine(option), column, column);
    }
    return WrappedText(HelpLine(option), names.leftJustified(HelpColumn), column);
}

}  // namespace

QString HelpText() {
    QStringList lines{QString::fromLatin1(ApplicationTitle), QString()};
    lines << UsageLines() << QString();
    //: --help's words on the program; the program breaks the lines.
    lines << WrappedText(Translate(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their "
        "experience and the party gold. Without a command it opens the editor's window, and loads "
        "<file>, a saved game's header file (.HDR), when one is named.")));
    //: The heading of --help's commands.
    lines << QString()
          << Translate(QT_TRANSLATE_NOOP(
                 "CommandLine", "Commands (one at a time; each prints its answer and ends):"));
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (IsCommand(option)) {
            lines << OptionLines(option);
        }
    }
    //: The heading of --help's options.
    lines << QString() << Translate(QT_TRANSLATE_NOOP("CommandLine", "Options:"));
    for (const CommandLineOption& option : CommandLineOptions()) {
        if (!IsCommand(option)) {
            lines << OptionLines(option);
        }
    }
    //: The last line of --help: the program's exit statuses, whose numbers stay.
    lines << QString()
          << WrappedText(Translate(QT_TRANSLATE_NOOP(
                 "CommandLine",
                 "Exit status: 0 done, 1 the command failed, 2 the command line is wrong.")));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace vdhpromo
