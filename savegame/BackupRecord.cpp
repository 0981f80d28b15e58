#include "BackupRecord.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <system_error>

#include "File.h"
#include "RecordFile.h"
#include "TemporaryNames.h"
#include "Utf8.h"

namespace vdhpromo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Heading = "vdhpromo backup record 1";
constexpr char Separator = ' ';
// The path comes last and runs to the end: a name may hold any character.
constexpr std::string_view HeaderKey = "header";
constexpr std::size_t MaxRecordSize = std::size_t{64} << 10;

template <typename Number>
bool ParseNumber(std::optional<std::string_view> value, int base, Number& out) {
    if (!value) {
        return false;
    }
    const auto [end, error] =
        std::from_chars(value->data(), value->data() + value->size(), out, base);
    return error == std::errc() && end == value->data() + value->size();
}

}  // namespace

std::string BackupRecordText(const BackupRecord& record) {
    const auto since =
        std::chrono::duration_cast<std::chrono::milliseconds>(record.replaced.time_since_epoch());
    RecordWriter writer(Heading, Separator);
    writer.Add("size", std::to_string(record.content.Size()));
    writer.Add("hash", HexText(record.content.Hash()));
    writer.Add("replaced", std::to_string(since.count()));
    writer.AddLast(HeaderKey, io::PathToUtf8(record.header));
    return writer.Text();
}

std::optional<BackupRecord> ParseBackupRecord(std::string_view text) {
    const std::optional<Record> values = Record::Parse(text, Heading, Separator, HeaderKey);
    if (!values) {
        return std::nullopt;
    }
    std::int64_t size = 0;
    std::uint64_t hash = 0;
    std::int64_t millis = 0;
    const std::optional<std::string_view> header = values->Value(HeaderKey);
    if (!ParseNumber(values->Value("size"), 10, size) ||
        !ParseNumber(values->Value("hash"), 16, hash) ||
        !ParseNumber(values->Value("replaced"), 10, millis) || !header) {
        return std::nullopt;
    }
    return BackupRecord{io::PathFromUtf8(*header), ContentDigest::Stated(size, hash),
                        VersionTime(std::chrono::milliseconds(millis))};
}

std::optional<BackupRecord> ReadBackupRecord(const fs::path& path) {
    try {
        const std::optional<std::string> text = ReadRecordFile(path, MaxRecordSize);
        return text ? ParseBackupRecord(*text) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // a path that cannot be converted, memory running out
    }
}

void WriteBackupRecord(const fs::path& path, const BackupRecord& record) {
    io::CreateFolders(FolderOf(path));
    WriteRecordFile(path, BackupRecordText(record), RecordDurability::Unflushed);
}

}  // namespace vdhpromo
