// The real desktop behind the Services seam (file dialog, message box, game search) and the
// application's error display.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <optional>

#include "CommandLineBox.h"
#include "ErrorDisplay.h"
#include "HelpText.h"
#include "LineBreaks.h"
#include "Savegame.h"
#include "Services.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

// Lets the enum travel in a QVariant, as the column in commandLineBox_data() and its QFETCH need.
// The macro has to stand outside every namespace, hence the qualified name.
Q_DECLARE_METATYPE(vdhpromo::CommandLineTextKind)

namespace {

// The line each character of text falls on, wrapped at word boundaries to width as a label
// wraps it.
std::vector<int> LinesOf(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    // This mode breaks between words and does not split one that is wider than the line; such a
    // word sticks out instead. Very narrow widths therefore still say something about where a name
    // may break.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // Each line needs its width before the next is created, because the width decides where the
    // next one starts. createLine() gives an invalid line once the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
    }
    layout.endLayout();
    std::vector<int> lines;
    // One entry for each UTF-16 unit, so the positions of a regular expression match can serve as
    // indexes. An empty text gives an empty list.
    for (qsizetype i = 0; i < text.size(); ++i) {
        lines.push_back(layout.lineForTextPosition(static_cast<int>(i)).lineNumber());
    }
    return lines;
}

