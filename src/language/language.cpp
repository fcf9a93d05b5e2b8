#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>
#include <vector>

namespace {

// Two texts of the command line's help that Qt 6.4's Czech catalogue lacks.
class CommandLineTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        if (qstrcmp(source, "Displays help on commandline options.") == 0)
            return QStringLiteral("Zobrazí nápovědu k volbám příkazového řádku.");
        if (qstrcmp(source, "Displays help including Qt specific options.") == 0)
            return QStringLiteral("Zobrazí nápovědu včetně voleb samotného Qt.");
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct Installed
{
    Language language = Language::Czech;
    bool any = false;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed &installed()
{
    static Installed state;
    return state;
}

} // namespace

QString languageKey(Language language)
{
    switch (language) {
    case Language::Czech: return QStringLiteral("cs");
    case Language::Slovak: return QStringLiteral("sk");
    case Language::English: return QStringLiteral("en");
    }
    return {};
}

std::optional<Language> languageFromKey(QStringView key)
{
    for (Language language : kLanguages)
        if (key == languageKey(language))
            return language;
    return std::nullopt;
}

QString languageKeysText()
{
    return QCoreApplication::translate("Language", "cs, sk nebo en");
}

QString languageName(Language language)
{
    // Each in its own language, the same whatever the program speaks.
    switch (language) {
    case Language::Czech: return QStringLiteral("Čeština");
    case Language::Slovak: return QStringLiteral("Slovenčina");
    case Language::English: return QStringLiteral("English");
    }
    return {};
}

Language languageOf(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (const auto language = languageFromKey(code))
            return *language;
        if (code == QLatin1String("c") || code.isEmpty())
            return Language::Czech;
    }
    return uiLanguages.isEmpty() ? Language::Czech : Language::English;
}

Language systemLanguage()
{
    const QLocale system = QLocale::system();
    // The C and POSIX locales name no language: the program stays as designed.
    if (system.language() == QLocale::C)
        return Language::Czech;
    return languageOf(system.uiLanguages());
}

void useLanguage(Language language)
{
    Installed &state = installed();
    if (state.any && state.language == language)
        return;
    for (const auto &translator : state.translators)
        QCoreApplication::removeTranslator(translator.get());
    state.translators.clear();

    const QString key = languageKey(language);
    auto add = [&](std::unique_ptr<QTranslator> translator) {
        QCoreApplication::installTranslator(translator.get());
        state.translators.push_back(std::move(translator));
    };
    // Qt's own texts: the text boxes' context menus, the standard dialogs,
    // the command line's help. Qt's source texts are English.
    if (language != Language::English) {
        for (const QString &catalogue : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(catalogue + key, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                add(std::move(translator));
        }
    }
    if (language == Language::Czech)
        add(std::make_unique<CommandLineTexts>());
    // The program's own: Czech needs only its plural forms.
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/i18n/maxima_%1.qm").arg(key)))
        add(std::move(own));
    state.language = language;
    state.any = true;
}

Language currentLanguage() { return installed().language; }

namespace {

// A program or a test that never chose a language speaks Czech, the
// language of the source texts, with its catalogue's plural forms.
void czechAtStart()
{
    if (!installed().any)
        useLanguage(Language::Czech);
}
Q_COREAPP_STARTUP_FUNCTION(czechAtStart)

} // namespace
