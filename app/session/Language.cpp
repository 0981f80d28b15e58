/*
 * Picks the language of the program's texts and installs the Qt translators for it. A
 * LanguageChoice settles its code on construction: a listed code from the command line wins, then
 * the one in the settings file, then the best match for the system's languages. Install loads the
 * translators for that code, and Choose changes the stored code and installs again. The object
 * owns its translators and takes them out of the application before freeing them.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <algorithm>
#include <utility>

#include "LanguageList.h"

namespace vdhpromo {
namespace {

const QString LanguageKey = QStringLiteral("language");
// The program's translations, inside it.
const QString OwnTranslations = QStringLiteral(":/i18n");

std::optional<QString> RememberedLanguage(const QString& settingsFile) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString code = settings.value(LanguageKey).toString();
    // A stored code that is not in the list counts as no choice, so the system's languages decide.
    if (!IsLanguage(code)) {
        return std::nullopt;
    }
    return code;
}

}  // namespace

const std::vector<LanguageName>& Languages() {
    static const std::vector<LanguageName> languages = [] {
        std::vector<LanguageName> listed;
        listed.reserve(LanguageList.size());
        for (const LanguageListEntry& language : LanguageList) {
            listed.push_back(
                {QString::fromLatin1(language.code), QString::fromUtf8(language.name)});
        }
        return listed;
    }();
    return languages;
}

bool IsLanguage(const QString& code) {
    const auto& languages = Languages();
    return std::any_of(languages.begin(), languages.end(),
                       [&code](const LanguageName& language) { return language.code == code; });
}

QString MatchLanguage(const QStringList& uiLanguages) {
    // The order of preference rules: an earlier entry that matches by its language part alone
    // beats a later exact match. With "de" and "fr" listed, "de-AT" before "fr" becomes "de_AT",
    // is not found, and gives "de".
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (IsLanguage(wanted)) {
            return wanted;
        }
        // "de_AT" reads German; the one Portuguese is Brazil's.
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        for (const LanguageName& known : Languages()) {
            // Only the wanted side is put in lower case, so a listed code needs a lower-case
            // language part to match here.
            if (known.code.section(QLatin1Char('_'), 0, 0) == language) {
                return known.code;
            }
        }
    }
    return QString::fromLatin1(EnglishCode);
}

LanguageChoice::LanguageChoice(QString settingsFile, const QString& commandLine)
    : settingsFile_(std::move(settingsFile)) {
    if (IsLanguage(commandLine)) {
        current_ = commandLine;
    } else if (const std::optional<QString> chosen = Chosen()) {
        current_ = *chosen;
    } else {
        current_ = MatchLanguage(QLocale::system().uiLanguages());
    }
}

LanguageChoice::~LanguageChoice() {
    Remove();
}

std::optional<QString> LanguageChoice::Chosen() const {
    return RememberedLanguage(settingsFile_);
}

void LanguageChoice::Remove() {
    // The choice may outlive the application object; then the translators are only freed.
    if (QCoreApplication::instance() != nullptr) {
        for (const auto& translator : installed_) {
            QCoreApplication::removeTranslator(translator.get());
        }
    }
    installed_.clear();
}

void LanguageChoice::Install() {
    Remove();
    const auto install = [this](const QString& name, const QStringList& folders) {
        auto translator = std::make_unique<QTranslator>();
        for (const QString& folder : folders) {
            // The first folder that has the file wins; where none has it, nothing is installed and
            // no error is raised.
            if (translator->load(name, folder)) {
                QCoreApplication::installTranslator(translator.get());
                installed_.push_back(std::move(translator));
                return;
            }
        }
    };
    // English plural forms first: a message a translation lacks falls back to them, not to the
    // bare source ("1 earlier versions").
    install(QStringLiteral("vdhpromo_") + QString::fromLatin1(EnglishCode), {OwnTranslations});
    if (current_ == QString::fromLatin1(EnglishCode)) {
        return;
    }
    // Qt's own: the system's where Qt is the system's (or beside the bundle, by its qt.conf),
    // else the copy inside a Windows program.
    install(QStringLiteral("qtbase_") + current_,
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath), OwnTranslations});
    // Goes in last because Qt asks the newest translator first, which leaves the English one as
    // the final fallback.
    install(QStringLiteral("vdhpromo_") + current_, {OwnTranslations});
}

void LanguageChoice::Choose(const std::optional<QString>& code) {
    QSettings settings(settingsFile_, QSettings::IniFormat);
    if (code && IsLanguage(*code)) {
        settings.setValue(LanguageKey, *code);
        current_ = *code;
    } else {
        // No code, or an unlisted one, clears the stored choice; a code given on the command line
        // is not consulted again.
        settings.remove(LanguageKey);
        current_ = MatchLanguage(QLocale::system().uiLanguages());
    }
    settings.sync();
    Install();
}

}  // namespace vdhpromo
