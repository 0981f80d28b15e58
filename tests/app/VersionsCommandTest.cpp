// The program's --versions and --restore, run as a player runs them: the built program in a
// process of its own, its data folder under a temporary XDG_DATA_HOME, the saved game and its
// versions built here.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "HeaderBuilder.h"
#include "History.h"
#include "Messages.h"
#include "Save.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path FsPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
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
    OtherGameSaved,  // never saved; SAVE02.HDR beside it, another party, saved with the history
    UnknownBackup,   // never saved; "vdhpromo.bak" written by another program
    TwoSavesThenOtherGame,  // two saves, then SAVE02.HDR saved: the backup is SAVE02's
};

// The load's message for a file that cannot be loaded.
QString LoadFailure(const QString& path) {
    try {
        LoadSavegame(FsPath(path));
    } catch (...) {
        return QString::fromStdString(LoadFailureText(FsPath(path)));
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
            << Before::TwoSaves << QStringList{"--restore", "last", "FILE"} << 1 << ""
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
        QTest::newRow("no file named") << Before::TwoSaves << QStringList{"--versions"} << 1 << ""
                                       << "--versions and --restore need one saved game's file.\n"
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
        if (before == Before::HistoryOff) {
            QFile settings(data + "/settings.ini");
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[versions]\nkeep=false\n");
        }
        const Bytes backupBefore = QFile::exists(game.filePath("vdhpromo.bak"))
                                       ? HeaderBuilder::Read(FsPath(game.filePath("vdhpromo.bak")))
                                       : Bytes();
        const Bytes fileBefore =
            before == Before::NoFile ? Bytes() : HeaderBuilder::Read(FsPath(file));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", xdg.path());
        environment.remove("QT_QPA_PLATFORM");  // no display is needed
        environment.remove("DISPLAY");
        program.setProcessEnvironment(environment);
        arguments.replaceInStrings("FILE", file);
        program.start(qEnvironmentVariable("VDH_PROGRAM"), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());

        const auto matches = [&file](const QString& pattern, const QString& text) {
            QString whole = QRegularExpression::escape(file);
            whole = pattern.isEmpty() ? QString() : QString(pattern).replace("FILE", whole);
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
        inGameFolder.removeAll("SAVE02.HDR");
        QCOMPARE(inGameFolder, QStringList{"GAME.HDR"});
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
