// The words of the promotion quests: the promotion list, the quest each character is on, what a
// selected quest's state means, with each row's own way back to its giver, and the choices.
#include <QtTest>

#include "Promotion.h"
#include "QuestText.h"
#include "WindowFixture.h"

namespace vdhpromo {

// Pins the quest wording by row number. Row 0 means no promotion, and rows 1 to 12 are the
// promotions, so the same number selects the list entry, the character's label and the status
// text. The tests call the text functions directly, without a savegame or a window, and keep no
// state between them. Adding or reordering promotions shifts the numbers used here and the order
// of the table of givers.
class QuestTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Row 0 reads differently in the two functions: in the list it offers changes to experience
    // and gold, on a character it says there is no quest. Row 12 is the last one, so both ends of
    // the range are checked.
    void rowsAndLabelsNameThePromotion() {
        QCOMPARE(PromotionRowText(0), QStringLiteral("None (Modify XP and/or Gold)"));
        QCOMPARE(PromotionRowText(1), QStringLiteral("Fighter->Mercenary"));
        QCOMPARE(PromotionRowText(12), QStringLiteral("Healer->Druid"));
        QCOMPARE(QuestLabelText(0), QStringLiteral("Not On Any Advancement Quest"));
        QCOMPARE(QuestLabelText(2), QStringLiteral("On Mercenary->Assassin Promotion Quest"));
        QCOMPARE(QuestLabelText(12), QStringLiteral("On Healer->Druid Promotion Quest"));
    }

    // The states before turning in are the same for every row; a turned-in quest sends the
    // player back to that row's own giver, in full.
    void statusFollowsTheState() {
        // These three texts name no quest or giver, so one copy of each serves all the rows.
        const QString notReceived =
            "Warning: You do not have this quest yet. Having characters on this quest may cause "
            "problems";
        const QString received =
            "You have this quest but have not completed it. You can add or remove characters "
            "freely";
        const QString completed =
            "You have completed this quest, but have not turned it in yet. You can add or remove "
            "characters freely";
        // Starts at 1 because row 0 stands for no quest and has no quest state to describe.
        for (int row = 1; row < PromotionRowCount; ++row) {
            QCOMPARE(QuestStatusText(row, QuestState::NotReceived), notReceived);
            QCOMPARE(QuestStatusText(row, QuestState::Received), received);
            QCOMPARE(QuestStatusText(row, QuestState::Completed), completed);
            QCOMPARE(QuestStatusText(row, QuestState::Inconsistent),
                     QStringLiteral("Quest keys are inconsistant for this quest"));
        }
        // Listed in row order, with row 1 first. The sentences are written out whole because more
        // than the name varies: row 9 says to pull a lever instead of talking to someone, and row
        // 12 has an article before its giver.
        const QString turnedIn[] = {
            "You must go talk to Halvard Orrisen in Harrowmere City again to promote additional "
            "characters",
            "You must go talk to Brusi the Swift in Kolvik City again to promote additional "
            "characters",
            "You must go talk to Torvin Eskelsen in Ostmarch City again to promote additional "
            "characters",
            "You must go talk to Rolf Ironbrow in Kolvik City again to promote additional "
            "characters",
            "You must go talk to Sigrun Leafwarden in Tarnhollow City again to promote additional "
            "characters",
            "You must go talk to Urzhak the Just in Cairnmoor Monastery again to promote "
            "additional characters",
            "You must go talk to Varik the Wanderer in Eskerby City again to promote additional "
            "characters",
            "You must go talk to Osric Pell in Eskerby City again to promote additional "
            "characters",
            "You must pull the final lever in the Dunmarrow Lich Lab again to promote additional "
            "characters",
            "You must go talk to Haskel in Harrowmere City again to promote additional characters",
            "You must go talk to Old Bragir in Harrowmere City again to promote additional "
            "characters",
            "You must go talk to the Moss Warden in Tarnhollow again to promote additional "
            "characters",
        };
        // The array takes its size from its entries, so this stops the build when a promotion is
        // added without its sentence: 12 entries against 13 rows less row 0. Without it the loop
        // below could read past the end.
        static_assert(std::size(turnedIn) == PromotionRowCount - 1);
        for (int row = 1; row < PromotionRowCount; ++row) {
            // The table has no entry for row 0, hence the shift by one: row 1 reads turnedIn[0]
            // and row 12 reads turnedIn[11].
            QCOMPARE(QuestStatusText(row, QuestState::TurnedIn), turnedIn[row - 1]);
        }
    }

    // The choice alone decides these texts. No row is passed, so they say "this quest" and rely on
    // the promotion selected elsewhere to tell which one is meant.
    void choiceItems() {
        QCOMPARE(ChoiceItemText(ChoiceItem::NotOnQuest),
                 QStringLiteral("This character will not be on this quest"));
        QCOMPARE(ChoiceItemText(ChoiceItem::OnQuest),
                 QStringLiteral("This character will be on this quest"));
        QCOMPARE(ChoiceItemText(ChoiceItem::NotEligible),
                 QStringLiteral("This character is not eligible to be on this quest"));
        QCOMPARE(ChoiceItemText(ChoiceItem::LeftOnAnyways),
                 QStringLiteral("This character will be left on this quest anyways"));
    }
};

}  // namespace vdhpromo

using vdhpromo::QuestTextTest;
VDH_WINDOW_TEST(QuestTextTest)
#include "QuestTextTest.moc"
