#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "construct/chart_fill_panel.h"
#include "construct/puzzle_view.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Settings name only the fields they set; GCC 12 takes the fields left out
// for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// "Slož program" in the window, with the keys pupils press.
class TestPuzzleWindow : public QObject
{
    Q_OBJECT

    // Orders the program with the list's own keys: Alt+↑ moves the chosen
    // line up, Delete puts a distractor aside.
    static void solveWithKeys(TForm1 &f)
    {
        QListWidget *list = f.panels().puzzleLines()->program();
        const QStringList right = constructionLines(f.task(), f.TrackBar1->value());
        for (int k = int(f.exercises().puzzle()->lines().size()) - 1; k >= 0; --k)
            if (!right.contains(f.exercises().puzzle()->lines()[k])) {
                list->setCurrentRow(k);
                QTest::keyClick(list, Qt::Key_Delete);
            }
        for (int k = 0; k < right.size(); ++k) {
            list->setCurrentRow(int(f.exercises().puzzle()->lines().indexOf(right[k], k)));
            while (list->currentRow() > k)
                QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        }
    }

private slots:
    void sSwitchesItOnAndOff()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QVERIFY(!f.panels().puzzleLines());
        QTest::keyClick(&f, Qt::Key_S);
        QVERIFY(f.exercises().puzzle());
        QVERIFY(f.panels().puzzleLines()->isVisible() && f.panels().puzzlePanel()->isVisible());
        QCOMPARE(f.panels().puzzleLines()->program()->count(), 12); // ten lines and two distractors
        QCOMPARE(f.focusWidget(), static_cast<QWidget *>(f.panels().puzzleLines()->program()));
        QCOMPARE(f.panels().puzzleLines()->program()->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("řádek 1 z 12: %1").arg(f.exercises().puzzle()->lines()[0]));
        QTest::keyClick(f.panels().puzzleLines()->program(), Qt::Key_S);
        QVERIFY(!f.exercises().puzzle());
        QVERIFY(!f.panels().puzzleLines()->isVisible());
    }

    void keysMoveLinesAsideAndBack()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Puzzle);
        QListWidget *list = f.panels().puzzleLines()->program();
        const QStringList before = f.exercises().puzzle()->lines();
        list->setCurrentRow(3);
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(f.exercises().puzzle()->lines()[2], before[3]);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(fx.announced(), QStringLiteral("přesunuto na 3. místo"));
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(f.exercises().puzzle()->aside(), QStringList{before[3]});
        QCOMPARE(f.panels().puzzleLines()->aside()->count(), 1);
        list->setCurrentRow(0);
        f.panels().puzzleLines()->aside()->setCurrentRow(0);
        QTest::keyClick(f.panels().puzzleLines()->aside(), Qt::Key_Insert);
        QCOMPARE(f.exercises().puzzle()->lines()[1], before[3]);
        QVERIFY(f.exercises().puzzle()->aside().isEmpty());
    }

    // A check never changes the arrangement; a hint marks a line.
    void checkAndHint()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Puzzle);
        const QStringList before = f.exercises().puzzle()->lines();
        f.panels().puzzlePanel()->checkButton()->click();
        QCOMPARE(f.exercises().puzzle()->lines(), before);
        QVERIFY(f.panels().puzzlePanel()->feedback().startsWith(QStringLiteral("Řádek ")));
        QCOMPARE(fx.announced(), f.panels().puzzlePanel()->feedback());
        f.panels().puzzlePanel()->hintButton()->click();
        QCOMPARE(f.exercises().puzzle()->hints(), 1);
        QVERIFY(f.panels().puzzlePanel()->feedback().startsWith(QStringLiteral("Nápověda: ")));
        const int marked = f.panels().puzzleLines()->program()->currentRow();
        QCOMPARE(f.panels().puzzleLines()->program()->item(marked)->background().color(), QColor(255, 200, 200));
    }

    // Solved with the keys, the check says so and the computation runs
    // the (right) program.
    void solvedWithKeys()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.setTask(Task::MinPosition);
        f.exercises().start(Exercise::Puzzle);
        solveWithKeys(f);
        QCOMPARE(f.exercises().puzzle()->lines(), constructionLines(Task::MinPosition, 7));
        f.panels().puzzlePanel()->checkButton()->click();
        QVERIFY(f.exercises().puzzle()->solved());
        QVERIFY(f.panels().puzzlePanel()->feedback().startsWith(QStringLiteral("Správně! Pokusů: 1, nápověd: 0.")));
        QVERIFY(!f.panels().puzzleLines()->isVisible());
        QCOMPARE(f.lesson.current(), std::optional<PresentationId>(f.computation.id()));
        QCOMPARE(f.program(), Algorithm::of(Task::MinPosition));
        // The run starts at once on the whole chart and listing, and the
        // solved puzzle keeps its verdict: nothing left to check or hint.
        QCOMPARE(f.computation.ComputeStep, 1);
        QCOMPARE(fx.litBlock(), 1);
        QVERIFY_IMAGE(textAt(f.Image1->picture(), kListingLeft, listingLineTop(13), QStringLiteral("end;")),
                      f.Image1->picture());
        for (QPushButton *b : {f.panels().puzzlePanel()->checkButton(), f.panels().puzzlePanel()->hintButton(),
                               f.panels().puzzlePanel()->putAsideButton(), f.panels().puzzlePanel()->takeBackButton()})
            QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
        QTest::keyClick(&f, Qt::Key_PageDown);
        QVERIFY(f.panels().puzzlePanel()->feedback().startsWith(QStringLiteral("Správně!")));
        // A new puzzle can be checked again.
        f.exercises().start(Exercise::None);
        f.exercises().start(Exercise::Puzzle);
        QVERIFY(f.panels().puzzlePanel()->checkButton()->isEnabled());
    }

    // A check's verdict is about the lines as they stood: once a line
    // moves, the old error goes.
    void anOldErrorGoesWithAMove()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Puzzle);
        f.panels().puzzlePanel()->checkButton()->click();
        QVERIFY(f.panels().puzzlePanel()->feedback().startsWith(QStringLiteral("Řádek ")));
        QListWidget *list = f.panels().puzzleLines()->program();
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(f.panels().puzzlePanel()->feedback(), QString());
    }

    // The mouse drags a line within the program, from it to the lines put
    // aside and back, dropped above or below the line under the pointer.
    void dragAndDrop_data()
    {
        QTest::addColumn<bool>("fromAside");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("toAside");
        QTest::addColumn<int>("toRow"); // dropped on the lower half of this row; -1 below the last
        // The program's first lines as indexes into its lines at the start
        // (-1 the line that was aside); the others follow in their order.
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("aside"); // how many lines are put aside then
        QTest::newRow("down within the program") << false << 1 << false << 4 << QList<int>{0, 2, 3, 4, 1} << 1;
        QTest::newRow("up within the program") << false << 4 << false << 0 << QList<int>{0, 4} << 1;
        QTest::newRow("onto itself") << false << 2 << false << 2 << QList<int>{} << 1;
        QTest::newRow("to the end") << false << 0 << false << -1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0} << 1;
        QTest::newRow("put aside") << false << 3 << true << -1 << QList<int>{0, 1, 2, 4} << 2;
        QTest::newRow("taken back") << true << 0 << false << 1 << QList<int>{0, 1, -1} << 0;
        QTest::newRow("within the lines aside") << true << 0 << true << -1 << QList<int>{} << 1;
    }
    void dragAndDrop()
    {
        QFETCH(bool, fromAside);
        QFETCH(int, row);
        QFETCH(bool, toAside);
        QFETCH(int, toRow);
        QFETCH(QList<int>, order);
        QFETCH(int, aside);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.classroom().applyLesson(LessonSettings{.n = 3, .construct = QString(kConstructProgram), .distractors = 2});
        // Eleven lines in the program and one aside to start from.
        f.exercises().putLineAside(0);
        const QStringList start = f.exercises().puzzle()->lines();
        const QString asideLine = f.exercises().puzzle()->aside().front();
        auto *source = static_cast<PuzzleLineList *>(fromAside ? f.panels().puzzleLines()->aside() : f.panels().puzzleLines()->program());
        auto *target = static_cast<PuzzleLineList *>(toAside ? f.panels().puzzleLines()->aside() : f.panels().puzzleLines()->program());
        std::unique_ptr<QMimeData> data(source->dragData(row));
        QVERIFY(data);
        QPoint at = target->viewport()->rect().bottomLeft() + QPoint(5, -2);
        if (toRow >= 0)
            at = target->visualRect(target->model()->index(toRow, 0)).center() + QPoint(0, 2);
        // As a drag arrives: Qt hands a drop only to the widget that took
        // the drag as it entered.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &drop);
        QCOMPARE(drop.dropAction(), Qt::IgnoreAction); // so that the list the drag left keeps its item
        QStringList expected;
        for (int k : order)
            expected << (k < 0 ? asideLine : start[k]);
        for (int k = 0; k < start.size(); ++k)
            if (!order.contains(k) && !(toAside && !fromAside && k == row))
                expected << start[k];
        QCOMPARE(f.exercises().puzzle()->lines(), expected);
        QCOMPARE(int(f.exercises().puzzle()->aside().size()), aside);
        // The lists show the puzzle, not what Qt would have made of the drop.
        QCOMPARE(f.panels().puzzleLines()->program()->count(), int(expected.size()));
        QCOMPARE(f.panels().puzzleLines()->aside()->count(), aside);
    }

    // "Doplň diagram": the empty blocks drawn without text, filled from the
    // boxes, a click on a block choosing its box, the check's verdict.
    void fillTheChart()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.classroom().perform(KeyAction::FillChart);
        QVERIFY(f.exercises().chartPuzzle());
        QVERIFY(f.panels().chartFillPanel()->isVisible());
        const QImage empty = f.Image1->picture();
        QVERIFY(!textAt(empty, 28, 200, QStringLiteral(" max := p[1]")));
        QVERIFY_IMAGE(textAt(empty, 28, 104, QStringLiteral("Načti")), empty); // a block not left empty
        QComboBox *block3 = f.panels().chartFillPanel()->blockBox(3);
        block3->setCurrentIndex(block3->findText(QStringLiteral("max := p[1]")));
        QCOMPARE(f.exercises().chartPuzzle()->textIn(3), QStringLiteral("max := p[1]"));
        QVERIFY_IMAGE(textAt(f.Image1->picture(), 28, 200, QStringLiteral(" max := p[1]")), f.Image1->picture());
        QCOMPARE(fx.announced(), QStringLiteral("blok 3: max := p[1]"));
        f.panels().chartFillPanel()->checkButton()->click();
        QCOMPARE(f.panels().chartFillPanel()->feedback(), QStringLiteral("Blok 7 je prázdný."));
        for (const auto &[block, text] : {std::pair{7, "p[i] > max"}, {8, "max := p[i]"}, {10, "vypiš max."}})
            f.panels().chartFillPanel()->blockBox(block)->setCurrentIndex(f.panels().chartFillPanel()->blockBox(block)->findText(text));
        f.panels().chartFillPanel()->checkButton()->click();
        QVERIFY(f.panels().chartFillPanel()->feedback().startsWith(QStringLiteral("Správně! Pokusů: 2.")));
        f.classroom().perform(KeyAction::FillChart);
        QVERIFY(!f.exercises().chartPuzzle());
        QVERIFY(!f.panels().chartFillPanel()->isVisible());
    }

    // The empty blocks carry their names ("Blok 7"), as the panel has them; a
    // click on one opens its list, which stays open after the button is up.
    void emptyBlocksNumberedAndOpenedByAClick()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        QApplication::setActiveWindow(&f);
        f.classroom().perform(KeyAction::FillChart);
        const Grid grid;
        const auto darkNearCentre = [&](int block) {
            const QImage picture = f.Image1->picture();
            const QPoint centre = grid.box(blockCell(block).col, blockCell(block).row).center();
            for (int y = centre.y() - 4; y <= centre.y() + 4; ++y)
                for (int x = centre.x() - 4; x <= centre.x() + 4; ++x)
                    if (qGray(picture.pixel(x, y)) < 160)
                        return true;
            return false;
        };
        for (int block : f.exercises().chartPuzzle()->emptyBlocks())
            QVERIFY2(darkNearCentre(block), qPrintable(QString::number(block)));
        QComboBox *box = f.panels().chartFillPanel()->blockBox(7);
        const QPoint at = grid.box(blockCell(7).col, blockCell(7).row).center() + QPoint(20, 0);
        QTest::mousePress(f.Image1, Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        QTest::mouseRelease(f.Image1, Qt::LeftButton, {}, at);
        QVERIFY(box->view()->isVisible());
        box->hidePopup();
    }

    // A check of a chart that runs starts the walkthrough on the pupils'
    // program, right or not; a block filled again goes back to the puzzle,
    // and the puzzle's end gives the task's right program back.
    void walkthroughLightsThePupilsChart()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        // For the minimum, starting from 0 gives 0 on every set.
        f.setTask(Task::Minimum);
        f.classroom().perform(KeyAction::FillChart);
        const auto fill = [&](int block, const QString &text) {
            QComboBox *box = f.panels().chartFillPanel()->blockBox(block);
            box->setCurrentIndex(box->findText(text));
            QCOMPARE(f.exercises().chartPuzzle()->textIn(block), text);
        };
        for (int block : {3, 7, 8})
            fill(block, f.exercises().chartPuzzle()->rightText(block));
        f.panels().chartFillPanel()->checkButton()->click();
        QCOMPARE(f.lesson.current(), std::nullopt); // block 10 is empty: nothing to run
        fill(10, f.exercises().chartPuzzle()->rightText(10));
        fill(3, QStringLiteral("min := 0"));
        f.panels().chartFillPanel()->checkButton()->click();
        QCOMPARE(f.panels().chartFillPanel()->feedback().section('\n', 0, 0), QStringLiteral("Diagram počítá jinak než správný:"));
        QCOMPARE(f.lesson.current(), std::optional<PresentationId>(f.walkthrough.id()));
        QCOMPARE(f.program(), Algorithm::of(Task::Minimum).with(Point::First, 1));
        QVERIFY(f.exercises().chartPuzzle()); // the pupils go on filling
        fill(3, f.exercises().chartPuzzle()->rightText(3));
        QCOMPARE(f.lesson.current(), std::nullopt);
        f.panels().chartFillPanel()->checkButton()->click();
        QVERIFY(f.panels().chartFillPanel()->feedback().startsWith(QStringLiteral("Správně!")));
        QCOMPARE(f.lesson.current(), std::optional<PresentationId>(f.walkthrough.id()));
        QCOMPARE(f.program(), Algorithm::of(Task::Minimum));
        fill(3, QStringLiteral("min := 0"));
        f.panels().chartFillPanel()->checkButton()->click();
        f.classroom().perform(KeyAction::FillChart);
        QCOMPARE(f.program(), Algorithm::of(Task::Minimum));
    }

    // A lesson's empty blocks and "construct": "chart" start the puzzle with
    // those blocks; the lesson saved again says the same.
    void aLessonFillsTheChart()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.classroom().applyLesson(LessonSettings{.construct = QString(kConstructChart), .distractors = 0,
                                     .emptyBlocks = std::vector<int>{6, 10}, .locked = {LessonField::Construct}});
        QVERIFY(f.exercises().chartPuzzle());
        QCOMPARE(f.exercises().chartPuzzle()->emptyBlocks(), (std::vector<int>{6, 10}));
        QCOMPARE(f.exercises().chartPuzzle()->palette().size(), 2);
        QVERIFY(f.classroom().isLocked(KeyAction::FillChart));
        const LessonSettings saved = f.classroom().lessonSettings({});
        QCOMPARE(saved.construct, std::optional<QString>(QString(kConstructChart)));
        QCOMPARE(saved.emptyBlocks, std::optional<std::vector<int>>(std::vector<int>{6, 10}));
        f.classroom().applyLesson({});
        QVERIFY(!f.exercises().chartPuzzle());
        f.classroom().perform(KeyAction::FillChart);
        QCOMPARE(f.exercises().chartPuzzle()->emptyBlocks(), defaultEmptyBlocks());
    }

    // The lesson's number of distractors is what each block's box offers
    // beside the four right texts: at three, max := i too.
    void aLessonsDistractorsAreOffered_data()
    {
        QTest::addColumn<int>("distractors");
        QTest::addColumn<bool>("keptIndex"); // whether "max := i" is offered
        QTest::newRow("none") << 0 << false;
        QTest::newRow("two") << 2 << false;
        QTest::newRow("three") << 3 << true;
    }
    void aLessonsDistractorsAreOffered()
    {
        QFETCH(int, distractors);
        QFETCH(bool, keptIndex);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.classroom().applyLesson(LessonSettings{.construct = QString(kConstructChart), .distractors = distractors});
        QVERIFY(f.exercises().chartPuzzle());
        QCOMPARE(f.exercises().chartPuzzle()->emptyBlocks(), defaultEmptyBlocks());
        for (int block : defaultEmptyBlocks()) {
            const QComboBox *box = f.panels().chartFillPanel()->blockBox(block);
            QStringList offered;
            for (int k = 1; k < box->count(); ++k) // after "(prázdný)"
                offered << box->itemText(k);
            QCOMPARE(offered.size(), 4 + distractors);
            QCOMPARE(offered.contains(QStringLiteral("max := i")), keptIndex);
            QVERIFY(offered.contains(f.exercises().chartPuzzle()->rightText(block)));
        }
    }

    // The other modes end it.
    void otherModesEndIt()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.exercises().start(Exercise::Puzzle);
        f.exercises().start(Exercise::Change);
        QVERIFY(!f.exercises().puzzle());
        f.exercises().start(Exercise::Puzzle);
        QVERIFY(!(f.exercises().current() == Exercise::Change));
        f.exercises().start(Exercise::Hunt);
        QVERIFY(!f.exercises().puzzle());
        f.classroom().perform(KeyAction::FillChart);
        QVERIFY(!f.exercises().faultHunt());
        f.exercises().start(Exercise::Puzzle);
        QVERIFY(!f.exercises().chartPuzzle());
        f.setTask(Task::Minimum);
        QVERIFY(!f.exercises().puzzle());
    }
};

HM_TEST_MAIN(TestPuzzleWindow)
#include "tst_puzzle_window.moc"

