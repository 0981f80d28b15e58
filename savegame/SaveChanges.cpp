#include "SaveChanges.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "ExperienceGold.h"
#include "Promotion.h"

namespace vdhpromo {
namespace {

using KeyCounts = std::map<QuestKey, int>;

KeyCounts CountKeys(const std::vector<QuestKey>& keys) {
    KeyCounts counts;
    for (const QuestKey key : keys) {
        ++counts[key];
    }
    return counts;
}

bool Holds(const KeyCounts& counts, QuestKey key) {
    const auto found = counts.find(key);
    return found != counts.end() && found->second > 0;
}

// Who went onto or off which quest between the two lists, character by character, each one's
// departures before its arrival; then the other keys that went, in stored order. selectedRow is
// the promotion being edited; a restore edits none, and every departure is the version's.
void CompareQuestKeys(const SavegameState& before, const SavegameState& after,
                      std::optional<int> selectedRow, std::vector<SaveChange>& changes) {
    const KeyCounts was = CountKeys(before.QuestKeyList);
    const KeyCounts is = CountKeys(after.QuestKeyList);
    for (int c = 0; c < 4; ++c) {
        const CharacterSlot& slot = before.characters[static_cast<std::size_t>(c)];
        std::vector<QuestMove> arrivals;
        for (int row = 1; row < PromotionRowCount; ++row) {
            const QuestKey key = MembershipKey(row, c);
            if (Holds(was, key) == Holds(is, key)) {
                continue;
            }
            if (Holds(is, key)) {
                arrivals.push_back({c, row, true, LeaveReason::Chosen});
                continue;
            }
            LeaveReason reason = LeaveReason::Chosen;
            if (!selectedRow) {
                // as the restored version has it
            } else if (row != *selectedRow) {
                reason = LeaveReason::OnAnotherQuest;
            } else if (slot.classCode != before.selectedPromotion.eligibleClass) {
                reason = LeaveReason::NotEligible;
            }
            changes.emplace_back(QuestMove{c, row, false, reason});
        }
        changes.insert(changes.end(), arrivals.begin(), arrivals.end());
    }
    KeyCounts left = is;
    for (const QuestKey key : before.QuestKeyList) {
        if (DecodeMembershipKey(key)) {
            continue;
        }
        if (left[key] > 0) {
            --left[key];
        } else {
            changes.emplace_back(QuestKeyRemoved{key});
        }
    }
}

// How the typed text was read: value is what the field now holds, largest its largest value.
TypedValue HowTyped(const std::string& text, std::uint64_t value, std::string_view largestText,
                    std::uint64_t largest) {
    if (text.empty()) {
        return TypedValue::EmptyAsZero;
    }
    const std::size_t firstNonZero = std::min(text.find_first_not_of('0'), text.size());
    if (value == largest && std::string_view(text).substr(firstNonZero) != largestText) {
        return TypedValue::ClampedToLargest;
    }
    return TypedValue::AsTyped;
}

// texts: as typed, for the notes on how they were read; none for a restore.
void CompareExperienceAndGold(const SavegameState& before, const SavegameState& after,
                              const ExperienceAndGoldTexts* texts,
                              std::vector<SaveChange>& changes) {
    constexpr auto largestExperience =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    constexpr auto largestGold =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    for (std::size_t c = 0; c < before.characters.size(); ++c) {
        const std::int64_t was = before.characters[c].experience;
        const std::int64_t is = after.characters[c].experience;
        if (was != is) {
            changes.emplace_back(ExperienceChange{
                static_cast<int>(c), was, is,
                texts == nullptr ? TypedValue::AsTyped
                                 : HowTyped(texts->experience[c], static_cast<std::uint64_t>(is),
                                            MaxExperienceText, largestExperience)});
        }
    }
    if (before.gold != after.gold) {
        changes.emplace_back(GoldChange{
            before.gold, after.gold,
            texts == nullptr ? TypedValue::AsTyped
                             : HowTyped(texts->gold, after.gold, MaxGoldText, largestGold)});
    }
}

std::string RowName(int row) {
    return std::string(PromotionCatalogue.at(static_cast<std::size_t>(row)).comboText);
}

std::string CharacterName(const SavegameState& state, int character) {
    const std::string& name = state.characters.at(static_cast<std::size_t>(character)).name;
    return name.empty() ? "Character " + std::to_string(character + 1) : name;
}

std::string TypedNote(TypedValue typed) {
    switch (typed) {
        case TypedValue::AsTyped:
            return {};
        case TypedValue::ClampedToLargest:
            return " (the largest it holds: the number typed is larger)";
        case TypedValue::EmptyAsZero:
            return " (the field is empty)";
    }
    return {};
}

std::string Describe(const SavegameState& state, const QuestMove& move) {
    const std::string who = CharacterName(state, move.character);
    const std::string quest = "the " + RowName(move.row) + " quest";
    if (move.onto) {
        return who + " goes onto " + quest + ".";
    }
    switch (move.reason) {
        case LeaveReason::Chosen:
            break;
        case LeaveReason::NotEligible:
            return who + " comes off " + quest + ": not eligible for it.";
        case LeaveReason::OnAnotherQuest:
            return who + " leaves " + quest + ": a character is on one promotion quest at a time.";
    }
    return who + " comes off " + quest + ".";
}

std::string Describe(const SavegameState&, const QuestKeyRemoved& removed) {
    for (int row = 1; row < PromotionRowCount; ++row) {
        const PromotionEntry& entry = PromotionCatalogue[static_cast<std::size_t>(row)];
        if (entry.turnedInKey == removed.key) {
            return "The " + RowName(row) + " quest no longer counts as turned in.";
        }
        if (std::find(entry.supersededKeys.begin(), entry.supersededKeys.end(), removed.key) !=
            entry.supersededKeys.end()) {
            return "An earlier stage of the " + RowName(row) + " quest is cleared (quest key " +
                   std::to_string(removed.key) + ").";
        }
    }
    return "Quest key " + std::to_string(removed.key) + " is removed.";
}

std::string Describe(const SavegameState& state, const ExperienceChange& change) {
    return CharacterName(state, change.character) +
           "'s experience: " + std::to_string(change.before) + " -> " +
           std::to_string(change.after) + TypedNote(change.typed) + ".";
}

std::string Describe(const SavegameState&, const GoldChange& change) {
    return "Party gold: " + std::to_string(change.before) + " -> " + std::to_string(change.after) +
           TypedNote(change.typed) + ".";
}

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::vector<SaveChange> ChangesOfSave(const SavegameState& state, const SaveEdit& edit) {
    SavegameState after = state;
    std::vector<SaveChange> changes;
    std::visit(
        [&](const auto& e) {
            using Edit = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Edit, PromotionChoices>) {
                ApplyQuestChoices(after, e.row, e.choices);
                CompareQuestKeys(state, after, e.row, changes);
            } else if constexpr (std::is_same_v<Edit, ExperienceAndGoldTexts>) {
                ParseExperienceAndGold(after, e.experience, e.gold);
                CompareExperienceAndGold(state, after, &e, changes);
            } else {
                static_assert(std::is_same_v<Edit, RestoredVersion>);
                if (e.bytes) {
                    MemorySource source(*e.bytes);
                    after = LoadSavegameFrom(source, state.headerPath);
                    CompareQuestKeys(state, after, std::nullopt, changes);
                    CompareExperienceAndGold(state, after, nullptr, changes);
                }
            }
        },
        edit);
    return changes;
}

std::string DescribeChange(const SavegameState& state, const SaveChange& change) {
    return std::visit([&](const auto& c) { return Describe(state, c); }, change);
}

std::string SummarizeChanges(const std::vector<SaveChange>& changes) {
    std::size_t moves = 0, marks = 0, experience = 0, gold = 0;
    for (const SaveChange& change : changes) {
        std::visit(
            [&](const auto& c) {
                using Change = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<Change, QuestMove>) {
                    ++moves;
                } else if constexpr (std::is_same_v<Change, QuestKeyRemoved>) {
                    ++marks;
                } else if constexpr (std::is_same_v<Change, ExperienceChange>) {
                    ++experience;
                } else {
                    static_assert(std::is_same_v<Change, GoldChange>);
                    ++gold;
                }
            },
            change);
    }
    std::vector<std::string> parts;
    if (moves > 0) {
        parts.push_back(Counted(moves, "quest change", "quest changes"));
    }
    if (marks > 0) {
        parts.push_back(Counted(marks, "quest mark cleared", "quest marks cleared"));
    }
    if (experience > 0) {
        parts.push_back("experience of " + Counted(experience, "character", "characters"));
    }
    if (gold > 0) {
        parts.emplace_back("gold");
    }
    if (parts.empty()) {
        return "nothing changed";
    }
    std::string summary = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        summary += ", " + parts[i];
    }
    return summary;
}

}  // namespace vdhpromo
