#include "MessageText.h"

#include <QCoreApplication>
#include <stdexcept>
#include <string>

#include "BackupName.h"
#include "CodePage.h"
#include "InterruptedSave.h"
#include "Savegame.h"
#include "Utf8.h"

namespace vdhpromo {
namespace {

// The translation context of the messages.
class MessageText {
    Q_DECLARE_TR_FUNCTIONS(MessageText)
};

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(io::PathToUtf8(path));
}

QString ReasonText(std::string_view reason) {
    return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

QString Backup() {
    return QString::fromLatin1(BackupFileName.data(),
                               static_cast<qsizetype>(BackupFileName.size()));
}

// The system's reason, where there is one, goes on a line of its own below the message.
QString WithReason(const QString& message, std::string_view reason) {
    return reason.empty() ? message : message + QLatin1Char('\n') + ReasonText(reason);
}

QString FormatProblemText(const SavegameFormatError& error, const QString& path,
                          unsigned codePage) {
    switch (error.Problem()) {
        case FormatProblem::TooShort:
            break;
        case FormatProblem::Invalid:
            //: %1 is the path of the saved game's header file.
            return MessageText::tr("Invalid savegame: %1").arg(path);
        case FormatProblem::DuplicateQuestKeys:
            //: %1 is the path of the saved game's header file.
            return MessageText::tr("Duplicate quest keys found in %1").arg(path);
        case FormatProblem::OnSeveralQuests:
            //: %1 is a character's name, %2 the path of the saved game's header file.
            return MessageText::tr("%1 is on multiple advancement quests in %2")
                .arg(DecodeName(error.CharacterName().value_or(std::string()), codePage), path);
    }
    //: %1 is the path of the saved game's header file.
    return MessageText::tr("File is too short: %1").arg(path);
}

}  // namespace

QString LoadFailureText(const std::filesystem::path& headerPath, unsigned codePage) {
    const QString path = PathText(headerPath);
    try {
        throw;
    } catch (const SavegameOpenError& e) {
        //: %1 is the path of a file.
        return WithReason(MessageText::tr("Unable to open %1").arg(path), e.Reason());
    } catch (const SavegameFormatError& e) {
        return FormatProblemText(e, path, codePage);
    } catch (...) {  // memory running out among them
        //: %1 is the path of the saved game's header file.
        return MessageText::tr("Unknown error during load of %1").arg(path);
    }
}

QString SaveMessageText(SaveFailure failure, const std::filesystem::path& path,
                        std::string_view reason) {
    switch (failure) {
        case SaveFailure::CannotOpen:
            //: %1 is the path of a file.
            return MessageText::tr("Unable to open %1").arg(PathText(path));
        case SaveFailure::UnknownOpeningError:
            //: %1 is the path of a file.
            return MessageText::tr("Unknown error during opening of %1").arg(PathText(path));
        case SaveFailure::BackupIncomplete:
            return MessageText::tr("Unknown error during file backup");
        case SaveFailure::BackupCopyFailed:
            return ReasonText(reason);
        case SaveFailure::ChangedSinceLoad:
            //: %1 is the path of the saved game's header file.
            return MessageText::tr("The saved game has changed since it was loaded: %1")
                .arg(PathText(path));
        case SaveFailure::RewriteFailed:
            break;
        case SaveFailure::InPlaceRewriteFailed:
            //: %1 is the backup's file name, %2 the backup's path.
            return MessageText::tr(
                       "Error trying to write to new savegame\nThe saved game is kept in "
                       "\"%1\": %2")
                .arg(Backup(), PathText(path));
        case SaveFailure::InterruptedSaveFound:
            //: %1 is the path of the saved game's header file, %2 the backup's file name.
            return MessageText::tr(
                       "The last save of %1 was interrupted\nIts previous version is only in "
                       "\"%2\": load it again to put that back first.")
                .arg(PathText(path), Backup());
    }
    return MessageText::tr("Error trying to write to new savegame");
}

QString SaveDetailText(SaveRefusal refusal, const std::filesystem::path& refusedPath,
                       std::string_view reason) {
    QString why = ReasonText(reason);
    switch (refusal) {
        case SaveRefusal::None:
            break;
        case SaveRefusal::FolderRefusesFile:
            return reason.empty()
                       //: %1 is the path of a folder.
                       ? MessageText::tr("Cannot create a file in the folder %1.")
                             .arg(PathText(refusedPath))
                       //: %1 is the path of a folder, %2 the system's reason.
                       : MessageText::tr("Cannot create a file in the folder %1: %2")
                             .arg(PathText(refusedPath), why);
        case SaveRefusal::BackupIsFolder:
            //: %1 is the backup's file name.
            return MessageText::tr("\"%1\" is a folder.").arg(Backup());
        case SaveRefusal::BackupReadOnly:
            //: %1 is the backup's file name.
            return MessageText::tr("\"%1\" is read-only.").arg(Backup());
        case SaveRefusal::BackupNotDurable:
            if (reason.empty()) {
                return MessageText::tr("The backup could not be made durable.");
            }
            //: %1 is the system's reason.
            return MessageText::tr("The backup could not be made durable: %1").arg(why);
        case SaveRefusal::FileInUse:
            return MessageText::tr("The file is in use by another program.");
        case SaveRefusal::HeaderIsBackup:
            //: %1 is the backup's file name.
            return MessageText::tr(
                       "The file is \"%1\" or another name of it: a save would make it its own "
                       "backup.")
                .arg(Backup());
        case SaveRefusal::InPlaceNoteNotWritten:
            if (reason.empty()) {
                return MessageText::tr(
                    "The note that the file is being written in place could not be written.");
            }
            //: %1 is the system's reason.
            return MessageText::tr(
                       "The note that the file is being written in place could not be written: %1")
                .arg(why);
        case SaveRefusal::UnchangedBackupAsBefore:
            return reason.empty()
                       //: %1 is the backup's file name.
                       ? MessageText::tr(
                             "The saved game is unchanged. \"%1\" is as it was before this save: "
                             "do not copy it over the saved game.")
                             .arg(Backup())
                       //: %1 is the backup's file name, %2 the system's reason.
                       : MessageText::tr(
                             "The saved game is unchanged. \"%1\" is as it was before this save: "
                             "do not copy it over the saved game. (%2)")
                             .arg(Backup(), why);
        case SaveRefusal::UnchangedBackupIsGame:
            return reason.empty()
                       //: %1 is the backup's file name.
                       ? MessageText::tr(
                             "The saved game is unchanged. \"%1\" holds the same "
                             "bytes.")
                             .arg(Backup())
                       //: %1 is the backup's file name, %2 the system's reason.
                       : MessageText::tr(
                             "The saved game is unchanged. \"%1\" holds the same "
                             "bytes. (%2)")
                             .arg(Backup(), why);
    }
    return why;
}

QString OtherProgramsUnseenText() {
    return MessageText::tr(
        "Close the game before saving: other programs cannot be seen for this file");
}

QString InterruptedSaveText(const InterruptedSave& found) {
    switch (found.status) {
        case InterruptedSaveStatus::None:
            break;
        case InterruptedSaveStatus::Interrupted:
            //: %1 is the path of the saved game's header file, %2 the backup's file name.
            return MessageText::tr(
                       "The last save of %1 was interrupted while it wrote the file: it may be "
                       "torn, neither its previous version nor the saved one.\n\"%2\" beside it "
                       "holds the previous version, whole.")
                .arg(PathText(found.headerPath), Backup());
        case InterruptedSaveStatus::BackupChanged:
            //: %1 is the path of the saved game's header file, %2 the backup's file name.
            return MessageText::tr(
                       "The last save of %1 was interrupted while it wrote the file: it may be "
                       "torn, neither its previous version nor the saved one.\n\"%2\" no longer "
                       "holds the previous version, so it cannot be put back. Nothing was "
                       "changed.")
                .arg(PathText(found.headerPath), Backup());
    }
    return {};
}

QString PutBackupBackQuestion() {
    return MessageText::tr("Put it back in place of the file?");
}

QString PutBackupBackInWindowText() {
    return MessageText::tr("Load the file in the editor's window to put it back.");
}

QString VersionNotKeptText(VersionRefusal refusal, std::uint64_t limitBytes,
                           std::string_view reason) {
    switch (refusal) {
        case VersionRefusal::TooLarge:
            //: %1 is the history's size limit in mebibytes.
            return MessageText::tr(
                       "The previous version was not kept among the earlier versions: it is "
                       "larger than their limit of %1 MiB.")
                .arg(QString::number(limitBytes >> 20));
        case VersionRefusal::NoRoom:
            return MessageText::tr(
                "The previous version was not kept among the earlier versions: the disk is "
                "full.");
        case VersionRefusal::FolderLeadsNowhere:
            //: %1 is the path of a symbolic link.
            return MessageText::tr(
                       "The previous version could not be kept among the earlier versions: %1 is "
                       "a symbolic link to something that does not exist.")
                .arg(ReasonText(reason));
        case VersionRefusal::CannotWrite:
            break;
    }
    if (reason.empty()) {
        return MessageText::tr(
            "The previous version could not be kept among the earlier versions.");
    }
    //: %1 is the system's reason.
    return MessageText::tr("The previous version could not be kept among the earlier versions: %1.")
        .arg(ReasonText(reason));
}

QString VersionsDroppedForRoomText(std::size_t count) {
    // The sentence for one version names no number, in English as in other languages.
    if (count == 1) {
        return MessageText::tr("The oldest earlier version made room on the full disk.");
    }
    return MessageText::tr("The %n oldest earlier versions made room on the full disk.", nullptr,
                           static_cast<int>(count));
}

}  // namespace vdhpromo
