/*
 * Plays random user actions on the real form and tests its invariants after each one.
 * RandomActions::run() notes the three presentations' step counters, lets act() do one event, then
 * has broken() compare the form with those counters; the first fault ends the run. Checks that
 * need a before and an after within one event leave their finding in pendingFault_ for broken() to
 * report. The fixture's clock is virtual, so long waits cost no real time. A second test presses
 * the same buttons in a fixed pattern and measures the heap instead.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <tuple>
#include <utility>

#include <algorithm>
#if defined(__SANITIZE_ADDRESS__)
// Declared by hand, as no sanitizer header is included. With AddressSanitizer the allocator is
// replaced, so the C library's own statistics would not describe the heap.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#include <random>
#include <string>

using Lit = FormFixture::Lit;

namespace {

// Bytes the heap holds for live allocations: what a leak makes grow.
// (Resident size says little under AddressSanitizer, which keeps freed
// blocks in quarantine.)
std::size_t liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // A glibc call; uordblks is the number of bytes in allocated blocks, without those already
    // freed.
    return mallinfo2().uordblks;
#endif
}

// The seeds to run: the one HM_FUZZ_SEED names, else these four.
std::vector<std::uint64_t> seedsToRun()
{
    const QByteArray value = qgetenv("HM_FUZZ_SEED");
    // An empty variable counts as unset. Text that is not a number reads as seed 0.
    if (!value.isEmpty())
        return {value.toULongLong()};
    return {1, 2, 3, 4};
}

// Gives the fallback when the variable is unset or empty; text that is not a number reads as 0
// events.
long eventsFromEnvironment(long fallback)
{
    const QByteArray value = qgetenv("HM_FUZZ_EVENTS");
    return value.isEmpty() ? fallback : value.toLong();
}

} // namespace

// Drives the real window through long, seeded, reproducible sequences of
// everything a user can do, and checks after every event what must always
// hold. A failure prints the seed and the event number to replay it.
class RandomActions
{
public:
    // The same seed feeds both generators, the one that picks the actions and the one behind the
    // fixture. Both are needed for a replay, since the form's own random draws steer what later
    // actions meet.
    explicit RandomActions(std::uint64_t seed) : rng_(seed), seed_(seed)
    {
        fx_.random.seed(seed);
    }

    FormFixture &fixture() { return fx_; }
    TForm1 &form() { return *fx_.form; }

    // Performs one random event; returns a short description of it.
    QString act()
    {
        TForm1 &f = form();
        // Each limit below is cumulative: kind < 30 takes 30 of 100 cases, kind < 33 the next 3. A
        // branch with a further condition that fails lets its case fall through: 77 without a
        // question becomes a walk back and forth, and 81 to 83 can end in the wait at the bottom.
        const int kind = pick(0, 99);
        if (kind < 30) {
            QPushButton *buttons[] = {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5, f.Button6};
            // The step buttons more often: they drive the presentations.
            const int b = pick(0, 9);
            // Values 6, 7, 8 and 9 map to indexes 3, 4, 5 and 3. Button4 thus gets 3 clicks in 10,
            // Button5 and Button6 get 2 each, and the first three buttons 1 each.
            QPushButton *button = buttons[b < 6 ? b : 3 + (b - 6) % 3];
            QTest::mouseClick(button, Qt::LeftButton);
            return QStringLiteral("click %1").arg(button->text());
        }
        if (kind < 33) {
            QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
            return QStringLiteral("check box");
        }
        if (kind < 38) {
            // 0, 1 and 11 are tried on purpose outside the 2 to 10 that broken() accepts for
            // ElementCount, so the limits have to hold.
            const int value = pick(0, 11);
            f.TrackBar1->setValue(value);
            return QStringLiteral("track bar to %1").arg(value);
        }
        if (kind < 41) {
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = keys[pick(0, 5)];
            QTest::keyClick(f.TrackBar1, key);
            return QStringLiteral("track bar key %1").arg(int(key));
        }
        if (kind < 52) {
            const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            const Qt::MouseButton button = buttons[pick(0, 2)];
            const QPoint at = imagePoint();
            QTest::mousePress(f.Image1, button, Qt::NoModifier, at);
            QTest::mouseRelease(f.Image1, button, Qt::NoModifier, at);
            return QStringLiteral("press %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y());
        }
        if (kind < 62) {
            const QPoint at = imagePoint();
            QMouseEvent move(QEvent::MouseMove, QPointF(at), f.Image1->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            // Sent straight to the image, with no button held, so the handler has run before the
            // event is described and checked.
            QApplication::sendEvent(f.Image1, &move);
            return QStringLiteral("move to %1,%2").arg(at.x()).arg(at.y());
        }
        if (kind < 66) {
            const bool memo = pick(0, 1) == 0;
            const int what = pick(0, 2);
            // Three kinds of text: plain ASCII, mixed scripts with an emoji beyond 16 bits, and a
            // 20-character phrase repeated 50 to 1500 times, which makes 1000 to 30000 characters.
            const QString text = what == 0   ? QStringLiteral("abc 123")
                                 : what == 1 ? QStringLiteral("Ελληνικά 日本語 příliš žluťoučký kůň 🙂")
                                             : QStringLiteral("dlouhý vložený text ").repeated(pick(50, 1500));
            if (memo)
                f.Memo1->insertPlainText(text);
            else
                f.Edit1->insert(text);
            // The ASCII text is also sent key by key, so the widget's key handling is tried
            // besides the direct insertion above.
            if (what == 0)
                QTest::keyClicks(memo ? static_cast<QWidget *>(f.Memo1) : f.Edit1, text);
            return QStringLiteral("type %1 characters into the %2").arg(text.size()).arg(memo ? "memo" : "result box");
        }
        if (kind < 69) {
            // The event loop runs: posted repaints and the like are delivered.
            QCoreApplication::processEvents();
            return QStringLiteral("deliver posted events");
        }
        if (kind < 71) {
            const QSize size(pick(100, 1400), pick(100, 1000));
            f.resize(size);
            return QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
        }
        if (kind < 77) {
            // The teacher's keys, with the focus on some control or none.
            const Qt::Key keys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left, Qt::Key_P,
                                    Qt::Key_Pause,    Qt::Key_Home,   Qt::Key_1,     Qt::Key_2,    Qt::Key_3,
                                    Qt::Key_F5,       Qt::Key_F,      Qt::Key_K,     Qt::Key_Escape, Qt::Key_Q,
                                    Qt::Key_A,        Qt::Key_B,      Qt::Key_C,     Qt::Key_D,    Qt::Key_U};
            QWidget *targets[] = {&f, f.Button1, f.Button4, f.TrackBar1, f.Memo1, f.Edit1, f.CheckBox1};
            // The picks run to the last index of the arrays above, 20 keys and 7 targets; a new
            // entry is reached only if its limit grows too.
            const Qt::Key key = keys[pick(0, 19)];
            QWidget *target = targets[pick(0, 6)];
            target->setFocus();
            QTest::keyClick(target, key);
            return QStringLiteral("key %1 on %2").arg(int(key)).arg(target->metaObject()->className());
        }
        // While the phase is Asking, a question with at least one answer is relied on here: the
        // pick needs a range that is not empty.
        if (kind < 78 && f.prediction().phase() == Prediction::Phase::Asking) {
            // A pupil clicks an answer on the panel.
            const int k = pick(0, int(f.prediction().question()->answers.size()) - 1);
            // The answer's button is found by the letter its text begins with; hidden buttons are
            // passed over because a user could not click them.
            for (QPushButton *b : f.findChild<QuestionPanel *>()->findChildren<QPushButton *>())
                if (b->isVisible() && b->text().startsWith(Question::letter(k)))
                    QTest::mouseClick(b, Qt::LeftButton);
            return QStringLiteral("click answer %1").arg(Question::letter(k));
        }
        if (kind < 79) {
            // May ask for more steps than the history holds; backAndForth() cuts the number down,
            // or does nothing when there is no step to go back.
            const int k = pick(1, 6);
            backAndForth(k);
            return QStringLiteral("%1 steps back and forward again").arg(k);
        }
        if (kind < 80) {
            // The zoom and the projector view, the picture then drawn at the scale.
            const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Minus, Qt::ControlModifier},
                {Qt::Key_0, Qt::ControlModifier}, {Qt::Key_F11, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}};
            const auto [key, mods] = keys[pick(0, 4)];
            f.setFocus();
            QTest::keyClick(&f, key, mods);
            // Grabbing the window paints it at once, so drawing at the new scale is exercised
            // within this event and not left to a later repaint.
            f.scaledWindow().shownWindow()->grab();
            return QStringLiteral("key %1 with %2, then a repaint").arg(int(key)).arg(int(mods));
        }
        if (kind < 81) {
            // "Změnit program" and "Najdi chybu" on and off.
            if (pick(0, 3) == 0) {
                // "Doplň diagram" has no key: the menu's item.
                f.classroom().perform(KeyAction::FillChart);
                // The menu action may leave no chart puzzle behind, so the pointer is tested
                // before a block is filled.
                if (f.exercises().chartPuzzle()) {
                    // Relies on at least four empty blocks in the puzzle, since the index goes
                    // from 0 to 3.
                    const int block = f.exercises().chartPuzzle()->emptyBlocks()[size_t(pick(0, 3))];
                    QComboBox *box = f.panels().chartFillPanel()->blockBox(block);
                    box->setCurrentIndex(pick(0, box->count() - 1));
                    if (pick(0, 1) == 0)
                        QTest::mouseClick(f.panels().chartFillPanel()->checkButton(), Qt::LeftButton);
                }
                return QStringLiteral("Doplň diagram, a block filled");
            }
            const Qt::Key keys[] = {Qt::Key_Z, Qt::Key_J, Qt::Key_S};
            const Qt::Key key = keys[pick(0, 2)];
            f.setFocus();
            QTest::keyClick(&f, key);
            return QStringLiteral("key %1").arg(QChar(key));
        }
        if (kind < 82 && f.panels().changePanel() && f.panels().changePanel()->isVisible()) {
            // A pupil changes a point, in the panel or with a click.
            const PointInfo &p = kPoints[size_t(pick(0, kPointCount - 2))];
            const int choice = pick(0, p.choices - 1);
            if (pick(0, 1) == 0) {
                f.panels().changePanel()->choiceBox(p.point)->setCurrentIndex(choice);
                return QStringLiteral("choose %1 %2").arg(p.key).arg(choice);
            }
            // A spot a little inside the line, 20 pixels from the listing's left and 4 below the
            // line's top, so the click lands on that line and not on its neighbour.
            const QPoint at(kListingLeft + 20, listingLineTop(p.line) + 4);
            QTest::mouseClick(f.Image1, Qt::LeftButton, Qt::NoModifier, at);
            return QStringLiteral("click line %1").arg(p.line);
        }
        if (kind < 83 && f.panels().faultPanel() && f.panels().faultPanel()->isVisible()) {
            // A guess at a line, or the fault shown.
            if (pick(0, 5) == 0) {
                QTest::mouseClick(f.panels().faultPanel()->revealButton(), Qt::LeftButton);
                return QStringLiteral("show the fault");
            }
            // Listing lines count from 1, so the last valid line is kListingLineCount itself.
            const int line = pick(1, kListingLineCount);
            f.panels().faultPanel()->selectLine(line);
            QTest::mouseClick(f.panels().faultPanel()->guessButton(), Qt::LeftButton);
            return QStringLiteral("guess line %1").arg(line);
        }
        if (kind < 84 && f.exercises().puzzle() && f.panels().puzzleLines()->isVisible()) {
            // A pupil arranges lines with the keys, or checks or asks for a hint.
            QListWidget *program = f.panels().puzzleLines()->program();
            // 4 checks and 5 asks for a hint. 3 takes a line back if one lies aside; otherwise it
            // ends in a key press like 0 to 2.
            const int what = pick(0, 5);
            if (what == 4) {
                const QStringList before = f.exercises().puzzle()->lines() + f.exercises().puzzle()->aside();
                QTest::mouseClick(f.panels().puzzlePanel()->checkButton(), Qt::LeftButton);
                // The click may end the puzzle, so it is fetched again and tested for null. Only
                // an arrangement that is still unsolved has to be unchanged.
                if (f.exercises().puzzle() && !f.exercises().puzzle()->solved() && f.exercises().puzzle()->lines() + f.exercises().puzzle()->aside() != before)
                    pendingFault_ = QStringLiteral("a check changed the arrangement");
                return QStringLiteral("check the puzzle");
            }
            if (what == 5) {
                QTest::mouseClick(f.panels().puzzlePanel()->hintButton(), Qt::LeftButton);
                return QStringLiteral("a hint");
            }
            // The keys act on the current row, so one is chosen first; with an empty program the
            // key goes to a list without rows.
            if (program->count() > 0)
                program->setCurrentRow(pick(0, program->count() - 1));
            if (what == 3 && f.panels().puzzleLines()->aside()->count() > 0) {
                f.panels().puzzleLines()->aside()->setCurrentRow(0);
                QTest::keyClick(f.panels().puzzleLines()->aside(), Qt::Key_Insert);
                return QStringLiteral("take a line back");
            }
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete};
            const Qt::Key key = keys[pick(0, 2)];
            // The arrows are sent with Alt, because in a list widget plain arrows only move the
            // selection. Delete goes without a modifier.
            QTest::keyClick(program, key, key == Qt::Key_Delete ? Qt::NoModifier : Qt::AltModifier);
            return QStringLiteral("puzzle key %1").arg(int(key));
        }
        // Time passes: mostly a little, sometimes a long while.
        const int ms = pick(0, 9) == 0 ? pick(10000, 120000) : pick(0, 4000);
        fx_.time.advanceBy(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }

    // Going back k steps and forward k steps shows exactly what was shown.
    void backAndForth(int k)
    {
        TForm1 &f = form();
        const StepHistory &h = f.lesson.history();
        // Walking back makes sense only if the history belongs to the presentation now current and
        // at least one step lies behind it.
        if (!f.lesson.current() || h.presentation() != f.lesson.current() || h.position() < 1)
            return;
        // A snapshot to compare later. The tuple's order matters, as the elements are read by
        // number below: 0 the view, 1 the picture, 2 to 4 the states of construction, walkthrough
        // and computation.
        const auto shown = [&f] {
            StageView v = f.stage().viewWithoutStrip();
            // Whether the arrow is lit at this moment belongs to the blinking and not to the step,
            // so it is evened out; arrowBlinking is still compared.
            v.arrowLit = false;
            return std::tuple(v, f.Image1->picture(), f.construction.state(), f.walkthrough.state(),
                              f.computation.state());
        };
        // With k = 6 at position 2 only two steps are taken back; more presses would meet the
        // start of the history.
        const int back = std::min(k, h.position());
        const int at = h.position();
        // Presses back as often as asked, then forward until the old position is reached. The
        // limit of three presses a step, so 6 for two steps, ends the loop even if the position
        // never gets there.
        const auto backAndForward = [&] {
            for (int j = 0; j < back; ++j)
                QTest::keyClick(&f, Qt::Key_PageUp);
            // A question before a step takes two more presses: one shows
            // the answer, the next runs the step.
            for (int j = 0; j < 3 * back && h.position() < at; ++j)
                QTest::keyClick(&f, Qt::Key_PageDown);
        };
        // Once first: what the pupil typed into the result box since the
        // step gives way to what the step showed.
        backAndForward();
        const auto before = shown();
        backAndForward();
        const auto after = shown();
        if (after != before) {
            // The snapshots differ, so now each part is compared by itself to name what changed.
            const StageView &a = std::get<0>(before), &b = std::get<0>(after);
            QStringList differ;
            if (std::get<1>(before) != std::get<1>(after)) differ << "image";
            if (a.balls != b.balls) differ << "balls";
            if (a.maxCaptionVisible != b.maxCaptionVisible) differ << "caption";
            if (a.result != b.result || a.resultColor != b.resultColor) differ << "result";
            if (a.arrowBlinking != b.arrowBlinking) differ << "blinking";
            if (a.stepButtons != b.stepButtons) differ << "step buttons";
            if (std::get<2>(before) != std::get<2>(after) || std::get<3>(before) != std::get<3>(after)
                || std::get<4>(before) != std::get<4>(after))
                differ << "presentation state";
            // Only noted here, because act() returns a description and not a verdict; broken()
            // picks it up right after this event.
            pendingFault_ = QStringLiteral("%1 steps back and forward did not show the same %2")
                                .arg(back)
                                .arg(differ.join(", "));
        }
    }

    // What must hold after every event; empty when all is well.
    QString broken(int computeBefore, int buildBefore, int listingBefore)
    {
        if (!pendingFault_.isEmpty())
            return std::exchange(pendingFault_, {});
        const TForm1 &f = *fx_.form;
        if (f.state.ElementCount != f.TrackBar1->value())
            return QStringLiteral("ElementCount %1 but the track bar is at %2").arg(f.state.ElementCount).arg(f.TrackBar1->value());
        if (f.state.ElementCount < 2 || f.state.ElementCount > 10)
            return QStringLiteral("ElementCount %1").arg(f.state.ElementCount);
        const Prediction &prediction = f.prediction();
        if (prediction.question() && f.Timer3->enabled())
            return QStringLiteral("the computation's timer runs while a question waits");
        if (prediction.rightCount() > prediction.answeredCount() || prediction.answeredCount() > prediction.askedCount())
            return QStringLiteral("%1 right of %2 answered of %3 asked")
                .arg(prediction.rightCount())
                .arg(prediction.answeredCount())
                .arg(prediction.askedCount());
        // Each enabled timer counts as 1; a sum above 1 means two presentations advance at the
        // same time.
        const int running = int(f.Timer2->enabled()) + int(f.Timer3->enabled()) + int(f.Timer6->enabled());
        if (running > 1)
            return QStringLiteral("%1 presentation timers run").arg(running);
        if (f.Timer4->enabled() && (f.state.CurrentIndex < 1 || f.state.CurrentIndex > 10))
            return QStringLiteral("blinking with CurrentIndex %1").arg(f.state.CurrentIndex);
        // An arrow may blink with Timer3 stopped only while Button4 can still step the computation
        // by hand.
        if (f.Timer4->enabled() && !f.Timer3->enabled() && f.Button4->isEnabled() == false)
            return QStringLiteral("the arrow blinks with no computation to step");
        // The computation steps as the check box says (15 s until it is first
        // clicked); a walkthrough waits as long as its lit line asks, back
        // steps included.
        const int computeInterval = f.Timer3->interval();
        // With the box checked only 3000 passes; unchecked, 10000 and 15000 do. 15000 with the box
        // checked is therefore a fault.
        if (computeInterval != (f.CheckBox1->isChecked() ? 3000 : 10000) && !(computeInterval == 15000 && !f.CheckBox1->isChecked()))
            return QStringLiteral("the computation steps every %1 ms with the check box %2")
                .arg(computeInterval)
                .arg(f.CheckBox1->isChecked() ? "on" : "off");
        const ProgramWalkthrough &w = f.walkthrough;
        if (w.ListingStep >= 1 && w.ListingStep <= kListingLineCount && f.Timer6->interval() != w.StepDelays[size_t(w.ListingStep)])
            return QStringLiteral("walkthrough at line %1 waits %2 ms").arg(w.ListingStep).arg(f.Timer6->interval());
        const int step = f.computation.ComputeStep;
        // The checks on steps below hold only for a picture the computation drew last. They are
        // skipped when another presentation moved too, and also when the step is the same as
        // before the event, even if it went round a loop in between.
        const bool onlyComputationMoved = step != computeBefore && f.construction.BuildStep == buildBefore
            && f.walkthrough.ListingStep == listingBefore;
        if (onlyComputationMoved && step >= 1 && step <= 11) {
            // Slivers of earlier, wider lit texts may stay beside a symbol or
            // a line; what is lit is judged by the fills.
            if (fx_.litBlock(Lit::ByFill) < 1)
                return QStringLiteral("after computation step %1 the chart shows block %2 lit").arg(step).arg(fx_.litBlock(Lit::ByFill));
            if (fx_.litLine(Lit::ByFill) < 1)
                return QStringLiteral("after computation step %1 the listing shows line %2 lit").arg(step).arg(fx_.litLine(Lit::ByFill));
        }
        // The steps before must light a block and a line; step 12 must put out both.
        if (onlyComputationMoved && step == 12 && (fx_.litBlock(Lit::ByFill) != 0 || fx_.litLine(Lit::ByFill) != 0))
            return QStringLiteral("step 12 left something lit");
        if (const Puzzle *puzzle = f.exercises().puzzle()) {
            // The lines stay the ones given, wherever they are.
            QStringList all = puzzle->lines() + puzzle->aside(), given = puzzle->given();
            // Sorting copies takes order and place out of the comparison, while a line lost or
            // doubled still shows.
            all.sort();
            given.sort();
            if (all != given)
                return QStringLiteral("the puzzle's lines are no longer the ones given");
        }
        // As long as Button4 is enabled a click can go on, so the computation must hold the same
        // program as the window.
        if (f.Button4->isEnabled() && f.computation.program() != f.program())
            return QStringLiteral("the computation can step another program than the window shows");
        if (onlyComputationMoved && (step == 10 || step == 11) && f.program().changed()) {
            // The interpreter's result for the program shown.
            const int result = resultOf(f.computation.state(), f.state.ElementCount);
            if (f.Edit1->text() != QString::number(result))
                return QStringLiteral("result %1, but the changed program writes %2").arg(f.Edit1->text()).arg(result);
        }
        if (onlyComputationMoved && (step == 10 || step == 11) && !f.program().changed()) {
            // The result over the numbers the loop went through: the largest,
            // the smallest, or the position of the first largest.
            const auto &p = f.computation.Values;
            // At these steps CurrentIndex is one past the last number handled: 6 means p[1..5].
            // The clamp keeps at least one number and at most ten, so the search below stays in
            // range.
            const int last = std::clamp(f.state.CurrentIndex - 1, 1, 10);
            const Task task = f.computation.state().task();
            const bool smallest = task == Task::Minimum || task == Task::MinPosition;
            // Numbers start at index 1, so element 0 is left out. Both searches return the first
            // of equal values, which the position tasks need: for 3, 7, 7 the largest is found at
            // 2.
            const auto best = smallest ? std::min_element(p.begin() + 1, p.begin() + 1 + last)
                                       : std::max_element(p.begin() + 1, p.begin() + 1 + last);
            const bool position = task == Task::MaxPosition || task == Task::MinPosition;
            // The distance from begin() is already the position counted from 1, as element 0 takes
            // up the first place.
            const int result = position ? int(best - p.begin()) : *best;
            // CurrentMax must hold the value found even when the task writes its position or looks
            // for the smallest.
            if (f.Edit1->text() != QString::number(result) || f.computation.CurrentMax != *best)
                return QStringLiteral("result %1, but for %2 over p[1..%3] it is %4")
                    .arg(f.Edit1->text(), taskKey(task))
                    .arg(last)
                    .arg(result);
        }
        if (onlyComputationMoved && step >= 6 && step <= 8 && fx_.maxBallRow() != f.state.CurrentIndex)
            return QStringLiteral("ball 11 on row %1 at i = %2").arg(fx_.maxBallRow()).arg(f.state.CurrentIndex);
        // Drawing code has to put back the white brush and black pen when it is done; a colour
        // left over would show in whatever is drawn next.
        if (f.Image1->canvas().brush.color != clWhite || f.Image1->canvas().pen.color != clBlack)
            return QStringLiteral("Image1's canvas left with another pen or brush");
        return {};
    }

    // Runs n events; returns the first broken invariant with how to replay it.
    QString run(long events)
    {
        for (long k = 0; k < events; ++k) {
            // The counters have to be read before act(), since broken() tells from them which
            // presentation this event moved.
            const int computeBefore = form().computation.ComputeStep;
            const int buildBefore = form().construction.BuildStep;
            const int listingBefore = form().walkthrough.ListingStep;
            const QString what = act();
            const QString fault = broken(computeBefore, buildBefore, listingBefore);
            if (!fault.isEmpty()) {
                // The picture is saved before returning, while the form still shows the state that
                // failed.
                saveArtifact(form().Image1->picture(), QStringLiteral("random-actions-seed-%1").arg(seed_));
                // Events count from 0, so a replay of event k needs the same seed and at least k +
                // 1 events.
                return QStringLiteral("seed %1, event %2 (%3): %4").arg(seed_).arg(k).arg(what, fault);
            }
        }
        return {};
    }

private:
    // Both ends are included, and lo must not exceed hi. The calls share one generator, so adding,
    // removing or reordering a pick changes what every seed does from there on.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    QPoint imagePoint()
    {
        // Block corners and their neighbours as often as anywhere else.
        if (pick(0, 1) == 0) {
            // The grid is asked for each time, so the points follow the one the form uses now.
            // Around centre (60, 40) the lower right corner is (96, 64), and the offsets give 95
            // to 97 by 63 to 65, on both sides of a block's edge.
            const Grid g = form().state.grid();
            const QPoint c = g.centre(pick(1, 3), pick(1, 7));
            return c + QPoint(pick(-1, 1) + (pick(0, 1) ? 36 : -36), pick(-1, 1) + (pick(0, 1) ? 24 : -24));
        }
        // Anywhere in an area of 490 by 572 pixels, the last row and column included.
        return QPoint(pick(0, 489), pick(0, 571));
    }

    FormFixture fx_;
    // A fault found inside act(), kept until broken() reports it; empty when there is none.
    QString pendingFault_;
    std::mt19937_64 rng_;
    // Kept for the messages and the artifact's name, because the generator cannot give its seed
    // back.
    std::uint64_t seed_;
};

class TestRandomActions : public QObject
{
    Q_OBJECT

private slots:
    void longRun_data()
    {
        // The column's type must match both the cast in the row below and QFETCH, as Qt compares
        // the types and not just the values.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<long>("events");
        // HM_FUZZ_EVENTS makes the runs longer, HM_FUZZ_SEED replays one seed.
        const long events = eventsFromEnvironment(25000);
        for (std::uint64_t seed : seedsToRun())
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << quint64(seed) << events;
    }
    void longRun()
    {
        QFETCH(quint64, seed);
        QFETCH(long, events);
        // Each row gets its own form and generators, so one seed's run does not depend on the rows
        // before it.
        RandomActions actions(seed);
        const QString fault = actions.run(events);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void memoryDoesNotGrowOverHoursOfUse()
    {
        // Presentations started one after another for eight hours of
        // virtual time; after the first hour memory must stay level.
        RandomActions actions(99);
        TForm1 &f = actions.form();
        auto hour = [&] {
            // 30 rounds of 120000 ms make 3600000 ms, one virtual hour.
            for (int k = 0; k < 30; ++k) {
                QPushButton *start[] = {f.Button1, f.Button2, f.Button3};
                start[k % 3]->click();
                for (int s = 0; s < 5; ++s)
                    (k % 3 == 0 ? f.Button6 : k % 3 == 1 ? f.Button5 : f.Button4)->click();
                actions.fixture().time.advanceBy(120000);
                // As in the program, the event loop delivers what was posted
                // (repaints above all) between the user's actions.
                QCoreApplication::processEvents();
            }
        };
        // The first hour is left out of the comparison, so whatever is allocated once and then
        // kept does not count as growth.
        hour();
        const std::size_t warm = liveHeapBytes();
        for (int h = 0; h < 7; ++h) {
            hour();
            if (qEnvironmentVariableIsSet("HM_SOAK_TRACE"))
                qInfo("hour %d: %zu", h + 2, liveHeapBytes());
        }
        const std::size_t end = liveHeapBytes();
        qInfo("live heap after the first hour %zu bytes, after eight hours %zu bytes", warm, end);
        // The allowance is 65536 bytes over 7 * 30 = 210 rounds. A steady leak of 313 bytes a
        // round adds up to 65730 and fails, while small swings pass.
        QVERIFY2(end < warm + 64 * 1024, qPrintable(QStringLiteral("grew from %1 to %2 bytes").arg(warm).arg(end)));
    }
};

HM_TEST_MAIN(TestRandomActions)
#include "tst_random_actions.moc"
