// What tests and benchmarks need around a save: the selection a promotion save starts from, the
// outcome of a save as a value, a scratch folder to run saves in, and the saved games and small
// edits the save tests share with the bytes a promotion save makes of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HeaderBuilder.h"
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

// n bytes of a pattern, for the stretch after the gold that no field holds and every save
// carries over.
inline std::vector<std::uint8_t> TailBytes(std::size_t n) {
    std::vector<std::uint8_t> tail(n);
    for (std::size_t i = 0; i < n; ++i) {
        tail[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 13));
    }
    return tail;
}

// A saved game with these quest keys, and 777 bytes after the gold.
inline HeaderFields FieldsWithKeys(std::vector<QuestKey> keys) {
    HeaderFields fields;
    fields.questKeys = std::move(keys);
    fields.tail = TailBytes(777);
    return fields;
}

// 127 and then keys 1000, 1001, ...: n keys in all.
inline std::vector<QuestKey> ManyKeys(std::size_t n) {
    std::vector<QuestKey> keys = {127};
    for (QuestKey k = 1000; keys.size() < n; ++k) {
        keys.push_back(k);
    }
    return keys;
}

// The promotion save's file: the original with only the count and keys replaced.
inline std::vector<std::uint8_t> WithKeyList(const std::vector<std::uint8_t>& original,
                                             const Offsets& at, const std::vector<QuestKey>& keys) {
    std::vector<std::uint8_t> out(original.begin(), original.begin() + at.questKeyList);
    auto put = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    put(static_cast<std::uint32_t>(keys.size()));
    for (const QuestKey k : keys) {
        put(k);
    }
    out.insert(out.end(), original.begin() + at.gold, original.end());
    return out;
}

inline const ExperienceAndGoldTexts SmallExperienceEdit = {{"1", "2", "3", "4"}, "5"};

// New experience 11, 22, 33 and 44, and gold 55.
inline const ExperienceAndGoldTexts NewValues = {{"11", "22", "33", "44"}, "55"};

// Loads the header file and saves NewValues into it: the failure's message, or empty when it
// saved.
inline std::string SaveNewValues(const std::filesystem::path& header) {
    try {
        SavegameState state = LoadSavegame(header);
        SaveSavegame(state, NewValues);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Character 1 put on row 1's quest, or new experience and gold for everyone.
inline void SaveSmallChange(SavegameState& state, bool promotion) {
    if (promotion) {
        SelectRow(state, 1);
        SaveSavegame(state, PromotionChoices{1, {1, 0, 0, 0}});
    } else {
        SaveSavegame(state, SmallExperienceEdit);
    }
}

// The same, returning its failure, or nothing when it saved.
inline std::optional<SavegameSaveError> TrySmallChange(SavegameState& state, bool promotion) {
    if (promotion) {
        SelectRow(state, 1);
        return TrySave(state, PromotionChoices{1, {1, 0, 0, 0}});
    }
    return TrySave(state, SmallExperienceEdit);
}

}  // namespace vdhpromo::testing
