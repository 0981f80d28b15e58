#include "Save.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <type_traits>
#include <utility>

#include "Endian.h"
#include "ExperienceGold.h"
#include "File.h"
#include "Promotion.h"
#include "Rewriter.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

// Files being written are named this, a random part and ".tmp", in the folder of the file they
// replace. Each is held by the save that writes it; one that nobody holds was left by a save
// that was killed, and the next save removes it.
constexpr std::string_view TemporaryNamePrefix = ".vdhpromo-";
constexpr std::string_view TemporaryNameSuffix = ".tmp";

// Paths in messages are UTF-8 on every platform (path::string() is the ANSI code page with MSVC).
std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

[[noreturn]] void Fail(SaveFailure failure, SaveStage stage, const fs::path& path,
                       std::string reason = {}) {
    throw SavegameSaveError(failure, stage, path, std::move(reason));
}

[[noreturn]] void FailOpening(const fs::path& path, std::string reason = {},
                              SaveRefusal refusal = SaveRefusal::None,
                              const fs::path& refusedPath = {}) {
    throw SavegameSaveError(SaveFailure::OpeningFailed, SaveStage::BeforeRewrite, path,
                            std::move(reason), refusal, refusedPath);
}

// "Unable to open" is for a file that is missing, forbidden or held by another program; every
// other failure to open is an unknown error.
[[noreturn]] void FailOpen(const io::FileError& error, const fs::path& path) {
    switch (error.kind()) {
        case io::FileError::Kind::NotFound:
        case io::FileError::Kind::AccessDenied:
        case io::FileError::Kind::SharingViolation:
            Fail(SaveFailure::CannotOpen, SaveStage::BeforeRewrite, path, error.reason());
        default:
            FailOpening(path, error.reason());
    }
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

bool IsTemporaryName(const std::string& name) {
    return name.size() > TemporaryNamePrefix.size() + TemporaryNameSuffix.size() &&
           name.starts_with(TemporaryNamePrefix) && name.ends_with(TemporaryNameSuffix);
}

// A file's name with every character outside ASCII as '?': the names this save looks for are
// ASCII, and unlike a conversion to UTF-8 this cannot fail on a name Windows allows but UTF-8
// cannot hold (an unpaired surrogate).
std::string AsciiName(const fs::path& path) {
    const fs::path file = path.filename();
    std::string name;
    for (const fs::path::value_type c : file.native()) {
        const auto code = static_cast<std::make_unsigned_t<fs::path::value_type>>(c);
        name.push_back(code < 0x80 ? static_cast<char>(code) : '?');
    }
    return name;
}

// Removes what killed saves left in folder. A live save holds its files, which keeps them.
void RemoveStaleTemporariesIn(const fs::path& folder) {
    for (const fs::path& path : io::ListFiles(folder)) {
        if (IsTemporaryName(AsciiName(path))) {
            io::RemoveUnlessInUse(path);
        }
    }
}

std::string RandomPart() {
    static std::atomic<std::uint64_t> counter{0};
    static const std::uint64_t seed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device() ^
               static_cast<std::uint64_t>(
                   std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    std::mt19937_64 mix(seed + counter.fetch_add(1));
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(mix()));
    return text;
}

// Runs make(candidate) with fresh temporary names in folder until one is free; names taken by a
// leftover are skipped.
template <typename Make>
auto UnderTemporaryName(const fs::path& folder, const Make& make) {
    constexpr int kAttempts = 16;
    for (int attempt = 1;; ++attempt) {
        const fs::path candidate = folder / (std::string(TemporaryNamePrefix) + RandomPart() +
                                             std::string(TemporaryNameSuffix));
        try {
            return make(candidate);
        } catch (const io::FileError& error) {
            if (error.kind() != io::FileError::Kind::AlreadyExists || attempt == kAttempts) {
                throw;
            }
        }
    }
}

// A new file in folder under a name nobody else uses.
io::File CreateTemporary(const fs::path& folder) {
    return UnderTemporaryName(folder, io::File::CreateExclusive);
}

template <typename F>
void Quietly(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        // Releasing after a failure: the first failure is the one that counts.
    }
}

