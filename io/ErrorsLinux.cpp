#include "ErrorsLinux.h"

#include <cerrno>
#include <cstring>

#include "Platform.h"

namespace vdhpromo::io {

FileError ErrnoError(int error, const std::string& doing, const std::filesystem::path& path) {
    FileError::Kind kind = FileError::Kind::Other;
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            kind = FileError::Kind::NotFound;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            kind = FileError::Kind::AccessDenied;
            break;
        case EEXIST:
            kind = FileError::Kind::AlreadyExists;
            break;
        case ENOSPC:
        case EDQUOT:
            kind = FileError::Kind::NoSpace;
            break;
        default:
            break;
    }
    return SystemError(kind, doing, path, std::strerror(error));
}

}  // namespace vdhpromo::io
