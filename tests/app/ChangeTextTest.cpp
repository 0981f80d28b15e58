// The words of what a save or a restore will change: each kind of change as one line of the
// confirmation, with the characters' names decoded one by one in the code page they are shown
// in, and the summary of the line that reports a finished save.
#include <QtTest>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ChangeText.h"
#include "CodePage.h"
#include "SaveChanges.h"
#include "Savegame.h"
#include "WindowFixture.h"

namespace vdhpromo {
namespace {

// Quest numbers as QuestMove takes them in its second field. The expected lines spell out the
// quest's wording, so number and text must agree: 1 has to come out as "Fighter->Mercenary". Some
// summary rows write the plain 1 instead.
constexpr int Mercenary = 1;  // Fighter->Mercenary
constexpr int Crusader = 4;   // Fighter->Crusader: keys 128, 136, 137
// The key rows rest on these roles: 203 and 204 are worded as earlier stages, 205 as the key that
// turns the quest in.
constexpr int Scholar = 7;    // Initiate->Scholar: keys 201, 202, earlier stages 203, 204; 205
// The largest signed 64-bit value, 2^63 - 1. The clamped experience row repeats it digit by digit
// in its expected text, so the two change together.
constexpr std::int64_t MaxExperience = 9223372036854775807;

// Four different, non-empty names, so a line that picks the wrong character shows the wrong name.
// The expected texts spell them out; changing one here means changing it there too.
const std::array<std::string, 4> Names = {"Aldric", "Brenna", "Corr", "Dagny"};

// Only the names of the loaded state are worded.
SavegameState Party(std::array<std::string, 4> names = Names) {
    SavegameState state;
    // The array's index is the character's place in the party, counted from 0. QuestMove,
    // ExperienceChange and the other changes use the same index, so 3 means Dagny.
    for (std::size_t c = 0; c < names.size(); ++c) {
        state.characters[c].name = names[c];
    }
    return state;
}

}  // namespace

// Calls ChangeLineText and ChangesSummaryText directly, on changes built by hand, so no window,
// file or save takes part. The class stays outside the unnamed namespace because the using
// declaration at the end of the file names it from global scope.
class ChangeTextTest : public QObject {
    Q_OBJECT

