#include "HistorySettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "FilePath.h"

namespace vdhpromo {

QString PlayerDataFolder() {
    // No organisation name: it would add a folder level above the application's.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString SettingsFile() {
    return QDir(PlayerDataFolder()).filePath(QStringLiteral("settings.ini"));
}

namespace {

// A count from the settings; a value that is no count keeps the default.
std::uint64_t Count(const QSettings& settings, const QString& key, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = settings.value(key).toULongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

std::optional<VersionHistory> HistoryIn(const QString& dataFolder) {
    const QDir folder(dataFolder);
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("versions"));
    if (!settings.value(QStringLiteral("keep"), true).toBool()) {
        return std::nullopt;
    }
    HistoryLimits limits;
    limits.maxVersions = Count(settings, QStringLiteral("count"), limits.maxVersions);
    limits.maxBytes = Count(settings, QStringLiteral("size-mib"), limits.maxBytes >> 20) << 20;
    return VersionHistory(ToFilePath(folder.filePath(QStringLiteral("versions"))), limits);
}

}  // namespace vdhpromo
