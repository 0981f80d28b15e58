// Internal to saving: how the header file gets its new bytes, as a new file renamed over it or
// written in place through its own handle, each built by the rewriter from the backup.
#pragma once

#include "SaveFiles.h"

namespace vdhpromo {

// Decides the replacement (see Replacement) and, for a new file, creates it beside the header
// file with everything about the header file but its bytes. sharesName: the backup is already
// another name of the header file, which a new file leaves as it is.
void ChooseHowToReplace(PendingSave::Files& f, bool sharesName);
// Rebuilds the header file from the backup with the edit that state now holds, and puts it in
// place the way f decided. Throws SavegameSaveError with stage Rewrite.
void ReplaceHeader(const SavegameState& state, const SaveEdit& edit, PendingSave::Files& f);

}  // namespace vdhpromo
