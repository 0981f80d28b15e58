/*
 * Turns the note of a write in place into a small text record beside the backup, and back again.
 * Writing and reading share the heading, the separator and the three keys, so a change to one side
 * must be made on the other. Reading is all or nothing: one missing or malformed value and there
 * is no note.
 */
#include "InPlaceNote.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "RecordFile.h"
#include "TemporaryNames.h"
#include "Utf8.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

// Not a temporary name: the sweep of what killed saves left must never take it.
constexpr std::string_view NoteName = ".vdhpromo-in-place";
constexpr std::string_view NoteHeading = "vdhpromo write in place";
constexpr char Separator = '=';
constexpr std::size_t MaxNoteSize = 64 << 10;

// The digest as the note states it: "<size> <hash in hex>".
std::string DigestText(const ContentDigest& digest) {
    return std::to_string(digest.Size()) + " " + HexText(digest.Hash());
}

// Takes an optional so that a key missing from the record can be passed straight in. The text is
// split at its first blank: "122452 <hash>" gives the size 122452 and leaves the rest to be read
// as the hash.
std::optional<ContentDigest> ParseDigest(std::optional<std::string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    const std::size_t blank = text->find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> size = ParseRecordSize(text->substr(0, blank));
    const std::optional<std::uint64_t> hash = ParseRecordHash(text->substr(blank + 1));
    if (!size || !hash) {
        return std::nullopt;
    }
    return ContentDigest::Stated(*size, *hash);
}

}  // namespace

fs::path InPlaceNotePath(const fs::path& backupPath) {
    // The name is fixed, so header files whose backups share a folder share one note; the header
    // name inside tells which of them it speaks of.
    return FolderOf(backupPath) / std::string(NoteName);
}

void WriteInPlaceNote(const fs::path& backupPath, const InPlaceNote& note) {
    RecordWriter writer(NoteHeading, Separator);
    writer.Add("header", io::PathToUtf8(note.headerName));
    writer.Add("backup", DigestText(note.backup));
    writer.Add("written", DigestText(note.written));
    // The note has to reach the disk before the header file is touched: a power cut during the
    // write would otherwise leave a torn file with nothing to tell of it.
    WriteRecordFile(InPlaceNotePath(backupPath), writer.Text(), RecordDurability::OnDisk);
}

void RemoveInPlaceNote(const fs::path& backupPath) noexcept {
    io::RemoveFileQuietly(InPlaceNotePath(backupPath));
}

std::optional<InPlaceNote> ReadInPlaceNote(const fs::path& notePath) {
    const std::optional<std::string> text = ReadRecordFile(notePath, MaxNoteSize);
    const std::optional<Record> values =
        text ? Record::Parse(*text, NoteHeading, Separator) : std::nullopt;
    if (!values) {
        return std::nullopt;
    }
    const std::optional<std::string_view> header = values->Value("header");
    const std::optional<ContentDigest> backup = ParseDigest(values->Value("backup"));
    const std::optional<ContentDigest> written = ParseDigest(values->Value("written"));
    // A name, never a path: the note speaks only of its own folder.
    if (!header || header->find_first_of("/\\") != std::string_view::npos || !backup || !written) {
        return std::nullopt;
    }
    return InPlaceNote{io::PathFromUtf8(*header), *backup, *written};
}

}  // namespace vdhpromo
