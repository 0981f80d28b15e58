// The record of what a save of this program wrote to a folder's "vdhpromo.bak", kept in the
// history (see BackupOrigins.h): the header file it copied, and its bytes' digest. Older records
// read the same: the text is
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

}  // namespace vdhpromo
