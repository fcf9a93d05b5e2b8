/*
 * Runs Timer on VirtualTime, so tick times can be checked to the millisecond without waiting. A
 * timer joins the scheduler it is constructed with, and advanceBy or advanceTo then runs the ticks
 * that fall due on the way, including one due exactly at the end. Handlers note the virtual time
 * or count their calls, and some change a timer from inside a tick.
 */
#include "support/test_main.h"
#include "platform/scheduler.h"

#include <QTest>

#include <vector>

// Records the virtual time of every tick of one timer.
struct TickLog
{
    // A reference, read during the tick, so the log holds the moment of each tick and not the end
    // of the advance.
    VirtualTime &time;
    std::vector<std::int64_t> at;
    void operator()() { at.push_back(time.nowMs()); }
};

using Times = std::vector<std::int64_t>;

class TestScheduler : public QObject
{
    Q_OBJECT

    enum Change { EnableAgain, SameInterval, NewInterval, OffAndOn, IntervalZero, OffNewIntervalOn };

private slots:
    void ticksEveryIntervalWhileEnabled()
    {
        VirtualTime time;
        Timer t(time.scheduler(), 250, true);
        TickLog log{time, {}};
        t.OnTimer = [&] { log(); };
        time.advanceBy(1000);
        QCOMPARE(log.at, (Times{250, 500, 750, 1000}));
        t.setEnabled(false);
        time.advanceBy(1000);
        QCOMPARE(log.at.size(), size_t(4));
    }

    // Each row: a timer of 1000 ms enabled at 0, a change at 400 ms, and
    // the times of the ticks up to 3000 ms.
    void countdownRules_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<Times>("ticks");
        QTest::newRow("switching on while on changes nothing") << int(EnableAgain) << Times{1000, 2000, 3000};
        QTest::newRow("the same interval changes nothing") << int(SameInterval) << Times{1000, 2000, 3000};
        // Changed at 400, the next tick comes at 400 + 1500 = 1900. The one after would be at
        // 3400, past the end.
        QTest::newRow("a new interval restarts the countdown") << int(NewInterval) << Times{1900};
        // The 400 ms already waited are lost: 400 + 1000 = 1400, then 2400.
        QTest::newRow("off and on restarts the countdown") << int(OffAndOn) << Times{1400, 2400};
        QTest::newRow("interval 0 gives no ticks") << int(IntervalZero) << Times{};
        // Switched on at 400 with 500 ms, so the ticks run from 900 to 2900.
        QTest::newRow("a new interval while off starts with it") << int(OffNewIntervalOn) << Times{900, 1400, 1900, 2400, 2900};
    }
    void countdownRules()
    {
        QFETCH(int, change);
        QFETCH(Times, ticks);
        VirtualTime time;
        Timer t(time.scheduler(), 1000, true);
        TickLog log{time, {}};
        t.OnTimer = [&] { log(); };
        time.advanceTo(400);
        switch (change) {
        case EnableAgain: t.setEnabled(true); break;
        case SameInterval: t.setInterval(1000); break;
        case NewInterval: t.setInterval(1500); break;
        case OffAndOn: t.setEnabled(false); t.setEnabled(true); break;
        case IntervalZero: t.setInterval(0); break;
        case OffNewIntervalOn: t.setEnabled(false); t.setInterval(500); t.setEnabled(true); break;
        }
        time.advanceTo(3000);
        QCOMPARE(log.at, ticks);
    }

    void aDisabledTimerStartsAFullIntervalAfterBeingSwitchedOn()
    {
        VirtualTime time;
        Timer t(time.scheduler(), 15000, false);
        TickLog log{time, {}};
        t.OnTimer = [&] { log(); };
        time.advanceTo(7000);
        t.setEnabled(true);
        time.advanceTo(40000);
        // The 7000 ms spent switched off do not count: 7000 + 15000 = 22000, then 37000.
        QCOMPARE(log.at, (Times{22000, 37000}));
    }

    void aHandlerThatChangesItsOwnIntervalSetsTheNextWait()
    {
        VirtualTime time;
        Timer t(time.scheduler(), 15000, true);
        TickLog log{time, {}};
        // The first tick shortens the wait, so the second comes at 15000 + 3000 = 18000. Later
        // ticks set the same interval again, which must not disturb the rhythm.
        t.OnTimer = [&] {
            log();
            t.setInterval(3000);
        };
        time.advanceTo(25000);
        QCOMPARE(log.at, (Times{15000, 18000, 21000, 24000}));
    }

    void aHandlerThatSwitchesItselfOffGetsNoMoreTicks()
    {
        VirtualTime time;
        Timer t(time.scheduler(), 100, true);
        int n = 0;
        t.OnTimer = [&] {
            if (++n == 3)
                t.setEnabled(false);
        };
        // The third tick comes at 300 ms, and the remaining 9700 ms must bring no more.
        time.advanceBy(10000);
        QCOMPARE(n, 3);
    }

    void simultaneousTicksRunInCreationOrderOneAtATime()
    {
        VirtualTime time;
        Timer a(time.scheduler(), 300, true);
        Timer b(time.scheduler(), 100, true);
        std::vector<char> order;
        bool inside = false;
        // The flag would catch a handler started while another is still running.
        auto tick = [&](char name) {
            QVERIFY(!inside);
            inside = true;
            order.push_back(name);
            inside = false;
        };
        a.OnTimer = [&] { tick('a'); };
        b.OnTimer = [&] { tick('b'); };
        time.advanceBy(300);
        // Timer b ticks alone at 100 and 200. At 300 both are due, and a goes first because it was
        // created first.
        QCOMPARE(order, (std::vector<char>{'b', 'b', 'a', 'b'}));
    }

    void aTimerSwitchedOnByAnotherHandlerCountsFromThatTick()
    {
        VirtualTime time;
        Timer first(time.scheduler(), 500, true);
        Timer second(time.scheduler(), 250, false);
        TickLog log{time, {}};
        // Switched on at 500, the second timer ticks at 750 and 1000. The first timer's handler
        // runs again at 1000, and switching on a timer that is already on must not cost it the
        // tick due then.
        first.OnTimer = [&] { second.setEnabled(true); };
        second.OnTimer = [&] { log(); };
        time.advanceBy(1000);
        QCOMPARE(log.at, (Times{750, 1000}));
    }

    void longSpansAreFast()
    {
        // Hours of virtual time pass without any waiting.
        VirtualTime time;
        Timer t(time.scheduler(), 100, true);
        long n = 0;
        t.OnTimer = [&] { ++n; };
        time.advanceBy(4LL * 3600 * 1000);
        // Four hours hold 4 * 36000 = 144000 intervals of 100 ms, and each must give its tick.
        QCOMPARE(n, 4L * 36000);
        QCOMPARE(time.nowMs(), 4LL * 3600 * 1000);
    }

    void destroyedTimersLeaveTheSchedule()
    {
        VirtualTime time;
        {
            Timer t(time.scheduler(), 100, true);
            QVERIFY(time.scheduler().nextDeadline().has_value());
        }
        QVERIFY(!time.scheduler().nextDeadline().has_value());
        // Time moves past the moment the destroyed timer would have ticked, and its handler must
        // not be reached.
        time.advanceBy(1000);
    }
};

HM_TEST_MAIN(TestScheduler)
#include "tst_scheduler.moc"
