#include "BackupName.h"

namespace vdhpromo {

namespace fs = std::filesystem;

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

}  // namespace vdhpromo
