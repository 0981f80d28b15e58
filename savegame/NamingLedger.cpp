#include "NamingLedger.h"

#include <utility>

namespace vdhpromo {

namespace fs = std::filesystem;

void NamingLedger::Promise(const fs::path& version) {
    const std::lock_guard lock(mutex_);
    promised_.insert(version);
    refused_.erase(version);
}

std::vector<fs::path> NamingLedger::Promised(const fs::path& folder) {
    const std::lock_guard lock(mutex_);
    std::vector<fs::path> names;
    for (const fs::path& version : promised_) {
        if (version.parent_path() == folder) {
            names.push_back(version);
        }
    }
    return names;
}

void NamingLedger::Settle(const fs::path& version, std::optional<VersionNotKept> refusal) {
    const std::lock_guard lock(mutex_);
    promised_.erase(version);
    if (refusal) {
        refused_.insert_or_assign(version, std::move(*refusal));
    }
}

std::optional<VersionNotKept> NamingLedger::RefusalOf(const fs::path& version) {
    const std::lock_guard lock(mutex_);
    const auto found = refused_.find(version);
    if (found == refused_.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace vdhpromo
