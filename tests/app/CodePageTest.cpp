// Names in the code page of the system that saved them: the decoding, where the code page comes
// from (the locale, a Wine prefix's registry, the player's choice per game folder) and the window
// showing the names in it.
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QtTest>

#include "CodePage.h"
#include "CodePageChoice.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

const QString Ivan = QString::fromUtf8("\u0418\u0432\u0430\u043d");  // Иван
const QByteArray IvanIn1251 = "\xC8\xE2\xE0\xED";
const QString IvanAs1252 = QString::fromUtf8("\u00c8\u00e2\u00e0\u00ed");  // Èâàí

// A Wine prefix under `root` whose registry gives `acp` as the system's code page (none: no
// such value), with the game's saved games in drive_c.
QString MakePrefix(const QString& root, const QByteArray& acp) {
    QDir(root).mkpath("drive_c/Games/Vdh/SaveGames/Save1");
    QFile reg(root + "/system.reg");
    if (!reg.open(QIODevice::WriteOnly)) {
        qFatal("cannot write system.reg");
    }
    reg.write(
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
        "[Software\\\\Wine] 1700000000\n\"ACP\"=\"1250\"\n\n");
    if (!acp.isEmpty()) {
        reg.write(
            "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\CodePage] 1700000000\n"
            "#time=1d9a0f0f0f0f0f0\n\"OEMCP\"=\"866\"\n\"ACP\"=" +
            acp + "\n\"MACCP\"=\"10007\"\n\n");
    }
    reg.write(
        "[System\\\\CurrentControlSet\\\\Control\\\\Nls\\\\Language] 1700000000\n"
        "\"ACP\"=\"1253\"\n");
    return root + "/drive_c/Games/Vdh/SaveGames/Save1/GAME.HDR";
}

}  // namespace

class CodePageTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // The same names as stored by editions of the game in four code pages, and UTF-8.
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<unsigned>("codePage");
        QTest::addColumn<QString>("text");
        QTest::newRow("1251 Russian")
            << QByteArray("\xC6\xE0\xED\xED\xE0") << 1251u << QString::fromUtf8("Жанна");
        QTest::newRow("1251 the same bytes as Western") << IvanIn1251 << 1252u << IvanAs1252;
        QTest::newRow("1250 Polish")
            << QByteArray("\xA3ukasz") << 1250u << QString::fromUtf8("Łukasz");
        QTest::newRow("1250 s acute") << QByteArray("Zofia \x8C\x63i\x9C\x6C\x65") << 1250u
                                      << QString::fromUtf8("Zofia Ściśle");
        QTest::newRow("1252 Western, euro sign")
            << QByteArray("J\xE9r\xF4me & \x80") << 1252u << QString::fromUtf8("Jérôme & €");
        QTest::newRow("1253 Greek") << QByteArray("\xC1\xEB\xDD\xEE\xE1\xED\xE4\xF1\xEF\xF2")
                                    << 1253u << QString::fromUtf8("Αλέξανδρος");
        QTest::newRow("UTF-8, valid")
            << QByteArray("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD") << Utf8CodePage << Ivan;
        QTest::newRow("UTF-8, not valid: Western")
            << QByteArray("J\xE9r\xF4me") << Utf8CodePage << QString::fromUtf8("Jérôme");
        QTest::newRow("ASCII in any") << QByteArray("Gorak") << 1251u << QString("Gorak");
        QTest::newRow("empty") << QByteArray() << 1253u << QString();
    }

    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(unsigned, codePage);
        QFETCH(QString, text);
        QCOMPARE(DecodeName(std::string_view(bytes.constData(), bytes.size()), codePage), text);
    }

    // The code page Windows gives the player's language, as Wine does.
    void locale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<unsigned>("codePage");
        const std::pair<const char*, unsigned> rows[] = {
            {"ru_RU.UTF-8", 1251}, {"uk_UA.UTF-8", 1251}, {"bg_BG", 1251},
            {"sr_RS", 1251},       {"sr_RS@latin", 1250}, {"pl_PL.UTF-8", 1250},
            {"cs_CZ", 1250},       {"sk_SK", 1250},       {"hu_HU", 1250},
            {"sl_SI", 1250},       {"hr_HR", 1250},       {"ro_RO", 1250},
            {"el_GR.UTF-8", 1253}, {"tr_TR", 1254},       {"he_IL", 1255},
            {"ar_EG", 1256},       {"lt_LT", 1257},       {"lv_LV", 1257},
            {"et_EE", 1257},       {"vi_VN", 1258},       {"th_TH.UTF-8", 874},
            {"en_US.UTF-8", 1252}, {"de_DE", 1252},       {"fr_FR@euro", 1252},
            {"C", 1252},           {"POSIX", 1252},       {"", 1252},
            {"rue_UA", 1252},  // a language is matched whole, not by its first letters
        };
        for (const auto& [locale, codePage] : rows) {
            QTest::newRow(*locale ? locale : "(empty)") << QString(locale) << codePage;
        }
    }

    void locale() {
        QFETCH(QString, locale);
        QFETCH(unsigned, codePage);
        QCOMPARE(CodePageOfLocale(locale.toStdString()), codePage);
    }

    // LC_ALL decides over LC_CTYPE over LANG; an empty one does not count.
    void systemCodePageFromEnvironment_data() {
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("ctype");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<unsigned>("codePage");
        QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray("ru_RU.UTF-8") << 1251u;
        QTest::newRow("LC_CTYPE over LANG")
            << QByteArray() << QByteArray("pl_PL.UTF-8") << QByteArray("ru_RU.UTF-8") << 1250u;
        QTest::newRow("LC_ALL over both")
            << QByteArray("el_GR.UTF-8") << QByteArray("pl_PL") << QByteArray("ru_RU") << 1253u;
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << 1252u;
    }

    void systemCodePageFromEnvironment() {
#ifdef _WIN32
        QSKIP("Windows gives its own code page");
#endif
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, ctype);
        QFETCH(QByteArray, lang);
        QFETCH(unsigned, codePage);
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", all);
        qputenv("LC_CTYPE", ctype);
        qputenv("LANG", lang);
        const unsigned found = SystemCodePage();
        qputenv("LC_ALL", saved);
        QCOMPARE(found, codePage);
    }

    // A header file inside a Wine or Proton prefix: the prefix's code page, whatever the
    // locale; outside one, or without the value, the locale's.
    void winePrefix_data() {
        QTest::addColumn<QByteArray>("acp");
        QTest::addColumn<bool>("inPrefix");
        QTest::addColumn<unsigned>("codePage");
        QTest::newRow("1251 in the prefix") << QByteArray("\"1251\"") << true << 1251u;
        QTest::newRow("UTF-8 in the prefix") << QByteArray("\"65001\"") << true << 65001u;
        QTest::newRow("written as str(1)") << QByteArray("str(1):\"1253\"") << true << 1253u;
        QTest::newRow("no value: the locale's") << QByteArray() << true << 1250u;
        QTest::newRow("not a number: the locale's") << QByteArray("\"x\"") << true << 1250u;
        QTest::newRow("outside the prefix") << QByteArray("\"1251\"") << false << 1250u;
    }

    void winePrefix() {
#ifdef _WIN32
        QSKIP("Wine prefixes are read on Linux");
#endif
        QFETCH(QByteArray, acp);
        QFETCH(bool, inPrefix);
        QFETCH(unsigned, codePage);
        qputenv("LC_ALL", "pl_PL.UTF-8");
        const QString inside = MakePrefix(dir_->filePath("pfx"), acp);
        const QString file = inPrefix ? inside : dir_->filePath("GAME.HDR");
        const unsigned found = CodePageChoice::Automatic(file);
        qputenv("LC_ALL", "en_US.UTF-8");
        QCOMPARE(found, codePage);
    }

    // The game folder above "SaveGames" shares one choice among its saved games; it is kept in
    // the settings file, read again by the next run; another folder keeps its own.
    void choiceRememberedPerGameFolder() {
        const QString settings = dir_->filePath("settings.ini");
        const QString game = dir_->filePath("Game/SaveGames/Save1/GAME.HDR");
        const QString sameGame = dir_->filePath("Game/savegames/Save7/OTHER.HDR");
        const QString elsewhere = dir_->filePath("Other/GAME.HDR");
        QCOMPARE(GameFolderOf(game), QDir::toNativeSeparators(dir_->filePath("Game")));
        QCOMPARE(GameFolderOf(elsewhere), QDir::toNativeSeparators(dir_->filePath("Other")));
        {
            CodePageChoice choice(settings);
            QCOMPARE(choice.Chosen(game), std::nullopt);
            QCOMPARE(choice.For(game), 1252u);
            choice.Choose(game, 1251);
            choice.Choose(elsewhere, 1253);
        }
        CodePageChoice next(settings);
        QCOMPARE(next.Chosen(sameGame), std::optional<unsigned>(1251));
        QCOMPARE(next.For(game), 1251u);
        QCOMPARE(next.For(elsewhere), 1253u);
        next.Choose(sameGame, std::nullopt);  // automatic again
        QCOMPARE(CodePageChoice(settings).Chosen(game), std::nullopt);
        QCOMPARE(CodePageChoice(settings).For(elsewhere), 1253u);
        // The command line's code page stands for every file of the run, and is not remembered.
        CodePageChoice commandLine(settings, 1250);
        QCOMPARE(commandLine.For(game), 1250u);
        QCOMPARE(commandLine.For(elsewhere), 1250u);
        QCOMPARE(CodePageChoice(settings).For(game), 1252u);
        // A hand-edited entry that is no code page of the list counts as none.
        QSettings(settings, QSettings::IniFormat).setValue("code-pages/1/code-page", 437);
        QCOMPARE(CodePageChoice(settings).For(elsewhere), 1252u);
    }

    // The window shows the names in the chosen code page at once, in the title, the tooltip and
    // what a screen reader says; the file's bytes stay as they were.
    void windowShowsChosenCodePage() {
        const QString settings = dir_->filePath("settings.ini");
        form_->UseCodePages(CodePageChoice(settings));
        HeaderFields fields = Party();
        fields.characters[0].rawName.assign(IvanIn1251.begin(), IvanIn1251.end());
        const QString path = Write(fields);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        Load(path);
        auto* box = Get<QGroupBox>("Character1GroupBox");
        QCOMPARE(box->title(), IvanAs1252);

        QMenu menu;
        form_->FillCodePageMenu(menu);
        QStringList entries;
        QString checked;
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator()) {
                entries << action->text();
            }
            if (action->isChecked()) {
                checked = action->text();
            }
        }
        QCOMPARE(entries.front(), QString("Automatic: 1252 (Western)"));
        QVERIFY(entries.contains("1251 (Cyrillic)"));
        QVERIFY(entries.contains("UTF-8"));
        QCOMPARE(checked, entries.front());
        for (QAction* action : menu.actions()) {
            if (action->text() == "1251 (Cyrillic)") {
                action->trigger();
            }
        }
        QCOMPARE(box->title(), Ivan);
        QCOMPARE(box->toolTip(), Ivan);
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->accessibleName(), Ivan + ": quest");
        QCOMPARE(CodePageChoice(settings).For(path), 1251u);

        // The next load of the folder shows the choice; the file is as it was.
        Load(path);
        QCOMPARE(box->title(), Ivan);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        form_->ChooseCodePage(std::nullopt);
        QCOMPARE(box->title(), IvanAs1252);
    }

    // The quest check's message names the character in the code page, the path as it is.
    void multipleQuestMessageInCodePage() {
        form_->UseCodePages(CodePageChoice({}, 1251));
        HeaderFields fields = Party();
        fields.characters[0].rawName.assign(IvanIn1251.begin(), IvanIn1251.end());
        fields.questKeys = {401, 405};  // the first character on two promotion quests
        const QString path = Write(fields, QString::fromUtf8("Жанна.HDR"));
        Load(path);
        QCOMPARE(services_->boxes.size(), std::size_t(1));
        QCOMPARE(services_->boxes.back().text,
                 Ivan + " is on multiple advancement quests in " + ModelPath(FsPath(path)));
    }
};

VDH_WINDOW_TEST(CodePageTest)
#include "CodePageTest.moc"