  private slots:
    void eachChangeAsOneLine() {
        struct Case {
            SaveChange change;
            QString line;
        };
        // Rows for one kind differ in the field that alters the wording. LeaveReason::Chosen adds
        // no explanation while NotEligible does; key 128 gets no remark while 203 and 205 do;
        // equal sizes 1500 and 1500 leave the length out while 1500 and 1504 give both. An empty
        // name in the restored party becomes its place: index 1 gives "Character 2".
        const Case cases[] = {
            {QuestMove{0, Crusader, true}, "Aldric goes onto the Fighter->Crusader quest."},
            {QuestMove{2, Crusader, false, LeaveReason::Chosen},
             "Corr comes off the Fighter->Crusader quest."},
            {QuestMove{2, Crusader, false, LeaveReason::NotEligible},
             "Corr comes off the Fighter->Crusader quest: not eligible for it."},
            {QuestMove{0, Mercenary, false, LeaveReason::OnAnotherQuest},
             "Aldric leaves the Fighter->Mercenary quest: a character is on one promotion quest "
             "at a time."},
            {QuestKeyRemoved{203},
             "Quest key 203 is removed: an earlier stage of the Initiate->Scholar quest."},
            {QuestKeyRemoved{205},
             "Quest key 205 is removed: the Initiate->Scholar quest no longer counts as turned "
             "in."},
            {QuestKeyRemoved{128}, "Quest key 128 is removed."},
            {QuestKeyAdded{124}, "Quest key 124 is added."},
            {QuestKeyAdded{137},
             "Quest key 137 is added: the Fighter->Crusader quest counts as turned in."},
            {QuestKeyAdded{204},
             "Quest key 204 is added: an earlier stage of the Initiate->Scholar quest."},
            {PartyDiffers{Names, {"Zed", "Brenna", "Corr", "Dagny"}},
             "The restored version holds another party: Zed, Brenna, Corr, Dagny (the loaded "
             "one: Aldric, Brenna, Corr, Dagny)."},
            {PartyDiffers{Names, {"Aldric", "", "Corry", "Dagny"}},
             "The restored version holds another party: Aldric, Character 2, Corry, Dagny (the "
             "loaded one: Aldric, Brenna, Corr, Dagny)."},
            {NameChange{0, "Aldric", "Zed"}, "Character 1's name: Aldric -> Zed."},
            {NameChange{2, "Corr", "Corry"}, "Character 3's name: Corr -> Corry."},
            {RaceAndClassChange{1, RaceCode::Human, ClassCode::Mercenary, RaceCode::Elf,
                                ClassCode::Mage},
             "Character 2's race and class: Human Mercenary -> Elf Mage."},
            {RaceAndClassChange{3, RaceCode::HalfOrc, ClassCode::Druid, RaceCode::Dwarf,
                                ClassCode::Druid},
             "Character 4's race and class: Half-Orc Druid -> Dwarf Druid."},
            {OtherDataDiffers{1500, 1500}, "Other data in the file differs."},
            {OtherDataDiffers{1500, 1504},
             "Other data in the file differs; the file becomes 1504 bytes long instead of "
             "1500."},
            {ExperienceChange{0, 1000, 12}, "Aldric's experience: 1000 -> 12."},
            {ExperienceChange{3, 4000, 5}, "Dagny's experience: 4000 -> 5."},
            {ExperienceChange{0, 1000, MaxExperience, TypedValue::ClampedToLargest},
             "Aldric's experience: 1000 -> 9223372036854775807 (the largest it holds: the number "
             "typed is larger)."},
            {ExperienceChange{0, 1000, 0, TypedValue::EmptyAsZero},
             "Aldric's experience: 1000 -> 0 (the field is empty)."},
            {GoldChange{777, 1000}, "Party gold: 777 -> 1000."},
            {GoldChange{777, 2147483647, TypedValue::ClampedToLargest},
             "Party gold: 777 -> 2147483647 (the largest it holds: the number typed is larger)."},
            {GoldChange{777, 0, TypedValue::EmptyAsZero},
             "Party gold: 777 -> 0 (the field is empty)."},
        };
        // Supplies the names for changes that carry only a character index. The old and new
        // numbers in a line, such as 1000 -> 12, come from the change itself, as this state sets
        // no experience or gold.
        const SavegameState state = Party();
        for (const Case& c : cases) {
            // QCOMPARE leaves the test method at the first mismatch, so the rows after a failing
            // one are not checked in that run.
            QCOMPARE(ChangeLineText(state, c.change, WesternCodePage), c.line);
        }
    }

    // A character without a name is named by its place in the party, wherever a line names it.
    void characterWithoutANameByItsNumber() {
        // Only the last name is empty: index 3 must be worded as "Character 4", one more than the
        // index.
        const SavegameState state = Party({"Aldric", "Brenna", "Corr", ""});
        QCOMPARE(ChangeLineText(state, QuestMove{3, Crusader, true}, WesternCodePage),
                 QStringLiteral("Character 4 goes onto the Fighter->Crusader quest."));
        QCOMPARE(ChangeLineText(state, ExperienceChange{3, 4000, 5}, WesternCodePage),
                 QStringLiteral("Character 4's experience: 4000 -> 5."));
    }

    // Each name is decoded in the code page asked for; the sentence around it is not bytes.
    void namesInTheCodePage() {
        // Three bytes above 0x7F, each one character in both 1251 and 1252 but a different one, so
        // a wrong code page shows in the text.
        const std::string name = "\xC4\xE0\xF0";
        const SavegameState state = Party({name, "Brenna", "Corr", "Dagny"});
        // In 1251 the bytes C4, E0, F0 are U+0414, U+0430, U+0440; in 1252 they are U+00C4,
        // U+00E0, U+00F0.
        const QString cyrillic = QStringLiteral("\u0414\u0430\u0440");
        QCOMPARE(ChangeLineText(state, QuestMove{0, Crusader, true}, 1251),
                 cyrillic + " goes onto the Fighter->Crusader quest.");
        QCOMPARE(ChangeLineText(state, QuestMove{0, Crusader, true}, WesternCodePage),
                 QStringLiteral("\u00c4\u00e0\u00f0 goes onto the Fighter->Crusader quest."));
        // Here the bytes come from the change's own old name, not from the state, and need the
        // same decoding.
        QCOMPARE(ChangeLineText(state, NameChange{0, name, "Zed"}, 1251),
                 "Character 1's name: " + cyrillic + " -> Zed.");
        // The first party is the loaded one and the second the restored one, but the sentence
        // names the restored one first. Swapping the two braces would swap the names in the text.
        QCOMPARE(ChangeLineText(state, PartyDiffers{{name, "B", "C", "D"}, Names}, 1251),
                 "The restored version holds another party: Aldric, Brenna, Corr, Dagny (the "
                 "loaded one: " +
                     cyrillic + ", B, C, D).");
    }