// Reads straight from the file, so that a read failure stays a failure and not a short file.
class CheckedSource final : public ByteSource {
  public:
    explicit CheckedSource(io::File& file) : file_(file) {}
    std::size_t ReadAt(std::int64_t offset, std::span<std::byte> out) override {
        return file_.ReadAt(offset, out);
    }

  private:
    io::File& file_;
};

bool SameCharacter(const CharacterSlot& a, const CharacterSlot& b) {
    return a.name == b.name && a.experienceOffset == b.experienceOffset &&
           a.experience == b.experience && a.classCode == b.classCode && a.raceCode == b.raceCode;
}

// Everything the loader read.
bool SameAsLoaded(const SavegameState& loaded, const SavegameState& now) {
    for (std::size_t c = 0; c < loaded.characters.size(); ++c) {
        if (!SameCharacter(loaded.characters[c], now.characters[c])) {
            return false;
        }
    }
    return loaded.questKeyListOffset == now.questKeyListOffset &&
           loaded.goldOffset == now.goldOffset && loaded.gold == now.gold &&
           loaded.QuestKeyList == now.QuestKeyList;
}

}  // namespace

// The files one save holds from its first step to its last.
struct PendingSave::Files {
    fs::path headerPath;
    fs::path backupPath;
    fs::path replacePath;  // where the new file goes: the header file, or a link's target
    io::File header;       // held against other writers throughout
    io::File backup;       // a copied backup, read back as the rewrite's source
    io::File replacement;  // the new header file, under a temporary name until it is complete
    // The backup is another name of the header file itself, whose bytes the save never writes:
    // the header file's handle reads the backup then. The name is a temporary one until the new
    // header file is complete, so that a failed rewrite leaves the previous backup and no
    // second name of the saved game behind.
    bool backupIsLink = false;
    fs::path backupLink;
    bool sharesBackupName = false;  // "vdhpromo.bak" is already another name of the header file
    // The header file is rewritten through its own handle: a new file could not carry over
    // everything about it (its owner, an attribute, other names it has).
    bool inPlace = false;
    // The header file's write lease was granted: until the header file is replaced (or written
    // in place), a program that opens it shows as a broken lease.
    bool leased = false;
    // Where the previous backup waits, after the new backup took its name, until the header file
    // is replaced: a save that stops before puts it back.
    fs::path previousBackup;
    bool finished = false;

    io::File& BackupSource() { return backupIsLink ? header : backup; }
    const io::File* Lease() const { return leased ? &header : nullptr; }

    // Removes the unfinished replacement and a backup that has not taken its name, and gives the
    // previous backup its name back; the header file stays as it is.
    void Abandon() noexcept {
        if (!previousBackup.empty()) {
            // The new backup takes the temporary name, which is removed below. Where the swap
            // fails, the new backup, complete, keeps the name.
            Quietly([&] { io::SwapNames(previousBackup, backupPath); });
            if (!backupIsLink) {
                Quietly([&] { backup.Close(); });
            }
            io::RemoveFileQuietly(std::exchange(previousBackup, fs::path()));
        }
        if (!backupLink.empty()) {
            io::RemoveFileQuietly(std::exchange(backupLink, fs::path()));
        }
        CloseAndRemoveTemporary(replacement);
        if (backup.IsOpen() && backup.path() != backupPath) {
            CloseAndRemoveTemporary(backup);
        }
        Quietly([&] { backup.Close(); });
        Quietly([&] { header.Close(); });
    }

    static void CloseAndRemoveTemporary(io::File& file) noexcept {
        if (file.IsOpen()) {
            const fs::path temporary = file.path();
            Quietly([&] { file.Close(); });
            io::RemoveFileQuietly(temporary);
        }
    }
};

SavegameSaveError::SavegameSaveError(SaveFailure failure, SaveStage stage, fs::path path,
                                     std::string reason, SaveRefusal refusal, fs::path refusedPath)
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
            return "Unable to open " + PathText(path);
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
    }
    return std::string(reason);
}

