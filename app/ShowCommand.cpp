#include "ShowCommand.h"

#include <cstdlib>

#include "Codepage.h"
#include "Console.h"
#include "FilePath.h"
#include "Messages.h"
#include "Promotion.h"
#include "Savegame.h"
#include "Services.h"
#include "VersionsCommand.h"

namespace vdhpromo {

int PrintSavedGame(Services& services, const QString& headerFile, unsigned codePage) {
    const QString path = services.ViewOfHeaderFile(headerFile).load;
    TellInterruptedSave(path);
    SavegameState state;
    QuestMembership membership;
    try {
        state = LoadSavegame(ToFilePath(path));
        membership = CheckQuestMembership(state);
    } catch (...) {
        PrintErrorLine(
            QString::fromStdString(LoadFailureText(ToFilePath(path), NameTextIn(codePage))));
        return EXIT_FAILURE;
    }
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
