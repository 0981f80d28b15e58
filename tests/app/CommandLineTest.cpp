// The command line as a player meets it: the built program run without a display (no DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM), where a mistake must be told, never abort; and its manual
// page, which must describe the options --help lists.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "LanguageList.h"
#include "Version.h"

using vdhpromo::LanguageList;
using vdhpromo::LanguageListEntry;

namespace {

// The defaults describe a run that did not end by itself: exit code -1 with CrashExit, which
// withoutDisplay() rejects at its first comparison.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// Runs the program VDH_PROGRAM names to its end and returns both streams and the exit status. With
// dataHome as XDG_DATA_HOME, a program that follows the XDG folders keeps its data in the test's
// temporary folder, not in the user's.
Run RunProgram(const QStringList& arguments, const QString& dataHome) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The rest of the environment is inherited, such as the library paths. A QT_QPA_PLATFORM left
    // in, for instance "offscreen", would let a window open without a display and hide an abort.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("XDG_DATA_HOME", dataHome);
    environment.insert("LANGUAGE", "en");  // the texts compared are English, whatever the system's
    program.setProcessEnvironment(environment);
    // The arguments go over as a list, with no shell between, so a path with spaces or a value
    // like "--restore=" arrives as written.
    program.start(qEnvironmentVariable("VDH_PROGRAM"), arguments);
    Run run;
    // False after 60 seconds and also when the program could not be started. The caller then gets
    // the untouched defaults, and the QProcess destructor ends a child still running.
    if (!program.waitForFinished(60000)) {
        return run;
    }
    run.exitCode = program.exitCode();
    run.exitStatus = program.exitStatus();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The options in a text: "--show", "-h"; not the hyphens inside words ("UTF-8", "in-place").
QSet<QString> OptionsIn(const QString& text) {
    // The look-behind refuses a hyphen after a word character or another hyphen, so "--show" is
    // found once, from its first hyphen, and not again as "-show". "-h, --help" gives "-h" and
    // "--help".
    static const QRegularExpression option(R"((?<![\w-])(--?[a-z][a-z-]*))");
    // A set, because an option named in the usage lines and again in the list counts once, and the
    // order of two texts does not matter when they are compared.
    QSet<QString> options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text)) {
        options.insert(match.captured(1));
    }
    return options;
}

// The manual page's items (the line after each ".TP"), with groff's escapes taken out.
QString ManualPageItems(const QString& source) {
    QString items;
    const QStringList lines = source.split('\n');
    // The bound keeps the line after ".TP" in range: a ".TP" on the last line has no item and is
    // passed over.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == ".TP") {
            items += lines.at(i + 1) + '\n';
        }
    }
    // Both steps are needed before OptionsIn() reads the text. "\fB\-\-show\fR" becomes
    // "\fB--show\fR" and then "--show"; with the font escape left in, the "B" before the hyphens
    // would make the look-behind refuse the option.
    return items.replace(R"(\-)", "-").remove(QRegularExpression(R"(\\f[BIRP])"));
}

}  // namespace

