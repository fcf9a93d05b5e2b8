/*
 * Pins down what Random hands out: r(n) lies from 0 to n - 1, equal seeds give equal numbers, and
 * values fed for a range come before drawn ones.
 */
#include "support/test_main.h"
#include "platform/random.h"

#include <QTest>

#include <set>

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void staysInRange()
    {
        Random r;
        std::set<int> seen;
        for (int k = 0; k < 5000; ++k) {
            const int v = r(100);
            QVERIFY(v >= 0 && v < 100);
            seen.insert(v);
        }
        // With 5000 draws the chance of missing one of the 100 values is negligible.
        QCOMPARE(int(seen.size()), 100);
        QCOMPARE(r(0), 0);
        QCOMPARE(r(1), 0);
    }

    void sameSeedSameNumbers()
    {
        Random a, b;
        a.seed(42);
        b.seed(42);
        for (int k = 0; k < 20; ++k)
            QCOMPARE(a(256), b(256));
    }

    void fedValuesComeFirstAndInOrder()
    {
        Random r;
        // The last two are out of range and wrap into it: 199 - 100 and -1 + 100 both give 99.
        r.feed(100, {40, 75, 20, 199, -1});
        QCOMPARE(r(100), 40);
        const int other = r(256); // another range draws as usual
        QVERIFY(other >= 0 && other < 256);
        QCOMPARE(r(100), 75);
        QCOMPARE(r(100), 20);
        QCOMPARE(r(100), 99);
        QCOMPARE(r(100), 99);
        const int drawn = r(100);
        QVERIFY(drawn >= 0 && drawn < 100);
    }
};

HM_TEST_MAIN(TestRandom)
#include "tst_random.moc"
