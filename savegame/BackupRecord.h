// What a save of this program wrote to a folder's "vdhpromo.bak", kept in the history: the
// header file it copied, and its bytes' digest, so that the backup counts as that saved game's
// only while it holds them. Older records read the same: the text is
//
//     vdhpromo backup record 1
//     size <bytes>
//     hash <FNV-1a in hex>
//     replaced <milliseconds since 1970>
//     header <the header file's path in UTF-8, to the end of the file>
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ContentDigest.h"
#include "KeptVersion.h"

namespace vdhpromo {

struct BackupRecord {
    std::filesystem::path header;
    ContentDigest content;
    VersionTime replaced;
};

std::string BackupRecordText(const BackupRecord& record);
// Nothing where text is no record.
std::optional<BackupRecord> ParseBackupRecord(std::string_view text);

// The record at path; nothing where there is none or it is not one.
std::optional<BackupRecord> ReadBackupRecord(const std::filesystem::path& path);
// Replaces the record at path. Not flushed: a record lost or cut short by a power cut matches no
// backup, which then counts as of unknown origin. Throws io::FileError.
void WriteBackupRecord(const std::filesystem::path& path, const BackupRecord& record);

}  // namespace vdhpromo
