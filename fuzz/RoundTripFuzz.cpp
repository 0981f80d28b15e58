// A promotion save with fuzzed choices: any header file the loader and the quest check accept,
// with a row whose quest keys are consistent, is saved through the real rewrite on a tmpfs
// folder (/dev/shm where there is one), and then
//  - the backup is the old file byte for byte, and no temporary file is left behind;
//  - every byte before the key list and from the gold on is unchanged, the list in between
//    holds exactly the edited keys;
//  - the new file loads and passes the quest check, with the same characters and gold;
//  - a save that changes no membership gives a byte-identical file.
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "Promotion.h"
#include "Rewrite.h"
#include "Savegame.h"

using namespace vdhpromo;
namespace fs = std::filesystem;

namespace {

// One folder per fuzzing process, removed when it exits.
const fs::path& WorkFolder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "vdh-roundtrip-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            fuzz::Fail("a work folder can be made");
        }
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(WorkFolder(), ignored);
        });
        return fs::path(pattern);
    }();
    return folder;
}

void WriteFile(const fs::path& path, const std::vector<std::byte>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    fuzz::Require(out.good(), "the header file can be written");
}

std::vector<std::byte> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<std::byte> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    fuzz::Require(in.good(), "a written file can be read back");
    return bytes;
}

bool SameFile(const std::vector<std::byte>& a, const std::vector<std::byte>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

bool SameBytes(const std::vector<std::byte>& a, std::size_t aFrom, const std::vector<std::byte>& b,
               std::size_t bFrom, std::size_t count) {
    return aFrom + count <= a.size() && bFrom + count <= b.size() &&
           std::memcmp(a.data() + aFrom, b.data() + bFrom, count) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Byte 0 picks the row (or the next consistent one), bytes 1..4 the four characters' choices,
    // the rest is the header file.
    constexpr std::size_t kControl = 5;
    if (size < kControl) {
        return 0;
    }
    const std::vector<std::byte>& old = fuzz::WholeFile(data + kControl, size - kControl);

    const fs::path header = WorkFolder() / "GAME.HDR";
    MemorySource source(old);
    SavegameState state;
    try {
        state = LoadSavegameFrom(source, header);
    } catch (const SavegameFormatError&) {
        return 0;  // the editor offers no save for a file it cannot load
    }
    if (!fuzz::CheckMembership(state)) {
        return 0;
    }
    const SavegameState loaded = state;
    // The row byte 0 picks, or the next one whose quest keys are consistent.
    int p = 0;
    PromotionSelection selection;
    for (int k = 0; k < 12 && p == 0; ++k) {
        const int row = 1 + (data[0] + k) % 12;
        try {
            selection = SelectPromotion(state, row);
            p = row;
        } catch (const InconsistentQuestKeysError&) {
            // the editor refuses this row; try the next
        }
    }
    if (p == 0) {
        return 0;
    }
    std::array<std::int32_t, 4> choices{};
    bool changes = false;
    for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t items = selection.choices[c].items.size();
        fuzz::Require(items == 1 || items == 2, "a choice list has one or two items");
        choices[c] = static_cast<std::int32_t>(data[1 + c] % items);
        changes = changes || choices[c] != (state.characters[c].onSelectedQuest ? 1 : 0);
    }

    // The save, in the Save command's order.
    WriteFile(header, old);
    const fs::path backup = BackupPathFor(header);
    MakeBackup(header, backup);
    CheckUnchangedSinceLoad(state, backup);
    SavegameRewriter rewriter = OpenRewrite(backup, header);
    ApplyQuestChoices(state, p, choices);
    RunRewrite(rewriter, [&state](SavegameRewriter& r) { RewriteQuestKeyList(r, state); });

    const std::vector<std::byte> saved = ReadFile(header);
    fuzz::Require(SameFile(ReadFile(backup), old), "the backup is the old file");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(WorkFolder())) {
        ++files;
    }
    fuzz::Require(files == 2, "only the header file and the backup are left");

    const auto listAt = static_cast<std::size_t>(loaded.questKeyListOffset);
    const auto oldGoldAt = static_cast<std::size_t>(loaded.goldOffset);
    const std::size_t n = state.QuestKeyList.size();
    const std::size_t newGoldAt = listAt + 4 + 4 * n;
    fuzz::Require(saved.size() == old.size() - oldGoldAt + newGoldAt,
                  "the file grows or shrinks by whole keys");
    fuzz::Require(SameBytes(saved, 0, old, 0, listAt),
                  "every byte before the key list is unchanged");
    fuzz::Require(SameBytes(saved, newGoldAt, old, oldGoldAt, old.size() - oldGoldAt),
                  "every byte from the gold on is unchanged");
    fuzz::Require(fuzz::FileValue(saved, loaded.questKeyListOffset, 4) == n,
                  "the new count is written");
    for (std::size_t i = 0; i < n; ++i) {
        fuzz::Require(fuzz::FileValue(saved, static_cast<std::int64_t>(listAt + 4 + 4 * i), 4) ==
                          state.QuestKeyList[i],
                      "the edited keys are written in list order");
    }
    if (!changes) {
        fuzz::Require(SameFile(saved, old), "a save that changes nothing gives the same file");
    }

    MemorySource again(saved);
    const SavegameState reloaded = LoadSavegameFrom(again, header);
    fuzz::CheckLoadedState(reloaded, saved);
    fuzz::Require(reloaded.QuestKeyList == state.QuestKeyList, "the saved keys load again");
    fuzz::Require(fuzz::CheckMembership(reloaded), "the saved file passes the quest check");
    fuzz::Require(reloaded.gold == loaded.gold, "the gold is unchanged");
    for (std::size_t c = 0; c < 4; ++c) {
        fuzz::Require(
            reloaded.characters[c].name == loaded.characters[c].name &&
                reloaded.characters[c].experience == loaded.characters[c].experience &&
                reloaded.characters[c].experienceOffset == loaded.characters[c].experienceOffset,
            "the characters are unchanged");
    }
    return 0;
}
