// The Save command: its confirmation, failures before and during the rewrite, the line that
// says what was saved, and whole rounds of load, change, save and load again.
#include <QDir>
#include <QLabel>
#include <QtTest>

#include "FaultInjection.h"
#include "File.h"
#include "Save.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

const QString NothingToChange = "\n\nNothing will change: the saved game is written back as it is.";

class SaveCommandTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // The confirmation keeps its fixed text and lists below it every change the save will make,
    // the removals the quest rules make included; after the save the line in Step 3 says it in
    // short. Each row: the saved game's quest keys, the Step 2 row, then the choice set in each
    // character's list (-1: left as offered) or the five texts typed (four experience, gold).
    void confirmationListsChanges_data() {
        QTest::addColumn<std::vector<std::uint32_t>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("summary");
        QTest::newRow("quest removals the rules make")
            << std::vector<std::uint32_t>{128, 401, 415} << 4 << QList<int>{1, -1, -1, -1}
            << QStringList()
            << QStringList{"Aldric leaves the Fighter->Mercenary quest: a character is on one "
                           "promotion quest at a time.",
                           "Aldric goes onto the Fighter->Crusader quest.",
                           "Brunhild comes off the Fighter->Crusader quest: not eligible for it."}
            << "3 quest changes";
        QTest::newRow("turned-in quest")
            << std::vector<std::uint32_t>{124, 126, 127} << 1 << QList<int>{1, -1, -1, -1}
            << QStringList()
            << QStringList{"Aldric goes onto the Fighter->Mercenary quest.",
                           "Quest key 127 is removed: the Fighter->Mercenary quest no longer "
                           "counts as turned in."}
            << "1 quest change, 1 quest key removed";
        QTest::newRow("experience and gold")
            << std::vector<std::uint32_t>{} << 0 << QList<int>()
            << QStringList{"12", "2000", "99999999999999999999", "", "1000"}
            << QStringList{"Aldric's experience: 1000 -> 12.",
                           "Brunhild's experience: 3000 -> 9223372036854775807 (the largest it "
                           "holds: the number typed is larger).",
                           "Gorak's experience: 4000 -> 0 (the field is empty).",
                           "Party gold: 777 -> 1000."}
            << "experience of 3 characters, gold";
        QTest::newRow("nothing") << std::vector<std::uint32_t>{} << 1 << QList<int>()
                                 << QStringList() << QStringList() << "nothing changed";
    }

    void confirmationListsChanges() {
        QFETCH(std::vector<std::uint32_t>, keys);
        QFETCH(int, row);
        QFETCH(QList<int>, choices);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, lines);
        QFETCH(QString, summary);
        HeaderFields fields = Party();
        fields.questKeys = keys;
        const QString path = Write(fields);
        Load(path);
        Select(row);
        for (int c = 0; c < choices.size(); ++c) {
            if (choices[c] >= 0) {
                Get<QComboBox>(QString("Character%1ComboBox").arg(c + 1))
                    ->setCurrentIndex(choices[c]);
            }
        }
        const QStringList edits = {"Character1Edit", "Character2Edit", "Character3Edit",
                                   "Character4Edit", "Step4Edit"};
        for (int i = 0; i < typed.size(); ++i) {
            Type(edits[i], typed[i]);
            if (typed[i].isEmpty()) {
                Get<QLineEdit>(edits[i])->clear();
            }
        }
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QString expected = ConfirmText + NothingToChange;
        if (!lines.isEmpty()) {
            expected = ConfirmText + "\n\nThis save will change:";
            for (const QString& line : lines) {
                expected += QString::fromUtf8("\n\u2022 ") + line;
            }
        }
        QCOMPARE(services_->boxes.front().text, expected);
        QCOMPARE(Get<QLabel>("StatusLabel")->text(),
                 "Saved GAME.HDR (" + summary +
                     "). The previous version is in \"vdhpromo.bak\" beside it.");
    }

    void saveConfirmCancelled() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(0);
        services_->boxAnswers = {QMessageBox::Cancel, QMessageBox::Cancel};
        Click("Step5Button");
        Click("Step5Button");  // asked again, never remembered
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        for (const MessageBoxRequest& box : services_->boxes) {
            QCOMPARE(box.text, ConfirmText + NothingToChange);
            QCOMPARE(box.caption, QString("Confirm Save"));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box.defaultButton, QMessageBox::Ok);
        }
        QCOMPARE(Usable(), Sorted(ExperienceState));
        QVERIFY(!QFile::exists(dir_->filePath("vdhpromo.bak")));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), before);
    }

    // A save that fails before the rewrite leaves the window as it was; the next try can succeed.
    void saveFailsBeforeRewrite() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(1);
        auto holder = std::make_unique<io::File>(
            io::File::OpenForExclusiveWrite(FsPath(path)));  // the game writes it just now
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        const MessageBoxRequest& box = services_->boxes.back();
        CompareErrorText(box.text, "Unable to open " + ModelPath(FsPath(path)), InUseReason());
        QCOMPARE(box.caption, ErrorCaption);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Usable(), Sorted(QuestModeState));
        QCOMPARE(Get<QLabel>("StatusLabel")->text(),
                 QString("Loaded GAME.HDR"));  // no word of a save

        holder.reset();  // on Windows the holder keeps even readers out
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), before);
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{3});  // only the confirmation
        QCOMPARE(Usable(), Sorted(EmptyState));
        QVERIFY(Get<QLabel>("StatusLabel")->text().startsWith("Saved GAME.HDR (nothing changed)."));
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), before);
    }

    // A file changed since it was loaded is refused, and the box offers to load it again: its
    // loaded values no longer describe it.
    void saveRefusesFileChangedSinceLoad_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QStringList>("usableAfter");
        QTest::addColumn<QString>("goldShown");
        QTest::newRow("OK") << QMessageBox::Ok << ExperienceState << "777";
        QTest::newRow("Load Again") << QMessageBox::Open << LoadedState << "5";
    }

    void saveRefusesFileChangedSinceLoad() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QStringList, usableAfter);
        QFETCH(QString, goldShown);
        HeaderFields fields = Party();
        const QString path = Write(fields);
        Load(path);
        Select(0);
        fields.gold = 5;  // the game saved meanwhile
        Write(fields);
        services_->boxAnswers = {QMessageBox::Ok, answer};
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        const MessageBoxRequest& box = services_->boxes.back();
        QCOMPARE(box.text, QString("The saved game has changed since it was loaded: ") +
                               ModelPath(FsPath(path)));
        QCOMPARE(box.caption, ErrorCaption);
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Open);
        QCOMPARE(box.defaultButton, QMessageBox::Ok);
        QCOMPARE(box.buttonTexts.value(QMessageBox::Open), QString("Load Again"));
        QCOMPARE(Usable(), Sorted(usableAfter));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), goldShown);
        QCOMPARE(services_->dialogs.size(), std::size_t{1});  // loaded again without a dialog
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(fields));
    }

    // A failure of the rewrite comes after the reset: the box shows over a window with only Load.
    void saveRewriteFails() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(1);
        QStringList usableAtError;
        services_->onBox = [&](const MessageBoxRequest& box) {
            if (box.caption == ErrorCaption) {
                usableAtError = Usable();
            }
        };
        io::InjectFault(io::FaultPoint::Rename, 2);  // the first puts the backup in place
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        CompareErrorText(services_->boxes.back().text, "Error trying to write to new savegame",
                         "The saved game is unchanged. \"vdhpromo.bak\" holds the same bytes. "
                         "(injected rename failure)");
        QCOMPARE(services_->boxes.back().icon, QMessageBox::Warning);
        QCOMPARE(usableAtError, Sorted(EmptyState));
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), before);
    }

    // A read failure in the backup copy (made where the file system has no links) goes to the
    // application's error display; the program goes on.
    void escapedErrorShownByApplication() {
        const QString path = Write(Party());
        Load(path);
        Select(0);
        io::InjectFault(io::FaultPoint::Link, 1);
        io::InjectFault(io::FaultPoint::Read, 1);
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        const MessageBoxRequest& box = services_->boxes.back();
        QCOMPARE(box.caption, QString("Vardenholm Promotion Quest Editor v1.0"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY2(box.text.contains("injected read failure"), qPrintable(box.text));
        QVERIFY(box.text.endsWith('.'));
        QCOMPARE(Usable(), Sorted(ExperienceState));
        io::ClearFaults();
        Load(path);
        QCOMPARE(Usable(), Sorted(LoadedState));
    }

    // The line on Step 3's frame says what was loaded (also once a promotion is selected) and
    // what was saved, and says nothing after a failed save or load.
    void statusLine() {
        QLabel* status = Get<QLabel>("StatusLabel");
        QVERIFY(status->isHidden());
        const QString path = Write(Party(), "SAVE07.HDR");
        const QString saved =
            "Saved SAVE07.HDR (nothing changed). The previous version is in \"vdhpromo.bak\" "
            "beside it.";
        Load(path);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QString("Loaded SAVE07.HDR"));
        QCOMPARE(status->toolTip(), QDir::toNativeSeparators(path));
        Select(0);  // the line naming the file stays
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QString("Loaded SAVE07.HDR"));
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the confirmation only
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), saved);
        QVERIFY(QFile::exists(dir_->filePath("vdhpromo.bak")));

        Load(dir_->filePath("MISSING.HDR"));  // a failed load: nothing is loaded now
        QVERIFY(status->isHidden());
        QCOMPARE(status->text(), QString());

        Load(path);
        Select(1);
        io::InjectFault(io::FaultPoint::Rename, 2);  // the rewrite's rename fails
        Click("Step5Button");
        QVERIFY(services_->boxes.back().text.startsWith("Error trying to write to new savegame"));
        QVERIFY(status->isHidden());
        QCOMPARE(status->text(), QString());
        io::ClearFaults();

        // A long name gives way in its middle; the line stays inside its box.
        const QString longName = QString(120, 'L') + ".HDR";
        Load(Write(Party(), longName));
        QVERIFY(status->text().startsWith("Loaded LLL"));
        QVERIFY(status->text().endsWith("LL.HDR"));
        QVERIFY(status->text().contains(QChar(0x2026)));
        QVERIFY(status->parentWidget()->rect().contains(status->geometry()));
    }

    // Load, select, change, confirm, save, load again and see the change.
    void endToEndExperienceAndGold() {
        const QString path = Write(Party());
        const auto before = HeaderBuilder::Read(FsPath(path));
        Load(path);
        Select(0);
        Type("Character1Edit", "12a");  // over the loaded 1000; the letter is not taken
        QTest::keyClicks(Get<QLineEdit>("Character2Edit"), "-5");  // after the loaded 2000
        Type("Character4Edit", "99999999999999999999");
        Type("Step4Edit", "1,000");
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the confirmation only
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), before);

        Load(path);
        QCOMPARE(Get<QLabel>("Character1ExperienceLabel")->text(), QString("12 Experience Points"));
        QCOMPARE(Get<QLabel>("Character2ExperienceLabel")->text(),
                 QString("20005 Experience Points"));
        QCOMPARE(Get<QLabel>("Character3ExperienceLabel")->text(),
                 QString("3000 Experience Points"));
        QCOMPARE(Get<QLabel>("Character4ExperienceLabel")->text(),
                 QString("9223372036854775807 Experience Points"));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("1000"));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)).size(), before.size());
    }

    void endToEndPromotion() {
        HeaderFields fields = Party();
        fields.questKeys = {124, 120};
        const QString path = Write(fields);
        const auto before = HeaderBuilder::Read(FsPath(path));

        Load(path);  // nothing changed: byte-identical
        Select(1);
        Click("Step5Button");
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), before);

        Load(path);
        Select(1);
        Get<QComboBox>("Character1ComboBox")->setCurrentIndex(1);  // the Fighter joins
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{2});  // two confirmations
        QCOMPARE(Usable(), Sorted(EmptyState));

        Load(path);
        QCOMPARE(Get<QLabel>("Character1QuestLabel")->text(),
                 QString("On Fighter->Mercenary Promotion Quest"));
        QCOMPARE(LoadSavegame(FsPath(path)).questKeys, (std::vector<QuestKey>{124, 120, 401}));
        Select(1);
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->currentIndex(), 1);
    }
};

VDH_WINDOW_TEST(SaveCommandTest)
#include "SaveCommandTest.moc"
