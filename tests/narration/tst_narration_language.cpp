/*
 * Checks the sentences that narration builds for balls, chart blocks, listing lines and the
 * running step in three languages. The language is a global setting, so each test selects its own
 * before asking for text, and cleanup puts Czech back for the next one. Balls and chart parts are
 * named from plain arguments, without a stage. The description of a step needs a real lesson,
 * which is run by hand on a recording stage with virtual time.
 */
#include "support/test_main.h"
#include "classroom/lesson.h"
#include "language/language.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "narration/narration.h"
#include "stage/balls.h"
#include "support/recording_stage.h"

#include <QApplication>
#include <QTest>

// QTest keeps column values as QVariant, so the type has to be known to the meta-type system
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Language)

namespace {

// Uses at(), so an index past the end throws instead of reading beyond the vector.
QString partName(const std::vector<AccessiblePart> &parts, int k) { return parts.at(size_t(k)).name; }

} // namespace

// What a screen reader hears, in Czech, Slovak and English.
class TestNarrationLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The setting outlives the test object's methods; without this a failed English row would
        // leave English on for whatever runs next. Posted events are then delivered at once, so
        // that none left by a switch arrives in the middle of a later test.
        useLanguage(Language::Czech);
        QCoreApplication::sendPostedEvents();
    }

    void balls_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("numbered"); // ball 3 with 37 on it
        QTest::addColumn<QString>("kept");     // the blank ball of min
        QTest::newRow("cs") << Language::Czech << QStringLiteral("míček 3: 37") << QStringLiteral("míček min");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("loptička 3: 37") << QStringLiteral("loptička min");
        QTest::newRow("en") << Language::English << QStringLiteral("ball 3: 37") << QStringLiteral("ball min");
    }
    void balls()
    {
        QFETCH(Language, language);
        QFETCH(QString, numbered);
        QFETCH(QString, kept);
        useLanguage(language);
        QCOMPARE(narration::ballName(3, QStringLiteral("37")), numbered);
        // With no text the name ends without a colon, and the Minimum task makes the kMax ball say
        // min.
        QCOMPARE(narration::ballName(BallColumn::kMax, {}, Task::Minimum), kept);
    }

    // The chart of a program whose comparison was changed to >=, changes marked.
    void chartParts_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("names"); // blocks 1, 6, 7, 10, then listing line 9
        QTest::newRow("cs") << Language::Czech
                            << QStringList{"blok 1: začátek", "blok 6: začátek cyklu i := 2 to 7",
                                           "blok 7: rozhodování p[i] >= max, změněno", "blok 10: výpis max",
                                           "řádek 9: if p[i] >= max then, změněno"};
        QTest::newRow("sk") << Language::Slovak
                            << QStringList{"blok 1: začiatok", "blok 6: začiatok cyklu i := 2 to 7",
                                           "blok 7: rozhodovanie p[i] >= max, zmenené", "blok 10: výpis max",
                                           "riadok 9: if p[i] >= max then, zmenené"};
        QTest::newRow("en") << Language::English
                            << QStringList{"block 1: start", "block 6: loop start i := 2 to 7",
                                           "block 7: decision p[i] >= max, changed", "block 10: output max",
                                           "line 9: if p[i] >= max then, changed"};
    }
    void chartParts()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, names);
        useLanguage(language);
        const Algorithm program = Algorithm::of(Task::Maximum).with(Point::Comparison, 1);
        const std::vector<AccessiblePart> parts = narration::chartParts(Grid{}, 7, 0, 0, program, true);
        QCOMPARE(int(parts.size()), kBlockCount + kListingLineCount);
        QCOMPARE(partName(parts, 0), names[0]);
        QCOMPARE(partName(parts, 5), names[1]);
        QCOMPARE(partName(parts, 6), names[2]);
        QCOMPARE(partName(parts, 9), names[3]);
        QCOMPARE(partName(parts, kBlockCount + 8), names[4]);
    }

    // The step shown, described in the language spoken when asked, though
    // the step was taken in another.
    void shownStep_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("idle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Žádná ukázka neběží.")
                            << QStringLiteral("Animovaný výpočet, krok 7: Porovnáme p[2] = 3 s max = 5: není větší, "
                                              "max zůstává 5.");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Žiadna ukážka nebeží.")
                            << QStringLiteral("Animovaný výpočet, krok 7: Porovnáme p[2] = 3 s max = 5: nie je väčšie, "
                                              "max zostáva 5.");
        QTest::newRow("en") << Language::English << QStringLiteral("No demonstration is running.")
                            << QStringLiteral("Animated run, step 7: Compare p[2] = 3 with max = 5: it is not greater, "
                                              "max stays 5.");
    }
    void shownStep()
    {
        QFETCH(Language, language);
        QFETCH(QString, idle);
        QFETCH(QString, shown);
        // The clock is declared first because the stage takes its scheduler, and the modes and the
        // lesson in turn hold on to the stage; destruction then runs the other way.
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        stage.n = 3;
        stage.program.ElementCount = 3;
        AlgorithmConstruction construction(stage);
        ProgramWalkthrough walkthrough(stage);
        AnimatedComputation computation(stage);
        // With 5 first, max starts at 5, and the first comparison meets p[2] = 3, which leaves it
        // unchanged. That is the sentence expected at step 7.
        computation.OwnNumbers = {5, 3, 9};
        Lesson lesson(stage, {&construction, &walkthrough, &computation}, computation);
        // Picks a language other than the one asked for later, in every row, so a sentence stored
        // when the step was taken would fail the comparison.
        useLanguage(language == Language::English ? Language::Slovak : Language::English);
        lesson.start(computation.id());
        // Starting takes no step by itself: seven calls lead to step 7.
        for (int k = 0; k < 7; ++k)
            lesson.step(computation.id());
        useLanguage(language);
        QCOMPARE(narration::describeShown(lesson), shown);
        // Once nothing runs, the same call falls back to the idle sentence.
        lesson.stopAll();
        QCOMPARE(narration::describeShown(lesson), idle);
    }
};

HM_TEST_MAIN(TestNarrationLanguage)
#include "tst_narration_language.moc"
