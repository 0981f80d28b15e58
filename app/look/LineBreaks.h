// Where a shown text may break into lines: a promotion's name ("Fighter->Mercenary") stays on
// one line in every text that wraps.
#pragma once

#include <QString>

namespace vdhpromo {

// The text as a control shows it: an invisible word joiner (U+2060) between the '-' and the
// '>' of every "->", where line breaking would otherwise allow a break after the hyphen
// ("...onto the Fighter-" / ">Mercenary quest."). Only what is shown gets the joiners; the
// texts the window builds stay as they are.
QString KeepQuestNamesTogether(const QString& text);

// A shown text as it was written, for what a screen reader reads and the clipboard takes.
QString WithoutJoiners(const QString& text);

}  // namespace vdhpromo
