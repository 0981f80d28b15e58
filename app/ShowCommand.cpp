#include "ShowCommand.h"

#include <cstdlib>

#include "Codepage.h"
#include "Console.h"
#include "EditSession.h"
#include "Promotion.h"
#include "Savegame.h"
#include "VersionsCommand.h"

namespace vdhpromo {

int PrintSavedGame(EditSession& session, const QString& headerFile) {
    QuestMembership membership;
    if (!LoadOnCommandLine(session, headerFile, &membership)) {
        return EXIT_FAILURE;
    }
    const SavegameState& state = session.State();
    const unsigned codePage = session.NameCodePage();
    for (std::size_t c = 0; c < state.characters.size(); ++c) {
        const CharacterSlot& slot = state.characters[c];
        PrintLine(QStringLiteral("Character %1: ").arg(c + 1) + DecodeName(slot.name, codePage));
        PrintLine(QStringLiteral("  ") +
                  QString::fromStdString(std::string(RacePrefix(slot.raceCode)) +
                                         std::string(ClassName(slot.classCode))));
        PrintLine(QStringLiteral("  ") + QString::fromStdString(membership.label[c]));
        PrintLine(QStringLiteral("  %1 Experience Points").arg(slot.experience));
    }
    PrintLine(QStringLiteral("Party gold: %1").arg(state.gold));
    return EXIT_SUCCESS;
}

}  // namespace vdhpromo
