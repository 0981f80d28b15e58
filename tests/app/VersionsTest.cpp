// Earlier versions in the window: the status line's links after a load and after a save, the
// versions dialog, a restore from it and the undo of a save, each through the one save.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>
#include <chrono>
#include <thread>

#ifndef _WIN32
#include <sys/mount.h>
#endif

#include "ApplicationTitle.h"
#include "CodePage.h"
#include "EarlierVersions.h"
#include "FaultInjection.h"
#include "History.h"
#include "MessageText.h"
#include "Save.h"
#include "WindowFixture.h"

using namespace vdhpromo;
using namespace vdhpromo::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

HeaderFields PartyWithGold(std::uint32_t gold) {
    HeaderFields fields = Party();
    fields.gold = gold;
    return fields;
}

const QString Unchanged =
    "Aldric: 1000 experience, Not On Any Advancement Quest\n"
    "Sylwen: 2000 experience, Not On Any Advancement Quest\n"
    "Brunhild: 3000 experience, Not On Any Advancement Quest\n"
    "Gorak: 4000 experience, Not On Any Advancement Quest\n";

// The load's message for a file that cannot be loaded.
QString LoadFailure(const std::filesystem::path& path) {
    try {
        LoadSavegame(path);
    } catch (...) {
        // A load alone names no character.
        return LoadFailureText(path, WesternCodePage);
    }
    return {};
}

const std::thread::id TestThread = std::this_thread::get_id();

// Holds the history's thread back at the version's flush, before it names the version and
// records the backup: the window, which counts right after the save, is well ahead of it.
void HoldBackHistoryThread(io::FaultPoint point) {
    if (point == io::FaultPoint::Flush && std::this_thread::get_id() != TestThread) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
}

}  // namespace

class VersionsTest : public WindowFixture {
    Q_OBJECT

  private:
    // A window whose saves keep versions in a data folder of the test's own, apart from the
    // game's folder.
    void UseHistory(HistoryLimits limits = {}) {
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid());
        history_.emplace(FsPath(data_->filePath("versions")), limits);
        form_ = std::make_unique<TMainForm>(*services_, history_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // Experience mode, the gold typed, saved (the confirmation answered OK).
    void SaveGold(const QString& gold) {
        Select(0);
        Type("Step4Edit", gold);
        Click("Step5Button");
    }

    // The status line as the player reads it.
    QString StatusShown() {
        QLabel* status = Get<QLabel>("StatusLabel");
        if (status->textFormat() != Qt::RichText) {
            return status->text();
        }
        QTextDocument document;
        document.setHtml(status->text());
        return document.toPlainText();
    }

    // The status line's links, "command: text" each.
    QStringList StatusLinks() {
        QStringList links;
        static const QRegularExpression link("<a href=\"([^\"]*)\">([^<]*)</a>");
        auto match = link.globalMatch(Get<QLabel>("StatusLabel")->text());
        while (match.hasNext()) {
            const auto m = match.next();
            links << m.captured(1) + ": " + m.captured(2);
        }
        return links;
    }

    // Activates a link the line shows, as a click on it does.
    void Follow(const QString& command) {
        QLabel* status = Get<QLabel>("StatusLabel");
        QVERIFY2(status->text().contains("href=\"" + command + "\""), qPrintable(status->text()));
        emit status->linkActivated(command);
    }

    // The versions dialog as the link opens it, handed to `drive` while it shows.
    void WithVersionsDialog(const std::function<void(QDialog&)>& drive) {
        services_->onDialog = drive;
        Follow("versions");
        services_->onDialog = nullptr;
    }

    static QStringList Rows(QDialog& dialog, int column) {
        auto* list = dialog.findChild<QTreeWidget*>("VersionsList");
        QStringList rows;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            rows << list->topLevelItem(i)->text(column);
        }
        return rows;
    }

    static void RestoreRow(QDialog& dialog, int row) {
        auto* list = dialog.findChild<QTreeWidget*>("VersionsList");
        list->setCurrentItem(list->topLevelItem(row));
        QTest::mouseClick(dialog.findChild<QPushButton*>("RestoreButton"), Qt::LeftButton);
    }

