// The language the program speaks: the one named on the command line, else the player's choice
// remembered in the settings, else the system's; English where there is no translation.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

namespace vdhpromo {

// English, the language of the sources: no translation file, only its plural forms.
inline constexpr char EnglishCode[] = "en";

struct LanguageName {
    QString code;  // as in the translation files' names: "de", "pt_BR"
    QString name;  // in the language itself: "Deutsch", "Português (Brasil)"
};

// Every language the program speaks, English first: the list in translations/languages.txt.
const std::vector<LanguageName>& Languages();

bool IsLanguage(const QString& code);

// The first of the system's languages in order of preference ("de-DE", "pt-BR", "en-US") that
// the program speaks; English when none is.
QString MatchLanguage(const QStringList& uiLanguages);

class LanguageChoice {
  public:
    // settingsFile: where the player's choice is remembered. commandLine: the language named on
    // the command line, which comes before that choice for this run.
    explicit LanguageChoice(QString settingsFile, const QString& commandLine = QString());
    ~LanguageChoice();
    LanguageChoice(const LanguageChoice&) = delete;
    LanguageChoice& operator=(const LanguageChoice&) = delete;

    // The player's choice; none: the system's language.
    std::optional<QString> Chosen() const;
    // The language spoken now.
    const QString& Current() const { return current_; }

    // Puts the current language's translations, the program's and Qt's own, into the
    // application (which must exist); the texts shown change at the next LanguageChange.
    void Install();
    // The player's choice (none: the system's language): remembered and installed at once.
    void Choose(const std::optional<QString>& code);

  private:
    void Remove();

    QString settingsFile_;
    QString current_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace vdhpromo
