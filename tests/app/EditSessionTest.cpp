// The edit session's commands without a window: load, save, restore and undo, each asking a
// fake of the prompts and coming to an outcome with the words the window and the command line
// show; and the game's view of a header file with the line its load puts on the status line.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EditSession.h"
#include "FaultInjection.h"
#include "FilePath.h"
#include "HeaderBuilder.h"
#include "HeaderFileView.h"
#include "MessageText.h"
#include "Promotion.h"
#include "QuestText.h"
#include "ReadOnlyFolder.h"
#include "Rewritable.h"
#include "SessionPrompts.h"
#include "WindowFixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include "OtherProcess.h"
#endif

namespace vdhpromo {

using namespace vdhpromo::testing;
using gamefolder::HeaderSource;

namespace {

const QString NothingToChange = "\n\nNothing will change: the saved game is written back as it is.";

ExperienceAndGoldTexts GoldTyped(const std::string& gold) {
    return {{"1000", "2000", "3000", "4000"}, gold};
}

// Answers each question as set (yes unless told) and records every prompt, "Name: text".
class FakePrompts final : public SessionPrompts {
  public:
    bool ConfirmSave(const QString& question) override { return Ask("ConfirmSave", question); }
    bool ConfirmRestore(const QString& question) override {
        return Ask("ConfirmRestore", question);
    }
    bool PutBackupBack(const QString& found) override { return Ask("PutBackupBack", found); }
    bool LoadAgain(const QString& why) override { return Ask("LoadAgain", why); }
    void TellError(const QString& text) override { Ask("Error", text); }
    void TellFault(const QString& text) override { Ask("Fault", text); }
    void Rewriting() override { Ask("Rewriting", {}); }

    // The prompts' names, in the order asked.
    QStringList Names() const {
        QStringList names;
        for (const QString& prompt : asked) {
            names << prompt.section(": ", 0, 0);
        }
        return names;
    }
    // The text of the last prompt of that name.
    QString Text(const QString& name) const {
        for (auto prompt = asked.crbegin(); prompt != asked.crend(); ++prompt) {
            if (prompt->startsWith(name + ": ")) {
                return prompt->mid(name.size() + 2);
            }
        }
        return {};
    }

    bool confirm = true;
    bool loadAgain = true;
    QStringList asked;

  private:
    bool Ask(const QString& name, const QString& text) {
        asked << name + ": " + text;
        return name == "LoadAgain" ? loadAgain : confirm;
    }
};

// The question a save of the gold 1 asks, cancelled there.
QString ConfirmationOf(EditSession& session) {
    FakePrompts prompts;
    prompts.confirm = false;
    session.Save(GoldTyped("1"), prompts);
    return prompts.Text("ConfirmSave");
}

enum class Command { Save, Restore, Undo };

}  // namespace

class EditSessionTest : public QObject {
    Q_OBJECT

  private:
    QString Write(const HeaderFields& fields, const QString& name = "GAME.HDR") {
        QString path = QDir::toNativeSeparators(dir_->filePath(name));
        HeaderBuilder::Write(FsPath(path), HeaderBuilder::Build(fields));
        return path;
    }

    // A session that keeps versions in the test's folder, with the file at path loaded.
    std::unique_ptr<EditSession> Loaded(const QString& path) {
        auto session = std::make_unique<EditSession>(
            VersionHistory(FsPath(dir_->filePath("versions")), HistoryLimits{}));
        FakePrompts prompts;
        const SessionOutcome loaded = session->Load(path, prompts);
        if (!loaded.Done()) {
            qFatal("%s", qPrintable(loaded.text));
        }
        return session;
    }

    // Loaded(path) after a save of the gold 4242 over it.
    std::unique_ptr<EditSession> SavedOnce(const QString& path) {
        std::unique_ptr<EditSession> session = Loaded(path);
        FakePrompts prompts;
        if (session->Save(GoldTyped("4242"), prompts).kind != SessionOutcome::Kind::Saved ||
            GoldIn(path) != 4242) {
            qFatal("the save before the test failed");
        }
        return session;
    }