    // Each kind counted once in a fixed order, 1 without the plural's "s".
    void summaryCountsEachKind() {
        struct Case {
            std::vector<SaveChange> changes;
            QString summary;
        };
        // The summary counts changes by kind, not by character: one character leaving one quest
        // and joining another gives two quest changes, and a third move makes "3 quest changes".
        // Gold, another party and other data carry no number. Values don't matter here, so several
        // rows leave fields at their defaults; sizes 1500 and 1504 still give plain "other data".
        const Case cases[] = {
            {{}, "nothing changed"},
            {{ExperienceChange{0, 1, 2}}, "experience of 1 character"},
            {{QuestMove{0, 1, true}, ExperienceChange{0, 1, 2}, ExperienceChange{1, 1, 2},
              GoldChange{1, 2}},
             "1 quest change, experience of 2 characters, gold"},
            {{QuestMove{0, Mercenary, false, LeaveReason::OnAnotherQuest},
              QuestMove{0, Crusader, true},
              QuestMove{2, Crusader, false, LeaveReason::NotEligible}},
             "3 quest changes"},
            {{QuestMove{0, Scholar, true}, QuestMove{2, Scholar, true}, QuestKeyRemoved{203},
              QuestKeyRemoved{204}, QuestKeyRemoved{205}},
             "2 quest changes, 3 quest keys removed"},
            {{PartyDiffers{}, NameChange{0, "Aldric", "Zed"}}, "another party, 1 name"},
            {{RaceAndClassChange{1, RaceCode::Human, ClassCode::Mercenary, RaceCode::Elf,
                                 ClassCode::Mage}},
             "race and class of 1 character"},
            {{QuestKeyRemoved{128}, QuestKeyAdded{124}}, "1 quest key added, 1 quest key removed"},
            {{QuestKeyAdded{137}}, "1 quest key added"},
            {{OtherDataDiffers{}}, "other data"},
            {{ExperienceChange{3, 4000, 5}, OtherDataDiffers{}},
             "experience of 1 character, other data"},
            {{QuestKeyAdded{124}, OtherDataDiffers{1500, 1504}}, "1 quest key added, other data"},
            // Every kind, out of order, and more than one of each that is counted.
            {{OtherDataDiffers{}, GoldChange{1, 2}, ExperienceChange{0, 1, 2},
              ExperienceChange{1, 1, 2}, QuestKeyRemoved{1}, QuestKeyRemoved{2}, QuestKeyAdded{3},
              QuestKeyAdded{4}, QuestMove{0, 1, true}, QuestMove{1, 1, true}, RaceAndClassChange{0},
              RaceAndClassChange{1}, NameChange{0, "Aldric", "Zed"}, NameChange{1, "Brenna", "Bo"},
              PartyDiffers{}},
             "another party, 2 names, race and class of 2 characters, 2 quest changes, 2 quest "
             "keys added, 2 quest keys removed, experience of 2 characters, gold, other data"},
        };
        for (const Case& c : cases) {
            // Takes neither a state nor a code page, since the summary names no character.
            QCOMPARE(ChangesSummaryText(c.changes), c.summary);
        }
    }
};

}  // namespace vdhpromo

using vdhpromo::ChangeTextTest;
// The using declaration above lets the class be named here without its namespace. The moc output
// is included after the class because a Q_OBJECT class defined in a .cpp file must be complete
// before that code.
VDH_WINDOW_TEST(ChangeTextTest)
#include "ChangeTextTest.moc"
