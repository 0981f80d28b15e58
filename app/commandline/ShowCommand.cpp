#include "ShowCommand.h"

#include <QCoreApplication>
#include <cstdlib>

#include "CharacterDisplay.h"
#include "Console.h"
#include "EditSession.h"
#include "Promotion.h"
#include "Savegame.h"
#include "VersionsCommand.h"

namespace vdhpromo {

int PrintSavedGame(EditSession& session, const QString& headerFile) {
    // It only reads the file: one that cannot be rewritten is shown too.
    if (!LoadOnCommandLine(session, headerFile, LoadPurpose::Read)) {
        return EXIT_FAILURE;
    }
    const QuestMembership& membership = session.Membership();
    const SavegameState& state = session.State();
    const unsigned codePage = session.NameCodePage();
    for (std::size_t c = 0; c < state.characters.size(); ++c) {
        const CharacterDisplay character = CharacterDisplayOf(state, membership, c, codePage);
        //: A character's heading: %1 is its place in the party ("Character 1"), %2 its name.
        PrintLine(QCoreApplication::translate("ShowCommand", "%1: %2")
                      .arg(character.number, character.name));
        PrintLine(QStringLiteral("  ") + character.raceAndClass);
        PrintLine(QStringLiteral("  ") + character.quest);
        //: %1: the character's experience points, in digits.
        PrintLine(QStringLiteral("  ") +
                  QCoreApplication::translate("ShowCommand", "%1 Experience Points")
                      .arg(state.characters[c].experience));
    }
    //: %1: the party's gold, in digits.
    PrintLine(QCoreApplication::translate("ShowCommand", "Party gold: %1").arg(state.gold));
    return EXIT_SUCCESS;
}

}  // namespace vdhpromo
