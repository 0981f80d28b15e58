// Both kinds of save run the way the Save command runs them, and a scratch folder to run them
// in, for tests and benchmarks.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "ExperienceGold.h"
#include "File.h"
#include "Promotion.h"
#include "Rewrite.h"
#include "Savegame.h"

namespace vdhpromo::testing {

// Select Promotion for row p. Its flags and keys are recorded even when the row's quest keys are
// inconsistent, which is all a save reads of it.
inline void SelectRow(SavegameState& state, int p) {
    try {
        SelectPromotion(state, p);
    } catch (const InconsistentQuestKeysError&) {
    }
}

inline void SavePromotion(SavegameState& state, int p, const std::array<std::int32_t, 4>& choices) {
    const std::filesystem::path backup = BackupPathFor(state.headerPath);
    MakeBackup(state.headerPath, backup);
    CheckUnchangedSinceLoad(state, backup);
    SavegameRewriter rewriter = OpenRewrite(backup, state.headerPath);
    ApplyQuestChoices(state, p, choices);
    RunRewrite(rewriter, [&](SavegameRewriter& r) { RewriteQuestKeyList(r, state); });
}

inline void SaveExperienceAndGold(SavegameState& state,
                                  const std::array<std::string, 4>& experience,
                                  const std::string& gold) {
    const std::filesystem::path backup = BackupPathFor(state.headerPath);
    MakeBackup(state.headerPath, backup);
    CheckUnchangedSinceLoad(state, backup);
    SavegameRewriter rewriter = OpenRewrite(backup, state.headerPath);
    ParseExperienceAndGold(state, experience, gold);
    RunRewrite(rewriter, [&](SavegameRewriter& r) { WriteExperienceAndGold(r, state); });
}

// A fresh folder under base, removed with everything in it at the end.
class ScratchFolder {
  public:
    explicit ScratchFolder(
        const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const auto candidate = base / ("vdhpromo-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("cannot create a scratch folder in " + base.string());
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The names in the folder, to show that a save left nothing of its own behind.
    std::set<std::string> Names() const { return NamesIn(path_); }
    static std::set<std::string> NamesIn(const std::filesystem::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace vdhpromo::testing
