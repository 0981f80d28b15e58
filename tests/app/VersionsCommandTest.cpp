// The program's --versions and --restore, run as a player runs them: the built program in a
// process of its own, its data folder under a temporary XDG_DATA_HOME, the saved game and its
// versions built here.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "CodePage.h"
#include "FilePath.h"
#include "HeaderBuilder.h"
#include "History.h"
#include "InPlaceNote.h"
#include "MessageText.h"
#include "ReadOnlyFolder.h"
#include "Save.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The program's own conversion.
std::filesystem::path FsPath(const QString& path) {
    return ToFilePath(path);
}

HeaderFields WithGold(std::uint32_t gold) {
    HeaderFields fields;
    const char* names[] = {"Aldric", "Sylwen", "Brunhild", "Gorak"};
    for (std::size_t c = 0; c < 4; ++c) {
        fields.characters[c].name = names[c];
        fields.characters[c].experience = 1000 * (c + 1);
    }
    fields.gold = gold;
    return fields;
}

// What the saved game holds, as one line of --versions shows it after its time and size.
QString Holds(std::uint32_t gold) {
    return "Aldric: 1000 experience, Not On Any Advancement Quest; "
           "Sylwen: 2000 experience, Not On Any Advancement Quest; "
           "Brunhild: 3000 experience, Not On Any Advancement Quest; "
           "Gorak: 4000 experience, Not On Any Advancement Quest; Gold: " +
           QString::number(gold);
}

const QString Time = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)";

// How the saved game and its data folder are before the command runs.
enum class Before {
    TwoSaves,        // saved with gold 100, then 200: version 1 holds 100, version 2 the original
    NoVersions,      // never saved
    DamagedVersion,  // two saves, then version 1 cut short
    HistoryOff,      // two saves, then keep=false in the settings
    NoFile,          // no saved game at all
    Interrupted,     // two saves, then a note that a write in place of it was cut off
    OtherGameSaved,  // never saved; SAVE02.HDR beside it, another party, saved with the history
    UnknownBackup,   // never saved; "vdhpromo.bak" written by another program
    TwoSavesThenOtherGame,  // two saves, then SAVE02.HDR saved: the backup is SAVE02's
    ReadOnly,               // two saves, then the game's folder and its files made read-only
};