// Whether every promotion's name ("Fighter->Mercenary") in text lies on one line.
bool QuestNamesOnOneLine(const QString& text, const QFont& font, qreal width) {
    // The joiner is optional, so the same pattern finds a name in the text as written and in the
    // text as shown.
    static const QRegularExpression name(QStringLiteral("\\w+-\\x{2060}?>\\w+"));
    const std::vector<int> lines = LinesOf(text, font, width);
    for (const QRegularExpressionMatch& match : name.globalMatch(text)) {
        // Line numbers do not fall along the text, so a name's first and last character are enough
        // to compare. capturedEnd() is one past the name, hence the -1. A text without a name
        // gives true.
        if (lines[static_cast<std::size_t>(match.capturedStart())] !=
            lines[static_cast<std::size_t>(match.capturedEnd() - 1)]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Tests of real dialogs make their own DesktopServices and use the fixture's form_ as parent; the
// others read what services_ recorded. A modal call blocks until its dialog closes, so the code
// that looks at the dialog and closes it is put on a timer beforehand and runs in the dialog's own
// event loop.
class DesktopTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // The real dialog behind the seam, driven while it is open.
    void desktopOpenDialog() {
        const QString path = Write(Party());
        DesktopServices desktop;
        QString title, suffix, folder;
        QStringList filters;
        QString selectedFilter;
        // A timer of 0 ms fires when an event loop next turns, which here is the dialog's. The
        // values are copied out because the dialog may be gone when the call returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            suffix = dialog->defaultSuffix();
            folder = dialog->directory().absolutePath();
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            dialog->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // call through the base class still runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<QString> picked = desktop.ExecuteOpenDialog(
            form_.get(), {"Select a saved game to load",
                          {"Vardenholm Savegames (*.HDR)", "All Files (*.*)"},
                          "HDR",
                          dir_->path(),
                          QString()});
        // The answer has the platform's separators: backslashes on Windows, the path unchanged on
        // Linux.
        QCOMPARE(picked, std::optional<QString>(QDir::toNativeSeparators(path)));
        QCOMPARE(title, QString("Select a saved game to load"));
        QCOMPARE(filters, QStringList({"Vardenholm Savegames (*.HDR)", "All Files (*.*)"}));
        QCOMPARE(selectedFilter, QString("Vardenholm Savegames (*.HDR)"));
        QCOMPARE(suffix, QString("HDR"));
        QCOMPARE(folder, QDir(dir_->path()).absolutePath());

        // Closing without a choice must give an empty optional, which a caller can tell from a
        // picked file.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(desktop.ExecuteOpenDialog(
                     form_.get(), {"t", {"All Files (*.*)"}, "HDR", dir_->path(), QString()}),
                 std::optional<QString>());
    }

    // The real message box: its settings, OK as default, and Escape answering Cancel.
    void desktopMessageBox() {
        DesktopServices desktop;
        // These start at values the request does not use, so the comparisons fail if the timer's
        // code did not get to read the box.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString caption, text, okText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // defaultButton() gives the button's object; standardButton() turns it into the value
            // the request named.
            defaultButton = box->standardButton(box->defaultButton());
            okText = box->button(QMessageBox::Ok)->text();
            // The default button is OK, so an answer of Cancel shows that Escape was not taken for
            // the default.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const QMessageBox::StandardButton answer =
            desktop.ShowMessageBox(form_.get(), {QMessageBox::Warning,
                                                 "Confirm Save",
                                                 ConfirmText,
                                                 QMessageBox::Ok | QMessageBox::Cancel,
                                                 QMessageBox::Ok,
                                                 {{QMessageBox::Ok, "Save Now"}}});
        QCOMPARE(okText, QString("Save Now"));  // a button's own caption
        QCOMPARE(answer, QMessageBox::Cancel);
        QCOMPARE(caption, QString("Confirm Save"));
        QCOMPARE(text, ConfirmText);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(defaultButton, QMessageBox::Ok);
    }

    // The real game search behind the seam: on Linux, the prefix $WINEPREFIX names (the home
    // folder holds none), with a folder name beyond ASCII; the first dialog starts there.
    void desktopGameSaveFolder() {
#ifdef _WIN32
        QSKIP("Windows reads its registry (WindowsOnlyRegistry in the model tests)");
#else
        // Sets environment variables for this test only.
        struct Environment {
            // The earlier values in the order they were replaced. An empty optional means the
            // variable was not set, which is not the same as set to nothing. The names are kept as
            // pointers, so they must outlive the object, as literals do.
            std::vector<std::pair<const char*, std::optional<QByteArray> > > saved;
            // Remembers the present value before it changes it; std::nullopt as the new value
            // removes the variable.
            void Set(const char* name, const std::optional<QByteArray>& value) {
                saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                             ? std::optional(qgetenv(name))
                                             : std::nullopt);
                value ? qputenv(name, *value) : qunsetenv(name);
            }
            // Goes backwards because a name can be set twice. WINEPREFIX is saved first with its
            // value from outside and then with the test's prefix: backwards the outside value is
            // put back last, forwards the test's prefix would remain.
            ~Environment() {
                for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
                    it->second ? qputenv(it->first, *it->second) : qunsetenv(it->first);
                }
            }
        };
        const QString prefix = dir_->filePath("prefix");
        // The two bytes are the UTF-8 form of the letter that the registry text below writes as
        // \xf6.
        const QString saves = prefix + QString::fromUtf8("/drive_c/Spiele/H\xc3\xb6hle/SaveGames");
        QVERIFY(QDir().mkpath(saves));
        QVERIFY(QDir().mkpath(prefix + "/dosdevices"));
        // Wine finds a drive by the link of its name in "dosdevices". The target is relative to
        // that folder, so "c:" leads to the prefix's own drive_c.
        std::filesystem::create_directory_symlink("../drive_c", FsPath(prefix + "/dosdevices/c:"));
        QFile reg(prefix + "/system.reg");
        QVERIFY(reg.open(QIODevice::WriteOnly));
        // The file holds doubled backslashes, as Wine's registry text has them, so they are
        // doubled once more here. C:\Spiele\H\xf6hle\vdh.exe leads to drive_c/Spiele/H\xf6hle
        // under the prefix, and the folder expected is SaveGames beside the program.
        reg.write(
            "WINE REGISTRY Version 2\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\vdh.exe] 1\n"
            "@=\"C:\\\\Spiele\\\\H\\xf6hle\\\\vdh.exe\"\n");
        // Writes the text out before the search reads the file.
        reg.close();
        // A home folder made for the test, so a Wine prefix in the user's own home cannot be found
        // instead.
        QVERIFY(QDir().mkpath(dir_->filePath("home")));

        std::optional<QString> found;
        std::optional<QString> none;
        {
            // Lives just for the two searches: the variables are back to their former values
            // before the results are compared.
            Environment environment;
            environment.Set("HOME", QFile::encodeName(dir_->filePath("home")));
            environment.Set("WINEPREFIX", QFile::encodeName(prefix));
            found = DesktopServices().GameSaveFolder();
            // With the variable gone the search is left with the empty home folder, which it must
            // answer itself.
            environment.Set("WINEPREFIX", std::nullopt);
            none = DesktopServices().GameSaveFolder();
        }
        QCOMPARE(found, std::optional<QString>(saves));
        QCOMPARE(none, std::optional<QString>(dir_->filePath("home")));  // no game: home

        // Hands the folder found to the fixture's services, to see that the first dialog of the
        // window starts there.
        services_->saveFolder = found;
        Click("Step1Button");
        QCOMPARE(services_->dialogs.front().initialDir, saves);
