// The texts the user sees of the model: the Load command's message for each way a load fails, the
// save's messages and their second lines, and what the status line and the next reader say of
// kept versions and interrupted saves. Paths in them are UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <string_view>

#include "InterruptedSave.h"
#include "Messages.h"
#include "Save.h"
#include "Savegame.h"
#include "Utf8.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

// The Load command's message for each way a load fails: the text, the path after it and the
// system's reason on a second line; a character's name goes through the caller's decoding, and
// nothing else does.
TEST(LoadFailureText, EachFailureWithThePath) {
    const fs::path path = fs::path("saves") / "g1.HDR";
    const std::string p = io::PathToUtf8(path);
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string text;
    };
    const Case cases[] = {
        {"cannot open", [] { throw SavegameOpenError("No such file or directory"); },
         "Unable to open " + p + "\nNo such file or directory"},
        {"cannot open, no reason", [] { throw SavegameOpenError(); }, "Unable to open " + p},
        {"too short", [] { throw SavegameFormatError(std::string(FileTooShortMessage)); },
         "File is too short: " + p},
        {"a character's name",
         [] { throw SavegameFormatError("Ren\xE9\x80", MultipleQuestsMessage); },
         "[Ren\xE9\x80] is on multiple advancement quests in " + p},
        {"no name, bytes as they are",
         [] { throw SavegameFormatError("Ren\xE9" + std::string(InvalidSavegameMessage)); },
         "Ren\xE9Invalid savegame: " + p},
        {"out of memory", [] { throw std::bad_alloc(); }, "Unknown error during load of " + p},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.fail();
            ADD_FAILURE() << "did not fail";
        } catch (...) {
            EXPECT_EQ(
                LoadFailureText(
                    path, [](std::string_view name) { return "[" + std::string(name) + "]"; }),
                c.text);
        }
    }
}