fs::path BackupPathFor(const fs::path& headerPath) {
    const fs::path::string_type& text = headerPath.native();
#ifdef _WIN32
    // A drive-relative path such as "C:game1.HDR" keeps its drive.
    const auto cut = text.find_last_of(L"\\/:");
#else
    const auto cut = text.find_last_of('/');
#endif
    if (cut == fs::path::string_type::npos) {
        return fs::path(BackupFileName);
    }
    return fs::path(text.substr(0, cut + 1)) += fs::path(BackupFileName);
}

PendingSave::PendingSave(std::unique_ptr<Files> files) : files_(std::move(files)) {}
PendingSave::PendingSave(PendingSave&&) noexcept = default;
PendingSave& PendingSave::operator=(PendingSave&& other) noexcept {
    if (this != &other) {
        if (files_) {
            files_->Abandon();
        }
        files_ = std::move(other.files_);
    }
    return *this;
}

// Like QSaveFile, an unfinished save cleans up after itself: the temporary file is removed.
PendingSave::~PendingSave() {
    if (files_) {
        files_->Abandon();
    }
}

namespace {

// Before the header file is held: a killed save may have left a temporary second name of it,
// which this save, once holding the file, could no longer tell from a live save's.
void RemoveStaleTemporaries(const PendingSave::Files& f) {
    const fs::path backupFolder = FolderOf(f.backupPath);
    RemoveStaleTemporariesIn(backupFolder);
    try {
        const fs::path headerFolder = FolderOf(io::ResolveLinks(f.headerPath));
        if (headerFolder != backupFolder) {
            RemoveStaleTemporariesIn(headerFolder);
        }
    } catch (const io::FileError&) {
        // A link that leads nowhere fails the save when the header file is opened.
    }
}

// Holds the header file: others may read it but not write it. A program that merely has it
// open (the game under Wine takes no POSIX locks) is seen through a write lease where the
// system grants one.
void HoldHeader(PendingSave::Files& f) {
    try {
        f.header = io::File::OpenForReplace(f.headerPath);
    } catch (const io::FileError& error) {
        FailOpen(error, f.headerPath);
    }
    try {
        switch (f.header.TakeWriteLease()) {
            case io::LeaseResult::Taken:
                f.leased = true;
                break;
            case io::LeaseResult::InUse:
                FailOpening(f.headerPath, {}, SaveRefusal::FileInUse);
            case io::LeaseResult::Unavailable:
                break;  // the save goes on without seeing programs that take no lock
        }
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
}

void CheckSameVersion(const SavegameState& state, PendingSave::Files& f) {
    if (!state.loadedFile) {
        return;
    }
    io::FileStamp now;
    try {
        now = f.header.Stamp();
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
    if (now != *state.loadedFile) {
        Fail(SaveFailure::ChangedSinceLoad, SaveStage::BeforeRewrite, state.headerPath);
    }
}

bool NamedAsBackup(const fs::path& path) {
    const std::string name = AsciiName(path);
    return std::equal(name.begin(), name.end(), BackupFileName.begin(), BackupFileName.end(),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// Writing the backup over the header file itself would destroy the saved game: a header file
// that is the backup by name (in any case, as Windows compares names), or through a symbolic
// link, is refused before anything is written. One file with exactly two names, each a name of
// its own, the header file's and the backup's, is what a save killed between its two renames
// leaves: the backup holds the saved game's bytes, as it should, and the save goes on from there
// (true). The same two names made by hand cannot be told apart, and come to no harm either: the
// backup keeps the bytes, the header file gets a new file.
bool SharesFileWithBackup(PendingSave::Files& f) {
    try {
        io::FileIdentity backupIdentity;
        if (!io::TryIdentify(f.backupPath, backupIdentity) ||
            !(backupIdentity == f.header.Identity())) {
            return false;
        }
        const bool twoOwnNames =
            !NamedAsBackup(f.headerPath) && io::ResolveLinks(f.headerPath) == f.headerPath &&
            io::ResolveLinks(f.backupPath) == f.backupPath && f.header.LinkCount() == 2;
        if (!twoOwnNames) {
            FailOpening(f.backupPath);
        }
        return true;
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
}

// Decides how the header file gets its new bytes: a new file beside it that takes over
// everything about it but its bytes, renamed over it at the end; or, where that cannot be (an
// owner this process may not give, an attribute it may not set, names the file has besides this
// one and its backup), the header file itself rewritten in place, like careful editors do, from
// a backup that is by then complete and on the disk.
void ChooseHowToReplace(PendingSave::Files& f) {
    try {
        f.replacePath = io::ResolveLinks(f.headerPath);
        f.inPlace = f.header.LinkCount() > (f.sharesBackupName ? 2U : 1U);
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
    if (f.inPlace) {
        return;
    }
    const fs::path folder = FolderOf(f.replacePath);
    try {
        f.replacement = CreateTemporary(folder);
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason(), SaveRefusal::FolderRefusesFile, folder);
    }
    try {
        f.inPlace = !f.replacement.CopyMetadataFrom(f.header);
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
    if (f.inPlace) {
        PendingSave::Files::CloseAndRemoveTemporary(f.replacement);
    }
}

// A new name for the header file in folder, under a temporary name nobody else uses.
fs::path LinkTemporary(const io::File& file, const fs::path& folder) {
    return UnderTemporaryName(folder, [&](const fs::path& candidate) {
        file.LinkAs(candidate);
        return candidate;
    });
}

// The backup as another name of the header file: no byte is copied, and the header file is
// only ever replaced, never written, while the backup shares its bytes. False where the file
// system has no links (FAT, some network shares, another file system than the header's).
bool LinkBackup(PendingSave::Files& f, const fs::path& folder) {
    try {
        f.backupLink = LinkTemporary(f.header, folder);
    } catch (const io::FileError&) {
        return false;  // copy it instead
    }
    // Bytes the game wrote just before may not be on the disk yet; they are the backup's now.
    // Where they cannot be flushed, a copy of its own must carry them.
    try {
        f.header.Flush();
    } catch (const io::FileError&) {
        io::RemoveFileQuietly(std::exchange(f.backupLink, fs::path()));
        return false;
    }
    f.backupIsLink = true;
    return true;
}

// Copies the header file to a new file beside the backup and flushes it, keeping it open under
// its temporary name: the rest of the save reads this file and no other.
void CopyBackup(PendingSave::Files& f, const fs::path& folder) {
    std::int64_t size = 0;
    try {
        size = f.header.Size();
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
    try {
        f.backup = CreateTemporary(folder);
    } catch (const io::FileError& error) {
        FailOpening(f.backupPath, error.reason(), SaveRefusal::FolderRefusesFile, folder);
    }
    try {
        const std::int64_t copied = f.backup.CopyFrom(f.header, 0, size);
        if (copied != size) {
            Fail(SaveFailure::BackupIncomplete, SaveStage::BeforeRewrite, {});
        }
        f.backup.CopyAttributesFrom(f.header, io::File::WriteProtection::Drop);
        f.backup.Flush();
    } catch (const io::FileError& error) {
        PendingSave::Files::CloseAndRemoveTemporary(f.backup);
        Fail(SaveFailure::BackupCopyFailed, SaveStage::BeforeRewrite, {}, error.what());
    } catch (...) {
        PendingSave::Files::CloseAndRemoveTemporary(f.backup);
        throw;
    }
}

// Gives the new backup the name "vdhpromo.bak", just before the header file gets its new bytes.
// Where the file system swaps names, the previous backup keeps existing under the new one's
// temporary name until the header file is replaced, so that a save stopped now can put it back.
// A program that opened the header file since the lease was taken stops the save here.
void NameBackup(PendingSave::Files& f, io::File* heldAtBackup = nullptr) {
    if (f.backupIsLink) {
        if (!f.backupLink.empty()) {
            if (io::SwapNames(f.backupLink, f.backupPath, f.Lease())) {
                f.previousBackup = f.backupLink;
            }
            f.backupLink.clear();
        }
    } else {
        const fs::path temporary = f.backup.path();
        if (heldAtBackup != nullptr) {
            f.backup.RenameTo(f.backupPath, heldAtBackup);
        } else if (f.backup.SwapNamesWith(f.backupPath, f.Lease())) {
            f.previousBackup = temporary;
        }
        f.backup.HoldShared();
    }
}

// The save stops without a change: another program opened the header file and waits for it.
[[noreturn]] void FailInUse(PendingSave::Files& f) {
    f.Abandon();
    throw SavegameSaveError(SaveFailure::OpeningFailed, SaveStage::Rewrite, f.headerPath, {},
                            SaveRefusal::FileInUse);
}

bool IsLeaseBroken(const PendingSave::Files& f, const io::FileError& error) {
    return f.leased && error.kind() == io::FileError::Kind::SharingViolation;
}

void NameBackupOrStop(PendingSave::Files& f) {
    try {
        NameBackup(f);
    } catch (const io::FileError& error) {
        if (IsLeaseBroken(f, error)) {
            FailInUse(f);
        }
        f.Abandon();
        Fail(SaveFailure::OpeningFailed, SaveStage::Rewrite, f.backupPath, error.reason());
    }
}

// Makes a backup of the header file's bytes as they are, under a name of its own until the
// header file is held for writing. A header file that will be written in place gets a copy.
void MakeBackup(PendingSave::Files& f) {
    // The backup takes its name only once the save can go on: what would stop that must stop
    // the save now.
    if (io::IsFolder(f.backupPath)) {
        FailOpening(f.backupPath, {}, SaveRefusal::BackupIsFolder);
    }
    const fs::path folder = FolderOf(f.backupPath);
    // A header file this save cannot replace stops it once the backup is made (as it always
    // has); a copy leaves nothing behind then, where a link's temporary name might stay.
    if (f.sharesBackupName && !f.inPlace && f.header.Writable()) {
        f.backupIsLink = true;  // it already is the link a save would make
    } else if (f.inPlace || !f.header.Writable() || !LinkBackup(f, folder)) {
        CopyBackup(f, folder);
    } else {
        // A crash before the header file is replaced would lose only the link's temporary name.
        Quietly([&] { io::FlushFolder(folder); });
    }
}

// Walks the backup just made and compares it with what was loaded.
void CheckUnchangedSinceLoad(const SavegameState& state, PendingSave::Files& f) {
    bool same = false;
    try {
        CheckedSource source(f.BackupSource());
        same = SameAsLoaded(state, LoadSavegameFrom(source, state.headerPath));
    } catch (const SavegameFormatError&) {
        same = false;  // no longer a saved game this editor can read
    } catch (const io::FileError& error) {
        FailOpening(f.backupPath, error.reason());
    }
    if (!same) {
        Fail(SaveFailure::ChangedSinceLoad, SaveStage::BeforeRewrite, state.headerPath);
    }
}

// From here on nobody else may read or write the header file. A header file written in place
// needs the backup's name on the disk before the write: a folder that cannot be flushed stops the
// save now.
void PrepareReplacement(PendingSave::Files& f) {
    try {
        f.header.HoldExclusively();
    } catch (const io::FileError& error) {
        FailOpening(f.headerPath, error.reason());
    }
    if (f.inPlace) {
        try {
            io::FlushFolder(FolderOf(f.backupPath));
        } catch (const io::FileError& error) {
            FailOpening(f.headerPath, error.reason(), SaveRefusal::BackupNotDurable);
        }
    }
}

void ApplyEdit(SavegameState& state, const SaveEdit& edit) {
    if (const auto* promotion = std::get_if<PromotionChoices>(&edit)) {
        ApplyQuestChoices(state, promotion->row, promotion->choices);
    } else {
        const auto& texts = std::get<ExperienceAndGoldTexts>(edit);
        ParseExperienceAndGold(state, texts.experience, texts.gold);
    }
}

void Rewrite(const SavegameState& state, const SaveEdit& edit, io::File& destination,
             PendingSave::Files& f) {
    SavegameRewriter rewriter(f.BackupSource(), destination);
    if (std::holds_alternative<PromotionChoices>(edit)) {
        RewriteQuestKeyList(rewriter, state);
    } else {
        WriteExperienceAndGold(rewriter, state);
    }
    rewriter.Finish();
}

}  // namespace

PendingSave BeginSave(const SavegameState& state) {
    auto files = std::make_unique<PendingSave::Files>();
    PendingSave::Files& f = *files;
    f.headerPath = state.headerPath;
    f.backupPath = BackupPathFor(state.headerPath);
    try {
        RemoveStaleTemporaries(f);
        HoldHeader(f);
        CheckSameVersion(state, f);
        f.sharesBackupName = SharesFileWithBackup(f);
        ChooseHowToReplace(f);
        MakeBackup(f);
        CheckUnchangedSinceLoad(state, f);
        PrepareReplacement(f);
    } catch (...) {
        f.Abandon();
        throw;
    }
    return PendingSave(std::move(files));
}

namespace {

// The backup took its name, but the header file could not be replaced: the two names share one
// file now, which the next save would refuse as a header file that is its own backup. The backup
// becomes a copy of its own where it can.
void SeparateBackup(PendingSave::Files& f) noexcept {
    try {
        CopyBackup(f, FolderOf(f.backupPath));
        f.backup.RenameTo(f.backupPath, &f.header);
        io::FlushFolder(FolderOf(f.backupPath));
    } catch (...) {
        // The saved game is intact either way; removing vdhpromo.bak then lets a save work again.
    }
}

// The previous backup is no longer needed once the header file has its new bytes.
void DropPreviousBackup(PendingSave::Files& f) noexcept {
    if (!f.previousBackup.empty()) {
        io::RemoveFileQuietly(std::exchange(f.previousBackup, fs::path()));
    }
}

// Builds the new file beside the header file and renames it over the header file.
void ReplaceHeader(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    // Where the file system cannot swap names, a linked backup that took its name is the header
    // file's second name until the header file is replaced.
    const bool linkToName = f.backupIsLink && !f.backupLink.empty();
    bool backupNamed = false;
    try {
        Rewrite(state, edit, f.replacement, f);
        f.replacement.CopyMetadataFrom(f.header);  // again: writing may clear set-ID bits
        f.replacement.Flush();
        // The rename replaces whatever carries the name now: another program may have put a
        // file of its own there since the header file was taken hold of, and that file has no
        // backup.
        io::FileIdentity atName;
        if (!io::TryIdentify(f.replacePath, atName) || atName != f.header.Identity()) {
            f.Abandon();
            Fail(SaveFailure::ChangedSinceLoad, SaveStage::Rewrite, state.headerPath);
        }
        NameBackupOrStop(f);
        backupNamed = true;
        if (FolderOf(f.backupPath) != FolderOf(f.replacePath)) {
            Quietly([&] { io::FlushFolder(FolderOf(f.backupPath)); });
        }
        f.replacement.RenameTo(f.replacePath, &f.header, f.Lease());
    } catch (const io::FileError& error) {
        if (IsLeaseBroken(f, error)) {
            FailInUse(f);
        }
        if (backupNamed && linkToName && f.previousBackup.empty()) {
            SeparateBackup(f);
        }
        f.Abandon();
        Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {}, error.reason());
    } catch (const SavegameWriteError&) {
        f.Abandon();
        Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
    }
    DropPreviousBackup(f);
    // The new file is complete and in place; should the folder not reach the disk, a crash
    // brings back the previous file, which is complete too. Nothing is lost by going on.
    Quietly([&] { io::FlushFolder(FolderOf(f.replacePath)); });
}

// Before the header file's own bytes are overwritten: the backup has its name, on the disk, and
// no other program opened the header file since the lease was taken.
void CommitToWriteInPlace(PendingSave::Files& f) {
    NameBackupOrStop(f);
    try {
        io::FlushFolder(FolderOf(f.backupPath));
    } catch (const io::FileError& error) {
        f.Abandon();
        throw SavegameSaveError(SaveFailure::OpeningFailed, SaveStage::Rewrite, f.headerPath,
                                error.reason(), SaveRefusal::BackupNotDurable);
    }
    if (f.leased) {
        try {
            f.header.RequireUnbrokenLease();
        } catch (const io::FileError&) {
            FailInUse(f);
        }
    }
    DropPreviousBackup(f);
}

// Puts the backup's bytes back into the header file after a failed rewrite in place, as far as
// it can: the failure's message names the backup, which holds them whatever happens here.
void RestoreFromBackup(PendingSave::Files& f) noexcept {
    try {
        const std::int64_t size = f.backup.Size();
        f.header.Rewind();
        if (f.header.CopyFrom(f.backup, 0, size) == size) {
            f.header.TruncateAtWritePosition();
            f.header.Flush();
        }
    } catch (...) {
    }
}

// Writes the new bytes over the header file's own, through the handle that held it throughout.
void RewriteHeaderInPlace(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f) {
    CommitToWriteInPlace(f);
    std::string reason;
    try {
        Rewrite(state, edit, f.header, f);
        f.header.TruncateAtWritePosition();
        f.header.Flush();
        return;
    } catch (const io::FileError& error) {
        reason = error.reason();
    } catch (const SavegameWriteError&) {
    }
    RestoreFromBackup(f);
    f.Abandon();
    Fail(SaveFailure::InPlaceRewriteFailed, SaveStage::Rewrite, f.backupPath, reason);
}

}  // namespace

void FinishSave(PendingSave& save, SavegameState& state, const SaveEdit& edit) {
    if (!save.files_ || save.files_->finished || !save.files_->header.IsOpen()) {
        Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
    }
    PendingSave::Files& f = *save.files_;
    f.finished = true;
    if (const auto* promotion = std::get_if<PromotionChoices>(&edit);
        promotion != nullptr && (promotion->row < 1 || promotion->row >= PromotionRowCount)) {
        f.Abandon();
        Fail(SaveFailure::RewriteFailed, SaveStage::Rewrite, {});
    }
    ApplyEdit(state, edit);
    if (f.inPlace) {
        RewriteHeaderInPlace(state, edit, f);
    } else {
        ReplaceHeader(state, edit, f);
    }
    Quietly([&] { f.replacement.Close(); });
    Quietly([&] { f.backup.Close(); });
    Quietly([&] { f.header.Close(); });
}

void SaveSavegame(SavegameState& state, const SaveEdit& edit) {
    PendingSave save = BeginSave(state);
    FinishSave(save, state, edit);
}

// The rewriter.

SavegameRewriter::SavegameRewriter(io::File& source, io::File& destination)
    : source_(source), destination_(destination) {
    pending_.reserve(std::size_t{64} << 10);
}

void SavegameRewriter::SeekSource(std::int64_t offset) {
    if (offset < 0) {
        throw SavegameWriteError();
    }
    sourcePosition_ = offset;
}

void SavegameRewriter::CopySegment(std::int64_t count) {
    if (count < 0) {
        throw SavegameWriteError();
    }
    if (count == 0) {
        return;
    }
    Finish();
    std::int64_t copied = 0;
    try {
        copied = destination_.CopyFrom(source_, sourcePosition_, count);
    } catch (const io::FileError&) {
        throw SavegameWriteError();
    }
    if (copied != count) {
        throw SavegameWriteError();
    }
    sourcePosition_ += count;
}

void SavegameRewriter::WriteValue(std::uint64_t value, int width) {
    if (width != 4 && width != 8) {
        throw SavegameWriteError();
    }
    const auto bytes = StoreLittleEndian(value);
    pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + width);
    if (pending_.size() >= (std::size_t{64} << 10)) {
        Finish();
    }
}

void SavegameRewriter::Finish() {
    if (pending_.empty()) {
        return;
    }
    try {
        destination_.Write(pending_);
    } catch (const io::FileError&) {
        pending_.clear();
        throw SavegameWriteError();
    }
    pending_.clear();
}

std::int64_t SavegameRewriter::SourceSize() const {
    try {
        return source_.Size();
    } catch (const io::FileError&) {
        throw SavegameWriteError();
    }
}

void RewriteQuestKeyList(SavegameRewriter& rewriter, const SavegameState& state) {
    const std::int64_t sourceSize = rewriter.SourceSize();
    rewriter.SeekSource(0);
    rewriter.CopySegment(state.questKeyListOffset);
    rewriter.WriteValue(state.QuestKeyList.size(), 4);
    for (const QuestKey key : state.QuestKeyList) {
        rewriter.WriteValue(key, 4);
    }
    rewriter.SeekSource(state.goldOffset);
    rewriter.CopySegment(sourceSize - state.goldOffset);
}

}  // namespace vdhpromo
