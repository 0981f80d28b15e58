// Input from the keyboard: the digits-only edits, Enter on buttons, the tab order and the
// code page of typed and shown texts.
#include <QApplication>
#include <QClipboard>
#include <QToolTip>
#include <QtTest>
#include <cstdlib>

#include "Savegame.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

// Drives the main window with key events and the clipboard, and checks the focus, the texts, the
// notes and which controls are usable. Most tests bring the window to a state with the fixture's
// Load and Select and then send keys; row 0 of the promotions gives edits, row 1 quest lists.
// Answers to dialogs and message boxes are queued in services_ beforehand, and it records what was
// shown, so a test can count them. Tests that ask QApplication for the focus widget first wait
// until the window is active.
class KeyboardTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void tabOrder() {
        // The focus chain holds hidden and disabled widgets too, so each character's list and edit
        // both belong here, whichever of them is shown.
        const QStringList expected = {
            "Step1Button",    "Step2ComboBox",      "Step2Button",    "Character1ComboBox",
            "Character1Edit", "Character2ComboBox", "Character2Edit", "Character3ComboBox",
            "Character3Edit", "Character4ComboBox", "Character4Edit", "Step4Edit",
            "Step5Button"};
        QStringList chain;
        QWidget* w = Get<QWidget>("Step1Button");
        // The chain is a ring through the window's widgets, labels and boxes included. The walk
        // keeps the names expected above and ends when it is back at Step1Button.
        do {
            if (expected.contains(w->objectName())) {
                chain << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != Get<QWidget>("Step1Button"));
        QCOMPARE(chain, expected);
        // Top to bottom; on one row, left to right.
        for (qsizetype i = 1; i < chain.size(); ++i) {
            // The controls sit in different group boxes, so their positions are compared in the
            // form's coordinates.
            const QPoint before = Get<QWidget>(chain[i - 1])->mapTo(form_.get(), QPoint());
            const QPoint after = Get<QWidget>(chain[i])->mapTo(form_.get(), QPoint());
            // At the stored size, Step4Edit and Step5Button both lie at y 480, so x decides: 416
            // before 688. A character's list and edit lie at 24 and 48 in their box, 24 apart, so
            // they count as two rows and the edit must be the lower one.
            const bool sameRow = std::abs(after.y() - before.y()) < 20;
            QVERIFY2(sameRow ? after.x() > before.x() : after.y() > before.y(),
                     qPrintable(chain[i]));
        }
    }

