#include "support/form_fixture.h"
#include "support/pixels.h"
#include "support/scaled_lines.h"

#include <QApplication>
#include <QTest>

// The window on a screen Qt scales by 2 (QT_SCALE_FACTOR=2): the canvases
// are drawn at device resolution, not stretched, and clicks land as at 1×.
class TestDenseScreen : public QObject
{
    Q_OBJECT

private slots:
    void canvasesAreDrawnAtDeviceResolution()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.devicePixelRatioF(), 2.0);
        fx.random.feed(100, {40, 75, 20, 99, 3, 58, 58, 61, 7, 80});
        QTest::keyClick(&f, Qt::Key_3);
        QTest::keyClick(&f, Qt::Key_PageDown);
        const QImage shown = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), f.size() * 2);
        int vertical = 0, horizontal = 0;
        const QString fault = scaledLineFault(f.Image1->picture(), curvedParts(f.Image1->shapes()), shown,
                                              f.Image1->pos(), 2, vertical, horizontal);
        QVERIFY2(fault.isEmpty(), qPrintable(fault + QStringLiteral("; ") + saveFailureArtifact(shown)));
        QVERIFY2(vertical > 500 && horizontal > 200, qPrintable(QStringLiteral("%1 %2").arg(vertical).arg(horizontal)));
        // The balls too: ball 1's number drawn at 22 pixels.
        const QRect ball(f.Balls[1]->pos() * 2, f.Balls[1]->size() * 2);
        const QImage doubled = f.Balls[1]->picture().scaled(ball.size());
        QVERIFY(shown.copy(ball) != doubled.convertToFormat(QImage::Format_RGB32));
        // The 1× pixels, which clicks and tests read, are as without the scale.
        QCOMPARE(f.Image1->picture().size(), f.Image1->size());
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestDenseScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dense_screen.moc"
