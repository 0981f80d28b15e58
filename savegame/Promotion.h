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

struct PromotionEntry {
    std::string_view name;  // the promotion as the player knows it: "Fighter->Mercenary"
    ClassCode eligibleClass = ClassCode::Fighter;
    QuestKey haveKey = 0;
    QuestKey completedKey = 0;
    QuestKey turnedInKey = 0;
    std::string_view turnedInMessage;
    // Keys of an earlier stage of the quest that putting a character on it also removes; 0: none.
    std::array<QuestKey, 2> supersededKeys{};
};

inline constexpr int PromotionRowCount = 13;  // row 0 is "None (Modify XP and/or Gold)"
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

// Load-time check: per character, the promotion row it is on (0 for none) and its label.
struct QuestMembership {
    std::array<int, 4> row{};
    std::array<std::string, 4> label;
};

inline constexpr std::string_view NotOnAnyQuestLabel = "Not On Any Advancement Quest";

// Throws SavegameFormatError on a repeated key or a character on two quests.
QuestMembership CheckQuestMembership(const SavegameState& state);

enum class QuestState { NotReceived, Received, Completed, TurnedIn, Inconsistent };

// Item 0: not on the quest after saving; item 1: on it.
struct ChoiceList {
    std::vector<std::string> items;
    int selected = 0;
};

struct PromotionSelection {
    QuestState state = QuestState::NotReceived;
    std::string statusText;
    std::array<ChoiceList, 4> choices;
};

// Quest keys of the row that fit no state of the quest.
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
