#include "Messages.h"

#include <stdexcept>

#include "BackupName.h"
#include "InterruptedSave.h"
#include "Savegame.h"
#include "Utf8.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UnableToOpen = "Unable to open ";

std::string WithReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + "\n" + reason;
}

}  // namespace

std::string LoadFailureText(const fs::path& headerPath, const NameText& nameText) {
    const std::string path = io::PathToUtf8(headerPath);
    try {
        throw;
    } catch (const SavegameOpenError& e) {
        return WithReason(std::string(UnableToOpen) + path, e.Reason());
    } catch (const SavegameFormatError& e) {
        if (const std::optional<std::string>& name = e.CharacterName()) {
            return nameText(*name) + (e.what() + name->size()) + path;
        }
        return e.what() + path;
    } catch (const std::runtime_error& e) {
        return e.what() + path;
    } catch (...) {  // memory running out among them
        return "Unknown error during load of " + path;
    }
}

std::string SaveMessageText(SaveFailure failure, const fs::path& path, std::string_view reason) {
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

std::string SaveDetailText(SaveRefusal refusal, const fs::path& refusedPath,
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

std::string InterruptedSaveText(const InterruptedSave& found) {
    const std::string backup = "\"" + std::string(BackupFileName) + "\"";
    const std::string interrupted = "The last save of " + io::PathToUtf8(found.headerPath) +
                                    " was interrupted while it wrote the file: it may be torn, "
                                    "neither its previous version nor the saved one.";
    switch (found.status) {
        case InterruptedSaveStatus::None:
            break;
        case InterruptedSaveStatus::Interrupted:
            return interrupted + "\n" + backup + " beside it holds the previous version, whole.";
        case InterruptedSaveStatus::BackupChanged:
            return interrupted + "\n" + backup +
                   " no longer holds the previous version, so it cannot be put back. Nothing "
                   "was changed.";
    }
    return {};
}

std::string VersionNotKeptText(VersionRefusal refusal, std::uint64_t limitBytes,
                               std::string_view reason) {
    switch (refusal) {
        case VersionRefusal::TooLarge:
            return "The previous version was not kept among the earlier versions: it is larger "
                   "than their limit of " +
                   std::to_string(limitBytes >> 20) + " MiB.";
        case VersionRefusal::NoRoom:
            return "The previous version was not kept among the earlier versions: the disk is "
                   "full.";
        case VersionRefusal::FolderLeadsNowhere:
            return "The previous version could not be kept among the earlier versions: " +
                   std::string(reason) + " is a symbolic link to something that does not exist.";
        case VersionRefusal::CannotWrite:
            break;
    }
    std::string text = "The previous version could not be kept among the earlier versions";
    return reason.empty() ? text + "." : text + ": " + std::string(reason) + ".";
}

std::string VersionsDroppedForRoomText(std::size_t count) {
    return count == 1 ? "The oldest earlier version made room on the full disk."
                      : "The " + std::to_string(count) +
                            " oldest earlier versions made room on the full disk.";
}

}  // namespace vdhpromo
