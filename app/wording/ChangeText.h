// The words of what a save or a restore will change: one line per change for the confirmation,
// and the few words of the line that reports a finished save. The model says what changes as
// values (SaveChanges.h); the sentences, and their translations, are built here, with the
// characters' names decoded in the code page the window shows them in.
#pragma once

#include <QString>
#include <vector>

#include "SaveChanges.h"
#include "Savegame.h"

namespace vdhpromo {

// One line for the change ("Aldric goes onto the Fighter->Crusader quest."); the characters'
// names are those of state, decoded in codePage.
QString ChangeLineText(const SavegameState& state, const SaveChange& change, unsigned codePage);

// The changes in a few words ("2 quest changes, gold"); "nothing changed" for none.
QString ChangesSummaryText(const std::vector<SaveChange>& changes);

}  // namespace vdhpromo
