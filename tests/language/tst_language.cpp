// Which language the program speaks: the system's when it is one of ours,
// English for any other, the designed Czech when the system names none.

#include "support/test_main.h"
#include "language/language.h"

#include <QtTest>

// Tests three things apart: picking a language from the system's list (languageOf), the short keys
// and the way back (languageFromKey, languageKey), and the installed catalogues (useLanguage). Of
// the tests only catalogues changes the language in force, and cleanup sets Czech again after it.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { useLanguage(Language::Czech); }

    void systemsLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("language");
        QTest::newRow("Czech") << QStringList{"cs-CZ", "cs"} << Language::Czech;
        QTest::newRow("Slovak") << QStringList{"sk-SK", "sk"} << Language::Slovak;
        QTest::newRow("English, British") << QStringList{"en-GB", "en"} << Language::English;
        QTest::newRow("German: English") << QStringList{"de-DE", "de"} << Language::English;
        // The list goes by preference: German is none of ours, so the search moves on to Slovak
        // instead of settling for English.
        QTest::newRow("German, then Slovak") << QStringList{"de-DE", "sk-SK"} << Language::Slovak;
        QTest::newRow("underscores") << QStringList{"sk_SK"} << Language::Slovak;
        // "C" names no language, so it counts like the empty list below and not like German, which
        // gives English.
        QTest::newRow("the C locale") << QStringList{"C"} << Language::Czech;
        QTest::newRow("none named") << QStringList{} << Language::Czech;
    }
    void systemsLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, language);
        QCOMPARE(languageOf(uiLanguages), language);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<Language>>("language");
        QTest::newRow("cs") << "cs" << std::optional(Language::Czech);
        QTest::newRow("sk") << "sk" << std::optional(Language::Slovak);
        QTest::newRow("en") << "en" << std::optional(Language::English);
        // Keys are compared exactly: neither capitals nor a region are forgiven, though
        // systemsLanguage accepts "sk-SK" from the system.
        QTest::newRow("capitals") << "SK" << std::optional<Language>();
        QTest::newRow("a region") << "sk-SK" << std::optional<Language>();
        QTest::newRow("another") << "de" << std::optional<Language>();
        QTest::newRow("empty") << "" << std::optional<Language>();
    }
    void keys()
    {
        QFETCH(QString, key);
        QFETCH(std::optional<Language>, language);
        // Where a language is found, its key must also lead back to the same text; the empty
        // optional of the other rows must not be dereferenced.
        QCOMPARE(languageFromKey(key), language);
        if (language)
            QCOMPARE(languageKey(*language), key);
    }

    // Installing a language replaces the last one's catalogues: the
    // program's texts and Qt's own follow.
    void catalogues_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("keys");
        // The ampersand marks the menu shortcut and is part of the text Qt looks up, so it belongs
        // in each translation here.
        QTest::addColumn<QString>("qtUndo");
        QTest::newRow("cs") << Language::Czech << "cs, sk nebo en" << "&Zpět";
        QTest::newRow("sk") << Language::Slovak << "cs, sk alebo en" << "&Späť";
        QTest::newRow("en") << Language::English << "cs, sk or en" << "&Undo";
    }
    void catalogues()
    {
        QFETCH(Language, language);
        QFETCH(QString, keys);
        QFETCH(QString, qtUndo);
        // From another language, so that each row changes something.
        useLanguage(language == Language::English ? Language::Slovak : Language::English);
        useLanguage(language);
        QCOMPARE(currentLanguage(), language);
        QCOMPARE(languageKeysText(), keys);
        // A text box's own menu.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), qtUndo);
    }
};

HM_TEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
