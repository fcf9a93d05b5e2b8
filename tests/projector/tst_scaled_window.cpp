/*
 * Drives the real form with key presses, clicks and ScaledWindow calls, then checks the geometry,
 * pixels and states that come out. While the form is scaled it sits in a QGraphicsView through a
 * graphics proxy, so the tests look the view up again after a change of zoom or mode. Where
 * scaling must make no difference, two fixtures get the same input, one zoomed and one plain, and
 * are compared. Clicks on the scaled window go to the view's viewport in scaled coordinates.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"
#include "support/scaled_lines.h"

#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QTest>

// The zoom and the projector view on the real window: the window shown
// bigger, drawn at the scale, and everything else exactly as at 100 %.
class TestScaledWindow : public QObject
{
    Q_OBJECT

    static QGraphicsView *view(TForm1 &f)
    {
        // The cast gives null when the window shown is no QGraphicsView, so a test has to scale
        // the form before it uses the result.
        return qobject_cast<QGraphicsView *>(f.scaledWindow().shownWindow());
    }
    static void press(TForm1 &f, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Once the form is embedded the focus may lie in the view, so keys go where the focus is,
        // as typed ones would.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(target, Qt::Key(key), mods);
    }
    static bool onItsOwn(TForm1 &f)
    {
        // All four are asked for, as a form that is shown again but still held by its proxy would
        // be only half given back.
        return f.isWindow() && f.isVisible() && !f.graphicsProxyWidget() && f.scaledWindow().shownWindow() == &f;
    }
    // The window as the user sees it now, at the screen's pixels.
    static QImage seen(TForm1 &f) { return f.scaledWindow().shownWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void zoomStepsResizeTheWindow()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        const QSize size = f.size();
        // The second 300 is pressed at the top step and must change nothing.
        const int in[] = {125, 150, 175, 200, 250, 300, 300};
        for (int zoom : in) {
            press(f, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(f.scaledWindow().zoom(), zoom);
            QGraphicsView *v = view(f);
            QVERIFY(v && v->isVisible());
            QVERIFY(!f.isHidden() && f.graphicsProxyWidget());
            // Sizes are rounded up: a side of 101 at 125 % is 126.25 and becomes 127.
            QCOMPARE(v->size(), QSize(qCeil(size.width() * zoom / 100.0), qCeil(size.height() * zoom / 100.0)));
            QCOMPARE(f.scaledWindow().scale(), zoom / 100.0);
            QCOMPARE(v->windowTitle(), f.windowTitle());
        }
        // One step down from 300 is 250, the entry before it in the list, not a fixed amount less.
        press(f, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(f.scaledWindow().zoom(), 250);
        press(f, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(f.scaledWindow().zoom(), 100);
        QVERIFY(onItsOwn(f));
        QCOMPARE(f.size(), size);
        press(f, Qt::Key_Minus, Qt::ControlModifier); // nothing below 100 %
        QCOMPARE(f.scaledWindow().zoom(), 100);
        QVERIFY(onItsOwn(f));
    }

    void projectorViewFillsTheScreenAndEscLeavesIt()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        // A zoom other than 100 is set first, so that leaving the projector view has something to
        // bring back.
        f.scaledWindow().setZoom(150);
        press(f, Qt::Key_F11);
        QVERIFY(f.scaledWindow().projectorView());
        QGraphicsView *v = view(f);
        QVERIFY(v && v->isFullScreen());
        // The window system may resize the view later, so the size and the scale that follows from
        // it are waited for.
        QTRY_COMPARE(v->size(), v->screen()->size());
        // The smaller ratio makes both sides fit: a form of 800 × 600 on 1920 × 1080 has 2.4 and
        // 1.8, so 1.8 is the scale and the spare width is margin.
        const qreal fit = std::min(qreal(v->width()) / f.width(), qreal(v->height()) / f.height());
        QTRY_COMPARE(f.scaledWindow().scale(), fit);
        // Centred on the window's colour.
        const QImage shown = seen(f);
        QCOMPARE(shown.pixel(0, 0), f.palette().color(QPalette::Window).rgb());
        QCOMPARE(shown.pixel(shown.width() - 1, shown.height() - 1), f.palette().color(QPalette::Window).rgb());

        press(f, Qt::Key_Escape);
        QVERIFY(!f.scaledWindow().projectorView());
        QCOMPARE(f.scaledWindow().zoom(), 150); // the zoom from before
        QVERIFY(!view(f)->isFullScreen());
        press(f, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(onItsOwn(f));
        // From 100 % the same key enters and leaves the view, and the form must stand on its own
        // again.
        press(f, Qt::Key_F11);
        press(f, Qt::Key_F11);
        QVERIFY(onItsOwn(f));
        press(f, Qt::Key_Escape); // no projector view: nothing
        QVERIFY(onItsOwn(f));
    }

    void scalingChangesNothingThePresentationsShow()
    {
        // The same computation stepped at 200 % and at 100 %: the same
        // canvases, balls and states at every step, and back steps too.
        FormFixture scaled, plain;
        scaled.form->scaledWindow().setZoom(200);
        for (FormFixture *fx : {&scaled, &plain}) {
            fx->random.feed(100, {40, 75, 20, 99, 3, 58, 58, 61, 7, 80});
            fx->form->TrackBar1->setValue(5);
            press(*fx->form, Qt::Key_3);
        }
        for (int k = 0; k < 12; ++k) {
            // Steps 3, 7 and 11 go back, the other nine forward, and the two forms are compared
            // after each.
            for (FormFixture *fx : {&scaled, &plain})
                press(*fx->form, k % 4 == 3 ? Qt::Key_PageUp : Qt::Key_PageDown);
            QCOMPARE(scaled.form->stage().view(), plain.form->stage().view());
            QCOMPARE(scaled.form->canvasBitmap(), plain.form->canvasBitmap());
            QCOMPARE(scaled.form->computation.state(), plain.form->computation.state());
        }
    }

    void linesAreTwoPixelsAtTheirScaledPlacesAt200()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.random.feed(100, {40, 75, 20, 99, 3, 58, 58, 61, 7, 80});
        press(f, Qt::Key_3);
        press(f, Qt::Key_PageDown);
        f.scaledWindow().setZoom(200);
        const QImage shown = seen(f);
        QCOMPARE(shown.size(), f.size() * 2);
        // Every one-pixel line of the chart, vertical or horizontal, as the
        // 1× picture has it: two device pixels thick at twice its place.
        int vertical = 0, horizontal = 0;
        // scaledLineFault also fills in the two counts. The next checks need them, as a picture
        // with no lines to compare would give an empty fault too.
        const QString fault = scaledLineFault(f.Image1->picture(), curvedParts(f.Image1->shapes()), shown, f.Image1->pos(), 2,
                                              vertical, horizontal);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(vertical > 500 && horizontal > 200, qPrintable(QStringLiteral("%1 %2").arg(vertical).arg(horizontal)));
        // A ball's outline is round at the scale, not steps of two.
        const QRect ball = f.Balls[1]->geometry();
        QVERIFY(f.Balls[1]->isVisible());
        // A stretched picture would have each 2 × 2 block in one colour. The loops step by two
        // from twice the ball's corner, so each block is what one 1× pixel would have become, and
        // mixed blocks show a finer drawing.
        int unlikeBlocks = 0;
        for (int by = 2 * ball.top(); by < 2 * ball.bottom(); by += 2)
            for (int bx = 2 * ball.left(); bx < 2 * ball.right(); bx += 2) {
                const QRgb a = shown.pixel(bx, by);
                unlikeBlocks += !(a == shown.pixel(bx + 1, by) && a == shown.pixel(bx, by + 1)
                                  && a == shown.pixel(bx + 1, by + 1));
            }
        QVERIFY2(unlikeBlocks > 20, qPrintable(QString::number(unlikeBlocks)));
    }

    void aClickHitsWhatItHitsAt100()
    {
        FormFixture scaled, plain;
        scaled.form->scaledWindow().setZoom(200);
        // The notes come with a construction run to its end.
        for (FormFixture *fx : {&scaled, &plain})
            fx->finishConstruction();
        // The plain click is in Image1's coordinates, the scaled one in the form's, so the
        // canvas's offset is added before doubling: a probe at (100, 50) is clicked at (216, 116).
        const QPoint block7 = blockProbe(7) + QPoint(8, 8);
        QTest::mouseClick(plain.form->Image1, Qt::LeftButton, {}, blockProbe(7));
        QTest::mouseClick(view(*scaled.form)->viewport(), Qt::LeftButton, {}, block7 * 2);
        // Shows that the plain click hit a block at all; two empty memos would be equal as well.
        QVERIFY(plain.form->Memo1->toPlainText().startsWith(QLatin1String("blok2,3")));
        QCOMPARE(scaled.form->Memo1->toPlainText(), plain.form->Memo1->toPlainText());
        // A button: "Animovaný výpočet" starts the computation.
        QTest::mouseClick(view(*scaled.form)->viewport(), Qt::LeftButton, {},
                          (scaled.form->Button3->geometry().center()) * 2);
        QVERIFY(scaled.form->Timer3->enabled());
    }

    void dialogsOpenBesideTheScaledWindow()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.scaledWindow().setZoom(200);
        press(f, Qt::Key_F1);
        press(f, Qt::Key_T);
        for (const char *title : {"Klávesy", "Průběh výpočtu"}) {
            QWidget *window = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->windowTitle() == QString::fromUtf8(title) && w->isVisible())
                    window = w;
            QVERIFY2(window, title);
            // A dialog with a proxy would lie inside the scaled scene and not be a window of its
            // own.
            QVERIFY2(!window->graphicsProxyWidget(), title);
        }
    }

    void savedPictureIsDrawnAtTheZoom()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.random.feed(100, {40, 75, 20, 99, 3, 58, 58, 61, 7, 80});
        press(f, Qt::Key_3);
        // Taken while the window is still at 100 %, so the doubled picture cannot be a mere copy
        // of what the screen shows.
        const QImage big = f.windowPicture(2);
        QCOMPARE(big.size(), f.size() * 2);
        f.scaledWindow().setZoom(200);
        // The canvases as the screen shows them (Qt's controls may differ in
        // the odd pixel of a cached style picture).
        const QRect image(f.Image1->pos() * 2, f.Image1->size() * 2);
        QCOMPARE(big.copy(image), seen(f).copy(image));
    }
};

HM_TEST_MAIN(TestScaledWindow)
#include "tst_scaled_window.moc"
