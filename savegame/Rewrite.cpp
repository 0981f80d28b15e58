#include "Rewrite.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include "Endian.h"
#include "Promotion.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

// Paths in messages are UTF-8 on every platform (path::string() is the ANSI code page with MSVC).
std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

[[noreturn]] void FailOpening(const fs::path& path) {
    throw SavegameSaveError("Unknown error during opening of " + PathText(path));
}

// "Unable to open" is for a file that is missing, forbidden or held by another program; every
// other failure to open is an unknown error.
[[noreturn]] void FailOpen(const io::FileError& error, const fs::path& path) {
    switch (error.kind()) {
        case io::FileError::Kind::NotFound:
        case io::FileError::Kind::AccessDenied:
        case io::FileError::Kind::SharingViolation:
            throw SavegameSaveError("Unable to open " + PathText(path));
        default:
            FailOpening(path);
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

// Removes what a killed save left in folder. A file that another save is writing is held
// exclusively and is young, so it is left alone.
void RemoveStaleTemporaries(const fs::path& folder) {
    constexpr auto kStaleAfter = std::chrono::minutes(2);
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return;
    }
    const auto now = fs::file_time_type::clock::now();
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            return;
        }
        const fs::path path = it->path();
        if (!IsTemporaryName(path.filename().string()) || !it->is_regular_file(ec)) {
            continue;
        }
        const auto written = fs::last_write_time(path, ec);
        if (ec || now - written < kStaleAfter) {
            continue;
        }
        io::RemoveUnlessInUse(path);  // one in use, or not ours to remove, is left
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

// A new file in folder under a name nobody else uses; names taken by a leftover are skipped.
io::File CreateTemporary(const fs::path& folder, fs::path& temporaryPath) {
    constexpr int kAttempts = 16;
    for (int attempt = 1;; ++attempt) {
        const fs::path candidate = folder / (std::string(TemporaryNamePrefix) + RandomPart() +
                                             std::string(TemporaryNameSuffix));
        try {
            io::File file = io::File::CreateExclusive(candidate);
            temporaryPath = candidate;
            return file;
        } catch (const io::FileError& error) {
            if (error.kind() != io::FileError::Kind::AlreadyExists || attempt == kAttempts) {
                throw;
            }
        }
    }
}

template <typename F>
void Quietly(F&& f) noexcept {
    try {
        f();
    } catch (...) {
        // Releasing after a failure: the first failure is the one that counts.
    }
}

// Where a rename must land so that a header file reached through a link keeps its link.
fs::path ReplacementTarget(const fs::path& headerPath) {
    std::error_code ec;
    if (!fs::is_symlink(headerPath, ec)) {
        return headerPath;
    }
    fs::path target = fs::canonical(headerPath, ec);
    if (ec) {
        FailOpening(headerPath);
    }
    return target;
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

bool SameAsLoaded(const SavegameState& loaded, const SavegameState& now) {
    for (std::size_t c = 0; c < loaded.characters.size(); ++c) {
        const CharacterSlot& a = loaded.characters[c];
        const CharacterSlot& b = now.characters[c];
        if (a.experienceOffset != b.experienceOffset || a.experience != b.experience) {
            return false;
        }
    }
    return loaded.questKeyListOffset == now.questKeyListOffset &&
           loaded.goldOffset == now.goldOffset && loaded.gold == now.gold &&
           loaded.QuestKeyList == now.QuestKeyList;
}

void RemoveFirst(std::vector<QuestKey>& keys, QuestKey key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) {
        keys.erase(it);
    }
}

}  // namespace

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

void MakeBackup(const fs::path& headerPath, const fs::path& backupPath) {
    io::File header;
    try {
        header = io::File::OpenForSharedRead(headerPath);
    } catch (const io::FileError& error) {
        FailOpen(error, headerPath);
    }
    std::int64_t size = 0;
    try {
        // Writing the backup over the header file itself would destroy the saved game.
        io::FileIdentity backupIdentity;
        if (io::TryIdentify(backupPath, backupIdentity) && backupIdentity == header.Identity()) {
            FailOpening(backupPath);
        }
        size = header.Size();
    } catch (const io::FileError&) {
        FailOpening(headerPath);
    }

    const fs::path folder = FolderOf(backupPath);
    RemoveStaleTemporaries(folder);
    fs::path temporaryPath;
    io::File backup;
    try {
        backup = CreateTemporary(folder, temporaryPath);
    } catch (const io::FileError&) {
        FailOpening(backupPath);
    }

    // The previous backup stays until the new one is complete and on disk.
    try {
        const std::int64_t copied = backup.CopyFrom(header, 0, size);
        if (copied != size) {
            throw SavegameSaveError("Unknown error during file backup");
        }
        backup.CopyAttributesFrom(header);
        backup.Flush();
        backup.Close();
    } catch (...) {
        Quietly([&] { backup.Close(); });
        io::RemoveFileQuietly(temporaryPath);
        throw;
    }
    try {
        io::RenameReplacing(temporaryPath, backupPath);
    } catch (const io::FileError&) {
        io::RemoveFileQuietly(temporaryPath);
        FailOpening(backupPath);
    }
    io::FlushFolder(folder);
    Quietly([&] { header.Close(); });
}

