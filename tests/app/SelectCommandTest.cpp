// The Select Promotion command: experience mode, quest mode with its choice lists and status,
// and inconsistent quest keys.
#include <QLabel>
#include <QtTest>

#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

class SelectCommandTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void selectExperienceMode() {
        Load(Write(Party()));
        Select(0);
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QVERIFY(Get<QLineEdit>(c + "Edit")->isVisible());
            QCOMPARE(Get<QLineEdit>(c + "Edit")->text(), QString::number(1000 * n));
            QVERIFY(Get<QLabel>(c + "Label")->isVisible());
            QVERIFY(Get<QComboBox>(c + "ComboBox")->isHidden());
        }
        QCOMPARE(Get<QLineEdit>("Step4Edit")->text(), QString("777"));
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
        QCOMPARE(Usable(), Sorted(ExperienceState));
    }

    void selectQuestMode_data() {
        QTest::addColumn<std::vector<std::uint32_t>>("keys");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("first");  // Character1ComboBox, then its selection
        QTest::addColumn<int>("firstSelected");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<int>("secondSelected");
        QTest::newRow("not received")
            << std::vector<std::uint32_t>{} << 1
            << "Warning: You do not have this quest yet. Having characters on this "
               "quest may cause problems"
            << QStringList{WillNot, WillBe} << 0 << QStringList{NotEligible} << 0;
        QTest::newRow("received, on it")
            << std::vector<std::uint32_t>{124, 401} << 1
            << "You have this quest but have not completed it. You can add or remove "
               "characters freely"
            << QStringList{WillNot, WillBe} << 1 << QStringList{NotEligible} << 0;
        QTest::newRow("not eligible, on it")
            << std::vector<std::uint32_t>{124, 126, 402} << 1
            << "You have completed this quest, but have not turned it in yet. You can add or "
               "remove characters "
               "freely"
            << QStringList{WillNot, WillBe} << 0 << QStringList{NotEligible, LeftOn} << 0;
        QTest::newRow("turned in")
            << std::vector<std::uint32_t>{124, 126, 127} << 1
            << "You must go talk to Halvard Orrisen in Harrowmere City again to promote "
               "additional characters"
            << QStringList{WillNot, WillBe} << 0 << QStringList{NotEligible} << 0;
        QTest::newRow("Mercenary row")
            << std::vector<std::uint32_t>{222, 406} << 2
            << "You have this quest but have not completed it. You can add or remove "
               "characters freely"
            << QStringList{NotEligible} << 0 << QStringList{WillNot, WillBe} << 1;
    }

    void selectQuestMode() {
        QFETCH(std::vector<std::uint32_t>, keys);
        QFETCH(int, row);
        QFETCH(QString, status);
        QFETCH(QStringList, first);
        QFETCH(int, firstSelected);
        QFETCH(QStringList, second);
        QFETCH(int, secondSelected);
        HeaderFields fields = Party();
        fields.questKeys = keys;
        Load(Write(fields));
        Select(row);
        QVERIFY(services_->boxes.empty());
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), status);
        QVERIFY(Get<QLabel>("Step3WarningLabel")->isVisible());
        QCOMPARE(Items("Character1ComboBox"), first);
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->currentIndex(), firstSelected);
        QCOMPARE(Items("Character2ComboBox"), second);
        QCOMPARE(Get<QComboBox>("Character2ComboBox")->currentIndex(), secondSelected);
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QVERIFY(Get<QComboBox>(c + "ComboBox")->isVisible());
            QVERIFY(Get<QLineEdit>(c + "Edit")->isHidden());
            QVERIFY(Get<QLabel>(c + "Label")->isHidden());
        }
        QVERIFY(!Get<QLineEdit>("Step4Edit")->isEnabled());
        QCOMPARE(Usable(), Sorted(QuestModeState));
    }

    void selectInconsistentKeys() {
        HeaderFields fields = Party();
        fields.questKeys = {124, 127};  // have and turned in, not completed
        Load(Write(fields));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            Select(1);
            QCOMPARE(services_->boxes.size(), std::size_t(attempt));
            const MessageBoxRequest& box = services_->boxes.back();
            QCOMPARE(box.text, QString("Quest keys are inconsistant for this quest"));
            QCOMPARE(box.caption, ErrorCaption);
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(Usable(), Sorted(LoadedState));
            QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
            QVERIFY(Get<QComboBox>("Character1ComboBox")->isHidden());
        }
        Select(2);  // another row still works
        QCOMPARE(Usable(), Sorted(QuestModeState));
    }
};

VDH_WINDOW_TEST(SelectCommandTest)
#include "SelectCommandTest.moc"
