#include "support/test_main.h"
#include "support/form_fixture.h"

#include <QTest>

// Any presentation started while another runs leaves exactly its own timer
// and step button on, and the arrow stopped and wiped.
class TestPresentations : public QObject
{
    Q_OBJECT

    static QPushButton *startButton(TForm1 &f, int k) { return k == 1 ? f.Button1 : k == 2 ? f.Button2 : f.Button3; }

private slots:
    void startOneDuringAnother_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("runFor");
        for (int first = 1; first <= 3; ++first)
            for (int second = 1; second <= 3; ++second)
                for (int runFor : {0, 16000, 25000})
                    QTest::newRow(qPrintable(QStringLiteral("%1 then %2 after %3 ms").arg(first).arg(second).arg(runFor)))
                        << first << second << runFor;
    }
    void startOneDuringAnother()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, runFor);
        FormFixture fx;
        TForm1 &f = *fx.form;
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        startButton(f, first)->click();
        fx.time.advanceBy(runFor);
        startButton(f, second)->click();

        QCOMPARE(f.Timer2->enabled(), second == 1);
        QCOMPARE(f.Timer6->enabled(), second == 2);
        QCOMPARE(f.Timer3->enabled(), second == 3);
        QVERIFY(!f.Timer4->enabled());
        QCOMPARE(f.Button6->isEnabled(), second == 1);
        QCOMPARE(f.Button5->isEnabled(), second == 2);
        QCOMPARE(f.Button4->isEnabled(), second == 3);
        QVERIFY(fx.pointerStripIsEmpty());
        // The fast animation chosen first still holds for the computation.
        QCOMPARE(f.Timer3->interval(), 3000);
        // The new presentation runs to its end undisturbed.
        fx.time.advanceBy(200000);
        QVERIFY(!f.Timer2->enabled() && !f.Timer3->enabled() && !f.Timer6->enabled());
        QVERIFY(!f.Button4->isEnabled() && !f.Button5->isEnabled() && !f.Button6->isEnabled());
        QCOMPARE(fx.litBlock(), 0);
        QCOMPARE(fx.litLine(), 0);
    }
};

HM_TEST_MAIN(TestPresentations)
#include "tst_presentations.moc"