    static std::uint32_t GoldIn(const QString& path) { return LoadSavegame(FsPath(path)).gold; }

    std::unique_ptr<QTemporaryDir> dir_;

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() {
        io::ClearFaults();
        dir_.reset();
    }

    // Where the game reads a header file from decides what the load reads, where the save goes
    // and what the status line says after the load.
    void viewBySource_data() {
        QTest::addColumn<HeaderSource>("source");
        QTest::addColumn<bool>("loadsCopy");
        QTest::addColumn<bool>("savesCopy");
        QTest::addColumn<QString>("status");
        QTest::newRow("as picked") << HeaderSource::AsPicked << false << false << "Loaded %1";
        QTest::newRow("original") << HeaderSource::Original << false << false << "Loaded %1";
        QTest::newRow("VirtualStore copy")
            << HeaderSource::VirtualStoreCopy << true << true
            << "Loaded %1 from VirtualStore: the copy the game reads.";
        QTest::newRow("new VirtualStore copy")
            << HeaderSource::NewVirtualStoreCopy << false << true
            << "Loaded %1. A save goes to the game's copy in VirtualStore.";
    }
    void viewBySource() {
        QFETCH(HeaderSource, source);
        QFETCH(bool, loadsCopy);
        QFETCH(bool, savesCopy);
        QFETCH(QString, status);
        QCOMPARE(LoadedText(source), status);

        // The library's view, in its own form: Windows paths in UTF-8.
        const QString picked = "C:\\Program Files\\Vdh\\SaveGames\\GAME.HDR";
        const QString copy =
            "C:\\Users\\P\\AppData\\Local\\VirtualStore\\Program "
            "Files\\Vdh\\SaveGames\\GAME.HDR";
        const auto given = [&](const std::filesystem::path&) {
            return gamefolder::GameView{source, (loadsCopy ? copy : picked).toStdString(),
                                        (savesCopy ? copy : picked).toStdString()};
        };
        const HeaderFileView view = HeaderFileViews(given).ViewOf(picked);
        QCOMPARE(view.source, source);
        QCOMPARE(view.load, loadsCopy ? copy : picked);
        QCOMPARE(view.save, savesCopy ? copy : picked);
    }

    // A saved game loads with its state and quests; a file that is none is refused with the
    // load's message, told, and the session holds nothing loaded, not even what it held before.
    void loadAndRefusal() {
        HeaderFields onAQuest = Party();
        onAQuest.questKeys = {MembershipKey(1, 0)};  // the first character on Fighter->Mercenary
        const QString path = Write(onAQuest);
        EditSession session;
        FakePrompts prompts;
        const SessionOutcome loaded = session.Load(path, prompts);
        QCOMPARE(loaded.kind, SessionOutcome::Kind::Loaded);
        QCOMPARE(loaded.text, QString("Loaded %1"));
        QVERIFY(prompts.asked.isEmpty());
        QVERIFY(session.IsLoaded());
        QCOMPARE(session.LoadedPath(), path);
        QCOMPARE(session.State().gold, 777u);
        QCOMPARE(QuestLabelText(session.Membership().row[0]),
                 QStringLiteral("On Fighter->Mercenary Promotion Quest"));

        const QString missing = QDir::toNativeSeparators(dir_->filePath("MISSING.HDR"));
        const SessionOutcome refused = session.Load(missing, prompts);
        QCOMPARE(refused.kind, SessionOutcome::Kind::Unloaded);
        CompareErrorText(refused.text, "Unable to open " + ModelPath(FsPath(missing)),
                         SystemReason(ENOENT));
        QCOMPARE(prompts.asked, QStringList{"Error: " + refused.text});
        QVERIFY(!session.IsLoaded());
        QCOMPARE(session.LoadedPath(), QString());
        QCOMPARE(session.State().gold, 0u);
        QCOMPARE(session.Membership().row, (std::array<int, 4>{}));

        HeaderBuilder::Write(FsPath(path), std::vector<std::uint8_t>(100, 0x11));  // cut short
        const SessionOutcome damaged = session.Load(path, prompts);
        QCOMPARE(damaged.kind, SessionOutcome::Kind::Unloaded);
        QVERIFY2(damaged.text.endsWith(ModelPath(FsPath(path))), qPrintable(damaged.text));
        QVERIFY(!session.IsLoaded());
    }

