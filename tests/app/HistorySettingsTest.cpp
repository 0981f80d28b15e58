// Where the player's versions are kept and the limits the settings file sets.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FilePath.h"
#include "HistorySettings.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

// Checks how a data folder's settings.ini becomes a VersionHistory, and where the player's data
// folder lies. Each table row gives HistoryIn a temporary folder, with or without a settings file,
// and compares whether a history comes back, its root and its two limits. The folder test, built
// everywhere but on Windows, steers PlayerDataFolder through process-wide state, the XDG_DATA_HOME
// variable and the application's name, and puts both back.
class HistorySettingsTest : public QObject {
    Q_OBJECT

  private slots:
    // The [versions] section of settings.ini beside the versions; what is missing or is no
    // count keeps the default, 0 is no limit, keep=false turns the history off.
    void limitsFromSettings_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<std::uint64_t>("versions");
        QTest::addColumn<std::uint64_t>("bytes");
        // The file counts in MiB, the history in bytes: size-mib=3 must come out as 3 * 1048576 =
        // 3145728.
        const std::uint64_t mib = 1 << 20;
        QTest::newRow("no file") << QByteArray() << true << std::uint64_t{50} << 256 * mib;
        QTest::newRow("both set") << QByteArray("[versions]\ncount=7\nsize-mib=3\n") << true
                                  << std::uint64_t{7} << 3 * mib;
        QTest::newRow("no limits") << QByteArray("[versions]\ncount=0\nsize-mib=0\n") << true
                                   << std::uint64_t{0} << std::uint64_t{0};
        QTest::newRow("not counts") << QByteArray("[versions]\ncount=many\nsize-mib=-4\n") << true
                                    << std::uint64_t{50} << 256 * mib;
        QTest::newRow("another section")
            << QByteArray("[other]\ncount=7\n") << true << std::uint64_t{50} << 256 * mib;
        // No history comes back here, so the two zeros are fillers that are not compared.
        QTest::newRow("turned off") << QByteArray("[versions]\nkeep=false\ncount=7\n") << false
                                    << std::uint64_t{0} << std::uint64_t{0};
    }

    void limitsFromSettings() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, kept);
        QFETCH(std::uint64_t, versions);
        QFETCH(std::uint64_t, bytes);
        QTemporaryDir data;
        if (!ini.isEmpty()) {
            // Its destructor closes the file at the end of this block; HistoryIn must not read
            // while text may still sit in the buffer.
            QFile file(data.filePath("settings.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        const std::optional<VersionHistory> history = HistoryIn(data.path());
        QCOMPARE(history.has_value(), kept);
        if (history) {
            QCOMPARE(history->Root(), ToFilePath(data.filePath("versions")));
            QCOMPARE(std::uint64_t{history->Limits().maxVersions}, versions);
            QCOMPARE(history->Limits().maxBytes, bytes);
        }
    }

#ifndef _WIN32
    // $XDG_DATA_HOME/vdhpromo: the application's name and no organisation folder above it.
    void playerDataFolder() {
        QTemporaryDir xdg;
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        const QString name = QCoreApplication::applicationName();
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg.path()));
        QCoreApplication::setApplicationName("vdhpromo");
        // Compared only after both settings are restored: a failing QCOMPARE returns at once and
        // would leave them changed for later tests.
        const QString folder = PlayerDataFolder();
        QCoreApplication::setApplicationName(name);
        if (before.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", before);
        }
        QCOMPARE(folder, xdg.path() + "/vdhpromo");
    }
#endif
};

VDH_WINDOW_TEST(HistorySettingsTest)
#include "HistorySettingsTest.moc"
