// The small text files this program leaves beside the saved games and in the history: a heading
// line that says what the file is, then one line for each value, its key, a separator and the
// value. A last value may run to the end of the file, so that it can hold any character, line
// breaks included (a file name).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vdhpromo {

class RecordWriter {
  public:
    RecordWriter(std::string_view heading, char separator);
    // A value on a line of its own.
    void Add(std::string_view key, std::string_view value);
    // The last value, running to the end of the text.
    void AddLast(std::string_view key, std::string_view value);
    const std::string& Text() const noexcept { return text_; }

  private:
    std::string text_;
    char separator_;
};

class Record {
  public:
    // The values of text, which must begin with heading on a line of its own. A line without the
    // separator says nothing and is passed over; of a key given twice, the first with a value
    // counts; the value of lastKey, where there is one, runs to the end of the text. Nothing
    // where the heading is not there.
    static std::optional<Record> Parse(std::string_view text, std::string_view heading,
                                       char separator, std::string_view lastKey = {});

    // The value of key; nothing where it has none.
    std::optional<std::string_view> Value(std::string_view key) const;
    // The value of key read as a number by the functions below; nothing where it has none or it
    // is none.
    std::optional<std::int64_t> Size(std::string_view key) const;
    std::optional<std::uint64_t> Hash(std::string_view key) const;
    std::optional<std::int64_t> Integer(std::string_view key) const;

  private:
    std::vector<std::pair<std::string, std::string>> values_;
};

// The numbers a record holds, each the whole of its text: a size in decimal digits, never
// negative; a hash in hexadecimal digits; an integer in decimal digits, with a minus sign where it
// is negative (a time before 1970). Nothing where the text is no such number or is out of range.
std::optional<std::int64_t> ParseRecordSize(std::string_view text);
std::optional<std::uint64_t> ParseRecordHash(std::string_view text);
std::optional<std::int64_t> ParseRecordInteger(std::string_view text);

// The text of the record file at path, as far as maxSize bytes; nothing where it cannot be read.
std::optional<std::string> ReadRecordFile(const std::filesystem::path& path, std::size_t maxSize);

enum class RecordDurability {
    Unflushed,  // a record lost by a power cut costs nothing that matters
    OnDisk,     // on the disk, under its name, before the write returns
};

// Replaces the file at path by one holding text, written under a temporary name in its folder
// and renamed. Throws io::FileError.
void WriteRecordFile(const std::filesystem::path& path, std::string_view text,
                     RecordDurability durability);

}  // namespace vdhpromo
