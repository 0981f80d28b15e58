// A save's error carries the parts the application words its message from, and says the same in
// English for logs: the failure's text with the path, and the refusal's second line. Paths in
// them are UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "Messages.h"
#include "Save.h"
#include "Utf8.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;

// Each failure's message, with the path where its text takes one; the error carries the parts it
// was made of.
TEST(SaveErrorWhat, EachFailureWithThePath) {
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
        EXPECT_EQ(SaveErrorWhat(c.failure, path, c.reason), c.message);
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
TEST(SaveErrorDetail, TheReasonWithWhatWasRefused) {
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
        EXPECT_EQ(SaveErrorDetail(c.refusal, folder, c.reason), c.detail);
        const SavegameSaveError error(SaveFailure::UnknownOpeningError, SaveStage::BeforeRewrite,
                                      path, c.reason, c.refusal, folder);
        EXPECT_EQ(error.what(), "Unknown error during opening of " + io::PathToUtf8(path));
        EXPECT_EQ(error.Reason(), c.reason);
        EXPECT_EQ(error.Refusal(), c.refusal);
        EXPECT_EQ(error.RefusedPath(), folder);
        EXPECT_EQ(error.Detail(), c.detail);
    }
}

}  // namespace
}  // namespace vdhpromo
