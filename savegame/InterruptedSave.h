// A save that writes the header file in place leaves a note beside "vdhpromo.bak" while it
// writes: which header file, what the backup holds and what the header file is to hold. A note
// found later means that save was interrupted (killed, a power cut), and the header file may be
// torn: neither its old nor its new bytes. The backup then is the only whole copy of the saved
// game, and no save may replace it before it is put back.
#pragma once

#include <filesystem>
#include <optional>

#include "File.h"
#include "Outcomes.h"

namespace vdhpromo {

struct InterruptedSave {
    InterruptedSaveStatus status = InterruptedSaveStatus::None;
    // The header file the interrupted save wrote: the one asked about, or another header file
    // in the same folder, whose backup "vdhpromo.bak" is.
    std::filesystem::path headerPath;
    std::filesystem::path backupPath;
    // The header file as it was found, so that putting the backup back refuses a file that
    // changed since; empty where it could not be examined.
    std::optional<io::FileStamp> foundFile;
};

// Looks for the note of an interrupted write in place beside headerPath's backup, and drops a
// note whose header file holds the bytes that save meant it to hold, or still its old ones.
// Every reader of a header file asks this first: the window's Load, the command line, and every
// save. Never throws: a note that cannot be read counts as BackupChanged.
InterruptedSave FindInterruptedSave(const std::filesystem::path& headerPath) noexcept;

}  // namespace vdhpromo
