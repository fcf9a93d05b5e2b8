/*
 * Checks the ticker's credit text in three languages: its wording, its fixed length and the pixels
 * it leaves when typed. Each data row switches the language, reads the text back, then ticks a
 * ticker of its own on one bitmap and compares it with the expected line drawn on another.
 */
#include "support/test_main.h"
#include "language/language.h"
#include "support/pixels.h"
#include "ticker/credit_ticker.h"

#include <QApplication>
#include <QTest>

// Lets Language values pass through the test data columns and QFETCH.
Q_DECLARE_METATYPE(Language)

// The credit line in Czech, Slovak and English, in its twenty places.
class TestTickerLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { useLanguage(Language::Czech); }

    void line_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Hledání maxima, 2026");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Hľadanie maxima 2026");
        // The words take 19 places, so a closing blank fills the 20th.
        QTest::newRow("en") << Language::English << QStringLiteral("Finding the Maximum ");
    }
    void line()
    {
        QFETCH(Language, language);
        QFETCH(QString, line);
        useLanguage(language);
        QCOMPARE(CreditTicker::creditText(), line);
        QCOMPARE(CreditTicker::creditText().size(), CreditTicker::kLength);
        // The constant stays Czech whatever language is in use.
        QCOMPARE(CreditTicker::CreditText, QStringLiteral("Hledání maxima, 2026"));

        // Typed character by character, the line reads as the language has it.
        Bitmap typed(800, 600), expected(800, 600);
        typed.surfaceBitmap().fill(toQRgb(clBtnFace));
        expected.surfaceBitmap().fill(toQRgb(clBtnFace));
        Canvas canvas(typed), reference(expected);
        reference.font.name = QStringLiteral("Courier New");
        CreditTicker ticker;
        Random random;
        for (int k = 1; k <= CreditTicker::kLength; ++k) {
            ticker.DrawCreditTick(canvas, QSize(800, 600), random);
            // For the 800 × 600 size, character 1 falls at x = 613 and character 20 at x = 765.
            reference.TextOut(400 + 205 + 8 * k, 600 - 48, line.mid(k - 1, 1));
        }
        QVERIFY_IMAGE(typed.image() == expected.image(), typed.image());
    }
};

HM_TEST_MAIN(TestTickerLanguage)
#include "tst_ticker_language.moc"
