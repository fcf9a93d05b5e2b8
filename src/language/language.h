#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The languages the program speaks. Czech is the language of its texts in
// the source; Slovak and English come from the translation catalogues
// built into the program (i18n/).
enum class Language { Czech, Slovak, English };

inline constexpr Language kLanguages[] = {Language::Czech, Language::Slovak, Language::English};

// "cs", "sk", "en": on the command line, in lesson files, in file names.
QString languageKey(Language language);
std::optional<Language> languageFromKey(QStringView key);
// "cs, sk nebo en" for messages (translated).
QString languageKeysText();
// The language's name in itself, for the "Jazyk" menu: "Čeština",
// "Slovenčina", "English".
QString languageName(Language language);

// The language of a list of UI languages as the system gives them
// ("sk-SK", "cs", "de-DE" …): the first of ours wins; Czech or Slovak
// anywhere before another of ours, else English.
Language languageOf(const QStringList &uiLanguages);
// The system's language (QLocale::system()), or Czech where the system
// names no language at all (the C locale).
Language systemLanguage();

// Installs the language's catalogues (the program's and Qt's own) in
// place of the previous language's. Qt then sends every widget a
// QEvent::LanguageChange. Needs a QCoreApplication.
void useLanguage(Language language);
Language currentLanguage();
