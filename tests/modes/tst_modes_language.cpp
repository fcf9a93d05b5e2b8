#include "support/test_main.h"
#include "language/language.h"
#include "modes/computation.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "support/form_fixture.h"
#include "support/pixels.h"
#include "support/recording_stage.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(Language)

// The presentations' names in Czech, Slovak and English, and a chart drawn
// again after a change of language in the new one.
class TestModesLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        useLanguage(Language::Czech);
        QCoreApplication::sendPostedEvents();
    }

    void names_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("names");        // construction, walkthrough, computation
        QTest::addColumn<QStringList>("descriptions"); // the computation's start and step buttons'
        QTest::newRow("cs") << Language::Czech << QStringList{"Tvorba algoritmu", "Program v Delphi", "Animovaný výpočet"}
                            << QStringList{"Spustí animovaný výpočet", "Další krok animovaného výpočtu"};
        QTest::newRow("sk") << Language::Slovak << QStringList{"Tvorba algoritmu", "Program v Delphi", "Animovaný výpočet"}
                            << QStringList{"Spustí animovaný výpočet", "Ďalší krok animovaného výpočtu"};
        QTest::newRow("en") << Language::English << QStringList{"Algorithm design", "Delphi program", "Animated run"}
                            << QStringList{"Starts the animated run", "Next step of the animated run"};
    }
    void names()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        const AlgorithmConstruction construction(stage);
        const ProgramWalkthrough walkthrough(stage);
        const AnimatedComputation computation(stage);
        useLanguage(language);
        QCOMPARE((QStringList{construction.name(), walkthrough.name(), computation.name()}), names);
        QCOMPARE((QStringList{computation.startDescription(), computation.stepDescription()}), descriptions);
    }

    // The computation in the window at its loop's end, drawn again once
    // the language has changed: the lit block and the others speak the new
    // language, though nothing else about them changed.
    void redrawSpeaksTheNewLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("loopEnd");
        QTest::addColumn<QString>("end");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("koniec cyklu") << QStringLiteral("     koniec");
        QTest::newRow("en") << Language::English << QStringLiteral(" end of loop") << QStringLiteral("       end");
    }
    void redrawSpeaksTheNewLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, loopEnd);
        QFETCH(QString, end);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        while (f.computation.state().lastStep != ComputeStepKind::LoopEnd)
            f.Button4->click();
        const auto image = [&f] { return f.Image1->picture(); };
        QVERIFY_IMAGE(textAt(image(), 149, 368, QStringLiteral(" konec cyklu"), clYellow), image());
        QVERIFY_IMAGE(textAt(image(), 149, 536, QStringLiteral("     konec")), image());

        // Only the computation draws: the window hears of the change later.
        useLanguage(language);
        f.computation.redraw();
        QVERIFY_IMAGE(textAt(image(), 149, 368, loopEnd, clYellow), image());
        QVERIFY_IMAGE(textAt(image(), 149, 536, end), image());
        QCOMPARE(f.computation.litBlock(), 9);
    }
};

HM_TEST_MAIN(TestModesLanguage)
#include "tst_modes_language.moc"
