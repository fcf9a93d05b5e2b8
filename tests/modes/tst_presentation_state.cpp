/*
 * Runs the three presentations on a recording stage, without a window, and compares what they call
 * on it. One helper serves them all: it plays a presentation once to its end, noting the state and
 * the log's length after each step, then restores each noted state but the last and plays the rest
 * again. The replayed states and calls must match the first run, so a value the steps use but the
 * state leaves out can show up as a difference.
 */
#include "support/test_main.h"
#include "modes/computation.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "support/recording_stage.h"

#include <QTest>

#include <functional>

// Lets QTest carry the type in a data column and QFETCH it back.
Q_DECLARE_METATYPE(std::vector<int>)

// A presentation's state value holds everything its next steps depend on:
// put back at step k, it goes on exactly as it went on from step k before,
// call for call on the stage.
class TestPresentationState : public QObject
{
    Q_OBJECT

    template <typename P> static void replayFromEveryStep(RecordingStage &stage, P &p, void (P::*start)(),
                                                         void (P::*step)(), int steps,
                                                         std::function<void(const typename P::State &)> beforeReplay = {})
    {
        (p.*start)();
        // states[k] and marks[k] belong together: the state after k steps and the length of the
        // log at that moment. Index 0 is the moment right after the start, so there are steps + 1
        // entries.
        std::vector<typename P::State> states{p.state()};
        std::vector<qsizetype> marks{stage.log.size()};
        for (int k = 0; k < steps; ++k) {
            (p.*step)();
            states.push_back(p.state());
            marks.push_back(stage.log.size());
        }
        const QStringList whole = stage.log;
        for (size_t k = 0; k + 1 < states.size(); ++k) {
            p.restore(states[k]);
            // A failed QCOMPARE leaves just this helper; the calling test still goes on to its own
            // checks.
            QCOMPARE(p.state(), states[k]);
            if (beforeReplay)
                beforeReplay(states[k]);
            // Cleared after the restore, so that whatever the restore itself calls on the stage is
            // not compared.
            stage.log.clear();
            for (size_t j = k; j + 1 < states.size(); ++j) {
                (p.*step)();
                QCOMPARE(p.state(), states[j + 1]);
            }
            QCOMPARE(stage.log, whole.mid(marks[k]));
        }
    }

private slots:
    void computation_data()
    {
        QTest::addColumn<std::vector<int>>("values");
        QTest::addColumn<int>("steps");
        // A run takes 9 steps outside the comparisons, 3 for each of the n - 1 comparisons and 1
        // for each new maximum. Here that is 9 + 6 + 1 = 16; ten ascending numbers take 45 steps,
        // ten descending ones 36.
        QTest::newRow("worked example") << std::vector<int>{40, 75, 20} << 16;
        QTest::newRow("ascending") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 9 + 27 + 9;
        QTest::newRow("descending") << std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << 9 + 27;
    }
    void computation()
    {
        QFETCH(std::vector<int>, values);
        QFETCH(int, steps);
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        stage.n = stage.program.ElementCount = int(values.size());
        std::vector<int> ten = values;
        ten.resize(10, 0);
        stage.rng.feed(100, ten);
        AnimatedComputation c(stage);
        // Going on from before step 2 draws the numbers again; the same ones.
        replayFromEveryStep(stage, c, &AnimatedComputation::start, &AnimatedComputation::step, steps,
                            [&](const AnimatedComputation::State &s) {
                                // The first run used up the numbers fed above. From ComputeStep 2
                                // on they come back with the state and need no feeding.
                                if (s.ComputeStep < 2)
                                    stage.rng.feed(100, ten);
                            });
        QCOMPARE(c.ComputeStep, 13);
        QVERIFY(!stage.buttons[indexOf(c.id())]);
        QCOMPARE(stage.result, QString::number(*std::max_element(values.begin(), values.end())));
    }

    void walkthrough()
    {
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        ProgramWalkthrough w(stage);
        replayFromEveryStep(stage, w, &ProgramWalkthrough::start, &ProgramWalkthrough::step, 14);
        QCOMPARE(w.ListingStep, 14);
        QCOMPARE(stage.timers[indexOf(w.id())]->interval(), 1000);
    }

    void construction()
    {
        VirtualTime time;
        RecordingStage stage(time.scheduler());
        AlgorithmConstruction a(stage);
        replayFromEveryStep(stage, a, &AlgorithmConstruction::start, &AlgorithmConstruction::step, 13);
        // The value is 0 after a start as well, so the switched-off button is checked too.
        QCOMPARE(a.BuildStep, 0);
        QVERIFY(!stage.buttons[indexOf(a.id())]);
    }
};

HM_TEST_MAIN(TestPresentationState)
#include "tst_presentation_state.moc"
