// Saving: the backup, the rewriter that builds the new header file from the backup, and the
// promotion save's edits of the quest-key list.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "File.h"
#include "Savegame.h"

namespace vdhpromo {

// A failure the user is told about; the message is the complete text to show.
class SavegameSaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A primitive of the rewriter fell short. It carries no text.
class SavegameWriteError : public std::exception {
  public:
    const char* what() const noexcept override { return "savegame write fell short"; }
};

inline constexpr std::string_view BackupFileName = "vdhpromo.bak";
inline constexpr std::string_view RewriteFailedMessage = "Error trying to write to new savegame";
inline constexpr std::string_view ChangedSinceLoadMessage =
    "The saved game has changed since it was loaded: ";
// Files being written are named this, a random part and ".tmp", in the folder of the file they
// replace; a save that was killed leaves one behind, and the next save removes it.
inline constexpr std::string_view TemporaryNamePrefix = ".vdhpromo-";
inline constexpr std::string_view TemporaryNameSuffix = ".tmp";

// "vdhpromo.bak" in the header file's folder (the platform's separators count).
std::filesystem::path BackupPathFor(const std::filesystem::path& headerPath);

// Copies the header file to the backup path, through a temporary file that replaces the backup
// only once complete and flushed. Throws SavegameSaveError; a read, write or flush failure
// inside the copy passes out as io::FileError with the system's own message. A header file that
// is the backup file itself, however named, is refused before anything is written.
void MakeBackup(const std::filesystem::path& headerPath, const std::filesystem::path& backupPath);

// Walks the backup and compares it with what was loaded; throws SavegameSaveError
// (ChangedSinceLoadMessage + header path) when the saved game changed on disk meanwhile, and
// "Unable to open " / "Unknown error during opening of " + backup path when it cannot be read.
void CheckUnchangedSinceLoad(const SavegameState& state, const std::filesystem::path& backupPath);

// The two files of one rewrite: the backup as source, and the new header file as destination.
class SavegameRewriter {
  public:
    SavegameRewriter(SavegameRewriter&&) noexcept = default;
    SavegameRewriter& operator=(SavegameRewriter&&) noexcept = default;

    void SeekSource(std::int64_t offset);
    // Copies count bytes from the source's read position; throws SavegameWriteError when short.
    void CopySegment(std::int64_t count);
    // Appends the low `width` (4 or 8) bytes of value, least significant first.
    void WriteValue(std::uint64_t value, int width);
    std::int64_t SourceSize() const;

  private:
    friend SavegameRewriter OpenRewrite(const std::filesystem::path&, const std::filesystem::path&);
    friend void RunRewrite(SavegameRewriter&, const std::function<void(SavegameRewriter&)>&);
    SavegameRewriter() = default;

    void FlushPending();

    io::File source_;
    io::File target_;       // the header file, held so that nobody writes it meanwhile
    io::File destination_;  // a temporary file beside the header file
    std::filesystem::path headerPath_;
    std::filesystem::path replacePath_;  // where the finished file goes (a link's target)
    std::filesystem::path temporaryPath_;
    std::int64_t sourcePosition_ = 0;
    std::vector<std::byte> pending_;  // small values gathered into larger writes
};

// Opens the backup for reading, takes the header file for writing (without changing it) and
// creates the temporary file beside it (beside a link's target). Throws SavegameSaveError.
SavegameRewriter OpenRewrite(const std::filesystem::path& backupPath,
                             const std::filesystem::path& headerPath);

// Runs the chain, then flushes the finished file, gives it the header file's permissions and
// renames it over the header file; or on any failure removes it and throws
// SavegameSaveError(RewriteFailedMessage), the header file untouched. Runs once.
void RunRewrite(SavegameRewriter& rewriter, const std::function<void(SavegameRewriter&)>& chain);

// Applies each character's choice (index 0: off the quest, 1: on it) to the quest-key list.
void ApplyQuestChoices(SavegameState& state, int p, const std::array<std::int32_t, 4>& choices);

// The promotion save's chain: everything copied, with the quest-key list written anew.
void RewriteQuestKeyList(SavegameRewriter& rewriter, const SavegameState& state);

}  // namespace vdhpromo
