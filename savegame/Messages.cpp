#include "Messages.h"

#include "BackupName.h"
#include "Utf8.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UnableToOpen = "Unable to open ";

}  // namespace

std::string SaveErrorWhat(SaveFailure failure, const fs::path& path, std::string_view reason) {
    switch (failure) {
        case SaveFailure::CannotOpen:
            return std::string(UnableToOpen) + io::PathToUtf8(path);
        case SaveFailure::UnknownOpeningError:
            return "Unknown error during opening of " + io::PathToUtf8(path);
        case SaveFailure::BackupIncomplete:
            return "Unknown error during file backup";
        case SaveFailure::BackupCopyFailed:
            return std::string(reason);
        case SaveFailure::ChangedSinceLoad:
            return "The saved game has changed since it was loaded: " + io::PathToUtf8(path);
        case SaveFailure::RewriteFailed:
            return "Error trying to write to new savegame";
        case SaveFailure::InPlaceRewriteFailed:
            return "Error trying to write to new savegame\nThe saved game is kept in \"" +
                   std::string(BackupFileName) + "\": " + io::PathToUtf8(path);
        case SaveFailure::InterruptedSaveFound:
            return "The last save of " + io::PathToUtf8(path) +
                   " was interrupted\nIts previous version is only in \"" +
                   std::string(BackupFileName) + "\": load it again to put that back first.";
    }
    return "Error trying to write to new savegame";
}

std::string SaveErrorDetail(SaveRefusal refusal, const fs::path& refusedPath,
                            std::string_view reason) {
    const std::string because = reason.empty() ? "." : ": " + std::string(reason);
    switch (refusal) {
        case SaveRefusal::None:
            return std::string(reason);
        case SaveRefusal::FolderRefusesFile:
            return "Cannot create a file in the folder " + io::PathToUtf8(refusedPath) + because;
        case SaveRefusal::BackupIsFolder:
            return "\"" + std::string(BackupFileName) + "\" is a folder.";
        case SaveRefusal::BackupReadOnly:
            return "\"" + std::string(BackupFileName) + "\" is read-only.";
        case SaveRefusal::BackupNotDurable:
            return "The backup could not be made durable" + because;
        case SaveRefusal::FileInUse:
            return "The file is in use by another program.";
        case SaveRefusal::HeaderIsBackup:
            return "The file is \"" + std::string(BackupFileName) +
                   "\" or another name of it: a save would make it its own backup.";
        case SaveRefusal::InPlaceNoteNotWritten:
            return "The note that the file is being written in place could not be written" +
                   because;
        case SaveRefusal::UnchangedBackupAsBefore:
        case SaveRefusal::UnchangedBackupIsGame: {
            std::string text =
                "The saved game is unchanged. \"" + std::string(BackupFileName) +
                (refusal == SaveRefusal::UnchangedBackupIsGame
                     ? "\" holds the same bytes."
                     : "\" is as it was before this save: do not copy it over the saved game.");
            return reason.empty() ? text : text + " (" + std::string(reason) + ")";
        }
    }
    return std::string(reason);
}

}  // namespace vdhpromo
