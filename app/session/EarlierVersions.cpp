/*
 * Turns the versions a history keeps of a saved game into entries that carry their contents, each
 * read by a full load. Kept versions come first, then the backup if the history counts it as
 * distinct. A backup of unknown origin comes only from its own call and is not part of that list
 * or its count.
 */
#include "EarlierVersions.h"

#include "MessageText.h"
#include "Promotion.h"
#include "Savegame.h"

namespace vdhpromo {
namespace {

std::variant<VersionContents, UnreadableVersion> ReadContents(const std::filesystem::path& path,
                                                              unsigned codePage) {
    // A failed load or check becomes the entry's contents, so one unreadable version does not stop
    // the listing of the others.
    try {
        const SavegameState state = LoadSavegame(path);
        return VersionContentsOf(state, CheckQuestMembership(state), codePage);
    } catch (...) {
        return UnreadableVersion{LoadFailureText(path, codePage)};
    }
}

}  // namespace

std::vector<EarlierVersion> EarlierVersions(const VersionHistory& history,
                                            const std::filesystem::path& headerPath,
                                            unsigned codePage) {
    std::vector<EarlierVersion> versions;
    for (const KeptVersion& kept : history.List(headerPath)) {
        versions.push_back({kept, VersionPlace::History, ReadContents(kept.path, codePage)});
    }
    if (const std::optional<KeptVersion> backup = history.DistinctBackup(headerPath)) {
        versions.push_back({*backup, VersionPlace::Backup, ReadContents(backup->path, codePage)});
    }
    return versions;
}

std::optional<EarlierVersion> UnknownBackup(const VersionHistory& history,
                                            const std::filesystem::path& headerPath,
                                            unsigned codePage) {
    if (const std::optional<KeptVersion> backup = history.BackupOfUnknownOrigin(headerPath)) {
        return EarlierVersion{*backup, VersionPlace::UnknownBackup,
                              ReadContents(backup->path, codePage)};
    }
    return std::nullopt;
}

std::size_t CountEarlierVersions(const VersionHistory& history,
                                 const std::filesystem::path& headerPath) {
    // Has to draw on the same two sources as EarlierVersions: three kept versions and a distinct
    // backup give 4.
    return history.List(headerPath).size() + (history.DistinctBackup(headerPath) ? 1 : 0);
}

}  // namespace vdhpromo
