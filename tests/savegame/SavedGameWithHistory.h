// The fixture of the history's and the restore's tests: a saved game in a folder of its own, a
// history elsewhere, and the saves they make of it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "FaultInjection.h"
#include "HeaderBuilder.h"
#include "History.h"
#include "Save.h"
#include "SaveHelpers.h"
#include "Savegame.h"

namespace vdhpromo::testing {

class SavedGameWithHistory : public ::testing::Test {
  protected:
    using Bytes = std::vector<std::uint8_t>;

    void SetUp() override {
        std::filesystem::create_directory(game());
        HeaderFields fields;
        fields.questKeys = {124, 300};
        fields.tail = Bytes(333, 0x5A);
        HeaderBuilder::Write(header(), HeaderBuilder::Build(fields));
    }
    void TearDown() override { io::ClearFaults(); }

    std::filesystem::path game() const { return scratch_.path() / "game"; }
    std::filesystem::path header() const { return game() / "GAME.HDR"; }
    std::filesystem::path root() const { return scratch_.path() / "versions"; }

    // Loads the saved game and sets the gold, as the experience-and-gold save does.
    SaveResult SaveGold(int gold, const VersionHistory& history) {
        SavegameState state = LoadSavegame(header());
        ExperienceAndGoldTexts texts;
        for (std::size_t c = 0; c < 4; ++c) {
            texts.experience[c] = std::to_string(state.characters[c].experience);
        }
        texts.gold = std::to_string(gold);
        return SaveSavegame(state, texts, &history);
    }

    SaveResult Restore(const std::filesystem::path& version, const VersionHistory& history) {
        SavegameState state = LoadSavegame(header());
        return SaveSavegame(state, ReadRestoredVersion(version), &history);
    }

    // The saved game's versions removed, as a player may, once the history's work after the last
    // save is done: Windows removes no file that the history's thread still holds open.
    static void RemoveVersions(const VersionHistory& history,
                               const std::filesystem::path& headerPath) {
        history.Settle();
        std::filesystem::remove_all(history.FolderFor(headerPath));
    }

    // Nothing but the saved game and its backup in the game's folder.
    void ExpectGameFolderClean() {
        EXPECT_EQ(ScratchFolder::NamesIn(game()),
                  (std::set<std::string>{"GAME.HDR", "vdhpromo.bak"}));
    }

    // The version a save kept, once the history has named it.
    static KeptVersion Kept(const SaveResult& result, const VersionHistory& history) {
        return std::get<VersionKept>(history.Settled(result.version)).version;
    }

    ScratchFolder scratch_;
};

}  // namespace vdhpromo::testing