    QString ReplacedOf(const QString& path, std::size_t index) {
        return ReplacedTime(history_->List(FsPath(path)).at(index));
    }

    // Nothing of the history ever lands beside the saved game.
    void OnlyHeaderAndBackupInGameFolder() {
        QCOMPARE(
            QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"GAME.HDR", "vdhpromo.bak"}));
    }

    std::unique_ptr<QTemporaryDir> data_;
    std::optional<VersionHistory> history_;

  private slots:
    void cleanup() {
        history_.reset();
        data_.reset();
    }

    // After a load the line counts the kept versions as a link (none: no link); after a save it
    // adds the link that undoes that save, and counts the version the save kept.
    void linksCountVersions_data() {
        QTest::addColumn<int>("saves");
        QTest::addColumn<QString>("afterLoad");
        QTest::addColumn<QStringList>("linksAfterLoad");
        QTest::addColumn<QStringList>("linksAfterSave");
        QTest::newRow("none") << 0 << "Loaded GAME.HDR" << QStringList()
                              << QStringList{"undo: Undo", "versions: 1 earlier version"};
        QTest::newRow("one") << 1 << QString::fromUtf8("Loaded GAME.HDR \u00B7 1 earlier version")
                             << QStringList{"versions: 1 earlier version"}
                             << QStringList{"undo: Undo", "versions: 2 earlier versions"};
        QTest::newRow("three") << 3
                               << QString::fromUtf8("Loaded GAME.HDR \u00B7 3 earlier versions")
                               << QStringList{"versions: 3 earlier versions"}
                               << QStringList{"undo: Undo", "versions: 4 earlier versions"};
    }

    void linksCountVersions() {
        QFETCH(int, saves);
        QFETCH(QString, afterLoad);
        QFETCH(QStringList, linksAfterLoad);
        QFETCH(QStringList, linksAfterSave);
        UseHistory();
        const QString path = Write(Party());
        for (int i = 0; i < saves; ++i) {
            Load(path);
            SaveGold(QString::number(100 + i));
        }
        Load(path);
        QCOMPARE(StatusShown(), afterLoad);
        QCOMPARE(StatusLinks(), linksAfterLoad);
        QCOMPARE(Get<QLabel>("StatusLabel")->toolTip(), QDir::toNativeSeparators(path));

        SaveGold("5");
        QCOMPARE(StatusShown(), QString::fromUtf8("Saved GAME.HDR (gold). Undo \u00B7 ") +
                                    linksAfterSave.back().section(": ", 1));
        QCOMPARE(StatusLinks(), linksAfterSave);
        OnlyHeaderAndBackupInGameFolder();
    }

    // The history names the version a save kept on a thread of its own, after the save: the
    // line after the save counts it all the same, however far behind that thread is.
    void linksCountAVersionStillBeingNamed() {
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        io::SetFaultHook(HoldBackHistoryThread);
        SaveGold("5");
        const QStringList links = StatusLinks();
        history_->Settle();
        io::SetFaultHook(nullptr);
        QCOMPARE(links, QStringList({"undo: Undo", "versions: 1 earlier version"}));
    }

    // A long file name gives way in the middle so that the line with its links stays inside
    // Step 3's frame, clear of the frame's title.
    void linksFitTheFrame() {
        UseHistory();
        const QString path = Write(Party(), QString(90, 'L') + ".HDR");
        Load(path);
        SaveGold("5");
        QLabel* status = Get<QLabel>("StatusLabel");
        QCOMPARE(StatusLinks(), QStringList({"undo: Undo", "versions: 1 earlier version"}));
        QVERIFY2(StatusShown().contains(QString::fromUtf8("\u2026")), qPrintable(StatusShown()));
        auto* step3 = Get<QGroupBox>("Step3GroupBox");
        const int titleEnd = QFontMetrics(step3->font()).horizontalAdvance(step3->title()) + 24;
        QVERIFY2(status->x() >= titleEnd, qPrintable(QString::number(status->x())));
        QVERIFY(status->geometry().right() < step3->width());
    }

    // A version the history could not keep leaves the save done; the line says why and offers
    // no undo, only the link to "vdhpromo.bak", which holds that version.
    void versionNotKept_data() {
        QTest::addColumn<bool>("rootIsFile");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<std::uint64_t>("maxBytes");
        QTest::addColumn<int>("refusal");
        QTest::newRow("larger than the size limit")
            << false << false << std::uint64_t{1000} << int(VersionRefusal::TooLarge);
        QTest::newRow("versions folder cannot be made")
            << true << false << (std::uint64_t{256} << 20) << int(VersionRefusal::CannotWrite);
        QTest::newRow("no room on the versions' disk")
            << false << true << (std::uint64_t{256} << 20) << int(VersionRefusal::NoRoom);
    }

    void versionNotKept() {
        QFETCH(bool, rootIsFile);
        QFETCH(bool, diskFull);
        QFETCH(std::uint64_t, maxBytes);
        QFETCH(int, refusal);
        UseHistory({50, maxBytes});
        if (rootIsFile) {
            QFile file(data_->filePath("versions"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        struct Unmount {
            QByteArray at;
            ~Unmount() {
#ifndef _WIN32
                if (!at.isEmpty()) {
                    ::umount2(at.constData(), MNT_DETACH);
                }
#endif
            }
        } smallDisk;
        if (diskFull) {
#ifdef _WIN32
            QSKIP("no file system of its own to fill on Windows");
#else
            // A file system of its own, far smaller than the saved game.
            const QByteArray at = QFile::encodeName(data_->filePath("versions"));
            QVERIFY(QDir().mkpath(data_->filePath("versions")));
            if (::mount("tmpfs", at.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        "size=16k,mode=0700") != 0) {
                QSKIP("mounting a tmpfs needs root");
            }
            smallDisk.at = at;
#endif
        }
        const QString path = Write(Party());
        Load(path);
        SaveGold("5");
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the confirmation only: saved
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(PartyWithGold(5)));
        // The system's reason follows the text where there is one.
        const QString notKept =
            VersionNotKeptText(static_cast<VersionRefusal>(refusal), maxBytes, "");
        const QString shown = StatusShown();
        if (static_cast<VersionRefusal>(refusal) == VersionRefusal::CannotWrite) {
            QVERIFY2(shown.startsWith("Saved GAME.HDR (gold). " + notKept.chopped(1) + ": "),
                     qPrintable(shown));
        } else {
            QCOMPARE(shown, "Saved GAME.HDR (gold). " + notKept + " 1 earlier version");
        }
        // "vdhpromo.bak" holds the version that was not kept, and the link leads to it.
        QCOMPARE(StatusLinks(), QStringList{"versions: 1 earlier version"});
    }

    // The dialog lists the versions newest first with when each was replaced and what it holds,
    // then "vdhpromo.bak" only where it differs from all of them; a version that cannot be read
    // is listed as such and cannot be restored.
    void dialogListsVersions() {
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        SaveGold("100");
        Load(path);
        SaveGold("200");  // kept: 777, then 100; "vdhpromo.bak" holds 100 too
        bool shown = false;
        WithVersionsDialog([&](QDialog& dialog) {
            shown = true;
            QCOMPARE(dialog.objectName(), QString("VersionsDialog"));
            QCOMPARE(Rows(dialog, 0), QStringList({ReplacedOf(path, 0), ReplacedOf(path, 1)}));
            QCOMPARE(Rows(dialog, 1),
                     QStringList({Unchanged + "Gold: 100", Unchanged + "Gold: 777"}));
            QVERIFY(dialog.findChild<QPushButton*>("RestoreButton")->isEnabled());
            QTest::mouseClick(dialog.findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        });
        QVERIFY(shown);
        // Looking at the list leaves the window as the save left it.
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(services_->boxes.size(), std::size_t{2});  // the two confirmations only

        // A backup that another program wrote is no earlier version: not counted, listed last
        // and apart; a version damaged since is listed as unreadable.
        HeaderBuilder::Write(FsPath(dir_->filePath("vdhpromo.bak")),
                             HeaderBuilder::Build(PartyWithGold(5)));
        const std::filesystem::path damaged = history_->List(FsPath(path)).at(1).path;
        std::filesystem::resize_file(damaged, 10);
        Load(path);
        QCOMPARE(StatusShown(), QString::fromUtf8("Loaded GAME.HDR \u00B7 2 earlier versions"));
        WithVersionsDialog([&](QDialog& dialog) {
            QCOMPARE(Rows(dialog, 1),
                     QStringList({Unchanged + "Gold: 100",
                                  "Cannot be restored:\n" + LoadFailure(damaged),
                                  "The folder's last backup: which saved game it came from is not "
                                  "known.\n" +
                                      Unchanged + "Gold: 5"}));
            QVERIFY(Rows(dialog, 0).back().startsWith("Last written "));
            QVERIFY(Rows(dialog, 0).back().endsWith("(vdhpromo.bak)"));
            auto* list = dialog.findChild<QTreeWidget*>("VersionsList");
            auto* restore = dialog.findChild<QPushButton*>("RestoreButton");
            list->setCurrentItem(list->topLevelItem(1));
            QVERIFY(!restore->isEnabled());
            QTest::mouseClick(restore, Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            list->setCurrentItem(list->topLevelItem(2));
            QVERIFY(restore->isEnabled());
        });
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(PartyWithGold(200)));
    }

    // A restore asks first, saves the version back byte for byte with the current one in
    // "vdhpromo.bak" and in the history; its Undo brings the current one back the same way.
    void restoreAndUndoRoundTrip() {
        UseHistory();
        const QString path = Write(Party());
        const Bytes original = HeaderBuilder::Build(Party());
        const Bytes edited = HeaderBuilder::Build(PartyWithGold(100));
        Load(path);
        SaveGold("100");
        const QString replaced = ReplacedOf(path, 0);
        WithVersionsDialog([](QDialog& dialog) { RestoreRow(dialog, 0); });

        QCOMPARE(services_->boxes.size(), std::size_t{2});
        const MessageBoxRequest& confirm = services_->boxes.back();
        QCOMPARE(confirm.caption, QString("Confirm Restore"));
        QCOMPARE(confirm.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(confirm.text,
                 "Click OK to restore the version replaced at " + replaced +
                     " of GAME.HDR. The current version goes to 'vdhpromo.bak' and into the "
                     "earlier versions, so that the restore can be undone.\n\nThis save will "
                     "change:" +
                     QString::fromUtf8("\n\u2022 ") + "Party gold: 100 -> 777.");
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), original);
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), edited);
        QCOMPARE(StatusShown(), QString::fromUtf8("Restored GAME.HDR to the version replaced at ") +
                                    replaced +
                                    QString::fromUtf8(" (gold). Undo \u00B7 2 earlier versions"));
        QCOMPARE(Usable(), Sorted(EmptyState));

        Follow("undo");
        QCOMPARE(services_->boxes.size(), std::size_t{3});
        QCOMPARE(services_->boxes.back().caption, QString("Confirm Restore"));
        QVERIFY(services_->boxes.back().text.contains("Party gold: 777 -> 100."));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), edited);
        QCOMPARE(HeaderBuilder::Read(FsPath(dir_->filePath("vdhpromo.bak"))), original);
        // The original's bytes are kept once: the undo's copy replaced the first.
        QCOMPARE(history_->List(FsPath(path)).size(), std::size_t{2});
        QVERIFY(StatusShown().startsWith("Restored GAME.HDR to the version replaced at "));
        OnlyHeaderAndBackupInGameFolder();
    }

    // Two saved games in one folder share its one "vdhpromo.bak": the backup of one is never an
    // earlier version of the other. One that no save of this program recorded is shown apart,
    // and its restore shows its party beside the loaded one.
    void secondGameInTheFolder() {
        UseHistory();
        const QString first = Write(Party());
        HeaderFields otherParty = PartyWithGold(9);
        otherParty.characters[0].name = "Someone";
        const QString second = Write(otherParty, "SAVE02.HDR");
        Load(first);
        SaveGold("100");  // "vdhpromo.bak" holds GAME.HDR's original
        Load(second);
        QCOMPARE(StatusShown(), QString("Loaded SAVE02.HDR"));
        QCOMPARE(StatusLinks(), QStringList());

        // Written by another program: shown apart in SAVE02.HDR's dialog, not counted.
        HeaderBuilder::Write(FsPath(dir_->filePath("vdhpromo.bak")),
                             HeaderBuilder::Build(PartyWithGold(5)));
        Load(second);
        QCOMPARE(StatusShown(), QString("Loaded SAVE02.HDR"));
        SaveGold("10");
        services_->boxes.clear();
        WithVersionsDialog([&](QDialog& dialog) {
            QCOMPARE(Rows(dialog, 1).size(), 1);  // its version; the backup is its own and the same
            RestoreRow(dialog, 0);
        });
        QCOMPARE(HeaderBuilder::Read(FsPath(second)), HeaderBuilder::Build(otherParty));

        // GAME.HDR: its own version, then the folder's backup of unknown origin once more.
        HeaderBuilder::Write(FsPath(dir_->filePath("vdhpromo.bak")),
                             HeaderBuilder::Build(otherParty));
        Load(first);
        QCOMPARE(StatusShown(), QString::fromUtf8("Loaded GAME.HDR \u00B7 1 earlier version"));
        services_->boxes.clear();
        services_->boxAnswers = {QMessageBox::Cancel};
        WithVersionsDialog([&](QDialog& dialog) { RestoreRow(dialog, 1); });
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->boxes.front().text,
                 "Click OK to restore the folder's last backup, \"vdhpromo.bak\" of GAME.HDR. "
                 "Which saved game it came from is not known. Its party: Someone, Sylwen, "
                 "Brunhild, Gorak. The loaded party: Aldric, Sylwen, Brunhild, Gorak. The current "
                 "version goes to 'vdhpromo.bak' and into the earlier versions, so that the "
                 "restore can be undone.\n\nThis save will change:" +
                     QString::fromUtf8("\n\u2022 ") +
                     "The restored version holds another party: Someone, Sylwen, Brunhild, Gorak "
                     "(the loaded one: Aldric, Sylwen, Brunhild, Gorak)." +
                     QString::fromUtf8("\n\u2022 ") + "Character 1's name: Aldric -> Someone." +
                     QString::fromUtf8("\n\u2022 ") + "Party gold: 100 -> 9.");
        QCOMPARE(HeaderBuilder::Read(FsPath(first)), HeaderBuilder::Build(PartyWithGold(100)));
    }

    // Cancelled at its confirmation, or at the question about unsaved edits, a restore changes
    // nothing.
    void restoreCancelled_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("firstBox");
        QTest::newRow("confirmation") << false << "Confirm Restore";
        QTest::newRow("unsaved edits") << true << QString::fromLatin1(ApplicationTitle);
    }

    void restoreCancelled() {
        QFETCH(bool, edited);
        QFETCH(QString, firstBox);
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        SaveGold("100");
        Load(path);
        Select(0);
        if (edited) {
            Type("Step4Edit", "42");
        }
        services_->boxes.clear();
        services_->boxAnswers = {QMessageBox::Cancel};
        WithVersionsDialog([](QDialog& dialog) { RestoreRow(dialog, 0); });
        QCOMPARE(services_->boxes.size(), std::size_t{1});
        QCOMPARE(services_->boxes.front().caption, firstBox);
        if (edited) {
            QCOMPARE(services_->boxes.front().text,
                     QString("Do you want to save the changes to GAME.HDR before restoring an "
                             "earlier version?"));
        }
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(PartyWithGold(100)));
        QCOMPARE(Usable(), Sorted(ExperienceState));
    }

    // The game saved since the file was loaded: a restore is refused as a save is, and Undo
    // restores nothing once the file is no longer the one the save left; both offer to load it
    // again.
    void refusedWhenFileChanged_data() {
        QTest::addColumn<bool>("undo");
        QTest::newRow("restore") << false;
        QTest::newRow("undo") << true;
    }

    void refusedWhenFileChanged() {
        QFETCH(bool, undo);
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        SaveGold("100");
        const Bytes game = HeaderBuilder::Build(PartyWithGold(31));
        if (undo) {
            HeaderBuilder::Write(FsPath(path), game);  // the game saved meanwhile
            Follow("undo");
        } else {
            WithVersionsDialog([&](QDialog& dialog) {
                HeaderBuilder::Write(FsPath(path), game);
                RestoreRow(dialog, 0);
            });
        }
        const MessageBoxRequest& box = services_->boxes.back();
        QCOMPARE(box.caption, ErrorCaption);
        CompareErrorText(
            box.text, "The saved game has changed since it was loaded: " + ModelPath(FsPath(path)),
            "");
        QCOMPARE(box.buttonTexts.value(QMessageBox::Open), QString("Load Again"));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), game);
        QCOMPARE(history_->List(FsPath(path)).size(), std::size_t{1});
    }

    // Opening the list after a save and closing it changes nothing: the line keeps its Undo,
    // which still undoes that save, and the window stays as the save left it.
    void lookingAtVersionsKeepsUndo() {
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        SaveGold("100");
        const QString line = StatusShown();
        WithVersionsDialog([](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        });
        QCOMPARE(StatusShown(), line);
        QCOMPARE(StatusLinks(), QStringList({"undo: Undo", "versions: 1 earlier version"}));
        QCOMPARE(Usable(), Sorted(EmptyState));
        QCOMPARE(services_->boxes.size(), std::size_t{1});  // the save's confirmation only

        Follow("undo");
        QCOMPARE(services_->boxes.back().caption, QString("Confirm Restore"));
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(Party()));
        QVERIFY(StatusShown().startsWith("Restored GAME.HDR to the version replaced at "));
    }

    // The restore's confirmation shows over the list: Cancel returns to it with the version
    // still selected, OK restores and closes it.
    void restoreCancelledReturnsToTheList() {
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        SaveGold("100");
        Load(path);
        SaveGold("200");  // kept: 777, then 100
        services_->boxes.clear();
        services_->boxAnswers = {QMessageBox::Cancel, QMessageBox::Ok};
        bool closedByRestore = false;
        WithVersionsDialog([&](QDialog& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>("VersionsList");
            RestoreRow(dialog, 1);
            QCOMPARE(services_->boxes.size(), std::size_t{1});
            QCOMPARE(services_->boxes.back().caption, QString("Confirm Restore"));
            QVERIFY(dialog.isVisible());
            QCOMPARE(list->indexOfTopLevelItem(list->currentItem()), 1);
            QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(PartyWithGold(200)));

            QTest::mouseClick(dialog.findChild<QPushButton*>("RestoreButton"), Qt::LeftButton);
            QCOMPARE(services_->boxes.size(), std::size_t{2});
            closedByRestore = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        });
        QVERIFY(closedByRestore);
        QCOMPARE(HeaderBuilder::Read(FsPath(path)), HeaderBuilder::Build(Party()));
        QVERIFY(StatusShown().startsWith("Restored GAME.HDR to the version replaced at "));
        QCOMPARE(Usable(), Sorted(EmptyState));
    }

    // "Show in folder" opens the saved game's versions folder through the desktop.
    void showInFolder() {
        UseHistory();
        const QString path = Write(Party());
        Load(path);
        SaveGold("100");
        WithVersionsDialog([](QDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>("ShowInFolderButton"), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
        });
        QCOMPARE(services_->shownFolders,
                 std::vector<QString>{ModelPath(history_->FolderFor(FsPath(path)))});
        QCOMPARE(services_->dialogsRun, std::vector<QString>{"VersionsDialog"});
    }
};

VDH_WINDOW_TEST(VersionsTest)
#include "VersionsTest.moc"
