// Both saves with fuzzed edits: any header file the loader and the quest check accept is saved
// through the Save command's own procedure in a tmpfs folder (/dev/shm where there is one), and
// then the backup is the old file byte for byte, no temporary file is left behind, and the new
// file loads again with everything but the edit unchanged. In detail:
//  - promotion save (a row whose quest keys are consistent): every byte before the key list and
//    from the gold on is unchanged, the list in between holds exactly the edited keys, the new
//    file passes the quest check, and a save that changes no membership gives the same file;
//  - experience-and-gold save: the file is the old one with the five values patched in at the
//    offsets the load recorded, and nothing else changed.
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

#include "Endian.h"
#include "ExperienceGold.h"
#include "FuzzSupport.h"
#include "Promotion.h"
#include "Save.h"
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

// After a save: the backup is the old file, and only the two files are in the folder.
void CheckFolder(const fs::path& header, const std::vector<std::byte>& old) {
    fuzz::Require(SameFile(ReadFile(BackupPathFor(header)), old), "the backup is the old file");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(WorkFolder())) {
        ++files;
    }
    fuzz::Require(files == 2, "only the header file and the backup are left");
}

// The promotion save of the row `rowByte` picks (or the next one whose quest keys are
// consistent), with each character's choice from choiceBytes.
void PromotionRoundTrip(const std::vector<std::byte>& old, SavegameState state,
                        std::uint8_t rowByte, const std::uint8_t* choiceBytes) {
    const fs::path header = state.headerPath;
    const SavegameState loaded = state;
    int p = 0;
    PromotionSelection selection;
    for (int k = 0; k < 12 && p == 0; ++k) {
        const int row = 1 + (rowByte + k) % 12;
        try {
            selection = SelectPromotion(state, row);
            p = row;
        } catch (const InconsistentQuestKeysError&) {
            // the editor refuses this row; try the next
        }
    }
    if (p == 0) {
        return;
    }
    std::array<std::int32_t, 4> choices{};
    bool changes = false;
    for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t items = selection.choices[c].items.size();
        fuzz::Require(items == 1 || items == 2, "a choice list has one or two items");
        choices[c] = static_cast<std::int32_t>(choiceBytes[c] % items);
        changes = changes || choices[c] != (state.characters[c].onSelectedQuest ? 1 : 0);
    }

    WriteFile(header, old);
    SaveSavegame(state, PromotionChoices{p, choices});

    const std::vector<std::byte> saved = ReadFile(header);
    CheckFolder(header, old);
    const auto listAt = static_cast<std::size_t>(loaded.questKeyListOffset);
    const auto oldGoldAt = static_cast<std::size_t>(loaded.goldOffset);
    const std::size_t n = state.questKeys.size();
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
                          state.questKeys[i],
                      "the edited keys are written in list order");
    }
    if (!changes) {
        fuzz::Require(SameFile(saved, old), "a save that changes nothing gives the same file");
    }

    MemorySource again(saved);
    const SavegameState reloaded = LoadSavegameFrom(again, header);
    fuzz::CheckLoadedState(reloaded, saved);
    fuzz::Require(reloaded.questKeys == state.questKeys, "the saved keys load again");
    fuzz::Require(fuzz::CheckMembership(reloaded), "the saved file passes the quest check");
    fuzz::Require(reloaded.gold == loaded.gold, "the gold is unchanged");
    for (std::size_t c = 0; c < 4; ++c) {
        fuzz::Require(
            reloaded.characters[c].name == loaded.characters[c].name &&
                reloaded.characters[c].experience == loaded.characters[c].experience &&
                reloaded.characters[c].experienceOffset == loaded.characters[c].experienceOffset,
            "the characters are unchanged");
    }
}

// A text for a value picked by one input byte: 0 keeps the loaded value, anything else spreads
// over the whole range, past the maximum included (the clamp is DecimalFuzz's to explore).
std::string ValueText(std::uint8_t pick, std::uint64_t loaded, std::uint64_t spread) {
    return pick == 0 ? std::to_string(loaded) : std::to_string(pick * spread);
}