    // A file that cannot be rewritten is refused by a load for an edit, with the file-open
    // dialog's words, and nothing stays loaded; a load that only reads it (--show, --versions)
    // takes it.
    void readOnlyFileRefusedForAnEdit() {
        const QString path = Write(Party());
        const QString other = Write(Party(), "OTHER.HDR");
        const std::unique_ptr<EditSession> session = Loaded(other);
        const ReadOnlyFolder readOnly(dir_->path());
        if (!readOnly.Holds()) {
            QSKIP("neither the permissions nor a read-only mount stop this user writing");
        }
        FakePrompts prompts;
        const SessionOutcome refused = session->Load(path, prompts);
        QCOMPARE(refused.kind, SessionOutcome::Kind::Unloaded);
        QCOMPARE(refused.text,
                 path + "\nThis file is set to read-only.\nTry again with a different file name.");
        QCOMPARE(prompts.asked, QStringList{"Error: " + refused.text});
        QVERIFY(!session->IsLoaded());
        QCOMPARE(session->State().gold, 0u);

        prompts.asked.clear();
        const SessionOutcome read = session->Load(path, prompts, LoadPurpose::Read);
        QCOMPARE(read.kind, SessionOutcome::Kind::Loaded);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(session->State().gold, 777u);
    }

    // Each command asks what it must, in order, and the answers decide what it comes to. The
    // game may save the file after the session read it (gold 5); a read failure may break the
    // backup copy. Restore and Undo run after a save of the gold 4242 over 777.
    void promptsDecideTheOutcome_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("gameSaves");
        QTest::addColumn<bool>("backupCopyFails");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("loadAgain");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<SessionOutcome::Kind>("outcome");
        QTest::addColumn<std::uint32_t>("goldAfter");  // in the file
        using K = SessionOutcome::Kind;
        const QStringList saved{"ConfirmSave", "Rewriting"};
        const QStringList restored{"ConfirmRestore", "Rewriting"};
        QTest::newRow("save") << Command::Save << false << false << true << true << saved
                              << K::Saved << 4242u;
        QTest::newRow("save cancelled") << Command::Save << false << false << false << true
                                        << QStringList{"ConfirmSave"} << K::Cancelled << 777u;
        QTest::newRow("save of a changed file, loaded again")
            << Command::Save << true << false << true << true
            << QStringList{"ConfirmSave", "LoadAgain"} << K::Loaded << 5u;
        QTest::newRow("save of a changed file, left")
            << Command::Save << true << false << true << false
            << QStringList{"ConfirmSave", "LoadAgain"} << K::Refused << 5u;
        QTest::newRow("save whose backup copy fails")
            << Command::Save << false << true << true << true << QStringList{"ConfirmSave", "Fault"}
            << K::Refused << 777u;
        QTest::newRow("restore") << Command::Restore << false << false << true << true << restored
                                 << K::Saved << 777u;
        QTest::newRow("restore cancelled")
            << Command::Restore << false << false << false << true << QStringList{"ConfirmRestore"}
            << K::Cancelled << 4242u;
        QTest::newRow("restore after the game saved, left")
            << Command::Restore << true << false << true << false << QStringList{"LoadAgain"}
            << K::Refused << 5u;
        QTest::newRow("undo") << Command::Undo << false << false << true << true << restored
                              << K::Saved << 777u;
        QTest::newRow("undo cancelled") << Command::Undo << false << false << false << true
                                        << QStringList{"ConfirmRestore"} << K::Cancelled << 4242u;
        QTest::newRow("undo after the game saved, loaded again")
            << Command::Undo << true << false << true << true << QStringList{"LoadAgain"}
            << K::Loaded << 5u;
    }
    void promptsDecideTheOutcome() {
        QFETCH(Command, command);
        QFETCH(bool, gameSaves);
        QFETCH(bool, backupCopyFails);
        QFETCH(bool, confirm);
        QFETCH(bool, loadAgain);
        QFETCH(QStringList, asked);
        QFETCH(SessionOutcome::Kind, outcome);
        QFETCH(std::uint32_t, goldAfter);
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session =
            command == Command::Save ? Loaded(path) : SavedOnce(path);
        if (gameSaves) {
            HeaderFields changed = Party();
            changed.gold = 5;
            Write(changed);
        }
        if (backupCopyFails) {
            io::InjectFault(io::FaultPoint::Link, 1);
            io::InjectFault(io::FaultPoint::Read, 1);
        }
        FakePrompts prompts;
        prompts.confirm = confirm;
        prompts.loadAgain = loadAgain;
        SessionOutcome came;
        switch (command) {
            case Command::Save:
                came = session->Save(GoldTyped("4242"), prompts);
                break;
            case Command::Restore:
                came = session->Restore(session->Versions().at(0), prompts);
                break;
            case Command::Undo:
                came = session->Undo(prompts);
                break;
        }
        io::ClearFaults();
        QCOMPARE(prompts.Names(), asked);
        QCOMPARE(came.kind, outcome);
        QCOMPARE(GoldIn(path), goldAfter);
        if (came.kind == SessionOutcome::Kind::Loaded) {
            QCOMPARE(session->State().gold, goldAfter);
            QVERIFY(!session->CanUndo());
        }
        if (asked.contains("LoadAgain")) {
            QCOMPARE(prompts.Text("LoadAgain"),
                     "The saved game has changed since it was loaded: " + ModelPath(FsPath(path)));
        }
        if (came.kind == SessionOutcome::Kind::Cancelled && command != Command::Save) {
            // A restore or an undo that was not wanted leaves the undo of the save.
            QVERIFY(session->CanUndo());
        }
    }