#endif
    }

    // A player's round on a real X server with a window manager: the real confirmation box
    // lists what the save will change, and Return (real key input) confirms it. With
    // VDH_SCREENSHOT_DIR set, a picture of the screen with the box goes there.
    void confirmationOnTheDesktop() {
        // Real keys need an X server, and a window manager has to make windows active; on other
        // platforms the test is skipped, not failed.
        if (QGuiApplication::platformName() != "xcb") {
            QSKIP(
                "needs an X server with a window manager; CTest runs this under Xvfb with "
                "openbox as window_confirmation_with_frame");
        }
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        if (xdotool.isEmpty()) {
            QSKIP("xdotool is not installed (Debian package xdotool)");
        }
        HeaderFields fields = Party();
        fields.questKeys = {128, 401, 415};  // Aldric on Mercenary, Brunhild on Crusader
        const QString path = Write(fields);
        DesktopServices desktop;
        // A window of its own over the real services, since form_ works with the fixture's. The
        // services are declared first and so outlive the window.
        TMainForm window(desktop);
        window.show();
        // The window manager makes a window active some time after show(), so the test waits for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.OpenFile(path);
        window.findChild<QComboBox*>("Step2ComboBox")->setCurrentIndex(4);  // Fighter->Crusader
        QTest::mouseClick(window.findChild<QPushButton*>("Step2Button"), Qt::LeftButton);
        window.findChild<QComboBox*>("Character1ComboBox")->setCurrentIndex(1);

        QString shown;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            // The box may not be open or active yet when the timer fires. The check repeats for up
            // to five seconds while events are handled; a key sent before then could go to another
            // window.
            QTRY_VERIFY_WITH_TIMEOUT(
                (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) &&
                    box->isActiveWindow(),
                5000);
            shown = box->text();
            QTest::qWait(300);  // the window manager's frame is drawn
            // Window 0 stands for the whole screen, so the picture has the box with the frame the
            // window manager drew. An unset or empty variable means no picture.
            if (const QByteArray folder = qgetenv("VDH_SCREENSHOT_DIR"); !folder.isEmpty()) {
                box->screen()->grabWindow(0).save(QString::fromLocal8Bit(folder) +
                                                  "/confirmation.png");
            }
            // Returns when xdotool has ended. The key comes back through the X server as an event
            // and is handled after this code has returned.
            QProcess::execute(xdotool, {"key", "Return"});
        });
        // Does not return until the box is answered, so the text is filled in by the next line.
        QTest::mouseClick(window.findChild<QPushButton*>("Step5Button"), Qt::LeftButton);
        QCOMPARE(WithoutJoiners(shown),
                 ConfirmText +
                     "\n\nThis save will change:"
                     "\n\u2022 Aldric leaves the Fighter->Mercenary quest: a character is "
                     "on one promotion quest at a time."
                     "\n\u2022 Aldric goes onto the Fighter->Crusader quest."
                     "\n\u2022 Brunhild comes off the Fighter->Crusader quest: not "
                     "eligible for it.");
        // 401 and 415 are gone and 413 is new, while 128 stays: two removals and one addition, the
        // three changes the status line counts.
        QCOMPARE(LoadSavegame(FsPath(path)).questKeys, (std::vector<QuestKey>{128, 413}));
        QVERIFY(window.findChild<QLabel*>("StatusLabel")->text().contains("(3 quest changes)"));
    }

    // Where a message box wraps its text, a promotion's name stays on one line at every width:
    // the box shows word joiners inside "->", which take no room, and the text as written is
    // what comes back without them. The text without joiners does break inside a name.
    void questNamesKeptTogether_data() {
        // Each row has at least one promotion's name with text before it or room to break inside
        // it, so the plain text can come apart at some width.
        QTest::addColumn<QString>("text");
        QTest::newRow("long character name")
            << "\u2022 Aldric Stormborn-Vandermeer goes onto the Fighter->Mercenary quest.";
        QTest::newRow("with reason") << "\u2022 Brunhild leaves the Mercenary->Gladiator quest: a "
                                        "character is on one promotion quest at a time.";
        QTest::newRow("two names") << "Crusader->Ranger, Crusader->Paladin";
        QTest::newRow("name alone") << "Initiate->Healer";
    }

    void questNamesKeptTogether() {
        QFETCH(QString, text);
        const QString shown = KeepQuestNamesTogether(text);
        // Shows that joiners were put in at all; without this the comparison after it would also
        // pass for a text left alone.
        QVERIFY(shown != text);
        QCOMPARE(WithoutJoiners(shown), text);
        // The joiner must work in the font of a message box's label and in a second one, as fonts
        // differ in the characters they hold.
        for (const QFont& font :
             {QApplication::font("QMessageBoxLabel"), QFont("MS Sans Serif", 8)}) {
            const QFontMetricsF metrics(font);
            // Equal widths show that the joiners are drawn without room, so a box does not grow
            // because of them.
            QCOMPARE(metrics.horizontalAdvance(shown), metrics.horizontalAdvance(text));
            bool brokeWithout = false;
            // Goes pixel by pixel from 8 to 8 past the whole text's width, from nearly every word
            // on its own line to no wrapping, so each place a line can end is tried.
            for (qreal width = 8; width <= metrics.horizontalAdvance(text) + 8; width += 1) {
                QVERIFY2(QuestNamesOnOneLine(shown, font, width),
                         qPrintable(QString("%1 px, %2").arg(width).arg(font.family())));
                // Remembers whether the plain text broke inside a name at some width. If it did at
                // none, the widths tried would prove nothing about the joiners.
                brokeWithout = brokeWithout || !QuestNamesOnOneLine(text, font, width);
            }
            QVERIFY(brokeWithout);
        }
    }

    // The real message box shows the names kept together; a screen reader reads its text as
    // written, and Ctrl+C (Windows) copies it as written.
    void messageBoxKeepsQuestNamesTogether() {
        const QString text = ConfirmText +
                             "\n\nThis save will change:\n\u2022 Aldric Stormborn-Vandermeer of "
                             "the Northern Reaches goes onto the Fighter->Mercenary quest.";
        DesktopServices desktop;
        QString shown, readName, copied;
        bool onOneLine = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // The name Qt gives the label that holds a message box's text.
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(label);
            shown = label->text();
            // Measured with the label's own font and width, so this is the wrapping the player
            // sees and not a computed one.
            onOneLine = QuestNamesOnOneLine(shown, label->font(), label->contentsRect().width());
            readName = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            // Emptied first, so that text left from earlier cannot pass for what the box copied.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            // Ends the box; ShowMessageBox() below does not return before.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        desktop.ShowMessageBox(form_.get(), {QMessageBox::Warning, "Confirm Save", text,
                                             QMessageBox::Ok | QMessageBox::Cancel});
        QCOMPARE(shown, KeepQuestNamesTogether(text));
        QVERIFY(onOneLine);
        QCOMPARE(readName, text);
