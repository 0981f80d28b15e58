// What tests and benchmarks need around a save: the selection a promotion save starts from, the
// outcome of a save as a value, and a scratch folder to run saves in.
#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

#include "Promotion.h"
#include "Save.h"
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

// The save's failure, or nothing when it saved.
inline std::optional<SavegameSaveError> TrySave(SavegameState& state, const SaveEdit& edit,
                                                const VersionHistory* history = nullptr) {
    try {
        SaveSavegame(state, edit, history);
    } catch (const SavegameSaveError& error) {
        return error;
    }
    return std::nullopt;
}

// The failure of the second half of a save, or nothing when it saved.
inline std::optional<SavegameSaveError> TryFinish(PendingSave& save, SavegameState& state,
                                                  const SaveEdit& edit) {
    try {
        FinishSave(save, state, edit);
    } catch (const SavegameSaveError& error) {
        return error;
    }
    return std::nullopt;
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
