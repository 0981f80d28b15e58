/*
 * Works out the list of changes a save would make by comparing two SavegameState values; nothing
 * is written. ChangesOfSave applies the edit to a copy of the loaded state and runs the comparers
 * that fit that kind of edit. ChangesOfRestore loads the version's bytes into a second state and
 * compares characters, quest keys, experience and gold. The comparers append to one shared vector,
 * so the order of the calls is the order of the list. A restore looks at the raw bytes last,
 * because that entry depends on what was found before it.
 */
#include "SaveChanges.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

#include "ExperienceGold.h"
#include "Layout.h"
#include "Promotion.h"

namespace vdhpromo {
namespace {

using KeyCounts = std::map<QuestKey, int>;

// Counts how often each key is stored, so that lists holding a key more than once can be matched
// copy by copy.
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
// departures before its arrival; then the other keys that went, and those that came, in stored
// order. selectedRow is
// the promotion being edited; a restore edits none, and every departure is the version's.
void CompareQuestKeys(const SavegameState& before, const SavegameState& after,
                      std::optional<int> selectedRow, std::vector<SaveChange>& changes) {
    const KeyCounts was = CountKeys(before.questKeys);
    const KeyCounts is = CountKeys(after.questKeys);
    for (int c = 0; c < 4; ++c) {
        const CharacterSlot& slot = before.characters[static_cast<std::size_t>(c)];
        // Arrivals wait here while the rows are walked, so that a character moving from row 5 to
        // row 2 is listed as leaving 5 before joining 2, although row 2 is met first.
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
            // Without a selected row the reason stays Chosen. With row 3 selected, a departure
            // from row 5 is OnAnotherQuest; one from row 3 is NotEligible if the slot's class is
            // not the eligible one, otherwise Chosen. The eligible class comes from
            // selectedPromotion, so SelectPromotion must have filled it for the same row.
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
    // Each old key uses up one equal key of the new list and is reported once none is left: with
    // A, A before and A after, the first A is matched and the second is reported as removed. The
    // counts are consumed, and the index operator adds a missing key with count 0, hence the copy
    // of the map.
    KeyCounts left = is;
    for (const QuestKey key : before.questKeys) {
        // Membership keys are the subject of the quest moves above.
        if (DecodeMembershipKey(key)) {
            continue;
        }
        if (left[key] > 0) {
            --left[key];
        } else {
            changes.emplace_back(QuestKeyRemoved{key});
        }
    }
    // The same matching the other way round: the new list uses up the old counts, so only its
    // surplus keys are reported.
    KeyCounts had = was;
    for (const QuestKey key : after.questKeys) {
        if (DecodeMembershipKey(key)) {
            continue;
        }
        if (had[key] > 0) {
            --had[key];
        } else {
            changes.emplace_back(QuestKeyAdded{key});
        }
    }
}

// Names first, as one line where any differs; then each character's name, race and class.
void CompareCharacters(const SavegameState& before, const SavegameState& after,
                       std::vector<SaveChange>& changes) {
    // Names are compared slot by slot, so the same four names in another order also count as a
    // different party.
    PartyDiffers party;
    for (std::size_t c = 0; c < before.characters.size(); ++c) {
        party.loaded[c] = before.characters[c].name;
        party.restored[c] = after.characters[c].name;
    }
    if (party.loaded != party.restored) {
        changes.emplace_back(party);
    }
    for (std::size_t c = 0; c < before.characters.size(); ++c) {
        const CharacterSlot& was = before.characters[c];
        const CharacterSlot& is = after.characters[c];
        const int character = static_cast<int>(c);
        if (was.name != is.name) {
            changes.emplace_back(NameChange{character, was.name, is.name});
        }
        // One entry carries both codes, even where only one of them differs.
        if (was.raceCode != is.raceCode || was.classCode != is.classCode) {
            changes.emplace_back(RaceAndClassChange{character, was.raceCode, was.classCode,
                                                    is.raceCode, is.classCode});
        }
    }
}

// The stretches of the file the other changes speak of, up to the quest-key list: each
// character's name, experience, class and race.
std::vector<std::pair<std::int64_t, std::int64_t>> ReadFields(const SavegameState& state) {
    namespace L = layout;
    // Each pair is a start offset and a size in bytes.
    std::vector<std::pair<std::int64_t, std::int64_t>> fields;
    for (const CharacterSlot& slot : state.characters) {
        // The slot records no offset for its name, so the base that NameOffset counts from is
        // worked back from the experience offset.
        const std::int64_t head = slot.experienceOffset - L::ExperienceOffset;
        fields.emplace_back(head + L::NameOffset, L::NameSize);
        fields.emplace_back(slot.experienceOffset, L::ExperienceSize);
        fields.emplace_back(slot.classBlockOffset + L::ClassCodeOffset, 4);
        fields.emplace_back(slot.classBlockOffset + L::RaceCodeOffset, 4);
    }
    // OtherBytesDiffer walks the stretches from front to back, so they must be in ascending order.
    std::sort(fields.begin(), fields.end());
    return fields;
}

// Whether a name field differs after the longer of its two names: the bytes there are no part
// of either name, so no name change speaks of them.
bool NameFieldsDifferAfterTheNames(const SavegameState& before, std::span<const std::byte> was,
                                   const SavegameState& after, std::span<const std::byte> is) {
    for (std::size_t c = 0; c < before.characters.size(); ++c) {
        const std::int64_t head = before.characters[c].experienceOffset - layout::ExperienceOffset;
        // With names of 5 and 8 bytes the comparison starts at byte 8 of the field; bytes 5 to 7
        // belong to the longer name and are covered by the name change. A name that fills the
        // field leaves nothing to compare. The offsets of before serve both files, which holds
        // because the caller has found their field lists equal.
        const std::size_t named =
            std::max(before.characters[c].name.size(), after.characters[c].name.size());
        const auto from = static_cast<std::size_t>(head + layout::NameOffset) + named;
        const auto to = static_cast<std::size_t>(head + layout::NameOffset + layout::NameSize);
        if (from < to && !std::equal(was.begin() + static_cast<std::ptrdiff_t>(from),
                                     was.begin() + static_cast<std::ptrdiff_t>(to),
                                     is.begin() + static_cast<std::ptrdiff_t>(from))) {
            return true;
        }
    }
    return false;
}

// Whether the keys that both lists hold equally often stand in another order: the quest changes
// speak only of keys that come or go.
bool QuestKeysReordered(const std::vector<QuestKey>& was, const std::vector<QuestKey>& is) {
    const KeyCounts wasCounts = CountKeys(was);
    const KeyCounts isCounts = CountKeys(is);
    // Keeps, in stored order, the keys whose counts agree in both lists, so the two results can
    // differ only in order. From A, B, C to C, A the key B drops out, and A, C against C, A is a
    // reordering; from A, B, C to A, C is none.
    const auto common = [&](const std::vector<QuestKey>& keys) {
        std::vector<QuestKey> kept;
        for (const QuestKey key : keys) {
            const auto inWas = wasCounts.find(key);
            const auto inIs = isCounts.find(key);
            if (inWas != wasCounts.end() && inIs != isCounts.end() &&
                inWas->second == inIs->second) {
                kept.push_back(key);
            }
        }
        return kept;
    };
    return common(was) != common(is);
}

// Whether a byte outside the fields the loader reads differs: before the quest-key list outside
// the characters' fields (another layout there differs for certain), and everything after the
// gold, the length included.
bool OtherBytesDiffer(const SavegameState& before, std::span<const std::byte> was,
                      const SavegameState& after, std::span<const std::byte> is) {
    // This test comes first because the comparisons below apply before's offsets to both files.
    const auto fields = ReadFields(before);
    if (fields != ReadFields(after) || before.questKeyListOffset != after.questKeyListOffset) {
        return true;
    }
    const auto end = static_cast<std::size_t>(before.questKeyListOffset);
    // Keeps the iterators below, which run up to end, inside both spans.
    if (was.size() < end || is.size() < end) {
        return true;
    }
    // The walk below skips the name fields and stops at the key list, so differences inside those
    // that no other change reports are looked for here.
    if (NameFieldsDifferAfterTheNames(before, was, after, is) ||
        QuestKeysReordered(before.questKeys, after.questKeys)) {
        return true;
    }
    // Compares the gaps between the fields. With fields (10, 4) and (20, 8) these are bytes 0 to
    // 9, 14 to 19 and, after the loop, 28 up to end.
    std::size_t from = 0;
    for (const auto& [start, size] : fields) {
        const auto to = static_cast<std::size_t>(start);
        if (to > from && !std::equal(was.begin() + static_cast<std::ptrdiff_t>(from),
                                     was.begin() + static_cast<std::ptrdiff_t>(to),
                                     is.begin() + static_cast<std::ptrdiff_t>(from))) {
            return true;
        }
        // The maximum keeps the position from moving back where a field ends inside a stretch
        // already passed.
        from = std::max(from, to + static_cast<std::size_t>(size));
    }
    if (from < end && !std::equal(was.begin() + static_cast<std::ptrdiff_t>(from),
                                  was.begin() + static_cast<std::ptrdiff_t>(end),
                                  is.begin() + static_cast<std::ptrdiff_t>(from))) {
        return true;
    }
    // Each tail starts after its own file's gold, whose offset moves by 4 bytes per key: with two
    // more keys it lies 8 bytes further on. The minimum is needed because subspan must not start
    // beyond the data.
    const auto tail = [](std::span<const std::byte> bytes, const SavegameState& state) {
        const auto start = static_cast<std::size_t>(state.goldOffset + layout::GoldSize);
        return bytes.subspan(std::min(start, bytes.size()));
    };
    const auto wasTail = tail(was, before);
    const auto isTail = tail(is, after);
    // The form with both ends given also finds tails of different length unequal.
    return !std::equal(wasTail.begin(), wasTail.end(), isTail.begin(), isTail.end());
}

// How the typed text was read: value is what the field now holds, largest its largest value.
TypedValue HowTyped(const std::string& text, std::uint64_t value, std::string_view largestText,
                    std::uint64_t largest) {
    if (text.empty()) {
        return TypedValue::EmptyAsZero;
    }
    // Leading zeros are dropped first: with a largestText of "2147483647", a typed "02147483647"
    // is AsTyped, while "2147483648" read as 2147483647 is ClampedToLargest. For a text of zeros
    // only, the search returns npos, which the minimum turns into the length, a valid start for
    // substr.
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
    constexpr auto LargestExperience =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    constexpr auto LargestGold =
        static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    for (std::size_t c = 0; c < before.characters.size(); ++c) {
        const std::int64_t was = before.characters[c].experience;
        const std::int64_t is = after.characters[c].experience;
        // Only a changed value gets an entry, whatever was typed: emptying a field that already
        // held 0 reports nothing.
        if (was != is) {
            changes.emplace_back(ExperienceChange{
                static_cast<int>(c), was, is,
                texts == nullptr ? TypedValue::AsTyped
                                 : HowTyped(texts->experience[c], static_cast<std::uint64_t>(is),
                                            MaxExperienceText, LargestExperience)});
        }
    }
    if (before.gold != after.gold) {
        changes.emplace_back(GoldChange{
            before.gold, after.gold,
            texts == nullptr ? TypedValue::AsTyped
                             : HowTyped(texts->gold, after.gold, MaxGoldText, LargestGold)});
    }
}

}  // namespace

std::vector<SaveChange> ChangesOfRestore(const SavegameState& state,
                                         std::span<const std::byte> current,
                                         const RestoredVersion& version) {
    std::vector<SaveChange> changes;
    if (!version.bytes) {
        return changes;
    }
    const std::span<const std::byte> restored(*version.bytes);
    // The source only views the bytes, which version keeps alive during the load. Malformed bytes
    // make the load throw, and then no list is returned.
    MemorySource source(restored);
    const SavegameState after = LoadSavegameFrom(source, state.headerPath);
    CompareCharacters(state, after, changes);
    CompareQuestKeys(state, after, std::nullopt, changes);
    CompareExperienceAndGold(state, after, nullptr, changes);
    // Equal bytes only are "nothing": the rest is compared byte for byte.
    const bool same = std::equal(current.begin(), current.end(), restored.begin(), restored.end());
    // Testing for an empty list first makes sure that differing bytes give at least one entry,
    // even where OtherBytesDiffer finds nothing.
    if (!same && (changes.empty() || OtherBytesDiffer(state, current, after, restored))) {
        changes.emplace_back(OtherDataDiffers{static_cast<std::int64_t>(current.size()),
                                              static_cast<std::int64_t>(restored.size())});
    }
    return changes;
}

std::vector<SaveChange> ChangesOfSave(const SavegameState& state, const SaveEdit& edit) {
    // The edit works on this copy, so state keeps its loaded values and serves as the side before
    // the save.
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
                // The typed texts go along so that clamped and emptied fields can be marked.
                CompareExperienceAndGold(state, after, &e, changes);
            } else {
                // A type added to SaveEdit without a branch of its own fails to compile here.
                static_assert(std::is_same_v<Edit, RestoredVersion>);
                // Without bytes, after stays equal to state and the list stays empty.
                if (e.bytes) {
                    MemorySource source(*e.bytes);
                    after = LoadSavegameFrom(source, state.headerPath);
                    CompareCharacters(state, after, changes);
                    CompareQuestKeys(state, after, std::nullopt, changes);
                    CompareExperienceAndGold(state, after, nullptr, changes);
                }
            }
        },
        edit);
    return changes;
}

}  // namespace vdhpromo
