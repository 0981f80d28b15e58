/*
 * Converts file names between QString and std::filesystem::path, through wide strings on Windows
 * and Qt's file name encoding elsewhere.
 */
#include "FilePath.h"

#include <QFile>
#include <string>

namespace vdhpromo {

std::filesystem::path ToFilePath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(path);
    // The length comes from the byte array, not from a search for the terminator.
    return std::filesystem::path(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
#endif
}

QString FromFilePath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace vdhpromo