void CheckUnchangedSinceLoad(const SavegameState& state, const fs::path& backupPath) {
    io::File backup;
    try {
        backup = io::File::OpenForSharedRead(backupPath);
    } catch (const io::FileError& error) {
        FailOpen(error, backupPath);
    }
    bool same = false;
    try {
        CheckedSource source(backup);
        same = SameAsLoaded(state, LoadSavegameFrom(source, state.headerPath));
    } catch (const SavegameFormatError&) {
        same = false;  // no longer a saved game this editor can read
    } catch (const io::FileError&) {
        FailOpening(backupPath);
    }
    Quietly([&] { backup.Close(); });
    if (!same) {
        throw SavegameSaveError(std::string(ChangedSinceLoadMessage) + PathText(state.headerPath));
    }
}

SavegameRewriter OpenRewrite(const fs::path& backupPath, const fs::path& headerPath) {
    SavegameRewriter rewriter;
    rewriter.headerPath_ = headerPath;
    try {
        rewriter.source_ = io::File::OpenForSharedRead(backupPath);
    } catch (const io::FileError& error) {
        FailOpen(error, backupPath);
    }
    try {
        // The header file must be writable, and is held so that nobody else writes it while
        // its replacement is built.
        rewriter.target_ = io::File::OpenForExclusiveWrite(headerPath);
        if (rewriter.target_.Identity() == rewriter.source_.Identity()) {
            FailOpening(headerPath);
        }
        rewriter.replacePath_ = ReplacementTarget(headerPath);
        const fs::path folder = FolderOf(rewriter.replacePath_);
        RemoveStaleTemporaries(folder);
        rewriter.destination_ = CreateTemporary(folder, rewriter.temporaryPath_);
    } catch (const io::FileError&) {
        FailOpening(headerPath);
    }
    rewriter.pending_.reserve(std::size_t{64} << 10);
    return rewriter;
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
    FlushPending();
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
        FlushPending();
    }
}

void SavegameRewriter::FlushPending() {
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

void RunRewrite(SavegameRewriter& rewriter, const std::function<void(SavegameRewriter&)>& chain) {
    try {
        if (!rewriter.destination_.IsOpen()) {
            throw SavegameWriteError();  // already run
        }
        chain(rewriter);
        rewriter.FlushPending();
        rewriter.destination_.CopyAttributesFrom(rewriter.target_);
        rewriter.destination_.Flush();
        rewriter.destination_.Close();
        Quietly([&] { rewriter.source_.Close(); });
        // Released before the rename: Windows refuses to replace a file that is open.
        Quietly([&] { rewriter.target_.Close(); });
        io::RenameReplacing(rewriter.temporaryPath_, rewriter.replacePath_);
    } catch (...) {
        Quietly([&] { rewriter.destination_.Close(); });
        Quietly([&] { rewriter.source_.Close(); });
        Quietly([&] { rewriter.target_.Close(); });
        if (!rewriter.temporaryPath_.empty()) {
            io::RemoveFileQuietly(rewriter.temporaryPath_);
        }
        throw SavegameSaveError(std::string(RewriteFailedMessage));
    }
    rewriter.temporaryPath_.clear();
    // The new file is complete and in place; should the folder not reach the disk, a crash
    // brings back the previous file, which is complete too. Nothing is lost by going on.
    Quietly([&] { io::FlushFolder(FolderOf(rewriter.replacePath_)); });
}

void ApplyQuestChoices(SavegameState& state, int p, const std::array<std::int32_t, 4>& choices) {
    std::vector<QuestKey>& keys = state.QuestKeyList;
    for (int c = 0; c < 4; ++c) {
        const std::int32_t f =
            state.characters[static_cast<std::size_t>(c)].onSelectedQuest ? 1 : 0;
        const std::int32_t i = choices[static_cast<std::size_t>(c)];
        if (i < f) {
            RemoveFirst(keys, MembershipKey(p, c));
        } else if (i > f) {
            for (int row = 1; row <= 12; ++row) {
                RemoveFirst(keys, MembershipKey(row, c));
            }
            keys.push_back(MembershipKey(p, c));
            RemoveFirst(keys, state.selectedPromotion.turnedInKey);
            if (p == 7) {
                RemoveFirst(keys, 203);
                RemoveFirst(keys, 204);
            }
        }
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