#ifdef _WIN32
        // Qt's boxes copy their caption, text and buttons on Windows only.
        QVERIFY2(QString(copied).remove(QLatin1Char('\r')).contains(text), qPrintable(copied));
#endif
        // Holds on every platform: where the box copies nothing, the clipboard was cleared above.
        QVERIFY(!copied.contains(QChar(0x2060)));
    }

    // After the file dialog (a file picked or cancelled), a message box and a dialog of the
    // window's, the window is active again with the focus on the control that had it, also
    // where the dialog closed leaving another window active (a native dialog under Wine
    // leaves none).
    void focusReturnsAfterDialogs_data() {
        // The column repeats the row's name because the test chooses by it which dialog to open
        // and how to close it.
        QTest::addColumn<QString>("shown");
        QTest::newRow("file picked") << "file picked";
        QTest::newRow("file dialog cancelled") << "file dialog cancelled";
        QTest::newRow("message box") << "message box";
        QTest::newRow("dialog") << "dialog";
    }

    void focusReturnsAfterDialogs() {
        QFETCH(QString, shown);
        const QString path = Write(Party());
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Load(path);
        Select(1);
        QWidget* control = Get<QWidget>("Character2ComboBox");
        control->setFocus();
        // Makes sure the control took the focus at all; otherwise the last comparison would say
        // nothing about its return.
        QCOMPARE(QApplication::focusWidget(), control);

        // A second window of the application that takes over while the dialog is open. It stays
        // open until the test ends, so form_ has to be made active again in front of it.
        QWidget stranger;
        stranger.resize(100, 100);
        bool closed = false;
        // The order matters: the other window has to be active before the dialog closes, or the
        // dialog would simply hand activation back to its parent.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            stranger.show();
            stranger.activateWindow();
            QTRY_VERIFY(stranger.isActiveWindow());
            if (shown == "file picked") {
                qobject_cast<QFileDialog*>(modal)->selectFile(path);
                qobject_cast<QDialog*>(modal)->accept();
            } else {
                modal->close();
            }
            // The last step, because a failed check leaves this lambda and not the test; the flag
            // then stays false and the test notices.
            closed = true;
        });
        DesktopServices desktop;
        // Covers both file rows. A file picked gives a value, a closed dialog none, and that is
        // the difference between them.
        if (shown.startsWith("file")) {
            const std::optional<QString> picked =
                desktop.ExecuteOpenDialog(form_.get(), {"Select a saved game to load",
                                                        {"All Files (*.*)"},
                                                        "HDR",
                                                        dir_->path(),
                                                        QString()});
            QCOMPARE(picked.has_value(), shown == "file picked");
        } else if (shown == "message box") {
            desktop.ShowMessageBox(form_.get(), {QMessageBox::Warning, "Confirm Save", ConfirmText,
                                                 QMessageBox::Ok | QMessageBox::Cancel});
        } else {
            // An empty dialog is enough, as the focus is what counts. Its parent is the window
            // that must get it back.
            QDialog dialog(form_.get());
            desktop.ExecuteDialog(dialog);
        }
        QVERIFY(closed);
        // The window system makes a window active with some delay, so this waits; the focus is
        // compared once the window is active.
        QTRY_VERIFY(form_->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), control);
    }

    // The same with real keys under a window manager: Ctrl+O then Escape leaves the window
    // active with the focus where it was, so Tab moves on and Ctrl+S asks to save; after
    // that box's Escape the focus is back too.
    void focusAfterDialogsOnTheDesktop() {
        if (QGuiApplication::platformName() != "xcb") {
            QSKIP(
                "needs an X server with a window manager; CTest runs this under Xvfb with "
                "openbox as window_focus_after_dialogs");
        }
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        if (xdotool.isEmpty()) {
            QSKIP("xdotool is not installed (Debian package xdotool)");
        }
        const QString path = Write(Party());
        DesktopServices desktop;
        TMainForm window(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.OpenFile(path);
        window.findChild<QComboBox*>("Step2ComboBox")->setCurrentIndex(1);
        QTest::mouseClick(window.findChild<QPushButton*>("Step2Button"), Qt::LeftButton);
        auto* first = window.findChild<QComboBox*>("Character1ComboBox");
        auto* second = window.findChild<QComboBox*>("Character2ComboBox");
        // The step's button moves the focus to the first character's box. Waiting for it gives the
        // keys below a known start.
        QTRY_COMPARE(QApplication::focusWidget(), first);

        // Presses keys for the player; a modal window that opens from them is answered with
        // Escape once it is active.
        QString answered;
        // Sends the keys, waits for the modal window they open, closes it and leaves its title in
        // answered. Keys that open nothing run into the ten seconds' limit.
        const auto press = [&](const QString& keys) {
            answered.clear();
            // A repeating timer, since the dialog opens at an unknown time after the key. It goes
            // on firing in the dialog's own event loop, while the code that opened the dialog is
            // blocked.
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && modal->isActiveWindow()) {
                    // Stopped before the key is sent, so that one dialog gets one Escape.
                    poll.stop();
                    answered = modal->windowTitle();
                    QProcess::execute(xdotool, {"key", "Escape"});
                }
            });
            poll.start(100);
            QProcess::execute(xdotool, {"key", keys});
            // Waits for both: a title was read and no modal window is left. With just the first,
            // the test could go on while the dialog is still closing.
            QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty() && !QApplication::activeModalWidget(),
                                     10000);
        };
        press("ctrl+o");
        QCOMPARE(answered, QString("Select a saved game to load"));
        QTRY_VERIFY(window.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Tab moves on from the control that has the focus, so reaching the second box shows that
        // real keys arrive at the right place again.
        QProcess::execute(xdotool, {"key", "Tab"});
        QTRY_COMPARE(QApplication::focusWidget(), second);
        press("ctrl+s");
        QCOMPARE(answered, QString("Confirm Save"));
        QTRY_VERIFY(window.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), second);
    }

    // The About box, from F1 and from the window's context menu: version, Qt, licences and
    // where the backups are.
    void about() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        Load(Write(Party()));
        QTest::keyClick(form_.get(), Qt::Key_F1);
        // Planned before the right click, because the menu keeps the event handler busy until it
        // closes.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // The code page for names, the language, then About.
            QCOMPARE(menu->actions().size(), 3);
            QCOMPARE(menu->actions().front()->text(), QString("Code page for names"));
            QVERIFY(menu->actions().front()->menu() != nullptr);
            QCOMPARE(menu->actions().at(1)->text(), QString("Language"));
            QVERIFY(menu->actions().at(1)->menu() != nullptr);
            // Runs the last entry as if it were chosen; close() then ends the menu so that the
            // event can return.
            menu->actions().back()->trigger();
            menu->close();
        });
        // The same point in the window's and in the screen's coordinates. It is sent, not posted,
        // so the menu has come and gone when sendEvent() returns.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(400, 470),
                                     form_->mapToGlobal(QPoint(400, 470)));
        QApplication::sendEvent(form_.get(), &rightClick);
        // One box from F1 and one from the menu, both held to the same text below.
        QCOMPARE(services_->boxes.size(), std::size_t{2});
        for (const MessageBoxRequest& box : services_->boxes) {
            QCOMPARE(box.caption, QString("About Vardenholm Promotion Quest Editor"));
            QVERIFY(box.text.startsWith("Vardenholm Promotion Quest Editor v1.0\n"));
            QVERIFY(box.text.contains("\"vdhpromo --help\""));
            QCOMPARE(box.icon, QMessageBox::Information);
            QVERIFY2(box.text.contains("Version 1.0"), qPrintable(box.text));
            // qVersion() is the version of Qt running, which can differ from the one compiled
            // against.
            QVERIFY(box.text.contains(QString("running on Qt ") + qVersion()));
            QVERIFY(box.text.contains("GNU Lesser General Public License version 3"));
            QVERIFY(box.text.contains("\"vdhpromo.bak\" in the saved game's own folder"));
            // The folder ends with a separator and closes the text, so nothing may follow it.
            QVERIFY(box.text.endsWith("For the loaded saved game: " +
                                      QDir::toNativeSeparators(dir_->path()) + QDir::separator()));
        }
    }

    // A Windows start without a console shows --help and the command line's mistakes in a box:
    // the text whole, in a fixed-width font, unwrapped and wide enough for its longest line.
    void commandLineBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CommandLineTextKind>("kind");
        QTest::newRow("help") << HelpText() << CommandLineTextKind::Answer;
        QTest::newRow("mistake") << "Unknown option \"--bogus\". vdhpromo --help lists the options."
                                 << CommandLineTextKind::Mistake;
    }

    void commandLineBox() {
        QFETCH(QString, text);
        QFETCH(CommandLineTextKind, kind);
        bool shown = false;
        // The fixture's services hand the dialog to this function, which can look at it without a
        // timer.
        services_->onDialog = [&](QDialog& dialog) {
            shown = true;
            QCOMPARE(dialog.windowTitle(), QString("Vardenholm Promotion Quest Editor v1.0"));
            auto* label = dialog.findChild<QLabel*>("CommandLineText");
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
            QVERIFY(QFontInfo(label->font()).fixedPitch());
            // The longest line is sought in pixels of the label's own font. As wrapping is off, a
            // narrower label would cut that line.
            int widest = 0;
            for (const QString& line : text.split('\n')) {
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
            }
            QVERIFY2(label->width() >= widest, qPrintable(QString::number(label->width())));
        };
        ShowCommandLineText(*services_, text, kind);
        // The function refers to local variables of this test, so it must not stay behind when
        // they are gone.
        services_->onDialog = nullptr;
        // The checks above stand in a function that might not have been called; this fails if it
        // was not.
        QVERIFY(shown);
        QCOMPARE(services_->dialogsRun.back(), QString("CommandLineBox"));
    }

    // The rows fit one rule: a full stop is added when the last character sorts after it. "!"
    // (33), ")" (41), a space (32) and "." itself (46) add nothing, while "/" (47), a letter and
    // an accented letter do.
    void applicationErrorText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Disk full"
                                << "Disk full.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation mark") << "Oops!"
                                          << "Oops!";
        QTest::newRow("closing parenthesis") << "(none)"
                                             << "(none)";
        QTest::newRow("blank") << "Trailing "
                               << "Trailing ";
        QTest::newRow("slash sorts after") << "C:/"
                                           << "C:/.";
        QTest::newRow("beyond ASCII")
            << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("Caf\u00e9.");
        // There is no last character to look at, and the text must stay empty, not turn into a
        // lone full stop.
        QTest::newRow("empty") << ""
                               << "";
    }

    void applicationErrorText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ApplicationErrorText(message), shown);
    }
};

VDH_WINDOW_TEST(DesktopTest)
#include "DesktopTest.moc"
