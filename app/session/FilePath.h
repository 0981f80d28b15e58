// Paths between Qt and the model: the platform's own encoding of file names.
#pragma once

#include <QString>
#include <filesystem>

namespace vdhpromo {

std::filesystem::path ToFilePath(const QString& path);
QString FromFilePath(const std::filesystem::path& path);

}  // namespace vdhpromo