// The load's message for a file that cannot be loaded.
QString LoadFailure(const QString& path) {
    try {
        LoadSavegame(FsPath(path));
    } catch (...) {
        // A load alone names no character.
        return LoadFailureText(FsPath(path), WesternCodePage);
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Before)

class VersionsCommandTest : public QObject {
    Q_OBJECT

  private slots:
    void commands_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QStringList>("arguments");  // "FILE": the saved game's path
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // a pattern for the whole of standard output
        QTest::addColumn<QString>("errors");  // the same for standard error
        QTest::addColumn<int>("goldAfter");   // the saved game's gold afterwards; -1: no file

        const QString none;
        QTest::newRow("list, newest first")
            << Before::TwoSaves << QStringList{"--versions", "FILE"} << 0
            << "1  " + Time + R"(  \d+ bytes  )" + QRegularExpression::escape(Holds(100)) +
                   "\n2  " + Time + R"(  \d+ bytes  )" + QRegularExpression::escape(Holds(777)) +
                   "\n"
            << none << 200;
        QTest::newRow("list without versions")
            << Before::NoVersions << QStringList{"--versions", "FILE"} << 0
            << "No earlier versions of FILE are kept.\n"
            << none << 777;
        QTest::newRow("list a damaged version")
            << Before::DamagedVersion << QStringList{"--versions", "FILE"} << 0
            << "1  " + Time + R"(  10 bytes  Cannot be restored: File is too short: .*\n2  .*\n)"
            << none << 200;
        QTest::newRow("restore the oldest")
            << Before::TwoSaves << QStringList{"--restore", "2", "FILE"} << 0
            << "Restored GAME.HDR to the version replaced at " + Time + R"( \(gold\)\.\n)" << none
            << 777;
        QTest::newRow("restore the newest")
            << Before::TwoSaves << QStringList{"--restore=1", "FILE"} << 0
            << "Restored GAME.HDR to the version replaced at " + Time + R"( \(gold\)\.\n)" << none
            << 100;
        QTest::newRow("list: another game's backup is none of its versions")
            << Before::OtherGameSaved << QStringList{"--versions", "FILE"} << 0
            << "No earlier versions of FILE are kept.\n"
            << none << 777;
        QTest::newRow("restore: another game's backup has no number")
            << Before::OtherGameSaved << QStringList{"--restore", "1", "FILE"} << 1 << ""
            << "There is no version 1 of FILE: --versions lists them.\n"
            << 777;
        QTest::newRow("list: a backup of unknown origin is said apart")
            << Before::UnknownBackup << QStringList{"--versions", "FILE"} << 0
            << "No earlier versions of FILE are kept.\n\"vdhpromo.bak\" beside it is not listed: "
               "it is the folder's last backup, and which saved game it came from is not known.\n"
            << none << 777;
        QTest::newRow("restore: a backup of unknown origin has no number")
            << Before::UnknownBackup << QStringList{"--restore", "1", "FILE"} << 1 << ""
            << "There is no version 1 of FILE: --versions lists them.\n"
            << 777;
        QTest::newRow("list: the own versions after another game's save")
            << Before::TwoSavesThenOtherGame << QStringList{"--versions", "FILE"} << 0
            << "1  " + Time + R"(  \d+ bytes  )" + QRegularExpression::escape(Holds(100)) +
                   "\n2  " + Time + R"(  \d+ bytes  )" + QRegularExpression::escape(Holds(777)) +
                   "\n"
            << none << 200;
        QTest::newRow("restore after another game's save")
            << Before::TwoSavesThenOtherGame << QStringList{"--restore", "2", "FILE"} << 0
            << "Restored GAME.HDR to the version replaced at " + Time + R"( \(gold\)\.\n)" << none
            << 777;
        QTest::newRow("no such version")
            << Before::TwoSaves << QStringList{"--restore", "3", "FILE"} << 1 << ""
            << "There is no version 3 of FILE: --versions lists them.\n"
            << 200;
        QTest::newRow("not a number")
            << Before::TwoSaves << QStringList{"--restore", "last", "FILE"} << 2 << ""
            << "--restore needs the number of a version, as --versions lists them.\n"
            << 200;
        QTest::newRow("version cannot be read")
            << Before::DamagedVersion << QStringList{"--restore", "1", "FILE"} << 1 << ""
            << "File is too short: .*\n"
            << 200;
        QTest::newRow("history turned off")
            << Before::HistoryOff << QStringList{"--restore", "1", "FILE"} << 1 << ""
            << "Earlier versions are not kept: \"keep=false\" in the settings.\n"
            << 200;
        QTest::newRow("saved game missing")
            << Before::NoFile << QStringList{"--restore", "1", "FILE"} << 1 << ""
            << "LOADFAILURE\n"
            << -1;
        QTest::newRow("list for a missing saved game")
            << Before::NoFile << QStringList{"--versions", "FILE"} << 1 << ""
            << "LOADFAILURE\n"
            << -1;
        // The backup holds GAME.HDR's bytes: it is no earlier version of itself.
        QTest::newRow("restore onto the backup itself")
            << Before::TwoSaves << QStringList{"--restore", "1", "BACKUP"} << 1 << ""
            << "There is no version 1 of BACKUP: --versions lists them.\n"
            << 200;
        const QString interrupted =
            "The last save of FILE was interrupted while it wrote the file: it may be torn, "
            "neither its previous version nor the saved one.\n\"vdhpromo.bak\" beside it holds "
            "the previous version, whole.\nLoad the file in the editor's window to put it back.\n";
        QTest::newRow("list after an interrupted write in place")
            << Before::Interrupted << QStringList{"--versions", "FILE"} << 0 << "1  .*\n"
            << interrupted << 200;
        QTest::newRow("show after an interrupted write in place")
            << Before::Interrupted << QStringList{"--show", "FILE"} << 0
            << "Character 1: .*Party gold: 200\n"
            << interrupted << 200;
        QTest::newRow("restore after an interrupted write in place")
            << Before::Interrupted << QStringList{"--restore", "1", "FILE"} << 1 << ""
            << interrupted +
                   "The last save of FILE was interrupted\nIts previous version is only in "
                   "\"vdhpromo.bak\": load it again to put that back first.\n"
            << 200;
        // Only a restore rewrites the file: a read-only one is refused as the window refuses
        // it, and only there.
        const QString readOnly =
            "FILE\nThis file is set to read-only.\nTry again with a different file name.\n";
        QTest::newRow("restore of a read-only file")
            << Before::ReadOnly << QStringList{"--restore", "1", "FILE"} << 1 << "" << readOnly
            << 200;
        QTest::newRow("show of a read-only file")
            << Before::ReadOnly << QStringList{"--show", "FILE"} << 0
            << "Character 1: .*Party gold: 200\n"
            << none << 200;
        QTest::newRow("list of a read-only file")
            << Before::ReadOnly << QStringList{"--versions", "FILE"} << 0 << "1  .*\n2  .*\n"
            << none << 200;
        QTest::newRow("no file named") << Before::TwoSaves << QStringList{"--versions"} << 2 << ""
                                       << "--versions needs one saved game's file.\n"
                                       << 200;
    }

    void commands() {
        QFETCH(Before, before);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QFETCH(int, goldAfter);

        QTemporaryDir game;
        QTemporaryDir xdg;
        const QString file = game.filePath("GAME.HDR");
        const QString data = xdg.filePath("vdhpromo");
        const VersionHistory history(FsPath(data + "/versions"), {});
        if (before != Before::NoFile) {
            HeaderBuilder::Write(FsPath(file), HeaderBuilder::Build(WithGold(777)));
        }
        const bool neverSaved = before == Before::NoVersions || before == Before::OtherGameSaved ||
                                before == Before::UnknownBackup;
        if (before != Before::NoFile && !neverSaved) {
            for (const char* gold : {"100", "200"}) {
                SavegameState state = LoadSavegame(FsPath(file));
                SaveSavegame(state, ExperienceAndGoldTexts{{"1000", "2000", "3000", "4000"}, gold},
                             &history);
            }
        }
        if (before == Before::OtherGameSaved || before == Before::TwoSavesThenOtherGame) {
            HeaderFields other = WithGold(555);
            other.characters[0].name = "Someone";
            const QString second = game.filePath("SAVE02.HDR");
            HeaderBuilder::Write(FsPath(second), HeaderBuilder::Build(other));
            SavegameState state = LoadSavegame(FsPath(second));
            SaveSavegame(state, ExperienceAndGoldTexts{{"1", "2", "3", "4"}, "5"}, &history);
        }
        if (before == Before::UnknownBackup) {
            HeaderBuilder::Write(FsPath(game.filePath("vdhpromo.bak")),
                                 HeaderBuilder::Build(WithGold(31337)));
        }
        if (before == Before::DamagedVersion) {
            std::filesystem::resize_file(history.List(FsPath(file)).at(0).path, 10);
        }
        if (before == Before::Interrupted) {
            // The file is neither what the note says it was to get nor the backup's bytes.
            const std::filesystem::path backup = FsPath(game.filePath("vdhpromo.bak"));
            InPlaceNote note;
            note.headerName = "GAME.HDR";
            {
                io::File held = io::File::OpenForSharedRead(backup);
                note.backup = ContentDigest::Of(held);
            }
            note.written = ContentDigest::Stated(1, 1);
            WriteInPlaceNote(backup, note);
        }
        if (before == Before::HistoryOff) {
            QFile settings(data + "/settings.ini");
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[versions]\nkeep=false\n");
        }
        std::optional<ReadOnlyFolder> readOnly;
        if (before == Before::ReadOnly) {
            readOnly.emplace(game.path());
            if (!readOnly->Holds()) {
                QSKIP("neither the permissions nor a read-only mount stop this user writing");
            }
        }
        history.Settle();  // the program reads what the history's thread writes after a save
        const Bytes backupBefore = QFile::exists(game.filePath("vdhpromo.bak"))
                                       ? HeaderBuilder::Read(FsPath(game.filePath("vdhpromo.bak")))
                                       : Bytes();
        const Bytes fileBefore =
            before == Before::NoFile ? Bytes() : HeaderBuilder::Read(FsPath(file));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", xdg.path());
        // The texts compared are English, the system's reasons included, whatever the system's.
        environment.insert("LANGUAGE", "en");
        environment.remove("LC_ALL");
        environment.insert("LC_MESSAGES", "C.UTF-8");
        environment.remove("QT_QPA_PLATFORM");  // no display is needed
        environment.remove("DISPLAY");
        program.setProcessEnvironment(environment);
        const QString backup = game.filePath("vdhpromo.bak");
        arguments.replaceInStrings("FILE", file);
        arguments.replaceInStrings("BACKUP", backup);
        program.start(qEnvironmentVariable("VDH_PROGRAM"), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());

        const auto matches = [&file, &backup](const QString& pattern, const QString& text) {
            QString whole = QRegularExpression::escape(file);
            whole = pattern.isEmpty() ? QString() : QString(pattern).replace("FILE", whole);
            whole.replace("BACKUP", QRegularExpression::escape(backup));
            whole.replace("LOADFAILURE", QRegularExpression::escape(LoadFailure(file)));
            return QRegularExpression(QRegularExpression::anchoredPattern(whole),
                                      QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch();
        };
        QVERIFY2(matches(output, out), qPrintable(out));
        QVERIFY2(matches(errors, err), qPrintable(err));
        QCOMPARE(program.exitCode(), exitCode);

        QStringList inGameFolder = QDir(game.path()).entryList(QDir::Files | QDir::Hidden);
        if (goldAfter < 0) {
            QCOMPARE(inGameFolder, QStringList());
            return;
        }
        QCOMPARE(HeaderBuilder::Read(FsPath(file)),
                 HeaderBuilder::Build(WithGold(static_cast<std::uint32_t>(goldAfter))));
        if (exitCode == 0 && arguments.front().startsWith("--restore")) {
            // The version it replaced is in "vdhpromo.bak" and the newest in the history.
            QCOMPARE(HeaderBuilder::Read(FsPath(game.filePath("vdhpromo.bak"))), fileBefore);
            QCOMPARE(HeaderBuilder::Read(history.List(FsPath(file)).at(0).path), fileBefore);
        } else if (!backupBefore.empty()) {
            QCOMPARE(HeaderBuilder::Read(FsPath(game.filePath("vdhpromo.bak"))), backupBefore);
        }
        inGameFolder.removeAll("vdhpromo.bak");
        if (before == Before::Interrupted) {
            // Still there: only the window puts the backup back.
            QVERIFY(inGameFolder.removeAll(".vdhpromo-in-place") == 1);
        }
        inGameFolder.removeAll("SAVE02.HDR");
        QCOMPARE(inGameFolder, QStringList{"GAME.HDR"});
    }

    // --show prints what the window shows after a load, names in the code page of the file's
    // Wine prefix, the locale's, or the one named by --codepage; a file the load rejects gives
    // its message and a failure.
    void show_data() {
        QTest::addColumn<QByteArray>("firstName");  // the first character's stored bytes
        QTest::addColumn<QByteArray>("lang");       // LANG, with LC_ALL and LC_CTYPE unset
        QTest::addColumn<QByteArray>("prefixAcp");  // the file is in a Wine prefix with this ACP
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<quint32>>("questKeys");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("firstLine");  // of standard output, or all of standard error
        const QByteArray none;
        const QList<quint32> noKeys;
        QTest::newRow("Western") << QByteArray("J\xE9r\xF4me") << QByteArray("en_US.UTF-8") << none
                                 << QStringList() << noKeys << 0
                                 << QString::fromUtf8("Character 1: Jérôme");
        QTest::newRow("Russian locale")
            << QByteArray("\xC8\xE2\xE0\xED") << QByteArray("ru_RU.UTF-8") << none << QStringList()
            << noKeys << 0 << QString::fromUtf8("Character 1: Иван");
        QTest::newRow("Polish through --codepage")
            << QByteArray("\xA3ukasz") << QByteArray("ru_RU.UTF-8") << none
            << QStringList{"--codepage", "1250"} << noKeys << 0
            << QString::fromUtf8("Character 1: Łukasz");
        QTest::newRow("Greek prefix, Western locale")
            << QByteArray("\xC1\xEB\xDD\xEE\xE1\xED\xE4\xF1\xEF\xF2") << QByteArray("C")
            << QByteArray("1253") << QStringList() << noKeys << 0
            << QString::fromUtf8("Character 1: Αλέξανδρος");
        QTest::newRow("rejected, the name in the message")
            << QByteArray("\xC6\xE0\xED\xED\xE0") << QByteArray("ru_RU.UTF-8") << none
            << QStringList() << QList<quint32>{401, 405} << 1
            << QString::fromUtf8("Жанна is on multiple advancement quests in FILE\n");
        QTest::newRow("no such code page") << QByteArray("Ann") << QByteArray("C") << none
                                           << QStringList{"--codepage", "437"} << noKeys << 2
                                           << "--codepage needs one of the code pages 874, 1250 "
                                              "to 1258 or 65001 (UTF-8).\n";
    }

    void show() {
        QFETCH(QByteArray, firstName);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, prefixAcp);
        QFETCH(QStringList, options);
        QFETCH(QList<quint32>, questKeys);
        QFETCH(int, exitCode);
        QFETCH(QString, firstLine);

        QTemporaryDir root;
        QString folder = root.path();
        if (!prefixAcp.isEmpty()) {
            QFile reg(root.filePath("system.reg"));
            QVERIFY(reg.open(QIODevice::WriteOnly));
            reg.write(
                "WINE REGISTRY Version 2\n\n[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\"
                "CodePage] 1700000000\n\"ACP\"=\"" +
                prefixAcp + "\"\n");
            folder = root.filePath("drive_c/Games/Vdh/SaveGames/Save1");
            QVERIFY(QDir().mkpath(folder));
        }
        const QString file = folder + "/GAME.HDR";
        HeaderFields fields = WithGold(777);
        fields.characters[0].rawName.assign(firstName.begin(), firstName.end());
        fields.characters[0].classCode = 0;
        fields.questKeys.assign(questKeys.begin(), questKeys.end());
        const Bytes bytes = HeaderBuilder::Build(fields);
        HeaderBuilder::Write(FsPath(file), bytes);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", root.filePath("data"));
        environment.remove("LC_ALL");
        environment.remove("LC_CTYPE");
        environment.insert("LANG", QString::fromLatin1(lang));
        // The texts compared are English: LANG picks the names' code page, not the language.
        environment.insert("LANGUAGE", "en");
        environment.remove("DISPLAY");
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("VDH_PROGRAM"), options + QStringList{"--show", file});
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitCode(), exitCode);
        if (exitCode != 0) {
            QCOMPARE(out, QString());
            QCOMPARE(err, QString(firstLine).replace("FILE", file));
        } else {
            QCOMPARE(err, QString());
            QCOMPARE(out, firstLine +
                              "\n  Human Fighter\n  Not On Any Advancement Quest\n"
                              "  1000 Experience Points\n"
                              "Character 2: Sylwen\n  Human Fighter\n  Not On Any Advancement "
                              "Quest\n  2000 Experience Points\n"
                              "Character 3: Brunhild\n  Human Fighter\n  Not On Any "
                              "Advancement Quest\n  3000 Experience Points\n"
                              "Character 4: Gorak\n  Human Fighter\n  Not On Any Advancement "
                              "Quest\n  4000 Experience Points\n"
                              "Party gold: 777\n");
        }
        // Only shown: the file is as it was.
        QCOMPARE(HeaderBuilder::Read(FsPath(file)), bytes);
    }

    // --help names both options.
    void helpListsThem() {
        QProcess program;
        program.start(qEnvironmentVariable("VDH_PROGRAM"), {"--help"});
        QVERIFY(program.waitForFinished(60000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains("--versions"), qPrintable(help));
        QVERIFY2(help.contains("--restore <N>"), qPrintable(help));
    }
};

QTEST_GUILESS_MAIN(VersionsCommandTest)
#include "VersionsCommandTest.moc"
