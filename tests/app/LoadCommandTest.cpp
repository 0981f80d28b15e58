// The Load command: the dialog and its start folder, drops and the command line, what a
// loaded saved game shows, and every load failure.
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "File.h"
#include "HeaderBuilder.h"
#include "InPlaceNote.h"
#include "Promotion.h"
#include "QuestText.h"
#include "ReadOnlyFolder.h"
#include "Save.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

// Drives the main window through loads of small generated header files and checks what it then
// shows and lets the player use. A test writes files into dir_, starts a load by the dialog, a
// drop or OpenFile, and compares the usable controls with a named list such as EmptyState or
// LoadedState. services_ stands in for the desktop: it records dialogs, message boxes and searches
// for the game, and hands out answers queued in boxAnswers, so an answer has to be queued before
// the action that opens its box. A slot whose name ends in _data fills the table that Qt Test
// feeds, row by row, to the slot of the same name without the ending.
class LoadCommandTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // Each state of the window, reached every way into it.
    void windowStates() {
        const QString good = Write(Party());
        const QString bad = dir_->filePath("MISSING.HDR");
        // Both sides are sorted lists of control names, so the check depends on which controls are
        // usable and not on the order in which they are found.
        QCOMPARE(Usable(), Sorted(EmptyState));
        Load(good);
        QCOMPARE(Usable(), Sorted(LoadedState));
        Select(0);
        QCOMPARE(Usable(), Sorted(ExperienceState));
        Load(good);  // from experience mode
        QCOMPARE(Usable(), Sorted(LoadedState));
        Select(1);
        QCOMPARE(Usable(), Sorted(QuestModeState));
        Load(good);  // from quest mode
        QCOMPARE(Usable(), Sorted(LoadedState));
        // A load that succeeds also puts the mode list back to its first entry. loadFailures shows
        // the contrast: a failed load leaves the list where it was.
        QCOMPARE(Get<QComboBox>("Step2ComboBox")->currentIndex(), 0);
        Select(2);
        Load(bad);  // a failed load from quest mode
        QCOMPARE(Usable(), Sorted(EmptyState));
        Load(good);
        Select(0);
        Click("Step5Button");  // a save that got past the swap
        QCOMPARE(Usable(), Sorted(EmptyState));
        Load(good);
        QCOMPARE(Usable(), Sorted(LoadedState));
    }

    // A save cut off while it wrote the header file in place left it torn and a note beside
    // the backup: the next Load says so and offers the backup, whole, in its place.
    void interruptedSaveIsOfferedBeforeTheLoad_data() {
        QTest::addColumn<bool>("backupIntact");
        QTest::addColumn<int>("answer");
        // The answers travel as int and are cast back to a StandardButton in the test. The last
        // row answers Ok because its box makes no offer that could be accepted or declined.
        QTest::newRow("put back") << true << int(QMessageBox::Yes);
        QTest::newRow("left as it is") << true << int(QMessageBox::No);
        QTest::newRow("backup changed since") << false << int(QMessageBox::Ok);
    }
    // Builds by hand what an interrupted save leaves behind: a header that is part new and part
    // old, a backup with the old bytes, and a note that ties the two together. The load then has
    // to judge from the note and the backup whether the old bytes can be offered.
    void interruptedSaveIsOfferedBeforeTheLoad() {
        QFETCH(bool, backupIntact);
        QFETCH(int, answer);
        HeaderFields fields = Party();
        const std::vector<std::uint8_t> before = HeaderBuilder::Build(fields);
        fields.gold = 999;
        const std::vector<std::uint8_t> meant = HeaderBuilder::Build(fields);
        std::vector<std::uint8_t> torn = before;
        std::copy(meant.begin(), meant.begin() + 200, torn.begin());
        // Flipping every bit of byte 10, as 0x41 would become 0xBE, makes the torn file differ
        // from the intended one even if every changed byte lies within the first 200. Without it
        // the torn bytes could equal a finished save.
        torn[10] ^= 0xFF;
        const QString header = Write(Party());
        const std::filesystem::path headerFile(header.toStdWString());
        const std::filesystem::path backup = BackupPathFor(headerFile);
        HeaderBuilder::Write(headerFile, torn);
        // The backup has to hold its old bytes before the note is made, because the note's digest
        // is taken from this file.
        HeaderBuilder::Write(backup, before);
        InPlaceNote note;
        note.headerName = headerFile.filename();
        {
            // The inner block ends the life of this File before the backup may be written again
            // below, so the test's own open file does not overlap that write.
            io::File file = io::File::OpenForSharedRead(backup);
            note.backup = ContentDigest::Of(file);
        }
        // The digest of the intended bytes is stated rather than worked out: the size comes from
        // meant, but the second value is simply 1 and owes nothing to the content.
        note.written = ContentDigest::Stated(static_cast<std::int64_t>(meant.size()), 1);
        WriteInPlaceNote(backup, note);
        if (!backupIntact) {
            // Replaces the backup after its digest went into the note. The new bytes are a
            // well-formed header with gold 999, so it is the mismatch with the note, not damage,
            // that has to stop the offer.
            HeaderBuilder::Write(backup, meant);
        }

        services_->boxAnswers.push_back(QMessageBox::StandardButton(answer));
        Load(header);
        // Exactly one box may appear in every row, so neither putting the backup back nor leaving
        // the torn file may raise a second message during the load.
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        const QString text = services_->boxes[0].text;
        QVERIFY2(text.startsWith("The last save of " + header + " was interrupted"),
                 qPrintable(text));
        // The closing question has to be there when the backup still matches the note, and has to
        // be absent when it does not.
        QCOMPARE(text.endsWith("Put it back in place of the file?"), backupIntact);
        if (answer == QMessageBox::Yes) {
            QCOMPARE(HeaderBuilder::Read(headerFile), before);
            // The backup is copied over the header, not moved: after a Yes both files hold the old
            // bytes.
            QCOMPARE(HeaderBuilder::Read(backup), before);
            QCOMPARE(Usable(), Sorted(LoadedState));
            return;
        }
        // Without a Yes the load writes to neither file. In the changed-backup row the backup
        // therefore still holds meant, which this test put there itself.
        QCOMPARE(HeaderBuilder::Read(headerFile), torn);
        QCOMPARE(HeaderBuilder::Read(backup), backupIntact ? before : meant);
        if (backupIntact) {
            // Whatever the player does next, no save makes the torn file the backup.
            Select(0);
            Type("Step4Edit", "5");
            services_->boxAnswers.push_back(QMessageBox::Ok);  // the confirmation
            // This save attempt opens two boxes. The queued Ok answers the confirmation, and the
            // last box recorded has to be the interrupted-save message again, with the backup's
            // old bytes untouched.
            Click("Step5Button");
            QVERIFY(services_->boxes.back().text.startsWith("The last save of "));
            QCOMPARE(HeaderBuilder::Read(backup), before);
        }
    }

    // Stores awkward names and extreme numbers in one file and follows them to the labels, edits
    // and tooltips of all four character boxes.
    void loadShowsSavedGame() {
        HeaderFields fields = Party();
        // Windows-1252: e acute, o circumflex, '&' and the euro sign 0x80.
        fields.characters[0].rawName = {'J', 0xE9, 'r', 0xF4, 'm', 'e', ' ', '&', ' ', 0x80, 0};
        // The name is 64 characters with no end mark, so reading has to stop at the length of the
        // field and must not run on until it meets a 0.
        fields.characters[1].rawName.assign(64, 'W');  // no terminating 0
        fields.characters[1].classCode = 13;
        fields.characters[2].name = "<b>Brunhild</b>";  // shown as written, not as markup
        fields.characters[2].experience = 0;
        // This is 2^63 - 1, the largest signed 64-bit value. It has to appear digit for digit:
        // passing it through a double would round it to 9223372036854775808.
        fields.characters[3].experience = 9223372036854775807ull;
        fields.characters[0].classCode = 0;
        fields.questKeys = {124, 401};
        fields.gold = 123456;
        const QString path = Write(fields);
        Load(path);
        QVERIFY(services_->boxes.empty());

        // The expected quest texts are worked out from the same file without the window. The two
        // literal texts checked after the loop keep the test from passing when both routes give
        // the same wrong text.
        const QuestMembership membership = CheckQuestMembership(LoadSavegame(FsPath(path)));
        // The expected titles are in Unicode: byte 0xE9 becomes U+00E9 and byte 0x80 becomes
        // U+20AC. Read as Latin-1, 0x80 would become the control character U+0080 instead.
        const QString titles[] = {QString::fromUtf8("J\u00e9r\u00f4me & \u20ac"), QString(64, 'W'),
                                  "<b>Brunhild</b>", "Gorak"};
        const QString classes[] = {"Human Fighter", "Elf Druid", "Dwarf Initiate",
                                   "Half-Orc Healer"};
        const QString experience[] = {"1000", "2000", "0", "9223372036854775807"};
        // Widget names count from 1 and the arrays from 0, hence n - 1 throughout the loop.
        for (int n = 1; n <= 4; ++n) {
            const QString c = "Character" + QString::number(n);
            QGroupBox* box = Get<QGroupBox>(c + "GroupBox");
            QVERIFY(box->isVisible());
            // In a group box title a single '&' marks a shortcut key, so a literal one is stored
            // doubled. The doubled form is folded back before the comparison.
            QCOMPARE(box->title().replace("&&", "&"), titles[n - 1]);
            // The full stored name, which the title may cut at the box's edge.
            const QString tip = box->toolTip();
            // Reads the tooltip as the player would see it. If the raw name "<b>Brunhild</b>" were
            // set as the tip, Qt would take it for rich text and this would yield "Brunhild",
            // which does not match; an escaped tip yields the name with its tags.
            QCOMPARE(
                Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip,
                titles[n - 1]);
            QCOMPARE(Get<QLabel>(c + "ClassLabel")->text(), classes[n - 1]);
            QCOMPARE(Get<QLineEdit>(c + "Edit")->text(), experience[n - 1]);
            QCOMPARE(Get<QLabel>(c + "ExperienceLabel")->text(),
                     experience[n - 1] + " Experience Points");
            QCOMPARE(Get<QLabel>(c + "QuestLabel")->text(),
                     QuestLabelText(membership.row[static_cast<std::size_t>(n - 1)]));
            // No mode is chosen yet, so the editing controls are hidden although the experience
            // edit already holds its value. isHidden() tests the widget's own hidden flag and
            // would not pass merely because a parent is not shown.
            QVERIFY(Get<QComboBox>(c + "ComboBox")->isHidden());
            QVERIFY(Get<QLabel>(c + "Label")->isHidden());
            QVERIFY(Get<QLineEdit>(c + "Edit")->isHidden());
        }
        QCOMPARE(Get<QLabel>("Character1QuestLabel")->text(),
                 QString("On Fighter->Mercenary Promotion Quest"));
        QCOMPARE(Get<QLabel>("Character2QuestLabel")->text(),
                 QString("Not On Any Advancement Quest"));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("123456"));
        QCOMPARE(Get<QLineEdit>("Step4Edit")->text(), QString("123456"));
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
        QCOMPARE(form_->State().headerPath, FsPath(path));
    }

    // The file each row loads: its bytes (none: no file), and whether another program holds it
    // for writing.
    void loadFailures_data() {
        using Bytes = std::optional<std::vector<std::uint8_t>>;
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("message");  // the path follows
        QTest::addColumn<QString>("reason");   // the second line; none where empty
        // Each row starts from a fresh Party() and changes only what it is about, so nothing else
        // in the file can cause the failure.
        const auto build = [](auto change) {
            HeaderFields fields = Party();
            change(fields);
            return Bytes(HeaderBuilder::Build(fields));
        };
        std::vector<std::uint8_t> cut = HeaderBuilder::Build(Party());
        // The first 1000 bytes stay valid, which leaves the length as the only thing wrong.
        cut.resize(1000);
        // An empty optional means that no file is written at all, unlike an optional that holds a
        // vector of no bytes.
        QTest::newRow("missing") << Bytes() << false << "Unable to open " << SystemReason(ENOENT);
        QTest::newRow("held for writing")
            << Bytes(HeaderBuilder::Build(Party())) << true << "Unable to open " << InUseReason();
        QTest::newRow("too short") << Bytes(cut) << false << "File is too short: "
                                   << "";
        QTest::newRow("invalid") << build([](HeaderFields& f) {
            f.keyCountOverride = 0x01000000;  // a count whose fourth byte is not 0
        }) << false << "Invalid savegame: "
                                 << "";
        QTest::newRow("duplicate keys") << build([](HeaderFields& f) {
            // The repeated 124 is not next to its twin, so a check that compares only neighbouring
            // keys would miss it.
            f.questKeys = {124, 120, 124};
        }) << false << "Duplicate quest keys found in "
                                        << "";
        QTest::newRow("two quests") << build([](HeaderFields& f) {
            // Byte 0xF6 has to come out as U+00F6 in the message, so names in error texts are
            // decoded as they are in the titles.
            f.characters[0].rawName = {'B', 'j', 0xF6, 'r', 'n', 0};
            f.questKeys = {401, 405};
        }) << false << QString::fromUtf8("Bj\u00f6rn is on multiple advancement quests in ")
                                    << "";
    }

    void loadFailures() {
        // The type is written out because the alias Bytes is local to the _data slot. It is the
        // same type, which the fetch requires.
        QFETCH(std::optional<std::vector<std::uint8_t>>, bytes);
        QFETCH(bool, held);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        // A good file is loaded first, so that the failed load has boxes, labels and gold to
        // clear.
        Load(Write(Party(), "GOOD.HDR"));
        Get<QComboBox>("Step2ComboBox")->setCurrentIndex(3);

        const QString path = dir_->filePath("BAD.HDR");
        if (bytes) {
            HeaderBuilder::Write(FsPath(path), *bytes);
        }
        // Declared outside the if so that the hold lasts through the load below; inside it, the
        // File would be gone before the load began. It is opened only after the bytes are written,
        // as the hold is exclusive.
        io::File holder;
        if (held) {
            holder = io::File::OpenForExclusiveWrite(FsPath(path));
        }

        QStringList usableAtBox;
        // Takes a snapshot of the usable controls while the box is up. It has to be in place
        // before the load, because the box opens during it.
        services_->onBox = [&](const MessageBoxRequest&) { usableAtBox = Usable(); };
        Load(path);
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        const MessageBoxRequest& box = services_->boxes.front();
        CompareErrorText(box.text, message + path, reason);
        QCOMPARE(box.caption, ErrorCaption);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(usableAtBox, Sorted(LoadedState));  // the reset follows the box

        QCOMPARE(Usable(), Sorted(EmptyState));
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(Get<QGroupBox>("Character" + QString::number(n) + "GroupBox")->isHidden());
        }
        // The mode list keeps the entry set above, although everything that belonged to the loaded
        // game is gone.
        QCOMPARE(Get<QComboBox>("Step2ComboBox")->currentIndex(), 3);
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString());
        QCOMPARE(Get<QLineEdit>("Step4Edit")->text(), QString());
        QCOMPARE(Get<QLabel>("Step3WarningLabel")->text(), QString());
    }

    // Where the dialog starts: the game's folder at first, then the last picked file's folder.
    // The game is searched for once, while no folder is known.
    void loadDialogStartFolder() {
        services_->saveFolder = "D:\\Apps\\Game\\SaveGames";
        Click("Step1Button");  // cancelled
        Click("Step1Button");  // cancelled again: still the game's folder
        const QString missing = dir_->filePath("NONE.HDR");
        Load(missing);  // fails, yet moves the start folder
        Click("Step1Button");
        // Three clicks and one Load make four dialogs, since Load also goes through the dialog.
        QCOMPARE(services_->dialogs.size(), std::size_t{4});
        for (const OpenDialogRequest& request : services_->dialogs) {
            QCOMPARE(request.title, QString("Select a saved game to load"));
            QCOMPARE(request.filters,
                     QStringList({"Vardenholm Savegames (*.HDR)", "All Files (*.*)"}));
            QCOMPARE(request.defaultSuffix, QString("HDR"));
            QCOMPARE(request.fileName, QString());
        }
        QCOMPARE(services_->dialogs[0].initialDir, QString("D:\\Apps\\Game\\SaveGames"));
        QCOMPARE(services_->dialogs[1].initialDir, QString("D:\\Apps\\Game\\SaveGames"));
        QCOMPARE(services_->dialogs[2].initialDir, QString("D:\\Apps\\Game\\SaveGames"));
        // Only the fourth dialog starts in the test folder. The third was the one in which the
        // missing file was picked, so it still opened in the game's folder.
        QCOMPARE(services_->dialogs[3].initialDir,
                 QDir::toNativeSeparators(dir_->path()) + QDir::separator());
        QCOMPARE(services_->saveFolderSearches, 1);
    }

    void loadDialogStartFolderWithoutGame_data() {
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("saveFolder");
        // The rows differ in whether saveFolder is assigned at all; both have to give a dialog
        // with no start folder.
        QTest::newRow("game not found") << false << "";
        QTest::newRow("found without a folder") << true << "";
    }

    void loadDialogStartFolderWithoutGame() {
        QFETCH(bool, found);
        QFETCH(QString, saveFolder);
        if (found) {
            services_->saveFolder = saveFolder;
        }
        Click("Step1Button");  // cancelled: the next dialog asks again
        Load(Write(Party()));
        QCOMPARE(services_->dialogs.front().initialDir, QString());
        QCOMPARE(services_->dialogs.back().initialDir, QString());
        // One search for the cancelled dialog and one for the load: a search that gives no folder
        // is not remembered, while a folder once found is searched for only once.
        QCOMPARE(services_->saveFolderSearches, 2);
        QCOMPARE(Usable(), Sorted(LoadedState));
    }

    void loadCancelChangesNothing() {
        Load(Write(Party()));
        Select(1);
        // Taken in quest mode, which a completed load would leave, so an unchanged list shows that
        // the cancelled dialog loaded nothing.
        const QStringList before = Usable();
        Click("Step1Button");  // no answer queued: cancelled
        QCOMPARE(Usable(), before);
        QVERIFY(services_->boxes.empty());
        // The quest list still has its two entries: it was neither emptied nor filled a second
        // time.
        QCOMPARE(Get<QComboBox>("Character1ComboBox")->count(), 2);
    }

    void dropLoadsWithoutDialog() {
        const QString good = Write(Party());
        const QString bad = dir_->filePath("SHORT.HDR");
        HeaderBuilder::Write(FsPath(bad), std::vector<std::uint8_t>(100, 1));
        auto drop = [&](const QString& path) {
            // The mime data lives only until the lambda returns, so the window has to take the
            // path out of it while it handles the drop.
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &dropped);
        };
        drop(good);
        // Runs the event loop until the state is reached or the wait times out, so the load may
        // finish after the drop event has been handled.
        QTRY_COMPARE(Usable(), Sorted(LoadedState));
        QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("777"));
        drop(bad);
        // One box in total after both drops, which also shows that the good file raised none.
        QTRY_COMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->boxes.front().text,
                 "File is too short: " + QDir::toNativeSeparators(bad));
        QCOMPARE(Usable(), Sorted(EmptyState));
        QVERIFY(services_->dialogs.empty());
        // A drop moves the dialog's start folder just as a pick does, even when the load fails, as
        // it did here.
        QCOMPARE(form_->OpenDialogInitialDir(),
                 QDir::toNativeSeparators(dir_->path()) + QDir::separator());
    }

    // A file named on the command line loads as a dropped one: same checks, messages and states,
    // no dialog, no game search.
    void openFileLoadsAsADrop_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");  // before the path; empty: loads
        QTest::addColumn<QString>("reason");   // the second line; none where empty
        QTest::newRow("a saved game") << "GAME.HDR"
                                      << ""
                                      << "";
        QTest::newRow("too short") << "SHORT.HDR"
                                   << "File is too short: "
                                   << "";
        QTest::newRow("missing") << "NONE.HDR"
                                 << "Unable to open " << SystemReason(ENOENT);
    }

    void openFileLoadsAsADrop() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        Write(Party());
        // Both files are written in every row, and NONE.HDR never is; the row's name alone decides
        // which case is met.
        HeaderBuilder::Write(FsPath(dir_->filePath("SHORT.HDR")),
                             std::vector<std::uint8_t>(100, 1));
        const QString path = QDir::toNativeSeparators(dir_->filePath(name));
        services_->saveFolder = "D:\\Apps\\Game\\SaveGames";
        // Loads another file first, so that the window already shows a game. Any call to OpenFile
        // then has something to replace, or to clear on failure.
        Load(Write(Party(), "OTHER.HDR"));
        services_->boxes.clear();

        form_->OpenFile(path);
        QCOMPARE(services_->dialogs.size(), std::size_t{1});  // the first Load's only
        if (message.isEmpty()) {
            QVERIFY(services_->boxes.empty());
            QCOMPARE(Usable(), Sorted(LoadedState));
            QCOMPARE(Get<QLabel>("Step4GoldLabel")->text(), QString("777"));
            // Both files come from the same Party() and show the same gold, so the path and the
            // status text are what prove that the new file replaced OTHER.HDR.
            QCOMPARE(ModelPath(form_->State().headerPath), path);
            QCOMPARE(Get<QLabel>("StatusLabel")->text(), "Loaded " + name);
        } else {
            QCOMPARE(services_->boxes.size(), std::size_t{1});
            QCOMPARE(services_->boxes.front().caption, ErrorCaption);
            CompareErrorText(services_->boxes.front().text, message + path, reason);
            QCOMPARE(Usable(), Sorted(EmptyState));
        }
        QCOMPARE(form_->OpenDialogInitialDir(),
                 QDir::toNativeSeparators(dir_->path()) + QDir::separator());

        // As the first thing the window does: no game search either.
        form_ = std::make_unique<TMainForm>(*services_);
        // The new window shares services_ with the old one, so the search made for the earlier
        // dialog has to be cleared from the count.
        services_->saveFolderSearches = 0;
        form_->OpenFile(path);
        QCOMPARE(services_->saveFolderSearches, 0);
        QCOMPARE(Usable(), Sorted(message.isEmpty() ? LoadedState : EmptyState));
    }

    // A file that cannot be rewritten (here its folder cannot be written either) is refused
    // however it comes, with the file-open dialog's words, and the window is empty after, as
    // after any failed load. The desktop's dialog refuses it before; FakeServices does not, so
    // the dialog's row shows the load's own check.
    void readOnlyFileRefused_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("dropped") << "drop";
        QTest::newRow("named on the command line") << "command line";
        QTest::newRow("picked in the dialog") << "dialog";
    }
    void readOnlyFileRefused() {
        QFETCH(QString, how);
        // Both files have to be written before the folder is made read-only, since afterwards the
        // test could not create them.
        const QString path = QDir::toNativeSeparators(Write(Party()));
        Load(Write(Party(), "OTHER.HDR"));
        QCOMPARE(Usable(), Sorted(LoadedState));
        // A named local, so it lives to the end of the test body and covers the load whichever way
        // that starts.
        const ReadOnlyFolder readOnly(dir_->path());
        // Some users can write in spite of the permissions, root for example. There would then be
        // nothing to refuse, so the row is skipped and not failed.
        if (!readOnly.Holds()) {
            QSKIP("neither the permissions nor a read-only mount stop this user writing");
        }
        if (how == "drop") {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &enter);
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                               Qt::NoModifier);
            QApplication::sendEvent(form_.get(), &dropped);
        } else if (how == "command line") {
            form_->OpenFile(path);
        } else {
            Load(path);
        }
        // The wait is needed for the drop, whose load may finish later; the other two ways simply
        // pass at once if their box is already there.
        QTRY_COMPARE(services_->boxes.size(), std::size_t{1});
        const MessageBoxRequest& box = services_->boxes.front();
        QCOMPARE(box.caption, ErrorCaption);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text,
                 path + "\nThis file is set to read-only.\nTry again with a different file name.");
        QCOMPARE(Usable(), Sorted(EmptyState));
        QVERIFY(Get<QLabel>("StatusLabel")->text().isEmpty());
        // The path of OTHER.HDR is forgotten too, so the refused load does not leave the earlier
        // game behind as the current file.
        QVERIFY(form_->State().headerPath.empty());
    }
};

// The include that follows is needed because the Q_OBJECT class is defined in a .cpp file: moc's
// code for it has to be compiled here, after the full class definition.
VDH_WINDOW_TEST(LoadCommandTest)
#include "LoadCommandTest.moc"
