/*
 * Checks the sentence parseNumbers gives for wrong input, word for word, in Czech, Slovak and
 * English. errors_data lists a language, a typed text and the sentence expected; errors switches
 * the program to that language first and parses afterwards, so the sentence comes out in the
 * language then in force. That language is shared by the whole program, which is why cleanup sets
 * Czech again after each row.
 */
#include "support/test_main.h"
#include "input/numbers.h"
#include "language/language.h"

#include <QTest>

// The teacher's own numbers: what is wrong in them, said in each language.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Czech as the program speaks it, with its catalogue's plural forms.
    void initTestCase() { useLanguage(Language::Czech); }
    void cleanup() { useLanguage(Language::Czech); }

    void errors_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        const int cs = int(Language::Czech), sk = int(Language::Slovak), en = int(Language::English);
        QTest::newRow("cs, nothing") << cs << "" << "Zadejte 2 až 10 celých čísel od 0 do 99.";
        QTest::newRow("sk, nothing") << sk << "" << "Zadajte 2 až 10 celých čísel od 0 do 99.";
        // A lone comma between blanks holds no number, so it gets the same sentence as an empty
        // text.
        QTest::newRow("en, nothing") << en << " , " << "Enter 2 to 10 whole numbers from 0 to 99.";
        // The 4 is a good number; the sentence has to name the word that is not.
        QTest::newRow("cs, a word") << cs << "4 pět" << "„pět“ není celé číslo.";
        QTest::newRow("sk, a word") << sk << "4 päť" << "„päť“ nie je celé číslo.";
        QTest::newRow("en, a word") << en << "4 five" << "“five” is not a whole number.";
        QTest::newRow("cs, too big") << cs << "4 100" << "Číslo 100 je mimo rozsah 0 až 99.";
        QTest::newRow("sk, too big") << sk << "4 100" << "Číslo 100 je mimo rozsahu 0 až 99.";
        QTest::newRow("en, too big") << en << "4 100" << "The number 100 is outside the range 0 to 99.";
        QTest::newRow("cs, one") << cs << "7" << "Zadejte aspoň 2 čísla, zadáno je 1.";
        QTest::newRow("sk, one") << sk << "7" << "Zadajte aspoň 2 čísla, zadali ste 1.";
        QTest::newRow("en, one") << en << "7" << "Enter at least 2 numbers, you entered 1.";
        QTest::newRow("cs, eleven") << cs << "1 2 3 4 5 6 7 8 9 10 11" << "Zadejte nejvýše 10 čísel, zadáno je 11.";
        QTest::newRow("sk, eleven") << sk << "1 2 3 4 5 6 7 8 9 10 11" << "Zadajte najviac 10 čísel, zadali ste 11.";
        QTest::newRow("en, eleven") << en << "1 2 3 4 5 6 7 8 9 10 11" << "Enter at most 10 numbers, you entered 11.";
    }
    void errors()
    {
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(QString, error);
        useLanguage(Language(language));
        const ParsedNumbers parsed = parseNumbers(typed);
        QCOMPARE(parsed.error, error);
        // One bad item spoils the whole input: for "4 100" the 4 must not be handed on either.
        QVERIFY(parsed.values.empty());
    }
};

HM_TEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
