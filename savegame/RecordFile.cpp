/*
 * Builds keyed text in memory, parses it back and moves it to and from disk. RecordWriter appends
 * to one string that opens with the heading, and Record::Parse needs the same heading and
 * separator to find the values again. Typed getters go through Value to the number parsers, so a
 * missing, empty or malformed value gives nothing.
 */
#include "RecordFile.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <system_error>

#include "File.h"
#include "TemporaryNames.h"

namespace vdhpromo {

namespace fs = std::filesystem;

RecordWriter::RecordWriter(std::string_view heading, char separator)
    : text_(heading), separator_(separator) {
    text_ += '\n';
}

void RecordWriter::Add(std::string_view key, std::string_view value) {
    AddLast(key, value);
    text_ += '\n';
}

// Adds no line break, since Parse would return it as part of the last value.
void RecordWriter::AddLast(std::string_view key, std::string_view value) {
    text_ += key;
    text_ += separator_;
    text_ += value;
}

std::optional<Record> Record::Parse(std::string_view text, std::string_view heading, char separator,
                                    std::string_view lastKey) {
    if (!text.starts_with(heading) || text.substr(heading.size(), 1) != "\n") {
        return std::nullopt;
    }
    text.remove_prefix(heading.size() + 1);
    Record record;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        const std::size_t split = text.find(separator);
        const std::string_view key = text.substr(0, split);
        // With separator = and last key name, the text "a=1\nname=x\ny" gives a as 1, then end
        // moves to the end of the text and name holds "x\ny".
        if (split != std::string_view::npos && split < end && !lastKey.empty() && key == lastKey) {
            end = text.size();
        }
        const std::string_view line = text.substr(0, end);
        if (split < line.size()) {
            record.values_.emplace_back(key, line.substr(split + 1));
        }
        // Adding 1 to npos would wrap to 0 and loop forever; min covers a last value that already
        // reached the end.
        text.remove_prefix(std::min(text.size(), end == std::string_view::npos ? end : end + 1));
    }
    return record;
}

std::optional<std::string_view> Record::Value(std::string_view key) const {
    for (const auto& [name, value] : values_) {
        // An empty value is passed over, so a later line with the same key can still count. The
        // view points into this record.
        if (name == key && !value.empty()) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> Record::Size(std::string_view key) const {
    const std::optional<std::string_view> value = Value(key);
    return value ? ParseRecordSize(*value) : std::nullopt;
}

std::optional<std::uint64_t> Record::Hash(std::string_view key) const {
    const std::optional<std::string_view> value = Value(key);
    return value ? ParseRecordHash(*value) : std::nullopt;
}

std::optional<std::int64_t> Record::Integer(std::string_view key) const {
    const std::optional<std::string_view> value = Value(key);
    return value ? ParseRecordInteger(*value) : std::nullopt;
}

namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    // from_chars stops at the first character it cannot use, so 12x leaves stop short of end;
    // empty text and overflow set error.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::optional<std::int64_t> ParseRecordSize(std::string_view text) {
    const std::optional<std::int64_t> size = ParseRecordInteger(text);
    return size && *size >= 0 ? size : std::nullopt;
}

std::optional<std::uint64_t> ParseRecordHash(std::string_view text) {
    return ParseWhole<std::uint64_t>(text, 16);
}

std::optional<std::int64_t> ParseRecordInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text, 10);
}

std::optional<std::string> ReadRecordFile(const fs::path& path, std::size_t maxSize) {
    try {
        io::File file = io::File::OpenForSharedRead(path);
        std::string text(maxSize, '\0');
        text.resize(file.ReadAt(0, std::as_writable_bytes(std::span(text))));
        return text;
    } catch (const io::FileError&) {
        return std::nullopt;
    }
}

void WriteRecordFile(const fs::path& path, std::string_view text, RecordDurability durability) {
    const fs::path folder = FolderOf(path);
    io::File file = CreateTemporary(folder);
    try {
        file.Write(std::as_bytes(std::span(text)));
        // Flushed before the rename, so that path does not name a file whose bytes are still
        // unwritten.
        if (durability == RecordDurability::OnDisk) {
            file.Flush();
        }
        file.RenameTo(path);
        file.Close();
    } catch (...) {
        CloseAndRemoveTemporary(file);
        throw;
    }
    if (durability == RecordDurability::OnDisk) {
        // Makes the rename itself durable; a throw here leaves the new file in place.
        io::FlushFolder(folder);
    }
}

}  // namespace vdhpromo
