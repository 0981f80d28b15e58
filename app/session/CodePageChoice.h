// Which code page the names of a saved game are shown in. Windows would read them in the code
// page of the system that runs the game, which the window cannot know for certain, so the
// player can choose one per game folder; the choice changes only how names are shown.
#pragma once

#include <QString>
#include <optional>

namespace vdhpromo {

// The folder whose saved games share a code page: the one above "SaveGames" where the header
// file is inside such a folder, otherwise the header file's own folder.
QString GameFolderOf(const QString& headerFile);

class CodePageChoice {
  public:
    // Choices are remembered in settingsFile ([code-pages]); empty: only for this run.
    // commandLine (--codepage) stands for every file of this run until the player chooses.
    explicit CodePageChoice(QString settingsFile = {},
                            std::optional<unsigned> commandLine = std::nullopt);

    // The code page for the names of this header file: the command line's, the player's choice
    // for its game folder, or Automatic.
    unsigned For(const QString& headerFile) const;
    // What Windows would use: under Linux the code page of the Wine prefix the file is in, and
    // otherwise the system's (SystemCodePage).
    static unsigned Automatic(const QString& headerFile);
    // The player's choice for the file's game folder (the command line's, for this run);
    // nothing where the code page is automatic.
    std::optional<unsigned> Chosen(const QString& headerFile) const;
    // Remembers the choice for the file's game folder; nothing goes back to automatic.
    void Choose(const QString& headerFile, std::optional<unsigned> codePage);

  private:
    QString settingsFile_;
    std::optional<unsigned> commandLine_;
};

}  // namespace vdhpromo