// Each failure's message, with the path where its text takes one; the error carries the parts it
// was made of.
TEST(SaveMessageText, EachFailureWithThePath) {
    const fs::path path = fs::path("saves") / "g1.HDR";
    const std::string p = io::PathToUtf8(path);
    struct Case {
        SaveFailure failure;
        std::string reason;
        std::string message;
    };
    const Case cases[] = {
        {SaveFailure::CannotOpen, "Permission denied", "Unable to open " + p},
        {SaveFailure::UnknownOpeningError, "", "Unknown error during opening of " + p},
        {SaveFailure::BackupIncomplete, "", "Unknown error during file backup"},
        // The file layer's own text, as it stands.
        {SaveFailure::BackupCopyFailed, "Cannot write x: No space left on device",
         "Cannot write x: No space left on device"},
        {SaveFailure::ChangedSinceLoad, "", "The saved game has changed since it was loaded: " + p},
        {SaveFailure::RewriteFailed, "Access denied", "Error trying to write to new savegame"},
        // A header file rewritten in place: the path is the backup's, which holds the saved game.
        {SaveFailure::InPlaceRewriteFailed, "Input/output error",
         "Error trying to write to new savegame\nThe saved game is kept in \"vdhpromo.bak\": " + p},
        {SaveFailure::InterruptedSaveFound, "",
         "The last save of " + p +
             " was interrupted\nIts previous version is only in \"vdhpromo.bak\": load it again "
             "to put that back first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(SaveMessageText(c.failure, path, c.reason), c.message);
        const SavegameSaveError error(c.failure, SaveStage::Rewrite, path, c.reason);
        EXPECT_EQ(error.what(), c.message);
        EXPECT_EQ(error.Failure(), c.failure);
        EXPECT_EQ(error.Stage(), SaveStage::Rewrite);
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(error.Reason(), c.reason);
        // A copy's failure is the system's text already: no second line repeats it.
        EXPECT_EQ(error.Detail().empty(),
                  c.reason.empty() || c.failure == SaveFailure::BackupCopyFailed);
    }
}

// The second line: the system's reason, with what it refused where that is not the file the
// message names.
TEST(SaveDetailText, TheReasonWithWhatWasRefused) {
    const fs::path path = fs::path("saves") / "g1.HDR";
    const fs::path folder = u8"saves/\u00d6de";
    struct Case {
        SaveRefusal refusal;
        std::string reason;
        std::string detail;
    };
    const Case cases[] = {
        {SaveRefusal::None, "Permission denied", "Permission denied"},
        {SaveRefusal::None, "", ""},
        {SaveRefusal::FolderRefusesFile, "Permission denied",
         "Cannot create a file in the folder saves/\xC3\x96"
         "de: Permission denied"},
        {SaveRefusal::FolderRefusesFile, "",
         "Cannot create a file in the folder saves/\xC3\x96"
         "de."},
        {SaveRefusal::BackupIsFolder, "", "\"vdhpromo.bak\" is a folder."},
        {SaveRefusal::BackupReadOnly, "", "\"vdhpromo.bak\" is read-only."},
        {SaveRefusal::BackupNotDurable, "Input/output error",
         "The backup could not be made durable: Input/output error"},
        {SaveRefusal::FileInUse, "", "The file is in use by another program."},
        {SaveRefusal::InPlaceNoteNotWritten, "",
         "The note that the file is being written in place could not be written."},
        {SaveRefusal::HeaderIsBackup, "",
         "The file is \"vdhpromo.bak\" or another name of it: a save would make it its own "
         "backup."},
        {SaveRefusal::UnchangedBackupIsGame, "",
         "The saved game is unchanged. \"vdhpromo.bak\" holds the same bytes."},
        {SaveRefusal::UnchangedBackupAsBefore, "Disk full",
         "The saved game is unchanged. \"vdhpromo.bak\" is as it was before this save: do not "
         "copy it over the saved game. (Disk full)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        EXPECT_EQ(SaveDetailText(c.refusal, folder, c.reason), c.detail);
        const SavegameSaveError error(SaveFailure::UnknownOpeningError, SaveStage::BeforeRewrite,
                                      path, c.reason, c.refusal, folder);
        EXPECT_EQ(error.what(), "Unknown error during opening of " + io::PathToUtf8(path));
        EXPECT_EQ(error.Reason(), c.reason);
        EXPECT_EQ(error.Refusal(), c.refusal);
        EXPECT_EQ(error.Detail(), c.detail);
    }
}

TEST(InterruptedSaveText, WhatTheNextReaderIsTold) {
    InterruptedSave found;
    found.headerPath = fs::path("saves") / "g1.HDR";
    const std::string torn = "The last save of " + io::PathToUtf8(found.headerPath) +
                             " was interrupted while it wrote the file: it may be torn, neither "
                             "its previous version nor the saved one.\n\"vdhpromo.bak\"";
    EXPECT_EQ(InterruptedSaveText(found), "");
    found.status = InterruptedSaveStatus::Interrupted;
    EXPECT_EQ(InterruptedSaveText(found), torn + " beside it holds the previous version, whole.");
    found.status = InterruptedSaveStatus::BackupChanged;
    EXPECT_EQ(InterruptedSaveText(found),
              torn +
                  " no longer holds the previous version, so it cannot be put back. Nothing "
                  "was changed.");
}

TEST(VersionNotKeptText, EachRefusalWithItsReason) {
    struct Case {
        VersionRefusal refusal;
        std::string reason;
        std::string text;
    };
    const Case cases[] = {
        {VersionRefusal::TooLarge, "",
         "The previous version was not kept among the earlier versions: it is larger than their "
         "limit of 256 MiB."},
        {VersionRefusal::NoRoom, "No space left on device",
         "The previous version was not kept among the earlier versions: the disk is full."},
        {VersionRefusal::FolderLeadsNowhere, "/home/p/versions",
         "The previous version could not be kept among the earlier versions: /home/p/versions is "
         "a symbolic link to something that does not exist."},
        {VersionRefusal::CannotWrite, "Permission denied",
         "The previous version could not be kept among the earlier versions: Permission "
         "denied."},
        {VersionRefusal::CannotWrite, "",
         "The previous version could not be kept among the earlier versions."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VersionNotKeptText(c.refusal, std::uint64_t{256} << 20, c.reason), c.text);
    }
    EXPECT_EQ(VersionsDroppedForRoomText(1),
              "The oldest earlier version made room on the full disk.");
    EXPECT_EQ(VersionsDroppedForRoomText(3),
              "The 3 oldest earlier versions made room on the full disk.");
}

}  // namespace
}  // namespace vdhpromo
