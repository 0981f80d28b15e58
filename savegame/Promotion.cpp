#include "Promotion.h"

#include <algorithm>
#include <vector>

#include "Layout.h"
#include "Messages.h"

namespace vdhpromo {

// clang-format off
const std::array<PromotionEntry, PromotionRowCount> PromotionCatalogue = {{
    {"", ClassCode::Fighter, 0, 0, 0, TurnIn::TalkToGiver, "", ""},
    {"Fighter->Mercenary", ClassCode::Fighter, 124, 126, 127,
     TurnIn::TalkToGiver, "Halvard Orrisen", "Harrowmere City"},
    {"Mercenary->Assassin", ClassCode::Mercenary, 222, 226, 227,
     TurnIn::TalkToGiver, "Brusi the Swift", "Kolvik City"},
    {"Mercenary->Gladiator", ClassCode::Mercenary, 214, 26, 221,
     TurnIn::TalkToGiver, "Torvin Eskelsen", "Ostmarch City"},
    {"Fighter->Crusader", ClassCode::Fighter, 128, 136, 137,
     TurnIn::TalkToGiver, "Rolf Ironbrow", "Kolvik City"},
    {"Crusader->Ranger", ClassCode::Crusader, 238, 248, 249,
     TurnIn::TalkToGiver, "Sigrun Leafwarden", "Tarnhollow City"},
    {"Crusader->Paladin", ClassCode::Crusader, 228, 236, 237,
     TurnIn::TalkToGiver, "Urzhak the Just", "Cairnmoor Monastery"},
    {"Initiate->Scholar", ClassCode::Initiate, 201, 202, 205,
     TurnIn::TalkToGiver, "Varik the Wanderer", "Eskerby City", {203, 204}},
    {"Scholar->Mage", ClassCode::Scholar, 4, 493, 294,
     TurnIn::TalkToGiver, "Osric Pell", "Eskerby City"},
    {"Scholar->Lich", ClassCode::Scholar, 295, 296, 299,
     TurnIn::PullFinalLever, "", "Dunmarrow Lich Lab"},
    {"Initiate->Healer", ClassCode::Initiate, 206, 212, 213,
     TurnIn::TalkToGiver, "Haskel", "Harrowmere City"},
    {"Healer->Priest", ClassCode::Healer, 250, 260, 261,
     TurnIn::TalkToGiver, "Old Bragir", "Harrowmere City"},
    {"Healer->Druid", ClassCode::Healer, 264, 279, 280,
     TurnIn::TalkToGiver, "the Moss Warden", "Tarnhollow"},
}};
// clang-format on

namespace {

bool HasDuplicateBySorting(const std::vector<QuestKey>& keys) {
    std::vector<QuestKey> sorted(keys);
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// Same answer as sorting a copy and comparing neighbours. Long lists use a bitmap over the
// 24-bit key space (linear time, 2 MiB); short ones, or keys beyond 24 bits, sort a copy.
bool HasDuplicateKey(const std::vector<QuestKey>& keys) {
    constexpr std::size_t BitmapFrom = 4096;
    if (keys.size() < BitmapFrom) {
        return HasDuplicateBySorting(keys);
    }
    std::vector<std::uint64_t> seen((std::size_t{layout::Max24} + 1) / 64);
    for (const QuestKey k : keys) {
        if (k > layout::Max24) {
            return HasDuplicateBySorting(keys);
        }
        std::uint64_t& word = seen[k / 64];
        const std::uint64_t bit = std::uint64_t{1} << (k % 64);
        if (word & bit) {
            return true;
        }
        word |= bit;
    }
    return false;
}

bool Contains(const std::vector<QuestKey>& keys, QuestKey key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void RemoveFirst(std::vector<QuestKey>& keys, QuestKey key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it != keys.end()) {
        keys.erase(it);
    }
}

}  // namespace

QuestMembership CheckQuestMembership(const SavegameState& state) {
    if (HasDuplicateKey(state.questKeys)) {
        throw SavegameFormatError(FormatProblem::DuplicateQuestKeys);
    }
    QuestMembership membership;
    for (const QuestKey key : state.questKeys) {
        const auto slot = DecodeMembershipKey(key);
        if (!slot) {
            continue;
        }
        int& row = membership.row[static_cast<std::size_t>(slot->character)];
        if (row != 0) {
            throw SavegameFormatError(
                FormatProblem::OnSeveralQuests,
                state.characters[static_cast<std::size_t>(slot->character)].name);
        }
        row = slot->row;
    }
    return membership;
}

void ApplyQuestChoices(SavegameState& state, int row, const std::array<std::int32_t, 4>& choices) {
    const PromotionEntry& entry = PromotionCatalogue.at(static_cast<std::size_t>(row));
    std::vector<QuestKey>& keys = state.questKeys;
    for (int character = 0; character < 4; ++character) {
        const auto index = static_cast<std::size_t>(character);
        const std::int32_t onQuest = state.characters[index].onSelectedQuest ? 1 : 0;
        const std::int32_t chosen = choices[index];
        if (chosen < onQuest) {
            RemoveFirst(keys, MembershipKey(row, character));
        } else if (chosen > onQuest) {
            for (int otherRow = 1; otherRow < PromotionRowCount; ++otherRow) {
                RemoveFirst(keys, MembershipKey(otherRow, character));
            }
            keys.push_back(MembershipKey(row, character));
            RemoveFirst(keys, state.selectedPromotion.turnedInKey);
            for (const QuestKey superseded : entry.supersededKeys) {
                if (superseded != 0) {
                    RemoveFirst(keys, superseded);
                }
            }
        }
    }
}

InconsistentQuestKeysError::InconsistentQuestKeysError()
    : std::runtime_error(std::string(InconsistentKeysMessage)) {}

PromotionSelection SelectPromotion(SavegameState& state, int row) {
    const PromotionEntry& entry = PromotionCatalogue.at(static_cast<std::size_t>(row));
    SelectedPromotion& selected = state.selectedPromotion;
    selected.haveKey = entry.haveKey;
    selected.completedKey = entry.completedKey;
    selected.turnedInKey = entry.turnedInKey;
    selected.eligibleClass = entry.eligibleClass;

    PromotionSelection selection;
    for (int character = 0; character < 4; ++character) {
        CharacterSlot& slot = state.characters[static_cast<std::size_t>(character)];
        slot.onSelectedQuest = Contains(state.questKeys, MembershipKey(row, character));
        ChoiceList& choice = selection.choices[static_cast<std::size_t>(character)];
        if (slot.classCode == entry.eligibleClass) {
            choice.items = {ChoiceItem::NotOnQuest, ChoiceItem::OnQuest};
            choice.selected = slot.onSelectedQuest ? 1 : 0;
        } else {
            choice.items = {ChoiceItem::NotEligible};
            if (slot.onSelectedQuest) {
                choice.items.push_back(ChoiceItem::LeftOnAnyways);
            }
            choice.selected = 0;
        }
    }

    const bool have = Contains(state.questKeys, entry.haveKey);
    const bool completed = Contains(state.questKeys, entry.completedKey);
    const bool turnedIn = Contains(state.questKeys, entry.turnedInKey);
    if (!have && !completed && !turnedIn) {
        selection.state = QuestState::NotReceived;
    } else if (have && !completed && !turnedIn) {
        selection.state = QuestState::Received;
    } else if (have && completed && !turnedIn) {
        selection.state = QuestState::Completed;
    } else if (have && completed && turnedIn) {
        selection.state = QuestState::TurnedIn;
    } else {
        throw InconsistentQuestKeysError();
    }
    return selection;
}

}  // namespace vdhpromo