    // After Select Promotion the focus is on the first character's list or edit, and Tab walks
    // on through what is shown.
    void focusAfterSelect_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("tabs");  // the focus after Select, then after each Tab
        // Seven names mean six Tabs; the last one wraps from Step5Button round to Step1Button.
        QTest::newRow("experience")
            << 0
            << QStringList{"Character1Edit", "Character2Edit", "Character3Edit", "Character4Edit",
                           "Step4Edit",      "Step5Button",    "Step1Button"};
        // In a quest row the gold edit is no stop: Tab goes from the fourth list straight to
        // Step5Button.
        QTest::newRow("quest") << 1 << QStringList{"Character1ComboBox", "Character2ComboBox",
                                                   "Character3ComboBox", "Character4ComboBox",
                                                   "Step5Button",        "Step1Button"};
    }

    void focusAfterSelect() {
        QFETCH(int, row);
        QFETCH(QStringList, tabs);
        // With no active window QApplication::focusWidget() is null, and the walk below
        // dereferences it.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Load(Write(Party()));
        Select(row);
        QStringList walked = {QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < tabs.size(); ++i) {
            // The key goes to whatever has the focus now, so each Tab carries on from where the
            // last one led.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, tabs);
    }

    // Ctrl+O loads and Ctrl+S saves, by the same commands as the buttons, and only while the
    // button is usable.
    void shortcuts() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        const QString path = Write(Party());
        services_->dialogAnswers.push_back(path);
        QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);  // nothing to save yet
        QVERIFY(services_->boxes.empty());
        QTest::keyClick(form_.get(), Qt::Key_O, Qt::ControlModifier);
        // Counted from the start of the test, so this also shows that the earlier Ctrl+S opened no
        // dialog.
        QCOMPARE(services_->dialogs.size(), std::size_t{1});
        QCOMPARE(Usable(), Sorted(LoadedState));
        Select(1);
        Get<QComboBox>("Character1ComboBox")->setCurrentIndex(1);
        // No answer is queued for the confirmation; the key read back below shows that the save
        // went through all the same.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QVERIFY(services_->boxes.front().text.startsWith(ConfirmText));
        QVERIFY(services_->boxes.front().text.contains("Aldric goes onto"));
        QCOMPARE(Usable(), Sorted(EmptyState));
        // Read back from disk, since the window's return to the empty state would not prove that
        // the file was written.
        QCOMPARE(LoadSavegame(FsPath(path)).questKeys, (std::vector<QuestKey>{401}));
    }

    // What an edit refuses, typed or pasted, brings a note at the edit; what it takes does not.
    void refusedInputIsNoted_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("noted");
        QTest::newRow("pasted with a comma") << true << "1,000" << true;
        QTest::newRow("typed letter") << false << "x" << true;
        // Losing the surrounding blanks is not a refusal, so no note may appear.
        QTest::newRow("pasted digits") << true << " 42 " << false;
        QTest::newRow("typed digits") << false << "42" << false;
    }

    void refusedInputIsNoted() {
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(bool, noted);
        Load(Write(Party()));
        Select(0);
        for (const char* name : {"Character1Edit", "Step4Edit"}) {
            QToolTip::hideText();
            // The tooltip is shared by the whole application and hides with a delay. Without this
            // wait the check below could see the note left by the edit before.
            QTRY_VERIFY(!QToolTip::isVisible());
            QLineEdit* edit = Get<QLineEdit>(name);
            edit->setFocus();
            if (pasted) {
                QApplication::clipboard()->setText(input);
                // The platform's own paste shortcut takes the way a player's paste takes;
                // setText() would go past it.
                QTest::keySequence(edit, QKeySequence::Paste);
            } else {
                QTest::keyClicks(edit, input);
            }
            // Checked without waiting: the note has to be up by the time the keys have been
            // handled.
            QCOMPARE(QToolTip::isVisible(), noted);
            if (noted) {
                QCOMPARE(QToolTip::text(), QString("Only the digits 0-9 can be entered here."));
            }
        }
    }

    // The experience and gold edits take only the digits 0-9. A typed non-digit is not
    // inserted; pasted text loses its surrounding blanks and is refused whole if anything but
    // digits remains. Each row runs on all five edits.
    void digitsOnly_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");  // the selection the input replaces
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("after");
        // Typed text arrives key by key, so only the comma is lost and the digits around it stay.
        QTest::newRow("typed thousands comma") << false << "" << 0 << 0 << "1,000"
                                               << "1000";
        QTest::newRow("typed thousands stop") << false << "" << 0 << 0 << "5.000"
                                              << "5000";
        QTest::newRow("typed trailing blank") << false << "" << 0 << 0 << "15000 "
                                              << "15000";
        // The cursor stands behind 2000; of the five keys only 5 and 2 are taken, giving 200052.
        QTest::newRow("typed sign and letters") << false << "2000" << 4 << 0 << "-5e2x"
                                                << "200052";
        // 234 is selected. The refused letter must leave the selection alone, so that 9 still
        // replaces it: 1, 9, 56.
        QTest::newRow("typed over a selection") << false << "123456" << 1 << 3 << "a9"
                                                << "1956";
        QTest::newRow("pasted with blanks") << true << "" << 0 << 0 << "  15000 \t"
                                            << "15000";
        QTest::newRow("pasted line") << true << "1000" << 0 << 4 << "42\n"
                                     << "42";
        // The cursor stands behind the 1, and the trimmed 23 goes in there: 1, 23, 000.
        QTest::newRow("pasted inside") << true << "1000" << 1 << 0 << " 23 "
                                       << "123000";
        QTest::newRow("pasted comma") << true << "7" << 1 << 0 << "1,000"
                                      << "7";
        // The 7 is selected here, and a refused paste must not delete it.
        QTest::newRow("pasted inner blank") << true << "7" << 0 << 1 << "15 000"
                                            << "7";
        QTest::newRow("pasted sign") << true << "7" << 0 << 1 << "-15"
                                     << "7";
        QTest::newRow("pasted blanks only") << true << "7" << 1 << 0 << "   "
                                            << "7";
        // Arabic-Indic digits, which QChar::isDigit() accepts: the edits must go by the characters
        // 0-9, not by that class. The full-width digits below are the same case.
        QTest::newRow("pasted other digits")
            << true << "7" << 1 << 0 << QString::fromUtf8("\u0663\u0664") << "7";
        QTest::newRow("pasted full width")
            << true << "7" << 1 << 0 << QString::fromUtf8("\uff11\uff12") << "7";
    }

    void digitsOnly() {
        QFETCH(bool, pasted);
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, input);
        QFETCH(QString, after);
        Load(Write(Party()));
        Select(0);
        for (const char* name : {"Character1Edit", "Character2Edit", "Character3Edit",
                                 "Character4Edit", "Step4Edit"}) {
            QLineEdit* edit = Get<QLineEdit>(name);
            edit->setFocus();
            edit->setText(before);
            edit->setSelection(from, length);
            // setText() leaves the cursor at the end, where "pasted inside" would give 100023
            // instead of 123000, so a row without a selection places it explicitly.
            if (length == 0) {
                edit->setCursorPosition(from);
            }
            if (pasted) {
                QApplication::clipboard()->setText(input);
                QTest::keySequence(edit, QKeySequence::Paste);
            } else {
                QTest::keyClicks(edit, input);
            }
            // The message names the edit, as one row runs through five of them.
            QVERIFY2(edit->text() == after, qPrintable(QString("%1: %2").arg(name, edit->text())));
        }
    }

    // Enter, on the main keyboard or the keypad, presses the focused button as Space does. Each
    // row: the button, the commands done before it (0: none, 1: loaded, 2: row 0 selected), and
    // what its press leads to: the state, the dialogs and boxes shown (the confirmation is
    // cancelled).
    void enterPressesFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stepsBefore");
        QTest::addColumn<QStringList>("usableAfter");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<int>("boxes");
        const struct {
            const char* button;
            int stepsBefore;
            QStringList usableAfter;
            int dialogs;
            int boxes;
        } presses[] = {{"Step1Button", 0, LoadedState, 1, 0},
                       {"Step2Button", 1, ExperienceState, 0, 0},
                       {"Step5Button", 2, ExperienceState, 0, 1}};
        for (const auto& press : presses) {
            // Three buttons with two keys each make six rows, tagged from "Step1Button Return" to
            // "Step5Button Enter".
            for (const auto& [name, key] :
                 {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
                QTest::newRow((QByteArray(press.button) + " " + name).constData())
                    << QString(press.button) << int(key) << press.stepsBefore << press.usableAfter
                    << press.dialogs << press.boxes;
            }
        }
    }

    void enterPressesFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, stepsBefore);
        QFETCH(QStringList, usableAfter);
        QFETCH(int, dialogs);
        QFETCH(int, boxes);
        const QString path = Write(Party());
        // The steps add up: 1 only loads, 2 loads and then selects.
        if (stepsBefore >= 1) {
            Load(path);
        }
        if (stepsBefore >= 2) {
            Select(0);
        }
        // Loading may itself have gone through the file dialog, so dialogs are counted from here.
        // Boxes are counted from zero, so the steps above must show none.
        const std::size_t dialogsBefore = services_->dialogs.size();
        // Queued after Load(), which might otherwise take the dialog's answer. Both answers are
        // there for every row, though a row's press needs at most one.
        services_->dialogAnswers.push_back(path);
        services_->boxAnswers.push_back(QMessageBox::Cancel);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Get<QPushButton>(button)->setFocus();
        // The key below goes to the focused widget, not to the button by name, so the two must be
        // the same first.
        QTRY_COMPARE(QApplication::focusWidget(), Get<QWidget>(button));
        // Qt reports the keypad's Enter as Key_Enter with the keypad modifier. Sent without it,
        // the test would miss a handler that accepts only keys with no modifier.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCOMPARE(Usable(), Sorted(usableAfter));
        QCOMPARE(services_->dialogs.size(), dialogsBefore + std::size_t(dialogs));
        QCOMPARE(services_->boxes.size(), std::size_t(boxes));
        // back() needs at least one box, and only the Step5Button rows expect one.
        if (boxes > 0) {
            QVERIFY(services_->boxes.back().text.startsWith(ConfirmText));
        }
    }
};

VDH_WINDOW_TEST(KeyboardTest)
#include "KeyboardTest.moc"
