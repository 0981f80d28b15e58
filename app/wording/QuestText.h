// The words of the promotion quests: the promotion list's rows, the quest a character is on, a
// selected quest's state and each character's choices. The promotions' names are the game's own
// and stay as it spells them; the sentences around them are translated.
#pragma once

#include <QString>
#include <string_view>

#include "Promotion.h"

namespace vdhpromo {

// A name the game spells itself (a promotion, a person, a place, a race or a class): untranslated.
QString GameName(std::string_view name);

// The promotion list's row: "None (Modify XP and/or Gold)" for row 0, else the promotion's name.
QString PromotionRowText(int row);

// The quest a character is on, by its promotion row (0: none), as the load labels it.
QString QuestLabelText(int row);

// What the selected quest's state means for the party (row: the promotion row 1..12).
QString QuestStatusText(int row, QuestState state);

// An item of a character's choice for the selected quest.
QString ChoiceItemText(ChoiceItem item);

// Select Promotion's message for a row whose quest keys fit no state of the quest.
QString InconsistentQuestKeysText();

}  // namespace vdhpromo
