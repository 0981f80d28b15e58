// A restore of an earlier version: a save like any other, which keeps the version it replaces, so
// that restoring that one undoes it; refused where the file changed since it was loaded; what it
// changes; and what is no saved game to restore.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "HeaderBuilder.h"
#include "History.h"
#include "Promotion.h"
#include "Save.h"
#include "SaveChanges.h"
#include "SaveHelpers.h"
#include "SavedGameWithHistory.h"

namespace vdhpromo {
namespace {

namespace fs = std::filesystem;
using testing::HeaderBuilder;
using testing::HeaderFields;

class RestoreTest : public testing::SavedGameWithHistory {};

// A restore is a save: the current version goes to the backup and into the history, so the
// restore can be undone by restoring that one. Also where the header file is written in place
// (it has a second name).
TEST_F(RestoreTest, RestoreAndUndoTheRestore) {
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced by a new file");
        const VersionHistory history(root() / (inPlace ? "in-place" : "new-file"), {});
        const fs::path secondName = scratch_.path() / "second-name.HDR";
        if (inPlace) {
            fs::remove(secondName);
            fs::create_hard_link(header(), secondName);
        }
        const Bytes original = HeaderBuilder::Read(header());
        SaveGold(4321, history);
        const Bytes edited = HeaderBuilder::Read(header());

        const fs::path originalVersion = history.List(header()).front().path;
        const SaveResult restore = Restore(originalVersion, history);
        EXPECT_EQ(HeaderBuilder::Read(header()), original);
        EXPECT_EQ(HeaderBuilder::Read(game() / "vdhpromo.bak"), edited);
        EXPECT_EQ(HeaderBuilder::Read(Kept(restore, history).path), edited);
        EXPECT_EQ(HeaderBuilder::Read(originalVersion), original) << "a kept version changed";
        if (inPlace) {
            EXPECT_EQ(HeaderBuilder::Read(secondName), original);
        }

        const SaveResult undo = Restore(Kept(restore, history).path, history);
        EXPECT_EQ(HeaderBuilder::Read(header()), edited);
        EXPECT_EQ(HeaderBuilder::Read(Kept(undo, history).path), original);
        // The original's bytes are kept once, under the newer time.
        const std::vector<KeptVersion> versions = history.List(header());
        ASSERT_EQ(versions.size(), 2u);
        EXPECT_EQ(versions[0].path, Kept(undo, history).path);
        EXPECT_EQ(versions[1].path, Kept(restore, history).path);
        EXPECT_FALSE(fs::exists(originalVersion));
        ExpectGameFolderClean();
        fs::remove(secondName);
        HeaderBuilder::Write(header(), original);
    }
}

TEST_F(RestoreTest, RestoreIsRefusedWhenTheSavedGameChangedSinceItWasLoaded) {
    const VersionHistory history(root(), {});
    SaveGold(10, history);
    const fs::path version = history.List(header()).front().path;
    SavegameState state = LoadSavegame(header());
    const RestoredVersion restored = ReadRestoredVersion(version);

    // The game writes the file after the editor loaded it.
    SavegameState byGame = LoadSavegame(header());
    SaveSavegame(byGame, ExperienceAndGoldTexts{{"1", "1", "1", "1"}, "11"});
    const Bytes byTheGame = HeaderBuilder::Read(header());
    const Bytes backup = HeaderBuilder::Read(game() / "vdhpromo.bak");

    const std::optional<SavegameSaveError> failed = [&]() -> std::optional<SavegameSaveError> {
        try {
            SaveSavegame(state, restored, &history);
        } catch (const SavegameSaveError& error) {
            return error;
        }
        return std::nullopt;
    }();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Failure(), SaveFailure::ChangedSinceLoad);
    EXPECT_EQ(HeaderBuilder::Read(header()), byTheGame);
    EXPECT_EQ(HeaderBuilder::Read(game() / "vdhpromo.bak"), backup);
    EXPECT_EQ(history.List(header()).size(), 1u);
}

TEST_F(RestoreTest, RestoreListsWhatItChanges) {
    HeaderFields fields;
    fields.questKeys = {124, 300, MembershipKey(1, 0)};  // the first character on row 1's quest
    fields.gold = 999;
    fields.characters[2].experience = 12345;
    const fs::path other = scratch_.path() / "version.hdr";
    HeaderBuilder::Write(other, HeaderBuilder::Build(fields));
    const SavegameState state = LoadSavegame(header());
    const std::vector<SaveChange> changes = ChangesOfSave(state, ReadRestoredVersion(other));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(std::get<QuestMove>(changes[0]), (QuestMove{0, 1, true, LeaveReason::Chosen}));
    EXPECT_EQ(std::get<ExperienceChange>(changes[1]).after, 12345);
    EXPECT_EQ(std::get<GoldChange>(changes[2]), (GoldChange{state.gold, 999, TypedValue::AsTyped}));
}

TEST_F(RestoreTest, ReadRestoredVersionRefusesWhatIsNoSavedGame) {
    HeaderBuilder::Write(scratch_.path() / "short.hdr", Bytes(100, 0));
    EXPECT_THROW(ReadRestoredVersion(scratch_.path() / "short.hdr"), SavegameFormatError);
    EXPECT_THROW(ReadRestoredVersion(scratch_.path() / "missing.hdr"), SavegameOpenError);
}

}  // namespace
}  // namespace vdhpromo
