// The words the player reads of the model's facts: the Load command's message for each way a
// load fails, a save failure's message and its second line, and what the status line and the
// next reader say of kept versions and interrupted saves. Paths in them are UTF-8; a character's
// name is decoded in the code page the names are shown in.
#include <QtTest>
#include <filesystem>
#include <functional>
#include <new>
#include <string>

#include "CodePage.h"
#include "InterruptedSave.h"
#include "MessageText.h"
#include "Save.h"
#include "SaveFailureText.h"
#include "Savegame.h"
#include "Utf8.h"
#include "WindowFixture.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

// Relative and plain ASCII. The tests in this file create nothing at this path; it is only handed
// to the functions that word the messages.
const fs::path GamePath = fs::path("saves") / "g1.HDR";

// The expected texts take the path's spelling from io::PathToUtf8 instead of a literal, so no
// separator is written into them. fromStdString reads the bytes as UTF-8, which fits what that
// function returns.
QString P() {
    return QString::fromStdString(io::PathToUtf8(GamePath));
}

}  // namespace

// Checks message wording by tables: each slot lists inputs beside the complete text expected, then
// runs the rows through one text function and compares exactly, line breaks and final periods
// included. The load test throws a real exception for each row, the save test builds a
// SavegameSaveError, and the others pass plain values. The slots share only the constant path
// above, so they can run in any order. A change of wording has to be made in the function and in
// its row together.
class MessageTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Each way a load fails: the text, the path after it and the system's reason on a second
    // line; a character's name is decoded in the code page asked for.
    void loadFailureNamesTheFile() {
        // The failure is a callable that throws, not a stored exception, because the function
        // under test takes no exception as an argument. The name serves only to identify the row
        // when it fails.
        struct Case {
            const char* name;
            std::function<void()> fail;
            unsigned codePage;
            QString text;
        };
        // Two rows throw the same byte E9 and differ only in code page: 1252 turns it into é, 1251
        // into й. A missing reason leaves out the line break too, so the text ends with the path.
        // The 12 and "gold" given with TooShort do not appear in the message. std::bad_alloc
        // stands for an exception that is not one of the savegame errors and gets the general
        // text.
        const Case cases[] = {
            {"cannot open", [] { throw SavegameOpenError("No such file or directory"); },
             WesternCodePage, "Unable to open " + P() + "\nNo such file or directory"},
            {"cannot open, no reason", [] { throw SavegameOpenError(); }, WesternCodePage,
             "Unable to open " + P()},
            {"too short", [] { throw SavegameFormatError(FormatProblem::TooShort, 12, "gold"); },
             WesternCodePage, "File is too short: " + P()},
            {"invalid", [] { throw SavegameFormatError(FormatProblem::Invalid); }, WesternCodePage,
             "Invalid savegame: " + P()},
            {"duplicate keys", [] { throw SavegameFormatError(FormatProblem::DuplicateQuestKeys); },
             WesternCodePage, "Duplicate quest keys found in " + P()},
            {"a name in 1252",
             [] { throw SavegameFormatError(FormatProblem::OnSeveralQuests, "Ren\xE9"); },
             WesternCodePage,
             QStringLiteral("Ren\u00e9 is on multiple advancement quests in ") + P()},
            {"the same bytes in 1251",
             [] { throw SavegameFormatError(FormatProblem::OnSeveralQuests, "Ren\xE9"); }, 1251,
             QStringLiteral("Ren\u0439 is on multiple advancement quests in ") + P()},
            {"out of memory", [] { throw std::bad_alloc(); }, WesternCodePage,
             "Unknown error during load of " + P()},
        };
        for (const Case& c : cases) {
            try {
                c.fail();
                // Reached only if the callable returned without throwing. Otherwise such a row
                // would pass without any text having been compared.
                QFAIL(c.name);
            } catch (...) {
                // Must stay inside the handler: only the path and the code page are passed, so the
                // kind of failure can come only from the exception being handled.
                const QString text = LoadFailureText(GamePath, c.codePage);
                // QVERIFY2 lets the output carry the row's name with the text received; a plain
                // comparison in a loop would not say which row it was.
                QVERIFY2(text == c.text, qPrintable(QString::fromLatin1(c.name) + ": " + text));
            }
        }
    }

    // Each failure's message with the path where it takes one, and the second line: the
    // system's reason, with what it refused where that is not the file the message names.
    void saveFailureMessageAndItsSecondLine() {
        // Deliberately not the folder of the header path, which is "saves": the expected texts
        // thus show that the folder comes from the error itself. The letter outside ASCII checks
        // that its name reaches the message undamaged.
        const fs::path folder = u8"saves/\u00d6de";
        const QString f = QStringLiteral("saves/\u00d6de");
        // The failure chooses the first line. The refusal and the reason together choose the
        // second, which is absent when there is neither a refusal nor a reason, unless the failure
        // brings a second line of its own.
        struct Case {
            SaveFailure failure;
            SaveRefusal refusal;
            std::string reason;
            QString text;
        };
        // Several refusals appear twice, with and without a reason. With one, the sentence ends in
        // a colon and the reason, with no period: "could not be made durable: Input/output error".
        // Without one it closes with a period. UnchangedBackupAsBefore differs: its reason follows
        // the finished sentence in parentheses.
        const Case cases[] = {
            {SaveFailure::CannotOpen, SaveRefusal::None, "Permission denied",
             "Unable to open " + P() + "\nPermission denied"},
            {SaveFailure::UnknownOpeningError, SaveRefusal::None, "",
             "Unknown error during opening of " + P()},
            {SaveFailure::BackupIncomplete, SaveRefusal::None, "",
             "Unknown error during file backup"},
            // The file layer's own text, as it stands, and not again on a second line.
            {SaveFailure::BackupCopyFailed, SaveRefusal::None,
             "Cannot write x: No space left on device", "Cannot write x: No space left on device"},
            {SaveFailure::ChangedSinceLoad, SaveRefusal::None, "",
             "The saved game has changed since it was loaded: " + P()},
            {SaveFailure::RewriteFailed, SaveRefusal::None, "Access denied",
             "Error trying to write to new savegame\nAccess denied"},
            // A header file rewritten in place: the path is the backup's.
            {SaveFailure::InPlaceRewriteFailed, SaveRefusal::None, "",
             "Error trying to write to new savegame\nThe saved game is kept in \"vdhpromo.bak\": " +
                 P()},
            {SaveFailure::InterruptedSaveFound, SaveRefusal::None, "",
             "The last save of " + P() +
                 " was interrupted\nIts previous version is only in \"vdhpromo.bak\": load it "
                 "again to put that back first."},
            {SaveFailure::CannotOpen, SaveRefusal::FolderRefusesFile, "Permission denied",
             "Unable to open " + P() + "\nCannot create a file in the folder " + f +
                 ": Permission denied"},
            {SaveFailure::CannotOpen, SaveRefusal::FolderRefusesFile, "",
             "Unable to open " + P() + "\nCannot create a file in the folder " + f + "."},
            {SaveFailure::CannotOpen, SaveRefusal::BackupIsFolder, "",
             "Unable to open " + P() + "\n\"vdhpromo.bak\" is a folder."},
            {SaveFailure::CannotOpen, SaveRefusal::BackupReadOnly, "",
             "Unable to open " + P() + "\n\"vdhpromo.bak\" is read-only."},
            {SaveFailure::CannotOpen, SaveRefusal::BackupNotDurable, "Input/output error",
             "Unable to open " + P() +
                 "\nThe backup could not be made durable: Input/output error"},
            {SaveFailure::CannotOpen, SaveRefusal::BackupNotDurable, "",
             "Unable to open " + P() + "\nThe backup could not be made durable."},
            {SaveFailure::CannotOpen, SaveRefusal::FileInUse, "",
             "Unable to open " + P() + "\nThe file is in use by another program."},
            {SaveFailure::CannotOpen, SaveRefusal::InPlaceNoteNotWritten, "",
             "Unable to open " + P() +
                 "\nThe note that the file is being written in place could not be written."},
            {SaveFailure::CannotOpen, SaveRefusal::InPlaceNoteNotWritten, "Disk full",
             "Unable to open " + P() +
                 "\nThe note that the file is being written in place could not be written: Disk "
                 "full"},
            {SaveFailure::CannotOpen, SaveRefusal::HeaderIsBackup, "",
             "Unable to open " + P() +
                 "\nThe file is \"vdhpromo.bak\" or another name of it: a save would make it its "
                 "own backup."},
            {SaveFailure::RewriteFailed, SaveRefusal::UnchangedBackupIsGame, "",
             "Error trying to write to new savegame\nThe saved game is unchanged. "
             "\"vdhpromo.bak\" holds the same bytes."},
            {SaveFailure::RewriteFailed, SaveRefusal::UnchangedBackupAsBefore, "Disk full",
             "Error trying to write to new savegame\nThe saved game is unchanged. "
             "\"vdhpromo.bak\" is as it was before this save: do not copy it over the saved "
             "game. (Disk full)"},
        };
        for (const Case& c : cases) {
            // The stage is Rewrite for every row, even those that fail on opening, so these texts
            // cannot depend on it. The folder is likewise always given, yet only the
            // FolderRefusesFile rows expect to see it.
            const SavegameSaveError error(c.failure, SaveStage::Rewrite, GamePath, c.reason,
                                          c.refusal, folder);
            QCOMPARE(SaveFailureText(error), c.text);
        }
    }

    // One object goes through three states in turn; only its status changes between the
    // comparisons, so the differences in text come from the status alone.
    void interruptedSaveTellsWhatTheBackupHolds() {
        InterruptedSave found;
        found.headerPath = GamePath;
        // The beginning shared by both warnings. It stops right after the backup's name because
        // each ending continues that same sentence.
        const QString torn = "The last save of " + P() +
                             " was interrupted while it wrote the file: it may be torn, neither "
                             "its previous version nor the saved one.\n\"vdhpromo.bak\"";
        // Status not yet set: a default InterruptedSave must give no text, even though it already
        // has a path.
        QCOMPARE(InterruptedSaveText(found), QString());
        found.status = InterruptedSaveStatus::Interrupted;
        QCOMPARE(InterruptedSaveText(found),
                 torn + " beside it holds the previous version, whole.");
        found.status = InterruptedSaveStatus::BackupChanged;
        QCOMPARE(InterruptedSaveText(found),
                 torn +
                     " no longer holds the previous version, so it cannot be put back. Nothing "
                     "was changed.");
    }

    // Covers the refusal to keep a version and, after the loop, the note about older versions
    // dropped to make room.
    void versionNotKeptSaysWhy() {
        struct Case {
            VersionRefusal refusal;
            std::string reason;
            QString text;
        };
        // What the reason means depends on the refusal. For FolderLeadsNowhere it is the folder's
        // path, set into the sentence; for CannotWrite it is the system's message, with a period
        // added; for NoRoom the given text is replaced by "the disk is full".
        const Case cases[] = {
            {VersionRefusal::TooLarge, "",
             "The previous version was not kept among the earlier versions: it is larger than "
             "their limit of 256 MiB."},
            {VersionRefusal::NoRoom, "No space left on device",
             "The previous version was not kept among the earlier versions: the disk is full."},
            {VersionRefusal::FolderLeadsNowhere, "/home/p/versions",
             "The previous version could not be kept among the earlier versions: "
             "/home/p/versions is a symbolic link to something that does not exist."},
            {VersionRefusal::CannotWrite, "Permission denied",
             "The previous version could not be kept among the earlier versions: Permission "
             "denied."},
            {VersionRefusal::CannotWrite, "",
             "The previous version could not be kept among the earlier versions."},
        };
        for (const Case& c : cases) {
            // The limit is in bytes: 256 << 20 is 268435456, which the TooLarge row expects to
            // read as "256 MiB". The other rows receive it as well but do not mention it.
            QCOMPARE(VersionNotKeptText(c.refusal, std::uint64_t{256} << 20, c.reason), c.text);
        }
        // A count of one takes the singular and shows no number; the next check covers the plural,
        // where the number appears.
        QCOMPARE(VersionsDroppedForRoomText(1),
                 QStringLiteral("The oldest earlier version made room on the full disk."));
        QCOMPARE(VersionsDroppedForRoomText(3),
                 QStringLiteral("The 3 oldest earlier versions made room on the full disk."));
    }
};

}  // namespace vdhpromo

using vdhpromo::MessageTextTest;
// The macro gets the bare class name, which the using declaration above makes visible outside the
// namespace. The moc file is included below because a class with Q_OBJECT is defined in this
// source file.
VDH_WINDOW_TEST(MessageTextTest)
#include "MessageTextTest.moc"
