#include "Retention.h"

namespace vdhpromo {

namespace fs = std::filesystem;

std::vector<fs::path> BeyondLimits(const std::vector<KeptVersion>& versions, std::int64_t size,
                                   const HistoryLimits& limits) {
    std::vector<fs::path> beyond;
    auto total = static_cast<std::uint64_t>(size);
    for (std::size_t i = 0; i < versions.size(); ++i) {
        total += static_cast<std::uint64_t>(versions[i].size);
        const bool tooMany = limits.maxVersions != 0 && i + 1 >= limits.maxVersions;
        const bool tooLarge = limits.maxBytes != 0 && total > limits.maxBytes;
        if (tooMany || tooLarge || !beyond.empty()) {
            beyond.push_back(versions[i].path);
        }
    }
    return beyond;
}

namespace {

constexpr std::int64_t Slack = std::int64_t{64} << 10;  // blocks and the folder's entries

// The room a version of `size` bytes copied from source and the save need on the disk of folder.
std::int64_t RoomNeeded(const fs::path& folder, const io::File& source, std::int64_t size) {
    io::FileIdentity folderIdentity;
    bool sameDisk = true;
    try {
        sameDisk = !io::TryIdentify(folder, folderIdentity) ||
                   folderIdentity.device == source.Identity().device;
    } catch (const io::FileError&) {
    }
    return (size + Slack) * (sameDisk ? 2 : 1);
}

}  // namespace

bool HasRoomFor(const fs::path& folder, const io::File& source, std::int64_t size) {
    const std::int64_t available = io::AvailableSpace(folder);
    // Room for both on any disk needs no look at which disk the versions are on.
    return available < 0 || available >= (size + Slack) * 2 ||
           available >= RoomNeeded(folder, source, size);
}

bool MakeRoom(const fs::path& folder, const io::File& source, std::int64_t size,
              std::vector<KeptVersion>& versions, std::size_t& dropped) {
    const std::int64_t available = io::AvailableSpace(folder);
    if (available < 0) {
        return true;  // cannot be told: the copy finds out
    }
    const std::int64_t needed = RoomNeeded(folder, source, size);
    std::int64_t room = available;
    std::size_t count = 0;
    while (room < needed && count + 1 < versions.size()) {
        room += versions[versions.size() - 1 - count].size;
        ++count;
    }
    if (room < needed) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        io::RemoveFileQuietly(versions.back().path);
        versions.pop_back();
    }
    dropped = count;
    return true;
}

}  // namespace vdhpromo
