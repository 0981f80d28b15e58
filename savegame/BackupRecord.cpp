#include "BackupRecord.h"

#include <chrono>
#include <cstdint>

#include "RecordFile.h"
#include "Utf8.h"

namespace vdhpromo {

namespace {

constexpr std::string_view Heading = "vdhpromo backup record 1";
constexpr char Separator = ' ';
// The path comes last and runs to the end: a name may hold any character.
constexpr std::string_view HeaderKey = "header";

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
    const std::optional<std::int64_t> size = values->Size("size");
    const std::optional<std::uint64_t> hash = values->Hash("hash");
    const std::optional<std::int64_t> millis = values->Integer("replaced");
    const std::optional<std::string_view> header = values->Value(HeaderKey);
    if (!size || !hash || !millis || !header) {
        return std::nullopt;
    }
    return BackupRecord{io::PathFromUtf8(*header), ContentDigest::Stated(*size, *hash),
                        VersionTime(std::chrono::milliseconds(*millis))};
}

}  // namespace vdhpromo
