#include "support/test_main.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QTest>

// Settings name only the fields they set; GCC 12 takes the fields left out
// for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// On a school's 1280 × 1024 screen: the zoom steps stop where the window
// would no longer fit, and a zoomed window stays on the screen.
class TestZoomFit : public QObject
{
    Q_OBJECT

    static void zoomIn(TForm1 &f)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(target, Qt::Key_Plus, Qt::ControlModifier);
    }
    static QRect room(TForm1 &f) { return f.scaledWindow().shownWindow()->screen()->availableGeometry(); }

private slots:
    void initTestCase() { QCOMPARE(QApplication::primaryScreen()->availableGeometry().size(), QSize(1280, 1024)); }

    // 150 % is 1188 × 849 and fits; 175 % would be 1386 wide.
    void stepsStopAtTheScreen()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        for (int k = 0; k < 6; ++k)
            zoomIn(f);
        QCOMPARE(f.scaledWindow().zoom(), 150);
        QVERIFY(!bindingOf(KeyAction::ZoomIn).enabledIn(f.classroom().keyContext()));
        QVERIFY(room(f).contains(f.scaledWindow().shownWindow()->frameGeometry()));
        f.classroom().perform(KeyAction::ZoomOut);
        QCOMPARE(f.scaledWindow().zoom(), 125);
        QVERIFY(bindingOf(KeyAction::ZoomIn).enabledIn(f.classroom().keyContext()));
    }

    // Grown at its top-left corner near the screen's bottom-right, the
    // window is moved back onto the screen, title bar and all.
    void aZoomedWindowStaysOnScreen_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("bottom right") << QPoint(400, 300);
        QTest::newRow("off the top") << QPoint(10, -40);
        QTest::newRow("off the left") << QPoint(-200, 10);
    }
    void aZoomedWindowStaysOnScreen()
    {
        QFETCH(QPoint, at);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        f.move(at);
        f.classroom().perform(KeyAction::ZoomIn);
        f.classroom().perform(KeyAction::ZoomIn);
        QCOMPARE(f.scaledWindow().zoom(), 150);
        QVERIFY2(room(f).contains(f.scaledWindow().shownWindow()->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(f.scaledWindow().shownWindow()->frameGeometry().x())
                                .arg(f.scaledWindow().shownWindow()->frameGeometry().y())
                                .arg(f.scaledWindow().shownWindow()->frameGeometry().width())
                                .arg(f.scaledWindow().shownWindow()->frameGeometry().height())));
    }

    // A lesson made at 300 % on a projector's screen opens whole here.
    void aLessonsZoomIsKeptToTheScreen()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        f.classroom().applyLesson(LessonSettings{.zoom = 300});
        QCOMPARE(f.scaledWindow().zoom(), 150);
        f.classroom().applyLesson(LessonSettings{.zoom = 125});
        QCOMPARE(f.scaledWindow().zoom(), 125);
    }
};

HM_TEST_MAIN(TestZoomFit)
#include "tst_zoom_fit.moc"

