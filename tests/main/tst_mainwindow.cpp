/*
 * Checks a window as it stands right after creation, with its layout, texts, fonts, tab order,
 * timers and ball pictures, and then how the track bar, the window's canvas and closing behave.
 * init builds a new FormFixture before each test, and in data-driven tests before each row, and
 * cleanup destroys it, so a test may change the window freely. The form pointer belongs to that
 * fixture and is valid only between the two. The layout is held as fixed pixel values, so moving a
 * control means changing its row here as well.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {
constexpr TColor kBallFill = rgbColor(230, 240, 240);
}

// The window as a user finds it right after start-up.
class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    TForm1 *form = nullptr;

    // Finds the widget for the name in a table row. Rows carry names because a _data slot runs
    // before init, when there is no window to point into. The map is built anew on each call,
    // since the pointers change with every fixture; an unlisted name makes at() throw.
    QWidget *control(const QString &name)
    {
        const std::map<QString, QWidget *> controls{
            {"Image1", form->Image1}, {"Label1", form->Label1}, {"TrackBar1", form->TrackBar1},
            {"Label2", form->Label2}, {"Label3", form->Label3}, {"Edit1", form->Edit1},
            {"Label4", form->Label4}, {"Memo1", form->Memo1}, {"Button1", form->Button1},
            {"Button2", form->Button2}, {"Button3", form->Button3}, {"Button4", form->Button4},
            {"Button5", form->Button5}, {"Button6", form->Button6}, {"CheckBox1", form->CheckBox1}};
        return controls.at(name);
    }

    // Tries the classes that carry text one after another; QAbstractButton takes in the push
    // buttons and the check box. Image1 and the track bar match none of them and give an empty
    // string.
    static QString textOf(QWidget *w)
    {
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            return m->toPlainText();
        return {};
    }

private slots:
    void init()
    {
        fx = std::make_unique<FormFixture>();
        form = fx->form.get();
    }
    // Without this, the assignment in init would build the new window before destroying the old
    // one, and two would exist at once.
    void cleanup() { fx.reset(); }

    void window()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Algoritmus hledání maxima"));
        QCOMPARE(form->size(), QSize(792, 566));
        QCOMPARE(form->pos(), QPoint(0, 0));
        const QIcon icon = form->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        for (int size : {16, 32}) {
            const QImage picture = icon.pixmap(size, size).toImage();
            QVERIFY(picture.hasAlphaChannel());
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
            // The corner has to be transparent and a point near the bottom opaque. With integer
            // division the point is column 9, row 13 in the small icon and column 19, row 29 in
            // the large one.
            QCOMPARE(qAlpha(picture.pixel(19 * size / 32, size - 3)), 255);
        }
    }

    void layoutAfterStartUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds"); // width or height 0: sized to its text
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        // The picture's bottom edge lies at 8 + 572 = 580, past the window's height of 566.
        QTest::newRow("Image1") << "Image1" << QRect(8, 8, 490, 572) << true << "";
        QTest::newRow("Label1") << "Label1" << QRect(500, 3, 0, 0) << true << "Počet čísel";
        QTest::newRow("TrackBar1") << "TrackBar1" << QRect(500, 28, 25, 385) << true << "";
        QTest::newRow("Label2") << "Label2" << QRect(500, 416, 0, 0) << true << "n = 7";
        QTest::newRow("Label3") << "Label3" << QRect(500, 441, 0, 0) << true << "Vypočtená hodnota maxima";
        QTest::newRow("Edit1") << "Edit1" << QRect(500, 458, 25, 23) << true << "";
        QTest::newRow("Label4") << "Label4" << QRect(582, 2, 50, 26) << false << "Prozatimní  max";
        QTest::newRow("Memo1") << "Memo1" << QRect(640, 8, 137, 412) << true << "POZNÁMKY";
        QTest::newRow("Button1") << "Button1" << QRect(615, 459, 107, 25) << true << "Tvorba algoritmu";
        QTest::newRow("Button6") << "Button6" << QRect(728, 459, 56, 25) << true << "Krok dál";
        QTest::newRow("Button2") << "Button2" << QRect(615, 490, 107, 25) << true << "Program v Delphi";
        QTest::newRow("Button5") << "Button5" << QRect(728, 490, 56, 25) << true << "Krok dál";
        QTest::newRow("Button3") << "Button3" << QRect(615, 519, 107, 25) << true << "Animovaný výpočet";
        QTest::newRow("Button4") << "Button4" << QRect(728, 519, 56, 25) << true << "Krok dál";
        QTest::newRow("CheckBox1") << "CheckBox1" << QRect(503, 523, 97, 17) << true << "Rychlá animace";
    }
    void layoutAfterStartUp()
    {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QWidget *w = control(name);
        QCOMPARE(w->pos(), bounds.topLeft());
        // A width of 0 marks a label that sizes itself; labelsSizeThemselvesToTheirText checks
        // those against the font.
        if (bounds.width() > 0)
            QCOMPARE(w->size(), bounds.size());
        QCOMPARE(w->isVisible(), shown);
        QVERIFY(w->isEnabled());
        QCOMPARE(textOf(w), text);
    }

    void labelsSizeThemselvesToTheirText()
    {
        const QFontMetrics fm(form->Label2->font());
        // The expected size is worked out from the font's metrics instead of being written down as
        // pixels, so it follows the font in use.
        QCOMPARE(form->Label2->size(), QSize(fm.horizontalAdvance("n = 7"), fm.height()));
        QCOMPARE(form->Label3->size(), QSize(fm.horizontalAdvance("Vypočtená hodnota maxima"), fm.height()));
        // "Počet" above "čísel".
        QVERIFY(form->Label1->height() >= 2 * fm.height());
        // A height of at least two lines but less than three means the text wraps exactly once.
        // The width is then that of the wider word.
        QVERIFY(form->Label1->height() < 3 * fm.height());
        QCOMPARE(form->Label1->width(),
                 std::max(fm.horizontalAdvance("Počet"), fm.horizontalAdvance("čísel")));
        // Label4 keeps its size and wraps onto two lines that fit it.
        QVERIFY(form->Label4->wordWrap());
        const QFontMetrics fm4(form->Label4->font());
        QVERIFY(fm4.horizontalAdvance("Prozatimní") <= 50);
        QVERIFY(2 * fm4.height() <= 26);
        // Label4 sits directly on top of ball 11: 2 + 26 = 28, which is the ball's upper edge.
        QCOMPARE(form->Label4->y() + form->Label4->height(), form->Balls[11]->y());
    }

    void fontsAreTheChosenFamilies()
    {
        QCOMPARE(QFontInfo(form->Button1->font()).family(), kUiFontFamily);
        QCOMPARE(QFontInfo(form->Button1->font()).pixelSize(), 11);
        const QFontMetrics fm(form->Button3->font());
        // A caption has to leave more than 8 pixels of its button free: under 99 of the 107 for
        // Button3, under 48 of the 56 for Button4.
        QVERIFY(fm.horizontalAdvance(form->Button3->text()) < form->Button3->width() - 8);
        QVERIFY(fm.horizontalAdvance(form->Button4->text()) < form->Button4->width() - 8);
    }

    void tabOrder()
    {
        const QList<QWidget *> expected{form->Button1, form->Button2, form->TrackBar1, form->Edit1,
                                        form->Button3, form->Button4, form->Button5, form->Button6,
                                        form->Memo1,   form->CheckBox1};
        QList<QWidget *> chain;
        QWidget *w = form->Button1;
        // The focus chain is a ring that also passes through widgets Tab never stops at, so only
        // visible ones of this window that accept Tab are kept. The walk ends back at Button1; the
        // limit of 40 is a stop in case it doesn't get there.
        do {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->window() == form)
                chain << w;
            w = w->nextInFocusChain();
        } while (w != form->Button1 && chain.size() < 40);
        QCOMPARE(chain, expected);
        for (QWidget *passive : std::initializer_list<QWidget *>{form->Image1, form->Label1, form->Label2, form->Label3})
            QCOMPARE(passive->focusPolicy(), Qt::NoFocus);
    }

    void startUpState()
    {
        QCOMPARE(form->state.GridLeft, 60);
        QCOMPARE(form->state.GridTop, 40);
        QCOMPARE(form->state.GridUnit, 12);
        QCOMPARE(form->state.ElementCount, 7);
        QCOMPARE(form->TrackBar1->value(), 7);
        QCOMPARE(form->TrackBar1->minimum(), 1);
        QCOMPARE(form->TrackBar1->maximum(), 10);
        QCOMPARE(form->TrackBar1->orientation(), Qt::Vertical);
        QVERIFY(!form->CheckBox1->isChecked());
        QVERIFY(!form->Image1->hasPicture());
        // For each timer, whether it runs and its interval in milliseconds. Timer5 and Timer7 run
        // from the start, the other four wait.
        const std::vector<std::pair<Timer *, std::pair<bool, int>>> timers{
            {form->Timer2, {false, 15000}}, {form->Timer3, {false, 15000}},
            {form->Timer4.get(), {false, 250}},   {form->Timer5.get(), {true, 1500}},
            {form->Timer6, {false, 1000}},  {form->Timer7.get(), {true, 100}}};
        for (const auto &[timer, expected] : timers) {
            QCOMPARE(timer->enabled(), expected.first);
            QCOMPARE(timer->interval(), expected.second);
        }
    }

    void ballsAreCreatedBlankAndHidden()
    {
        for (int k = 1; k <= 11; ++k) {
            ImageControl *ball = form->Balls[size_t(k)];
            QVERIFY(ball);
            QCOMPARE(ball->parentWidget(), form);
            QVERIFY(ball->isHidden());
            // Balls 1 to 10 form a column 40 pixels apart, from y = 28 for the first to y = 388
            // for the tenth. Ball 11 stands to the right, level with ball 1.
            const QPoint expected = k <= 10 ? QPoint(535, 40 * k - 12) : QPoint(595, 28);
            QCOMPARE(ball->geometry(), QRect(expected, QSize(25, 25)));
            const QImage &picture = ball->picture();
            QCOMPARE(picture.size(), QSize(25, 25));
            // The corners lie outside the circle and keep the colour of the window, the outline
            // touches the middle of each edge, and the centre has the fill.
            CHECK_PIXEL(picture, 0, 0, clBtnFace);
            CHECK_PIXEL(picture, 24, 24, clBtnFace);
            CHECK_PIXEL(picture, 12, 0, clBlack);
            CHECK_PIXEL(picture, 0, 12, clBlack);
            CHECK_PIXEL(picture, 24, 12, clBlack);
            CHECK_PIXEL(picture, 12, 24, clBlack);
            CHECK_PIXEL(picture, 12, 12, kBallFill);
            // 25 × 25 is 625, so the three colours account for the whole picture: a smoothed edge
            // with shades in between would fail here.
            QCOMPARE(countColor(picture, clBtnFace) + countColor(picture, clBlack) + countColor(picture, kBallFill), 625);
            // The outline checked above is black, yet the canvas is left with a blue pen for
            // whatever is drawn on the ball next.
            QCOMPARE(ball->canvas().pen.color, clBlue);
            QCOMPARE(ball->canvas().brush.color, kBallFill);
        }
    }

    void resetBallsBlanksAVisibleBallInPlace()
    {
        ImageControl *ball = form->Balls[3];
        ball->show();
        // Ball 4 is left untouched and serves as the model of a blank ball, since the pictures of
        // all eleven start out alike.
        const QImage blank = form->Balls[4]->picture();
        ball->canvas().TextOut(7, 5, QStringLiteral("42"));
        // Makes sure the text really left a mark; otherwise the last comparison would hold even if
        // ResetBalls did nothing.
        QVERIFY(ball->picture() != blank);
        form->ResetBalls();
        QVERIFY(ball->isVisible());
        QCOMPARE(ball->pos(), QPoint(535, 108));
        QCOMPARE(ball->picture(), blank);
    }

    void trackBar_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        // The bar's own range starts at 1, but a 1 is put back to 2 at once, so the bar, the
        // element count and the label all show 2.
        QTest::newRow("minimum 1 goes back to 2") << 1 << 2;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("maximum 10") << 10 << 10;
    }
    void trackBar()
    {
        QFETCH(int, position);
        QFETCH(int, expected);
        form->TrackBar1->setValue(position);
        QCOMPARE(form->TrackBar1->value(), expected);
        QCOMPARE(form->state.ElementCount, expected);
        QCOMPARE(form->Label2->text(), QStringLiteral("n = %1").arg(expected));
        const QFontMetrics fm(form->Label2->font());
        QCOMPARE(form->Label2->width(), fm.horizontalAdvance(form->Label2->text()));
        for (int k = 1; k <= 11; ++k)
            QVERIFY(form->Balls[size_t(k)]->isHidden());
    }

    void trackBarByKeyboard()
    {
        form->TrackBar1->setFocus();
        // The larger values are at the bottom, so Down raises n from 7 to 8 and Page Up takes two
        // off, giving 6. Home goes to 1, which is put back to 2, and End goes to 10.
        QTest::keyClick(form->TrackBar1, Qt::Key_Down);
        QCOMPARE(form->state.ElementCount, 8);
        QTest::keyClick(form->TrackBar1, Qt::Key_PageUp);
        QCOMPARE(form->state.ElementCount, 6);
        QTest::keyClick(form->TrackBar1, Qt::Key_Home);
        QCOMPARE(form->TrackBar1->value(), 2);
        QCOMPARE(form->Label2->text(), QStringLiteral("n = 2"));
        QTest::keyClick(form->TrackBar1, Qt::Key_End);
        QCOMPARE(form->Label2->text(), QStringLiteral("n = 10"));
    }

    void trackBarLeavesShownBallsAlone()
    {
        // With n set to 3, ball 9 lies beyond the count and ball 2 within it. Neither is hidden or
        // shown by the track bar.
        form->Balls[9]->show();
        form->TrackBar1->setValue(3);
        QVERIFY(form->Balls[9]->isVisible());
        QVERIFY(form->Balls[2]->isHidden());
    }

    void windowCanvasIsErasedByAResize()
    {
        Canvas &c = form->canvas();
        c.brush.color = clRed;
        // This strip lies between the ball columns: the left one ends at x = 560 and ball 11
        // starts at 595.
        c.Rectangle(562, 30, 594, 410);
        QCOMPARE(colorAt(form->canvasBitmap(), 570, 100), clRed);
        form->resize(800, 600);
        // A resize brings a bitmap of the new size without the old drawing, so whatever was on the
        // canvas has to be drawn again. The controls keep their places.
        QCOMPARE(form->canvasBitmap().size(), QSize(800, 600));
        QCOMPARE(countColor(form->canvasBitmap(), clRed), 0);
        QCOMPARE(form->Image1->pos(), QPoint(8, 8));
        QCOMPARE(form->Button4->pos(), QPoint(728, 519));
    }

    void windowCanvasIsPaintedBeneathTheControls()
    {
        Canvas &c = form->canvas();
        c.brush.color = clYellow;
        c.pen.color = clYellow;
        c.Rectangle(0, 0, 792, 566);
        const QImage shot = form->grab().toImage();
        // The strip between the ball columns shows the canvas; a button covers it.
        QCOMPARE(colorAt(shot, 570, 100), clYellow);
        // This point lies inside Button1, which covers x from 615 to 722 and y from 459 to 484.
        QVERIFY(colorAt(shot, 660, 470) != clYellow);
    }

    void closingTheWindowEndsTheProgram()
    {
        // The program's own event loop, running until the window closes;
        // a second timer ends it with another code should it go on.
        QTimer::singleShot(0, form, [this] { form->close(); });
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(3); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!form->isVisible());
    }
};

HM_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
