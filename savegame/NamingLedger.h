// The names of versions still on their way to the disk, and what became of them: a save chooses
// its version's name at once, and the history's thread gives the copy that name after the save.
// Meanwhile no other version of this program takes the name, and afterwards the save's caller
// can ask whether the version got it. Shared by copies of a history and safe to use from its
// thread.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "History.h"

namespace vdhpromo {

class NamingLedger {
  public:
    // A name given to a version whose copy is still to be flushed and named.
    void Promise(const std::filesystem::path& version);
    // The names promised in folder and not yet settled.
    std::vector<std::filesystem::path> Promised(const std::filesystem::path& folder);
    // The version promised at path has its name, or could not get it (why).
    void Settle(const std::filesystem::path& version, std::optional<VersionNotKept> refusal);
    // Why the version promised at path did not get its name; nothing where it did.
    std::optional<VersionNotKept> RefusalOf(const std::filesystem::path& version);

  private:
    std::mutex mutex_;
    std::set<std::filesystem::path> promised_;
    std::map<std::filesystem::path, VersionNotKept> refused_;
};

}  // namespace vdhpromo