// Each check starts the program as a child process and judges its streams and exit code.
// VDH_PROGRAM, and VDH_MANUAL_PAGE for the last test, must be set in the environment.
class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs withoutDisplay() once for each row made here. The expected texts are regular
    // expressions, so a dot, bracket or parenthesis meant as itself is escaped.
    void withoutDisplay_data() {
        QTest::addColumn<QStringList>("arguments");  // "FILE": a saved game's path
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // a pattern for the whole of standard output
        QTest::addColumn<QString>("errors");  // the same for standard error

        // As a pattern anchored at both ends this matches an empty stream and nothing else: a row
        // that gives it demands silence there.
        const QString none;
        // The ".*" reaches across line breaks because the matching lets a dot match them too. Just
        // the start and the last line are fixed here; helpInEnglish() compares the rest.
        const QString help = R"(Vardenholm Promotion Quest Editor v[\d.]+\n\nUsage: vdhpromo .*)"
                             R"(Exit status: 0 done, 1 the command failed, 2 the command line )"
                             R"(is wrong\.\n)";
        const QString restoreNeedsNumber =
            R"(--restore needs the number of a version, as --versions lists them\.\n)";
        const QString codePageNeeded = R"(--codepage needs one of the code pages 874, 1250 to )"
                                       R"(1258 or 65001 \(UTF-8\)\.\n)";
        const QString oneCommand = R"(--%1 and --%2 cannot be given together: vdhpromo runs )"
                                   R"(one command at a time\.\n)";

        QTest::newRow("help") << QStringList{"--help"} << 0 << help << none;
        QTest::newRow("help, short") << QStringList{"-h"} << 0 << help << none;
        // Two files after --versions are a mistake further down, with exit code 2; here the
        // request for help is answered before such counting.
        QTest::newRow("help answers whatever else is asked")
            << QStringList{"--show", "--help", "FILE", "FILE"} << 0 << help << none;
        QTest::newRow("version") << QStringList{"--version"} << 0 << R"(vdhpromo [\d.]+\n)" << none;
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << none
            << R"(Unknown option "--bogus"\. vdhpromo --help lists the options\.\n)";
        // The message names the option without its value: "-x=1" is told as "-x", with its one
        // hyphen kept.
        QTest::newRow("unknown option, as typed")
            << QStringList{"-x=1", "FILE"} << 2 << none
            << R"(Unknown option "-x"\. vdhpromo --help lists the options\.\n)";
        QTest::newRow("unknown option after a command")
            << QStringList{"--show", "FILE", "--bogus"} << 2 << none
            << R"(Unknown option "--bogus"\. vdhpromo --help lists the options\.\n)";
        // "-platform" takes "offscreen" as its value, so that word must not count as a file. The
        // message then names the one option that is not Qt's.
        QTest::newRow("Qt's options pass, a mistake beside them does not")
            << QStringList{"-platform", "offscreen", "-reverse", "--bogus"} << 2 << none
            << R"(Unknown option "--bogus"\. vdhpromo --help lists the options\.\n)";
        QTest::newRow("--restore without N")
            << QStringList{"FILE", "--restore"} << 2 << none << restoreNeedsNumber;
        // The option takes the next argument as its value, here the path. The answer is therefore
        // about the number, not about a missing file.
        QTest::newRow("--restore takes the file for N")
            << QStringList{"--restore", "FILE"} << 2 << none << restoreNeedsNumber;
        QTest::newRow("--restore with an empty N")
            << QStringList{"--restore=", "FILE"} << 2 << none << restoreNeedsNumber;
        QTest::newRow("--codepage without N")
            << QStringList{"FILE", "--codepage"} << 2 << none << codePageNeeded;
        // Reading digits up to the first other character would give 1252, a permitted page, so the
        // value has to be judged whole. No command is given, yet the mistake is told before a
        // window is needed.
        QTest::newRow("--codepage for the window, not a code page")
            << QStringList{"--codepage", "1252x", "FILE"} << 2 << none << codePageNeeded;
        // 1250 and 1251 are both accepted pages, so the repetition is what is refused, not a
        // value.
        QTest::newRow("--codepage twice")
            << QStringList{"--codepage", "1250", "--codepage", "1251", "--show", "FILE"} << 2
            << none << R"(--codepage can be given only once\.\n)";
        QTest::newRow("show and restore") << QStringList{"--show", "--restore", "1", "FILE"} << 2
                                          << none << oneCommand.arg("show", "restore");
        // The expected text is the same as in the row before: the message names "show" first
        // whatever order was typed.
        QTest::newRow("restore and show, the other way round")
            << QStringList{"--restore", "1", "--show", "FILE"} << 2 << none
            << oneCommand.arg("show", "restore");
        QTest::newRow("versions and version") << QStringList{"--versions", "--version", "FILE"} << 2
                                              << none << oneCommand.arg("versions", "version");
        QTest::newRow("a command without its file")
            << QStringList{"--show"} << 2 << none << R"(--show needs one saved game's file\.\n)";
        // OTHER.HDR is not created by the test. The answer is about the number of files, so it
        // must come before one is opened.
        QTest::newRow("a command with two files")
            << QStringList{"--versions", "FILE", "OTHER.HDR"} << 2 << none
            << R"(--versions needs one saved game's file\.\n)";
        QTest::newRow("--version passes over a file")
            << QStringList{"--version", "FILE"} << 0 << R"(vdhpromo [\d.]+\n)" << none;
        QTest::newRow("two files for the window")
            << QStringList{"FILE", "OTHER.HDR"} << 2 << none
            << R"(The window loads one saved game's file, not both "FILE" and "OTHER\.HDR"\.\n)";
        // The expected message is built from LanguageList, so a language added there needs no
        // change here. The codes enter the pattern unescaped and must hold no character special to
        // a regular expression.
        QStringList codes;
        for (const LanguageListEntry& language : LanguageList) {
            codes << language.code;
        }
        const QString languageNeeded =
            "--language needs one of the languages " + codes.join(", ") + R"(\.\n)";
        // --version gives the row a command that ends at once: exit code 0 shows that the code was
        // accepted and the command after it still ran.
        QTest::newRow("--language takes a language's code")
            << QStringList{"--language", "pt_BR", "--version"} << 0 << R"(vdhpromo [\d.]+\n)"
            << none;
        QTest::newRow("--language, English")
            << QStringList{"--language=en", "--version"} << 0 << R"(vdhpromo [\d.]+\n)" << none;
        QTest::newRow("--language without a code")
            << QStringList{"FILE", "--language"} << 2 << none << languageNeeded;
        QTest::newRow("--language, a language it does not speak")
            << QStringList{"--language", "xx", "FILE"} << 2 << none << languageNeeded;
        // Comparing just the part before the underscore would let pt_PT pass for pt_BR.
        QTest::newRow("--language, a region's code only for Brazil")
            << QStringList{"--language", "pt_PT", "FILE"} << 2 << none << languageNeeded;
        QTest::newRow("--language twice")
            << QStringList{"--language", "de", "--language", "fr", "FILE"} << 2 << none
            << R"(--language can be given only once\.\n)";
    }

    // Each answer comes on its stream with its exit status, and the saved game is untouched.
    void withoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);

        QTemporaryDir folder;
        const QString file = folder.filePath("GAME.HDR");
        // No row's answer depends on the content, so the bytes need not be a valid header. They
        // are the mark to compare after the run.
        const QByteArray bytes("not even a header file");
        {
            // The block closes the file before the program starts, so the bytes are written out by
            // then.
            QFile game(file);
            QVERIFY(game.open(QIODevice::WriteOnly));
            game.write(bytes);
        }
        // Replaces the word inside an argument too, not just where it is the whole argument. The
        // patterns get the same path below.
        arguments.replaceInStrings("FILE", file);
        const Run run = RunProgram(arguments, folder.filePath("data"));

        // Compared first, since an exit code means something only after a normal exit; an abort or
        // a timeout fails here.
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        // The path is escaped before it enters the pattern, so the dot in "GAME.HDR" matches a dot
        // and nothing else. The anchors make text before or after the expected answer a failure.
        const auto matches = [&file](const QString& pattern, const QString& text) {
            const QString whole =
                QString(pattern).replace("FILE", QRegularExpression::escape(file));
            return QRegularExpression(QRegularExpression::anchoredPattern(whole),
                                      QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch();
        };
        // The streams come before the exit code so that a failure prints what the program really
        // said.
        QVERIFY2(matches(output, run.out), qPrintable(run.out));
        QVERIFY2(matches(errors, run.err), qPrintable(run.err));
        QCOMPARE(run.exitCode, exitCode);

        QFile game(file);
        QVERIFY(game.open(QIODevice::ReadOnly));
        QCOMPARE(game.readAll(), bytes);
        // Finds a backup or temporary file left beside the game, hidden ones included. Folders are
        // not listed, so a "data" folder made by the program does not count.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"GAME.HDR"});
    }

    // The help names the program by its command, not by where it was built, and lists only its
    // own options, none of Qt's.
    void helpNamesTheCommand() {
        QTemporaryDir data;
        const Run run = RunProgram({"--help"}, data.path());
        QVERIFY2(!run.out.contains(qEnvironmentVariable("VDH_PROGRAM")), qPrintable(run.out));
        // "--help-all" is what Qt's command line parser adds to its help to show Qt's own options.
        QVERIFY2(!run.out.contains("--help-all"), qPrintable(run.out));
        QVERIFY2(!run.out.contains("platform"), qPrintable(run.out));
        // 79 characters leave the last column of an 80-column console free, where a full line
        // could wrap.
        for (const QString& line : run.out.split('\n')) {
            QVERIFY2(line.size() <= 79, qPrintable(line));
        }
    }

    // --help in English as it has always read; the --language lines list the languages of the
    // program's list.
    void helpInEnglish() {
        QTemporaryDir data;
        const Run run = RunProgram({"--help"}, data.path());
        QCOMPARE(run.exitCode, 0);
        // This section is cut out and compared by itself, because its line breaks move with the
        // number of languages.
        const QString languageOption = "  --language <code>\n";
        const qsizetype languageFrom = run.out.indexOf(languageOption);
        // The section is taken to end at the next blank line, so --language has to stay the last
        // option listed.
        const qsizetype languageTo = run.out.indexOf("\n\n", languageFrom);
        // indexOf() answers -1 for a text not found, and the cuts below would then take the wrong
        // pieces.
        QVERIFY2(languageFrom > 0 && languageTo > languageFrom, qPrintable(run.out));
        QStringList codes;
        for (const LanguageListEntry& language : LanguageList) {
            codes << language.code;
        }
        // simplified() turns line breaks and indentation into single spaces, so the sentence
        // compares equal wherever it wraps.
        QCOMPARE(run.out
                     .mid(languageFrom + languageOption.size(),
                          languageTo - languageFrom - languageOption.size())
                     .simplified(),
                 "Speaks the language <code> (" + codes.join(", ") +
                     ") instead of the one chosen in the window or the system's.");
        QCOMPARE(run.out.left(languageFrom) + "LANGUAGE" + run.out.mid(languageTo),
                 QString(R"help(Vardenholm Promotion Quest Editor v%1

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
LANGUAGE

Exit status: 0 done, 1 the command failed, 2 the command line is wrong.
)help")
                     .arg(VDH_VERSION));
    }

    void helpInEveryLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const LanguageListEntry& language : LanguageList) {
            QTest::newRow(language.code) << QString(language.code);
        }
    }
    // Every language's --help lists the same options in lines an 80-column console holds, and
    // says every sentence in its own words: a translation lost says it in English, and fails.
    void helpInEveryLanguage() {
        QFETCH(QString, code);
        QTemporaryDir data;
        // The English help is fetched anew for each row as the text to compare against.
        const Run english = RunProgram({"--help"}, data.path());
        const Run run = RunProgram({"--language", code, "--help"}, data.path());
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n');
        for (const QString& line : lines) {
            QVERIFY2(line.size() <= 79, qPrintable(line));
        }
        QCOMPARE(OptionsIn(run.out), OptionsIn(english.out));
        // English would find each of its own lines in the comparison below.
        if (code == "en") {
            return;
        }
        // Words of the program's own (not an option's, a value's or the title's) on a line.
        static const QRegularExpression words(R"((?<![-<\w])[A-Za-z][a-z]{2,}(?!>))");
        // mid(1) leaves out the title, and usage lines that start with the command are passed
        // over. "--language <code>" alone has no word that counts, as its words follow a hyphen or
        // "<"; "Exit status: 0 done" has some and must differ.
        for (const QString& line : english.out.split('\n').mid(1)) {
            if (line.contains(words) && !line.trimmed().startsWith("vdhpromo")) {
                QVERIFY2(!lines.contains(line), qPrintable(code + " says in English: " + line));
            }
        }
    }

    // The manual page describes exactly the options --help lists.
    void manualPageHasTheOptions() {
        QTemporaryDir data;
        const Run run = RunProgram({"--help"}, data.path());
        QFile page(qEnvironmentVariable("VDH_MANUAL_PAGE"));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        const QSet<QString> inHelp = OptionsIn(run.out);
        // Just the items are read, so an option mentioned in the page's running text does not
        // count as described.
        const QSet<QString> inPage = OptionsIn(ManualPageItems(QString::fromUtf8(page.readAll())));
        // A run that printed nothing would give an empty set, equal to that of a page without
        // items; this stops it first.
        QVERIFY2(inHelp.contains("--restore"), qPrintable(run.out));
        QCOMPARE(inPage, inHelp);
    }
};

// Sets up a QCoreApplication without a GUI, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
