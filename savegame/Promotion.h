// The fixed promotion catalogue, membership keys, the load-time quest check and the rules that
// work out the choices offered for a selected promotion.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Savegame.h"

namespace vdhpromo {

// How the game lets a turned-in quest promote more characters.
enum class TurnIn {
    TalkToGiver,     // talk to the quest's giver (turnedInGiver) in turnedInPlace again
    PullFinalLever,  // pull the final lever in turnedInPlace again
};

// The game's own names (the promotion, the giver, the place) stay as the game spells them, in
// every language.
struct PromotionEntry {
    std::string_view name;  // the promotion as the player knows it: "Fighter->Mercenary"
    ClassCode eligibleClass = ClassCode::Fighter;
    QuestKey haveKey = 0;
    QuestKey completedKey = 0;
    QuestKey turnedInKey = 0;
    TurnIn turnIn = TurnIn::TalkToGiver;
    std::string_view turnedInGiver;  // "Halvard Orrisen"
    std::string_view turnedInPlace;  // "Harrowmere City"
    // Keys of an earlier stage of the quest that putting a character on it also removes; 0: none.
    std::array<QuestKey, 2> supersededKeys{};
};

// Row 0 is no promotion: the experience-and-gold edit; it has no name or keys of its own.
inline constexpr int PromotionRowCount = 13;
extern const std::array<PromotionEntry, PromotionRowCount> PromotionCatalogue;

inline constexpr QuestKey FirstMembershipKey = 401;
inline constexpr QuestKey LastMembershipKey = 448;
static_assert(LastMembershipKey - FirstMembershipKey + 1 == 12 * 4);

struct MembershipSlot {
    int row = 0;        // promotion row 1..12
    int character = 0;  // character index 0..3
    friend bool operator==(const MembershipSlot&, const MembershipSlot&) = default;
};

// Key marking a character (0..3) as on the quest of a promotion row (1..12).
constexpr QuestKey MembershipKey(int row, int character) {
    return static_cast<QuestKey>(397 + 4 * row + character);
}
constexpr std::optional<MembershipSlot> DecodeMembershipKey(QuestKey key) {
    if (key < FirstMembershipKey || key > LastMembershipKey) {
        return std::nullopt;
    }
    const int offset = static_cast<int>(key - FirstMembershipKey);
    return MembershipSlot{offset / 4 + 1, offset % 4};
}

// Load-time check: per character, the promotion row it is on (0 for none).
struct QuestMembership {
    std::array<int, 4> row{};
};

// Throws SavegameFormatError on a repeated key or a character on two quests.
QuestMembership CheckQuestMembership(const SavegameState& state);

enum class QuestState { NotReceived, Received, Completed, TurnedIn, Inconsistent };

// What an item of a character's choice says: item 0 keeps it off the quest after saving, item 1
// puts or leaves it on.
enum class ChoiceItem {
    NotOnQuest,     // eligible, off the quest after saving
    OnQuest,        // eligible, on the quest after saving
    NotEligible,    // not eligible: off the quest after saving
    LeftOnAnyways,  // not eligible but on the quest already: left on it
};

struct ChoiceList {
    std::vector<ChoiceItem> items;
    int selected = 0;
};

struct PromotionSelection {
    QuestState state = QuestState::NotReceived;
    std::array<ChoiceList, 4> choices;
};

// Quest keys of the row that fit no state of the quest. what() is English, for logs and tests.
class InconsistentQuestKeysError : public std::runtime_error {
  public:
    InconsistentQuestKeysError();
};

// Applies each character's choice (index 0: off the quest of promotion row `row`, 1: on it) to
// the quest-key list, removing first occurrences only. Reads the membership flags that
// SelectPromotion recorded.
void ApplyQuestChoices(SavegameState& state, int row, const std::array<std::int32_t, 4>& choices);

// For a promotion row 1..12: records the row and each character's membership in state, then works
// out the quest state and the choices. Throws InconsistentQuestKeysError (after recording).
PromotionSelection SelectPromotion(SavegameState& state, int row);

}  // namespace vdhpromo
