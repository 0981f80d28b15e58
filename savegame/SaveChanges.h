// What a save will change, worked out before it runs: the edit applied to a copy of the loaded
// state, by the same functions the save calls, and the copy compared with the state. The changes
// are values; the application words them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Save.h"
#include "Savegame.h"

namespace vdhpromo {

// Why a character comes off a quest.
enum class LeaveReason {
    Chosen,          // the player chose it
    NotEligible,     // on the selected quest without being eligible for it
    OnAnotherQuest,  // put on the selected quest, it leaves the one it was on
};

// A character goes onto, or comes off, a promotion quest.
struct QuestMove {
    int character = 0;  // 0..3
    int row = 0;        // promotion row 1..12
    bool onto = false;
    LeaveReason reason = LeaveReason::Chosen;  // when coming off
    friend bool operator==(const QuestMove&, const QuestMove&) = default;
};

// A quest key other than a membership key leaves the list (the selected quest's turned-in key,
// or an earlier stage of it).
struct QuestKeyRemoved {
    QuestKey key = 0;
    friend bool operator==(const QuestKeyRemoved&, const QuestKeyRemoved&) = default;
};

// A quest key other than a membership key joins the list (a restored version holds it).
struct QuestKeyAdded {
    QuestKey key = 0;
    friend bool operator==(const QuestKeyAdded&, const QuestKeyAdded&) = default;
};

// A restored version's party has other names than the loaded one's; said before the details.
struct PartyDiffers {
    std::array<std::string, 4> loaded;
    std::array<std::string, 4> restored;
    friend bool operator==(const PartyDiffers&, const PartyDiffers&) = default;
};

// A character's name differs in a restored version: the names as stored, bytes in the code page
// of the system that saved them.
struct NameChange {
    int character = 0;
    std::string before;
    std::string after;
    friend bool operator==(const NameChange&, const NameChange&) = default;
};

// A character's race or class differs in a restored version.
struct RaceAndClassChange {
    int character = 0;
    RaceCode raceBefore = RaceCode::Human;
    ClassCode classBefore = ClassCode::Fighter;
    RaceCode raceAfter = RaceCode::Human;
    ClassCode classAfter = ClassCode::Fighter;
    friend bool operator==(const RaceAndClassChange&, const RaceAndClassChange&) = default;
};

// Bytes that no other change accounts for differ, or the file gets another length.
struct OtherDataDiffers {
    std::int64_t sizeBefore = 0;
    std::int64_t sizeAfter = 0;
    friend bool operator==(const OtherDataDiffers&, const OtherDataDiffers&) = default;
};

// How a typed value was read, where it is not simply the number typed.
enum class TypedValue {
    AsTyped,
    ClampedToLargest,  // above the field's largest value: the largest is saved
    EmptyAsZero,       // an emptied field is saved as 0
};

struct ExperienceChange {
    int character = 0;
    std::int64_t before = 0;
    std::int64_t after = 0;
    TypedValue typed = TypedValue::AsTyped;
    friend bool operator==(const ExperienceChange&, const ExperienceChange&) = default;
};

struct GoldChange {
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    TypedValue typed = TypedValue::AsTyped;
    friend bool operator==(const GoldChange&, const GoldChange&) = default;
};

using SaveChange =
    std::variant<QuestMove, QuestKeyRemoved, ExperienceChange, GoldChange, QuestKeyAdded,
                 PartyDiffers, NameChange, RaceAndClassChange, OtherDataDiffers>;

// The changes that FinishSave(state, edit) will make, in the order characters, quest keys,
// experience, gold; empty when the save writes the file back unchanged. state is the loaded state
// after Select Promotion; it is not changed. A restore compares only what the loader reads:
// ChangesOfRestore says what else changes.
std::vector<SaveChange> ChangesOfSave(const SavegameState& state, const SaveEdit& edit);

// The changes a restore of version makes to the file whose bytes are current (state: loaded from
// them): a different party first, then each character's name, race and class, the quest moves,
// the quest keys added and removed, experience, gold, and last whether any other byte or the
// length differs. Empty only when the bytes are the same.
std::vector<SaveChange> ChangesOfRestore(const SavegameState& state,
                                         std::span<const std::byte> current,
                                         const RestoredVersion& version);

}  // namespace vdhpromo
