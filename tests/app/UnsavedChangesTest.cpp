// Closing the window, or loading another file, with changes not yet saved asks first: Save,
// Discard or Cancel. Nothing asks when nothing changed.
#include <QLabel>
#include <QtTest>

#include "Savegame.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

enum class Leave { Close, Load };

}  // namespace

Q_DECLARE_METATYPE(Leave)

class UnsavedChangesTest : public WindowFixture {
    Q_OBJECT

  private:
    // Closes the window or loads OTHER.HDR through the dialog; true when the window went on
    // to it.
    bool LeaveBy(Leave leave) {
        if (leave == Leave::Close) {
            return form_->close();
        }
        const std::size_t dialogs = services_->dialogs.size();
        Load(Write(Party(), "OTHER.HDR"));
        return services_->dialogs.size() > dialogs;
    }

  private slots:
    // Each row: how the player leaves, what was changed (an experience typed, a choice in a
    // list, or nothing that stays changed), the answer to the question, and what follows.
    void asksBeforeChangesAreLost_data() {
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<int>("row");        // Step 2's row
        QTest::addColumn<QString>("typed");  // into Character1Edit (row 0)
        QTest::addColumn<int>("choice");     // Character1ComboBox (rows 1..12); -1: left
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("left");   // the window closed, or the dialog came
        QTest::addColumn<bool>("saved");  // the header file holds the change
        for (const auto& [name, leave] :
             {std::pair{"close", Leave::Close}, std::pair{"load", Leave::Load}}) {
            const QByteArray n(name);
            QTest::newRow(n + ", typed, Save")
                << leave << 0 << "12" << -1 << true << QMessageBox::Save << true << true;
            QTest::newRow(n + ", chosen, Save")
                << leave << 1 << "" << 1 << true << QMessageBox::Save << true << true;
            QTest::newRow(n + ", typed, Discard")
                << leave << 0 << "12" << -1 << true << QMessageBox::Discard << true << false;
            QTest::newRow(n + ", chosen, Cancel")
                << leave << 1 << "" << 1 << true << QMessageBox::Cancel << false << false;
            QTest::newRow(n + ", typed back")
                << leave << 0 << "1000" << -1 << false << QMessageBox::NoButton << true << false;
            QTest::newRow(n + ", chosen back")
                << leave << 1 << "" << 0 << false << QMessageBox::NoButton << true << false;
        }
    }

    void asksBeforeChangesAreLost() {
        QFETCH(Leave, leave);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, choice);
        QFETCH(bool, asks);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, left);
        QFETCH(bool, saved);
        const QString path = Write(Party());
        Load(path);
        Select(row);
        if (!typed.isEmpty()) {
            Type("Character1Edit", typed);
        }
        if (choice >= 0) {
            Get<QComboBox>("Character1ComboBox")->setCurrentIndex(choice);
        }
        QCOMPARE(form_->HasUnsavedChanges(), asks);
        services_->boxAnswers = {answer, QMessageBox::Ok};  // then the save's confirmation
        QCOMPARE(LeaveBy(leave), left);

        if (asks) {
            const MessageBoxRequest& question = services_->boxes.front();
            QCOMPARE(question.caption, QString("Vardenholm Promotion Quest Editor v1.0"));
            QCOMPARE(question.text,
                     QString("Do you want to save the changes to GAME.HDR before %1?")
                         .arg(leave == Leave::Close ? "closing" : "loading another file"));
            QCOMPARE(question.buttons,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            QCOMPARE(question.defaultButton, QMessageBox::Save);
        }
        // The question, and after Save the confirmation.
        QCOMPARE(services_->boxes.size(),
                 std::size_t(asks ? (answer == QMessageBox::Save ? 2 : 1) : 0));
        const SavegameState reloaded = LoadSavegame(FsPath(path));
        QCOMPARE(reloaded.characters[0].experience == 12 || reloaded.questKeys.size() == 1, saved);
        if (!left) {
            QCOMPARE(form_->HasUnsavedChanges(), true);  // kept, to be saved or changed still
        }
    }

    // A save the player cancels, or that fails before the rewrite, keeps the window open.
    void staysWhenTheSaveDoesNotHappen() {
        Load(Write(Party()));
        Select(0);
        Type("Character1Edit", "12");
        services_->boxAnswers = {QMessageBox::Save, QMessageBox::Cancel};
        QVERIFY(!form_->close());
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        QVERIFY(services_->boxes.back().text.startsWith(ConfirmText));
        QVERIFY(form_->HasUnsavedChanges());
    }

    // Once saved, or before any promotion is selected, nothing asks.
    void nothingAsksWithoutChanges() {
        QVERIFY(form_->close());
        form_->show();
        Load(Write(Party()));
        QVERIFY(form_->close());
        form_->show();
        Select(0);
        Type("Step4Edit", "1");
        Click("Step5Button");
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the confirmation
        QVERIFY(form_->close());
        QCOMPARE(services_->boxes.size(), std::size_t{1});
    }
};

VDH_WINDOW_TEST(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
