#include "support/test_main.h"
#include "projector/scaled_window.h"

#include <QTest>

// While the window is shown bigger, the view it is shown in carries its
// title, also when the title changes: another lesson, another language.
class TestScaledTitle : public QObject
{
    Q_OBJECT

private slots:
    void theViewFollowsTheTitle_data()
    {
        QTest::addColumn<bool>("projector"); // the projector view, else a zoom
        QTest::newRow("zoom") << false;
        QTest::newRow("projector view") << true;
    }
    void theViewFollowsTheTitle()
    {
        QFETCH(bool, projector);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Algoritmus hledání maxima"));
        window.resize(300, 200);
        window.show();
        ScaledWindow scaled(window);
        if (projector)
            scaled.setProjectorView(true);
        else
            scaled.setZoom(150);
        QWidget *view = scaled.shownWindow();
        QVERIFY(view != &window);
        QCOMPARE(view->windowTitle(), QStringLiteral("Algoritmus hledání maxima"));
        window.setWindowTitle(QStringLiteral("Finding the Maximum"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Finding the Maximum"));
        // Back on its own, the window keeps the title it was given.
        scaled.setProjectorView(false);
        scaled.setZoom(100);
        QCOMPARE(scaled.shownWindow(), &window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Finding the Maximum"));
    }
};

HM_TEST_MAIN(TestScaledTitle)
#include "tst_scaled_title.moc"