// The experience-and-gold save with texts picked by valueBytes (four experiences, then gold).
void ExperienceAndGoldRoundTrip(const std::vector<std::byte>& old, SavegameState state,
                                const std::uint8_t* valueBytes) {
    const fs::path header = state.headerPath;
    const SavegameState loaded = state;
    ExperienceAndGoldTexts texts;
    for (std::size_t c = 0; c < 4; ++c) {
        texts.experience[c] =
            ValueText(valueBytes[c], static_cast<std::uint64_t>(loaded.characters[c].experience),
                      0x0080808080808081ULL);
    }
    texts.gold = ValueText(valueBytes[4], loaded.gold, 0x02040810ULL);
    bool changes = false;

    // What the five fields must hold afterwards, and the file that gives.
    std::vector<std::byte> expected = old;
    auto patch = [&](std::int64_t offset, std::uint64_t value, std::size_t width) {
        const auto bytes = StoreLittleEndian(value);
        std::memcpy(expected.data() + offset, bytes.data(), width);
    };
    std::array<std::int64_t, 4> experience{};
    for (std::size_t c = 0; c < 4; ++c) {
        experience[c] = static_cast<std::int64_t>(
            ParseClampedDecimal(texts.experience[c], MaxExperienceText, 64));
        changes = changes || experience[c] != loaded.characters[c].experience;
        patch(loaded.characters[c].experienceOffset, static_cast<std::uint64_t>(experience[c]), 8);
    }
    const auto gold = static_cast<std::uint32_t>(ParseClampedDecimal(texts.gold, MaxGoldText, 32));
    changes = changes || gold != loaded.gold;
    patch(loaded.goldOffset, gold, 4);

    WriteFile(header, old);
    SaveSavegame(state, texts);

    const std::vector<std::byte> saved = ReadFile(header);
    CheckFolder(header, old);
    fuzz::Require(SameFile(saved, expected),
                  "the five values are written at their offsets and nothing else changes");
    if (!changes) {
        fuzz::Require(SameFile(saved, old), "a save that changes nothing gives the same file");
    }
    for (std::size_t c = 0; c < 4; ++c) {
        fuzz::Require(state.characters[c].experience == experience[c],
                      "the loaded state holds the experience saved");
    }
    fuzz::Require(state.gold == gold, "the loaded state holds the gold saved");

    MemorySource again(saved);
    const SavegameState reloaded = LoadSavegameFrom(again, header);
    fuzz::CheckLoadedState(reloaded, saved);
    fuzz::Require(reloaded.questKeys == loaded.questKeys, "the keys are unchanged");
    fuzz::Require(reloaded.gold == gold, "the saved gold loads again");
    for (std::size_t c = 0; c < 4; ++c) {
        fuzz::Require(reloaded.characters[c].experience == experience[c] &&
                          reloaded.characters[c].name == loaded.characters[c].name &&
                          reloaded.characters[c].classCode == loaded.characters[c].classCode,
                      "the saved experience loads again, the rest of the character unchanged");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Byte 0: bit 7 picks the save (set: experience and gold), the rest the promotion row.
    // Bytes 1..4: the four characters' choices, or their new experience; for the experience
    // save byte 0's low bits pick the gold. Then the header file.
    constexpr std::size_t kControl = 5;
    if (size < kControl) {
        return 0;
    }
    const std::vector<std::byte>& old = fuzz::WholeFile(data + kControl, size - kControl);

    MemorySource source(old);
    SavegameState state;
    try {
        state = LoadSavegameFrom(source, WorkFolder() / "GAME.HDR");
    } catch (const SavegameFormatError&) {
        return 0;  // the editor offers no save for a file it cannot load
    }
    if (!fuzz::CheckMembership(state)) {
        return 0;  // nor for one that fails the quest check
    }
    if ((data[0] & 0x80) != 0) {
        const std::uint8_t values[5] = {data[1], data[2], data[3], data[4],
                                        static_cast<std::uint8_t>(data[0] & 0x7F)};
        ExperienceAndGoldRoundTrip(old, state, values);
    } else {
        PromotionRoundTrip(old, state, data[0], data + 1);
    }
    return 0;
}
