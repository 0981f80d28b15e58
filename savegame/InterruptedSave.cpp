#include "InterruptedSave.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "BackupName.h"
#include "InPlaceNote.h"
#include "TemporaryNames.h"
#include "Utf8.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

// Not a temporary name: the sweep of what killed saves left must never take it.
constexpr std::string_view NoteName = ".vdhpromo-in-place";
constexpr std::string_view NoteHeading = "vdhpromo write in place";
constexpr std::size_t MaxNoteSize = 64 << 10;

std::string DigestText(const ContentDigest& digest) {
    char text[64];
    std::snprintf(text, sizeof text, "%lld %016llx", static_cast<long long>(digest.Size()),
                  static_cast<unsigned long long>(digest.Hash()));
    return text;
}

std::string NoteText(const InPlaceNote& note) {
    return std::string(NoteHeading) + "\nheader=" + io::PathToUtf8(note.headerName) +
           "\nbackup=" + DigestText(note.backup) + "\nwritten=" + DigestText(note.written) + "\n";
}

// The value of "key=" on a line of its own; nothing where there is none.
std::optional<std::string_view> Value(std::string_view text, std::string_view key) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(at, end - at);
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=') {
            return line.substr(key.size() + 1);
        }
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// The digest as the note states it: "<size> <hash in hex>".
std::optional<ContentDigest> ParseDigest(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    long long size = -1;
    unsigned long long hash = 0;
    const char* first = text.data();
    const auto sized = std::from_chars(first, first + blank, size);
    const auto hashed = std::from_chars(first + blank + 1, first + text.size(), hash, 16);
    if (sized.ec != std::errc() || sized.ptr != first + blank || size < 0 ||
        hashed.ec != std::errc() || hashed.ptr != first + text.size()) {
        return std::nullopt;
    }
    return ContentDigest::Stated(size, hash);
}

}  // namespace

void ContentDigest::Add(std::span<const std::byte> bytes) noexcept {
    for (const std::byte b : bytes) {
        hash_ ^= static_cast<std::uint8_t>(b);
        hash_ *= 0x100000001b3ULL;
    }
    size_ += static_cast<std::int64_t>(bytes.size());
}

ContentDigest ContentDigest::Of(io::File& file) {
    ContentDigest digest;
    std::vector<std::byte> chunk(std::size_t{64} << 10);
    for (std::int64_t offset = 0;;) {
        const std::size_t n = file.ReadAt(offset, chunk);
        if (n == 0) {
            return digest;
        }
        digest.Add(std::span(chunk).first(n));
        offset += static_cast<std::int64_t>(n);
    }
}

fs::path InPlaceNotePath(const fs::path& backupPath) {
    return FolderOf(backupPath) / std::string(NoteName);
}

void WriteInPlaceNote(const fs::path& backupPath, const InPlaceNote& note) {
    const std::string text = NoteText(note);
    const fs::path folder = FolderOf(backupPath);
    io::File file = CreateTemporary(folder);
    try {
        file.Write(std::as_bytes(std::span(text)));
        file.Flush();
        file.RenameTo(InPlaceNotePath(backupPath));
        file.Close();
    } catch (...) {
        CloseAndRemoveTemporary(file);
        throw;
    }
    io::FlushFolder(folder);
}

void RemoveInPlaceNote(const fs::path& backupPath) noexcept {
    io::RemoveFileQuietly(InPlaceNotePath(backupPath));
}

namespace {

std::optional<InPlaceNote> ReadNote(const fs::path& path) {
    std::string text;
    try {
        io::File file = io::File::OpenForSharedRead(path);
        text.resize(MaxNoteSize);
        text.resize(file.ReadAt(0, std::as_writable_bytes(std::span(text))));
    } catch (const io::FileError&) {
        return std::nullopt;
    }
    if (!text.starts_with(std::string(NoteHeading) + "\n")) {
        return std::nullopt;
    }
    const auto header = Value(text, "header");
    const auto backup = Value(text, "backup");
    const auto written = Value(text, "written");
    if (!header || !backup || !written || header->empty() ||
        header->find_first_of("/\\") != std::string_view::npos) {
        return std::nullopt;
    }
    InPlaceNote note;
    note.headerName = io::PathFromUtf8(*header);
    const auto backupDigest = ParseDigest(*backup);
    const auto writtenDigest = ParseDigest(*written);
    if (!backupDigest || !writtenDigest) {
        return std::nullopt;
    }
    note.backup = *backupDigest;
    note.written = *writtenDigest;
    return note;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    io::FileIdentity first;
    io::FileIdentity second;
    if (io::TryIdentify(a, first) && io::TryIdentify(b, second)) {
        return first == second;
    }
    return a.lexically_normal() == b.lexically_normal();
}

}  // namespace

InterruptedSave FindInterruptedSave(const fs::path& headerPath, io::File* held) noexcept {
    InterruptedSave found;
    try {
        found.backupPath = BackupPathFor(headerPath);
        const fs::path notePath = InPlaceNotePath(found.backupPath);
        if (io::SizeOf(notePath) < 0) {
            return found;
        }
        found.headerPath = headerPath;
        const std::optional<InPlaceNote> note = ReadNote(notePath);
        if (!note) {
            found.status = InterruptedSaveStatus::BackupChanged;
            return found;
        }
        const fs::path noted = FolderOf(found.backupPath) / note->headerName;
        const bool asked = SameFile(noted, headerPath);
        if (!asked) {
            found.headerPath = noted;
        }
        std::optional<ContentDigest> now;
        try {
            if (asked && held != nullptr) {
                now = ContentDigest::Of(*held);
                found.foundFile = held->Stamp();
            } else {
                io::File file = io::File::OpenForSharedRead(found.headerPath);
                now = ContentDigest::Of(file);
                found.foundFile = file.Stamp();
            }
        } catch (const io::FileError& error) {
            if (error.ErrorKind() == io::FileError::Kind::SharingViolation) {
                // A save is writing it now; that save's note is no leftover.
                return InterruptedSave{};
            }
        }
        if (now && (*now == note->written || *now == note->backup)) {
            // That save reached its end, or never began to write: nothing is lost.
            io::RemoveFileQuietly(notePath);
            return InterruptedSave{};
        }
        found.status = InterruptedSaveStatus::BackupChanged;
        try {
            io::File backup = io::File::OpenForSharedRead(found.backupPath);
            if (ContentDigest::Of(backup) == note->backup) {
                found.status = InterruptedSaveStatus::Interrupted;
            }
        } catch (const io::FileError&) {
        }
    } catch (...) {
        // Memory running out, a path that cannot be converted: nothing to go by.
        if (found.status == InterruptedSaveStatus::None && !found.headerPath.empty()) {
            found.status = InterruptedSaveStatus::BackupChanged;
        }
    }
    return found;
}

InterruptedSave FindInterruptedSave(const fs::path& headerPath) noexcept {
    return FindInterruptedSave(headerPath, nullptr);
}

}  // namespace vdhpromo
