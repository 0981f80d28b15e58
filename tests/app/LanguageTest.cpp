// The language the program speaks: which one is picked, the window speaking another at once when
// the player chooses it (and remembering the choice), each translation where it is filled in,
// and English exactly as written.
#include <QComboBox>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include "About.h"
#include "CommandLineOptions.h"
#include "History.h"
#include "Language.h"
#include "Version.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

const QString EnglishTitle =
    QStringLiteral("VDH Promotion Quest Editor v" VDH_VERSION " by Quorveth");

// Marks every text it is asked for: what the window shows marked went through a translation
// after the language changed; what it shows unmarked did not.
class MarkingTranslator final : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

// The application posts a change of language to each window.
void DeliverLanguageChange() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

class LanguageTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void systemLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("German, Germany") << QStringList{"de-DE", "de", "en-US"} << "de";
        QTest::newRow("German, Austria") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal reads Brazil's") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Ukrainian, bare") << QStringList{"uk"} << "uk";
        QTest::newRow("a language without a translation, then one with")
            << QStringList{"xx-XX", "fr-FR"} << "fr";
        QTest::newRow("English before a translation") << QStringList{"en-GB", "ru-RU"} << "en";
        QTest::newRow("none spoken") << QStringList{"zh-CN", "ja"} << "en";
        QTest::newRow("nothing known") << QStringList{} << "en";
    }
    // The first of the system's languages the program speaks; English where it speaks none.
    void systemLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, spoken);
        QCOMPARE(MatchLanguage(uiLanguages), spoken);
    }

    // The command line comes first, then the player's remembered choice; a code in the settings
    // the program does not speak is passed over.
    void choiceOrder() {
        const QString settings = dir_->filePath("settings.ini");
        {
            LanguageChoice choice(settings);
            QCOMPARE(choice.Chosen(), std::nullopt);
            choice.Choose(QStringLiteral("pl"));
            QCOMPARE(choice.Current(), QStringLiteral("pl"));
        }
        QCOMPARE(LanguageChoice(settings).Current(), QStringLiteral("pl"));
        QCOMPARE(LanguageChoice(settings, QStringLiteral("cs")).Current(), QStringLiteral("cs"));
        QCOMPARE(LanguageChoice(settings, QStringLiteral("cs")).Chosen(), QStringLiteral("pl"));
        QSettings(settings, QSettings::IniFormat).setValue("language", "xx");
        QCOMPARE(LanguageChoice(settings).Chosen(), std::nullopt);
        {
            LanguageChoice choice(settings);
            choice.Choose(QStringLiteral("de"));
            choice.Choose(std::nullopt);
        }
        QVERIFY(!QSettings(settings, QSettings::IniFormat).contains("language"));
    }

    // A change of language reaches every text the window shows, and every text it set itself,
    // at once; the game's class names, the player's input and the choices made stay.
    void windowRetranslated() {
        Load(Write(Party()));
        Select(3);
        const QString gold = Get<QLabel>("Step4GoldLabel")->text();
        QVERIFY(!gold.isEmpty());
        auto* warning = Get<QLabel>("Step3WarningLabel");
        const QString englishWarning = warning->text();
        QVERIFY(!englishWarning.isEmpty());
        auto* choices = Get<QComboBox>("Character1ComboBox");
        QVERIFY(choices->count() > 0);
        const int choice = choices->currentIndex();
        QStringList offered;
        for (int i = 0; i < choices->count(); ++i) {
            offered << choices->itemText(i);
        }
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        DeliverLanguageChange();
        QCOMPARE(form_->windowTitle(),
                 QStringLiteral("[VDH Promotion Quest Editor v%1 by Quorveth]").arg(VDH_VERSION));
        QCOMPARE(Get<QPushButton>("Step1Button")->text(), QStringLiteral("[Load HDR File]"));
        QCOMPARE(Get<QGroupBox>("Step3GroupBox")->title(), QStringLiteral("[STEP 3]"));
        auto* promotions = Get<QComboBox>("Step2ComboBox");
        QCOMPARE(promotions->currentIndex(), 3);
        QCOMPARE(promotions->itemText(0), QStringLiteral("[None (Modify XP and/or Gold)]"));
        QCOMPARE(promotions->itemText(3), QStringLiteral("Mercenary->Gladiator"));
        QCOMPARE(Get<QLabel>("Character2ExperienceLabel")->text(),
                 QStringLiteral("[2000 Experience Points]"));
        const QString name = Get<QGroupBox>("Character1GroupBox")->title();
        QCOMPARE(Get<QWidget>("Character1ComboBox")->accessibleName(), "[" + name + ": quest]");
        QCOMPARE(Get<QWidget>("Character1Edit")->accessibleName(),
                 "[" + name + ": new experience]");
        QCOMPARE(Get<QWidget>("Step4Edit")->accessibleName(), QStringLiteral("[New party gold]"));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), gold);
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->accessibleName(),
                 "[Current party gold: " + gold + "]");
        // The selected quest's warning and the choices offered, worded again; the choice stays.
        QVERIFY2(warning->text().startsWith('[') && warning->text().endsWith(']'),
                 qPrintable(warning->text()));
        QCOMPARE(choices->currentIndex(), choice);
        for (int i = 0; i < choices->count(); ++i) {
            QCOMPARE(choices->itemText(i), "[" + offered[i] + "]");
        }
        QCoreApplication::removeTranslator(&marking);
        DeliverLanguageChange();
        QCOMPARE(warning->text(), englishWarning);
        for (int i = 0; i < choices->count(); ++i) {
            QCOMPARE(choices->itemText(i), offered[i]);
        }
        QCOMPARE(form_->windowTitle(), EnglishTitle);
        QCOMPARE(Get<QPushButton>("Step1Button")->text(), QStringLiteral("Load HDR File"));
        QCOMPARE(Get<QLabel>("Character2ExperienceLabel")->text(),
                 QStringLiteral("2000 Experience Points"));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->accessibleName(), "Current party gold: " + gold);
    }

    // The status line after a save, its words and its links, speaks the new language too.
    void statusLineRetranslated() {
        QTemporaryDir data;
        form_ = std::make_unique<TMainForm>(*services_,
                                            VersionHistory(FsPath(data.filePath("versions")), {}));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        Load(Write(Party()));
        Select(0);
        Type("Step4Edit", "77");
        Click("Step5Button");
        QLabel* status = Get<QLabel>("StatusLabel");
        const QString english = status->text();
        QVERIFY2(english.contains("Saved GAME.HDR (gold). <a href=\"undo\">Undo</a>"),
                 qPrintable(english));
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        DeliverLanguageChange();
        QVERIFY2(
            status->text().contains("[Saved GAME.HDR ([gold]).] · <a href=\"undo\">[Undo]</a>"),
            qPrintable(status->text()));
        QVERIFY2(status->accessibleName().contains("[Undo]"), qPrintable(status->accessibleName()));
        QCoreApplication::removeTranslator(&marking);
        DeliverLanguageChange();
        QCOMPARE(status->text(), english);
    }

    void languages_data() {
        QTest::addColumn<QString>("code");
        for (const LanguageName& language : Languages()) {
            if (language.code != QLatin1String(EnglishCode)) {
                QTest::newRow(qPrintable(language.code)) << language.code;
            }
        }
    }
    // The window, Qt's own buttons and a message box speak the language the player chose; the
    // choice is remembered. A translation that lost its texts fails here.
    void languages() {
        QFETCH(QString, code);
        LanguageChoice choice(dir_->filePath("settings.ini"));
        form_->UseLanguages(choice);
        form_->ChooseLanguage(code);
        DeliverLanguageChange();
        QCOMPARE(LanguageChoice(dir_->filePath("settings.ini")).Chosen(), code);
        // Qt's own texts, from the system's Qt or the copy inside the program.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

        // Every language's file is inside the program, its texts filled in.
        QVERIFY(QFileInfo::exists(":/i18n/vdhpromo_" + code + ".qm"));
        QTranslator own;
        (void)own.load(QStringLiteral("vdhpromo_") + code, QStringLiteral(":/i18n"));
        const QString button = own.translate("TMainForm", "Load HDR File");
        QVERIFY2(!button.isEmpty(), qPrintable("the translation into " + code +
                                               " has no texts: lost, or not written yet"));
        // Each line of --help is a message of its own: one changed leaves the others translated.
        for (const CommandLineOption& option : CommandLineOptions()) {
            QVERIFY2(!own.translate("CommandLine", option.help).isEmpty(),
                     qPrintable(code + " has lost --" + option.name + "'s help line"));
        }
        QCOMPARE(Get<QPushButton>("Step1Button")->text(), button);
        QCOMPARE(form_->windowTitle(),
                 own.translate("vdhpromo::TMainForm", "VDH Promotion Quest Editor v%1 by Quorveth")
                     .arg(VDH_VERSION));
        form_->ShowAbout();
        QCOMPARE(services_->boxes.back().caption,
                 own.translate("About", "About Vardenholm Promotion Quest Editor"));
    }

    // English is the sources' own text, exactly, after another language too.
    void english() {
        LanguageChoice choice(dir_->filePath("settings.ini"), QStringLiteral("de"));
        choice.Install();
        form_->UseLanguages(choice);
        form_->ChooseLanguage(QString::fromLatin1(EnglishCode));
        DeliverLanguageChange();
        QCOMPARE(form_->windowTitle(), EnglishTitle);
        QCOMPARE(Get<QPushButton>("Step5Button")->text(), QStringLiteral("Save HDR File"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        form_->ShowAbout();
        QCOMPARE(services_->boxes.back().caption,
                 QStringLiteral("About Vardenholm Promotion Quest Editor"));
    }
};

VDH_WINDOW_TEST(LanguageTest)
#include "LanguageTest.moc"
