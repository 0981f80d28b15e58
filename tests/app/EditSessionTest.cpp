// The edit session's commands without a window: load, the two halves of a save, restore and
// undo, each with the words the window and the command line show; and the game's view of a
// header file with the line its load puts on the status line.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EditSession.h"
#include "FilePath.h"
#include "HeaderBuilder.h"
#include "HeaderFileView.h"
#include "Messages.h"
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
        const SessionOutcome loaded = session->Load(session->ViewOf(path));
        if (!loaded.Done()) {
            qFatal("%s", qPrintable(loaded.text));
        }
        return session;
    }

    // Both halves of a save, each of which must succeed.
    static void Save(EditSession& session, const PreparedSave& save, QString* text = nullptr) {
        const SessionOutcome begun = session.BeginSave();
        QVERIFY2(begun.Done(), qPrintable(begun.text));
        const SessionOutcome saved = session.FinishSave(save);
        QVERIFY2(saved.Done(), qPrintable(saved.text));
        if (text != nullptr) {
            *text = saved.text;
        }
    }

    // Loaded(path) after a save of the gold 4242 over it.
    std::unique_ptr<EditSession> SavedOnce(const QString& path) {
        std::unique_ptr<EditSession> session = Loaded(path);
        Save(*session, session->PrepareSave(GoldTyped("4242")));
        if (GoldIn(path) != 4242) {
            qFatal("the save before the test failed");
        }
        return session;
    }

    static std::uint32_t GoldIn(const QString& path) { return LoadSavegame(FsPath(path)).gold; }

    std::unique_ptr<QTemporaryDir> dir_;

  private slots:
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { dir_.reset(); }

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
    // load's message, and the session holds nothing loaded, not even what it held before.
    void loadAndRefusal() {
        const QString path = Write(Party());
        EditSession session;
        QuestMembership membership;
        const SessionOutcome loaded = session.Load(session.ViewOf(path), &membership);
        QVERIFY(loaded.Done());
        QCOMPARE(loaded.text, QString("Loaded %1"));
        QVERIFY(session.IsLoaded());
        QCOMPARE(session.LoadedPath(), path);
        QCOMPARE(session.State().gold, 777u);
        QCOMPARE(QString::fromStdString(membership.label[0]),
                 QString::fromLatin1(NotOnAnyQuestLabel.data(),
                                     static_cast<qsizetype>(NotOnAnyQuestLabel.size())));

        const QString missing = QDir::toNativeSeparators(dir_->filePath("MISSING.HDR"));
        const SessionOutcome refused = session.Load(session.ViewOf(missing));
        QCOMPARE(refused.kind, SessionOutcome::Kind::Refused);
        CompareErrorText(refused.text, "Unable to open " + ModelPath(FsPath(missing)),
                         SystemReason(ENOENT));
        QVERIFY(!session.IsLoaded());
        QCOMPARE(session.LoadedPath(), QString());
        QCOMPARE(session.State().gold, 0u);

        HeaderBuilder::Write(FsPath(path), std::vector<std::uint8_t>(100, 0x11));  // cut short
        const SessionOutcome damaged = session.Load(session.ViewOf(path));
        QCOMPARE(damaged.kind, SessionOutcome::Kind::Refused);
        QVERIFY2(damaged.text.endsWith(ModelPath(FsPath(path))), qPrintable(damaged.text));
        QVERIFY(!session.IsLoaded());
    }

    // The save's confirmation lists what it changes; the first half backs up and the second
    // rewrites, keeps the version replaced and says so; the state then needs a new load.
    void saveAndItsOutcome() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = Loaded(path);
        const PreparedSave save = session->PrepareSave(GoldTyped("4242"));
        QVERIFY(save.outcome.Done());
        QCOMPARE(save.question, ConfirmText + "\n\nThis save will change:" +
                                    QString::fromUtf8("\n\u2022 ") + "Party gold: 777 -> 4242.");
        QCOMPARE(save.doneText, QString("Saved %1 (gold)."));
        QCOMPARE(GoldIn(path), 777u);  // nothing is written before the save

        const SessionOutcome begun = session->BeginSave();
        QVERIFY2(begun.Done(), qPrintable(begun.text));
        const SessionOutcome saved = session->FinishSave(save);
        QVERIFY2(saved.Done(), qPrintable(saved.text));
        QCOMPARE(saved.text, QString("Saved %1 (gold)."));  // the history keeps the version
        QCOMPARE(GoldIn(path), 4242u);
        QVERIFY(QFile::exists(dir_->filePath("vdhpromo.bak")));
        QVERIFY(session->NeedsReload());
        QCOMPARE(session->CountVersions(), std::size_t{1});
        QVERIFY(session->Undoable());

        // Without a history the line says where the previous version is.
        EditSession plain;
        QVERIFY(plain.Load(plain.ViewOf(path)).Done());
        QString text;
        Save(plain, plain.PrepareSave(GoldTyped("4242")), &text);
        QCOMPARE(text,
                 QString("Saved %1 (nothing changed). The previous version is in \"vdhpromo.bak\" "
                         "beside it."));
        QVERIFY(!plain.Undoable());
        QCOMPARE(plain.CountVersions(), std::size_t{0});
    }

    // A file that changed since its load is refused by the save's first half, untouched, with
    // the words that let the window offer to load it again.
    void saveRefusedWhenChangedSinceLoad() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = Loaded(path);
        HeaderFields changed = Party();
        changed.gold = 1;
        Write(changed);

        const SessionOutcome begun = session->BeginSave();
        QCOMPARE(begun.kind, SessionOutcome::Kind::ChangedSinceLoad);
        QVERIFY2(begun.text.startsWith("The saved game has changed since it was loaded: " +
                                       ModelPath(FsPath(path))),
                 qPrintable(begun.text));
        QCOMPARE(GoldIn(path), 1u);
        QVERIFY(!session->NeedsReload());
    }

    // The undo restores the version the save replaced, once the file is read again, and says
    // what it restored.
    void undoRestoresTheVersionReplaced() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = SavedOnce(path);
        const std::optional<UndoTarget> undo = session->Undoable();
        QVERIFY(undo);

        QVERIFY(session->Load(session->ViewOf(path)).Done());
        QVERIFY(!session->Undoable());  // a load forgets the save; the caller kept its undo
        QVERIFY(session->CheckUndo(*undo).Done());
        const PreparedSave restore = session->PrepareRestore(undo->version);
        QVERIFY2(restore.outcome.Done(), qPrintable(restore.outcome.text));
        QVERIFY2(restore.question.startsWith("Click OK to restore the version replaced at "),
                 qPrintable(restore.question));
        QVERIFY2(restore.question.contains(" of GAME.HDR. The current version goes to "
                                           "'vdhpromo.bak' and into the earlier versions, so "
                                           "that the restore can be undone.\n\nThis save will "
                                           "change:"),
                 qPrintable(restore.question));
        QVERIFY(restore.question.endsWith("Party gold: 4242 -> 777."));
        QString text;
        Save(*session, restore, &text);
        QVERIFY2(text.startsWith("Restored %1 to the version replaced at "), qPrintable(text));
        QVERIFY2(text.endsWith(" (gold)."), qPrintable(text));
        QCOMPARE(GoldIn(path), 777u);
        QCOMPARE(session->CountVersions(), std::size_t{2});
    }

    // A file the game changed after the save is not undone unseen.
    void undoRefusedWhenChangedSinceSave() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = SavedOnce(path);
        const std::optional<UndoTarget> undo = session->Undoable();
        QVERIFY(undo);
        HeaderFields changed = Party();
        changed.gold = 5;
        Write(changed);

        QVERIFY(session->Load(session->ViewOf(path)).Done());
        const SessionOutcome check = session->CheckUndo(*undo);
        QCOMPARE(check.kind, SessionOutcome::Kind::ChangedSinceLoad);
        QCOMPARE(check.text,
                 "The saved game has changed since it was loaded: " + ModelPath(FsPath(path)));
        QCOMPARE(GoldIn(path), 5u);
    }

    // A restore of a file that changed since its load is refused before anything is written;
    // a version that cannot be read is refused with the load's message.
    void restoreRefused() {
        const QString path = Write(Party());
        const std::unique_ptr<EditSession> session = SavedOnce(path);
        QVERIFY(session->Load(session->ViewOf(path)).Done());
        const std::vector<EarlierVersion> versions = session->Versions();
        QCOMPARE(versions.size(), std::size_t{1});

        HeaderFields changed = Party();
        changed.gold = 9;
        Write(changed);
        const PreparedSave restore = session->PrepareRestore(versions.front());
        QVERIFY(restore.outcome.Done());
        const SessionOutcome begun = session->BeginSave();
        QCOMPARE(begun.kind, SessionOutcome::Kind::ChangedSinceLoad);
        QCOMPARE(GoldIn(path), 9u);

        QVERIFY(session->Load(session->ViewOf(path)).Done());
        QVERIFY(QFile::remove(FromFilePath(versions.front().kept.path)));
        const PreparedSave gone = session->PrepareRestore(versions.front());
        QCOMPARE(gone.outcome.kind, SessionOutcome::Kind::Refused);
        QVERIFY2(
            gone.outcome.text.startsWith("Unable to open " + ModelPath(versions.front().kept.path)),
            qPrintable(gone.outcome.text));
        QCOMPARE(GoldIn(path), 9u);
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
        QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
        QVERIFY(::chown(file.c_str(), owner, group) == 0);
        QVERIFY(::chmod(file.c_str(), 0660) == 0);
        const QString line = QString::fromLatin1(OtherProgramsUnseenLine);

        const QString asRoot = Loaded(path)->PrepareSave(GoldTyped("1")).question;
        QVERIFY2(!asRoot.contains(line), qPrintable(asRoot));

        const ChildOutcome outcome = RunInChild(
            [&]() -> std::string {
                if (!BecomeUser(member, group)) {
                    return "cannot become the group member";
                }
                EditSession session;
                const SessionOutcome loaded = session.Load(session.ViewOf(path));
                if (!loaded.Done()) {
                    return "not loaded: " + loaded.text.toStdString();
                }
                const QString question = session.PrepareSave(GoldTyped("1")).question;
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