    // The save's confirmation lists what it changes; once done it keeps the version replaced
    // and says so; the state then needs a new load.
    void saveAndItsOutcome() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = Loaded(path);
        FakePrompts prompts;
        const SessionOutcome saved = session->Save(GoldTyped("4242"), prompts);
        QCOMPARE(prompts.Text("ConfirmSave"),
                 ConfirmText + "\n\nThis save will change:" + QString::fromUtf8("\n\u2022 ") +
                     "Party gold: 777 -> 4242.");
        QCOMPARE(saved.text, QString("Saved %1 (gold)."));  // the history keeps the version
        QCOMPARE(GoldIn(path), 4242u);
        QVERIFY(QFile::exists(dir_->filePath("vdhpromo.bak")));
        QVERIFY(session->NeedsReload());
        QCOMPARE(session->CountVersions(), std::size_t{1});
        QVERIFY(session->CanUndo());

        // Without a history the line says where the previous version is, and nothing is undone.
        EditSession plain;
        QVERIFY(plain.Load(path, prompts).Done());
        QCOMPARE(ConfirmationOf(plain),
                 ConfirmText + "\n\nThis save will change:" + QString::fromUtf8("\n\u2022 ") +
                     "Party gold: 4242 -> 1.");
        QVERIFY(plain.Load(path, prompts).Done());
        const SessionOutcome same = plain.Save(GoldTyped("4242"), prompts);
        QCOMPARE(prompts.Text("ConfirmSave"), ConfirmText + NothingToChange);
        QCOMPARE(same.text,
                 QString("Saved %1 (nothing changed). The previous version is in \"vdhpromo.bak\" "
                         "beside it."));
        QVERIFY(!plain.CanUndo());
        QCOMPARE(plain.Undo(prompts).kind, SessionOutcome::Kind::Cancelled);
        QCOMPARE(plain.CountVersions(), std::size_t{0});
    }

    // The undo restores the version the save replaced, with the confirmation of a restore and
    // the words of one.
    void undoRestoresTheVersionReplaced() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = SavedOnce(path);
        FakePrompts prompts;
        const SessionOutcome undone = session->Undo(prompts);
        const QString question = prompts.Text("ConfirmRestore");
        QVERIFY2(question.startsWith("Click OK to restore the version replaced at "),
                 qPrintable(question));
        QVERIFY2(question.contains(" of GAME.HDR. The current version goes to 'vdhpromo.bak' "
                                   "and into the earlier versions, so that the restore can be "
                                   "undone.\n\nThis save will change:"),
                 qPrintable(question));
        QVERIFY(question.endsWith("Party gold: 4242 -> 777."));
        QCOMPARE(undone.kind, SessionOutcome::Kind::Saved);
        QVERIFY2(undone.text.startsWith("Restored %1 to the version replaced at "),
                 qPrintable(undone.text));
        QVERIFY2(undone.text.endsWith(" (gold)."), qPrintable(undone.text));
        QCOMPARE(GoldIn(path), 777u);
        QCOMPARE(session->CountVersions(), std::size_t{2});
    }

    // A version that cannot be read is refused with the load's message before anything is
    // asked or written.
    void restoreOfUnreadableVersionRefused() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = SavedOnce(path);
        const std::vector<EarlierVersion> versions = session->Versions();
        QCOMPARE(versions.size(), std::size_t{1});
        QVERIFY(QFile::remove(FromFilePath(versions.front().kept.path)));
        FakePrompts prompts;
        const SessionOutcome gone = session->Restore(versions.front(), prompts);
        QCOMPARE(gone.kind, SessionOutcome::Kind::Refused);
        QVERIFY2(gone.text.startsWith("Unable to open " + ModelPath(versions.front().kept.path)),
                 qPrintable(gone.text));
        QCOMPARE(prompts.asked, QStringList{"Error: " + gone.text});
        QCOMPARE(GoldIn(path), 4242u);
    }

    // A save that cannot watch other programs for the file says so in its confirmation: as a
    // member of the file's group, who may write it but gets no lease on it. Its owner (here
    // root, who gets a lease on any file) is not told.
    void confirmationSaysWhenOtherProgramsCannotBeSeen() {
#ifdef _WIN32
        QSKIP("the file's sharing modes keep other programs out on Windows");
#else
        if (::geteuid() != 0) {
            QSKIP(
                "needs root to give the file to another user and to become a member of its group");
        }
        const uid_t owner = 4242;
        const uid_t member = 4244;
        const gid_t group = 4243;
        const QString path = Write(Party());
        const std::filesystem::path file = FsPath(path);
        // The member may write the folder too: a file whose folder it cannot write is refused.
        QVERIFY(::chown(QFile::encodeName(dir_->path()).constData(), 0, group) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0775) == 0);
        QVERIFY(::chown(file.c_str(), owner, group) == 0);
        QVERIFY(::chmod(file.c_str(), 0660) == 0);
        const QString line = OtherProgramsUnseenText();

        const QString asRoot = ConfirmationOf(*Loaded(path));
        QVERIFY2(!asRoot.contains(line), qPrintable(asRoot));

        const ChildOutcome outcome = RunInChild(
            [&]() -> std::string {
                if (!BecomeUser(member, group)) {
                    return "cannot become the group member";
                }
                EditSession session;
                FakePrompts prompts;
                const SessionOutcome loaded = session.Load(path, prompts);
                if (!loaded.Done()) {
                    return "not loaded: " + loaded.text.toStdString();
                }
                const QString question = ConfirmationOf(session);
                return question.endsWith(QStringLiteral("\n\n") + line) ? "told"
                                                                        : question.toStdString();
            },
            60);
        QVERIFY2(outcome.finished, outcome.answer.c_str());
        QCOMPARE(QString::fromStdString(outcome.answer), QStringLiteral("told"));
#endif
    }
};

}  // namespace vdhpromo

using vdhpromo::EditSessionTest;
VDH_WINDOW_TEST(EditSessionTest)
#include "EditSessionTest.moc"
