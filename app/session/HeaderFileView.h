// The header file the game itself reads for a file the player picked, and where a save of it
// goes: on Windows a copy in the player's VirtualStore may stand in for a file under Program
// Files (UAC file virtualization).
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "GameSaveFolder.h"
#include "Savegame.h"

namespace vdhpromo {

struct HeaderFileView {
    QString load;
    QString save;  // differs from load where the save makes the game's copy first
    gamefolder::HeaderSource source = gamefolder::HeaderSource::AsPicked;
};

// The Step 3 line after loading a file from `source` ("%1": the file's name).
QString LoadedText(gamefolder::HeaderSource source);

// The game's view of header files: this player's VirtualStore and rights, or the view a test
// gives.
class HeaderFileViews {
  public:
    using GameViewOf = std::function<gamefolder::GameView(const std::filesystem::path& picked)>;

    explicit HeaderFileViews(GameViewOf gameView = gamefolder::GameViewOfHeaderFile);

    // The game's view of the picked file; the file itself unless the game reads another.
    HeaderFileView ViewOf(const QString& picked) const;

    // Before a save: where the game reads a protected file, its VirtualStore copy is made while
    // the original is still the version the state loaded, the state points at it, and the
    // view's load becomes its save. False where nothing changed.
    static bool MoveToSaveTarget(HeaderFileView& view, SavegameState& state);

  private:
    GameViewOf gameView_;
};

}  // namespace vdhpromo
