#include "Messages.h"

#include <stdexcept>

#include "Save.h"
#include "Savegame.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UnableToOpen = "Unable to open ";

// Paths in messages are UTF-8 on every platform (path::string() is the ANSI code page with MSVC).
std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Windows-1252 bytes as UTF-8: 0x80-0x9F are the code page's own, the rest Latin-1.
std::string Utf8FromWindows1252(std::string_view bytes) {
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char16_t code = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t{b};
        if (code < 0x80) {
            text.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (code >> 6)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (code >> 12)));
            text.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return text;
}

std::string WithReason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + "\n" + reason;
}

}  // namespace

std::string LoadFailureText(const fs::path& headerPath) {
    const std::string path = PathText(headerPath);
    try {
        throw;
    } catch (const SavegameOpenError& e) {
        return WithReason(std::string(UnableToOpen) + path, e.reason());
    } catch (const SavegameFormatError& e) {
        return Utf8FromWindows1252(e.what()) + path;
    } catch (const std::runtime_error& e) {
        return e.what() + path;
    } catch (...) {  // memory running out among them
        return "Unknown error during load of " + path;
    }
}

SavegameSaveError::SavegameSaveError(SaveFailure failure, SaveStage stage, fs::path path,
                                     std::string reason, SaveRefusal refusal,
                                     const fs::path& refusedPath)
    : std::runtime_error(SaveMessageText(failure, path, reason)),
      failure_(failure),
      stage_(stage),
      path_(std::move(path)),
      reason_(std::move(reason)),
      refusal_(refusal),
      detail_(failure == SaveFailure::BackupCopyFailed
                  ? std::string()
                  : SaveDetailText(refusal, refusedPath, reason_)) {}

std::string SaveMessageText(SaveFailure failure, const fs::path& path, std::string_view reason) {
    switch (failure) {
        case SaveFailure::CannotOpen:
            return std::string(UnableToOpen) + PathText(path);
        case SaveFailure::OpeningFailed:
            return "Unknown error during opening of " + PathText(path);
        case SaveFailure::BackupIncomplete:
            return "Unknown error during file backup";
        case SaveFailure::BackupCopyFailed:
            return std::string(reason);
        case SaveFailure::ChangedSinceLoad:
            return "The saved game has changed since it was loaded: " + PathText(path);
        case SaveFailure::RewriteFailed:
            return "Error trying to write to new savegame";
        case SaveFailure::InPlaceRewriteFailed:
            return "Error trying to write to new savegame\nThe saved game is kept in \"" +
                   std::string(BackupFileName) + "\": " + PathText(path);
        case SaveFailure::InterruptedSaveFound:
            return "The last save of " + PathText(path) +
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
            return "Cannot create a file in the folder " + PathText(refusedPath) + because;
        case SaveRefusal::BackupIsFolder:
            return "\"" + std::string(BackupFileName) + "\" is a folder.";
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
    }
    return std::string(reason);
}

std::string InterruptedSaveText(const InterruptedSave& found) {
    const std::string backup = "\"" + std::string(BackupFileName) + "\"";
    const std::string interrupted = "The last save of " + PathText(found.headerPath) +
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
