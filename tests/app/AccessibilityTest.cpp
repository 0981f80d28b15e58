// What a screen reader finds in the window: each control's role and the name it says, tied to
// what the control is for; and the status line's links within reach of the keyboard.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public WindowFixture {
    Q_OBJECT

  private:
    // The name a screen reader says. Qt names a list by its value on Linux and leaves its name
    // to the label that names it (AT-SPI's "labelled by"); elsewhere the list's own name.
    static QString Name(QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr) {
            return QString();
        }
#ifdef Q_OS_UNIX
        if (accessible->role() == QAccessible::ComboBox) {
            const auto labels = accessible->relations(QAccessible::Label);
            return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
        }
#endif
        return accessible->text(QAccessible::Name);
    }

  private slots:
    // Every control of the loaded window, in quest mode (the lists) and in experience mode (the
    // edits); the names never follow the value shown.
    void namesOfControls_data() {
        QTest::addColumn<int>("row");  // Select Promotion's row
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        const QString names[] = {"Aldric", "Sylwen", "Brunhild", "Gorak"};
        for (const int row : {0, 1}) {
            const QString mode = row == 0 ? "experience: " : "quest: ";
            const auto add = [&](const QString& control, QAccessible::Role role,
                                 const QString& name) {
                QTest::newRow(qPrintable(mode + control)) << row << control << role << name;
            };
            add("Step1Button", QAccessible::Button, "Load HDR File");
            add("Step2ComboBox", QAccessible::ComboBox, "Promotion to modify");
            add("Step2Button", QAccessible::Button, "Select Promotion");
            add("Step3GroupBox", QAccessible::Grouping, "STEP 3");
            for (int c = 0; c < 4; ++c) {
                const QString prefix = "Character" + QString::number(c + 1);
                add(prefix + "GroupBox", QAccessible::Grouping, names[c]);
                if (row == 0) {
                    add(prefix + "Edit", QAccessible::EditableText, names[c] + ": new experience");
                } else {
                    add(prefix + "ComboBox", QAccessible::ComboBox, names[c] + ": quest");
                }
            }
            add("Step4Edit", QAccessible::EditableText, "New party gold");
            add("Step4GoldLabel", QAccessible::StaticText, "Current party gold: 777");
            add("Step5Button", QAccessible::Button, "Save HDR File");
        }
    }

    void namesOfControls() {
        QFETCH(int, row);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        Load(Write(Party()));
        Select(row);
        QWidget* widget = Get<QWidget>(control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(Name(widget), name);
    }

    // The gold's name follows the loaded value; an empty window names no value.
    void goldNameFollowsLoad() {
        Load(Write(Party()));
        QCOMPARE(Name(Get<QLabel>("Step4GoldLabel")), QString("Current party gold: 777"));
        Load(dir_->filePath("missing.HDR"));
        QCOMPARE(Name(Get<QLabel>("Step4GoldLabel")), QString("Current party gold"));
    }

    // After the form's own controls Tab reaches the status line's link, and Enter follows it;
    // a line without links is passed over.
    void linksReachedByKeyboard() {
        data_ = std::make_unique<QTemporaryDir>();
        history_.emplace(FsPath(data_->filePath("versions")), HistoryLimits{});
        form_ = std::make_unique<TMainForm>(*services_, history_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QLabel* status = Get<QLabel>("StatusLabel");
        Load(Write(Party()));
        QCOMPARE(status->focusPolicy(), Qt::NoFocus);  // no versions yet: no link

        Select(0);
        Type("Step4Edit", "5");
        Click("Step5Button");  // saved: "Undo" and "1 earlier version"
        QVERIFY(status->text().contains("href=\"undo\""));
        QVERIFY(Name(status).contains("Undo"));
        Get<QPushButton>("Step1Button")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), status);
        // The line takes the focus, the next Tab its first link.
        QTest::keyClick(status, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), status);
        const std::size_t boxes = services_->boxes.size();
        services_->boxAnswers.push_back(QMessageBox::Cancel);
        QTest::keyClick(status, Qt::Key_Return);
        // Undo asks first, with the restore's confirmation.
        QCOMPARE(services_->boxes.size(), boxes + 1);
        QCOMPARE(services_->boxes.back().caption, QString("Confirm Restore"));
    }

  private:
    std::unique_ptr<QTemporaryDir> data_;
    std::optional<VersionHistory> history_;
};

VDH_WINDOW_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
