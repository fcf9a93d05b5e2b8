/*
 * Drives the real form with simulated keys and checks what came of each. Table rows name a key,
 * its modifiers, the starting focus and an expected Effect, and the test bodies send the key and
 * read the outcome from the step counters, the timers, the check box, the zoom and the focus. The
 * same approach is then repeated with the focus inside the exercise panels, and after clicks on
 * the puzzle's buttons. The last tests follow F1 to the keys window and on to the guide. Each test
 * body builds its own FormFixture, so no row depends on what an earlier one left behind.
 */
#include "support/test_main.h"
#include "algorithm/trial.h"
#include "change/change_panel.h"
#include "classroom/keys_window.h"
#include "construct/chart_fill_panel.h"
#include "construct/puzzle_view.h"
#include "faults/fault_panel.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QPushButton>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTextBlock>

// The key map on the real window: what each key does with each kind of
// control focused, before any presentation and during a computation.
class TestKeys : public QObject
{
    Q_OBJECT

    enum class Effect { None, Next, Previous, Pause, Restart, StartConstruction, StartWalkthrough, StartComputation,
                        Fast, FocusWindow, Help, Projector, ZoomIn };

    // A name not matched here, "window" included, gives the form itself, so a new kind of control
    // needs its own line before a row can name it.
    static QWidget *control(TForm1 &f, const QString &name)
    {
        if (name == "memo") return f.Memo1;
        if (name == "edit") return f.Edit1;
        if (name == "track bar") return f.TrackBar1;
        if (name == "button") return f.Button1;
        if (name == "check box") return f.CheckBox1;
        return &f;
    }

private slots:
    void keyMap_data()
    {
        // The row helper streams its values in this column order, and Qt Test wants the types to
        // match too. A column added here must be added there at the same place.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("running"); // a computation started and stepped three times
        // An Effect travels as an int, which Qt Test can store without a registered metatype, and
        // is cast back in the test body.
        QTest::addColumn<int>("effect");
        const auto row = [](const char *name, int key, int mods, const char *focus, bool running, Effect e) {
            QTest::newRow(name) << key << mods << QString::fromLatin1(focus) << running << int(e);
        };
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        row("PageDown on the window", Qt::Key_PageDown, none, "window", true, Effect::Next);
        row("Right on a button", Qt::Key_Right, none, "button", true, Effect::Next);
        row("Right on the check box", Qt::Key_Right, none, "check box", true, Effect::Next);
        // The same key as on the window, but a text field keeps it for its own scrolling or
        // cursor, so the presentation must stay at step 3 with its timer running.
        row("PageDown in the memo", Qt::Key_PageDown, none, "memo", true, Effect::None);
        row("PageDown in the edit box", Qt::Key_PageDown, none, "edit", true, Effect::None);
        row("Right on the track bar", Qt::Key_Right, none, "track bar", true, Effect::None);
        // With nothing started the step must stay at 0 and Timer3 must stay off: a page key moves
        // a presentation but doesn't begin one.
        row("PageDown before any presentation", Qt::Key_PageDown, none, "window", false, Effect::None);
        row("PageUp on the window", Qt::Key_PageUp, none, "window", true, Effect::Previous);
        row("Left on a button", Qt::Key_Left, none, "button", true, Effect::Previous);
        row("PageUp on the track bar", Qt::Key_PageUp, none, "track bar", true, Effect::None);
        row("PageUp before any presentation", Qt::Key_PageUp, none, "window", false, Effect::None);
        row("P on the window", Qt::Key_P, none, "window", true, Effect::Pause);
        // The Pause key types no character, so it works even in a text field, whereas the letter P
        // there is text and must reach the field.
        row("Pause in the memo", Qt::Key_Pause, none, "memo", true, Effect::Pause);
        row("P in the memo types", Qt::Key_P, none, "memo", true, Effect::None);
        row("P on the track bar", Qt::Key_P, none, "track bar", true, Effect::Pause);
        row("P before any presentation", Qt::Key_P, none, "window", false, Effect::None);
        row("Home on a button", Qt::Key_Home, none, "button", true, Effect::Restart);
        row("Home on the track bar", Qt::Key_Home, none, "track bar", true, Effect::None);
        row("Home before any presentation", Qt::Key_Home, none, "window", false, Effect::None);
        row("1 on the window", Qt::Key_1, none, "window", false, Effect::StartConstruction);
        // Started while a computation runs: the walkthrough must take over, so Timer6 is expected
        // on and Timer3 off.
        row("2 on the track bar", Qt::Key_2, none, "track bar", true, Effect::StartWalkthrough);
        row("3 on a button", Qt::Key_3, none, "button", false, Effect::StartComputation);
        row("3 in the edit box types", Qt::Key_3, none, "edit", false, Effect::None);
        // F5 has the effect of 3 but types nothing, so it serves where the digit would be written
        // into the text.
        row("F5 in the memo", Qt::Key_F5, none, "memo", false, Effect::StartComputation);
        row("F on the check box", Qt::Key_F, none, "check box", true, Effect::Fast);
        row("F in the edit box types", Qt::Key_F, none, "edit", true, Effect::None);
        // Here Space toggles the focused check box, which ends in the same state as pressing F.
        row("Space on the check box", Qt::Key_Space, none, "check box", true, Effect::Fast);
        row("Esc in the memo", Qt::Key_Escape, none, "memo", true, Effect::FocusWindow);
        row("Esc on the track bar", Qt::Key_Escape, none, "track bar", true, Effect::FocusWindow);
        row("F1 in the edit box", Qt::Key_F1, none, "edit", false, Effect::Help);
        row("F1 on the window", Qt::Key_F1, none, "window", true, Effect::Help);
        row("Ctrl+P on the window", Qt::Key_P, ctrl, "window", true, Effect::None);
        // The button that control() returns is Button1, and clicking it starts the construction.
        // Space therefore has the effect of 1 here, and the running computation must stop.
        row("Space on a button clicks it", Qt::Key_Space, none, "button", true, Effect::StartConstruction);
        row("F11 in the memo", Qt::Key_F11, none, "memo", true, Effect::Projector);
        row("F11 on the track bar", Qt::Key_F11, none, "track bar", false, Effect::Projector);
        row("Ctrl+Plus in the edit box", Qt::Key_Plus, ctrl, "edit", true, Effect::ZoomIn);
        row("Ctrl+= on a button", Qt::Key_Equal, ctrl, "button", false, Effect::ZoomIn);
        // The zoom is expected to stay at 100 for this key and the next: 100 is the lowest step,
        // and resetting from 100 changes nothing.
        row("Ctrl+Minus at 100 %", Qt::Key_Minus, ctrl, "window", true, Effect::None);
        row("Ctrl+0 at 100 %", Qt::Key_0, ctrl, "memo", true, Effect::None);
        // Compare the Esc rows above: from a control the key gives the focus to the window, while
        // on the window itself there is nothing left to leave.
        row("Esc on the window outside the projector view", Qt::Key_Escape, none, "window", true, Effect::None);
    }
    void keyMap()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        QFETCH(bool, running);
        QFETCH(int, effect);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // setFocus() makes a widget the application's focus widget only inside the active window,
        // and the FocusWindow case compares QApplication::focusWidget().
        QApplication::setActiveWindow(&f);
        fx.random.feed(100, {40, 75, 20, 1, 2, 3, 4, 5, 6, 7});
        // Button3 starts the computation and Button4 takes one step, so a running row stands at
        // step 3, with room to go both back to 2 and on to 4.
        if (running) {
            f.Button3->click();
            for (int k = 0; k < 3; ++k)
                f.Button4->click();
        }
        QWidget *target = control(f, focus);
        target->setFocus();
        // Taken after the focus moves and before the key, so that a later difference can come only
        // from the key.
        const QString memoBefore = f.Memo1->toPlainText();
        const QString editBefore = f.Edit1->text();
        const int trackBefore = f.TrackBar1->value();

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        const int step = f.computation.ComputeStep;
        const int stepBefore = running ? 3 : 0;
        // A null pointer means no keys window has been made yet, which counts as not shown.
        const auto *keys = f.findChild<KeysWindow *>();
        const bool helpShown = keys && keys->isVisible();
        // These six comparisons run for each row, whatever its effect, so a key that does its job
        // and something else besides fails too. A Next row, for example, also needs the zoom at
        // 100, the check box clear and Timer2 and Timer6 off.
        QCOMPARE(helpShown, Effect(effect) == Effect::Help);
        QCOMPARE(f.Timer2->enabled(), Effect(effect) == Effect::StartConstruction);
        QCOMPARE(f.Timer6->enabled(), Effect(effect) == Effect::StartWalkthrough);
        QCOMPARE(f.CheckBox1->isChecked(), Effect(effect) == Effect::Fast);
        QCOMPARE(f.scaledWindow().projectorView(), Effect(effect) == Effect::Projector);
        QCOMPARE(f.scaledWindow().zoom(), Effect(effect) == Effect::ZoomIn ? 125 : 100);
        switch (Effect(effect)) {
        case Effect::Next:
            QCOMPARE(step, stepBefore + 1);
            QVERIFY(f.Timer3->enabled());
            break;
        // A running row goes from step 3 to 2.
        case Effect::Previous:
            QCOMPARE(step, stepBefore - 1);
            QVERIFY(!f.Timer3->enabled()); // paused for the teacher to explain
            break;
        case Effect::Pause:
            QCOMPARE(step, stepBefore);
            QVERIFY(!f.Timer3->enabled());
            break;
        // Step 0 alone proves little for a row that starts with nothing running, since the counter
        // is 0 already. The running timer and the visible ball show that a computation has really
        // begun.
        case Effect::Restart:
        case Effect::StartComputation:
            QCOMPARE(step, 0);
            QVERIFY(f.Timer3->enabled());
            QVERIFY(f.Balls[11]->isVisible());
            break;
        // Esc must move the focus to the form. That it neither zooms nor opens anything is covered
        // by the comparisons above.
        case Effect::FocusWindow:
            QCOMPARE(QApplication::focusWidget(), &f);
            break;
        case Effect::Fast:
            QCOMPARE(f.Timer3->interval(), 3000);
            break;
        // Help, the projector view and the zoom share the checks of None because they must not
        // disturb the lesson: the step stays, and Timer3 runs exactly if it ran before.
        case Effect::None:
        case Effect::Help:
        case Effect::Projector:
        case Effect::ZoomIn:
            QCOMPARE(step, stepBefore);
            QCOMPARE(f.Timer3->enabled(), running);
            break;
        // The timer of the started presentation was compared above. What remains is that the
        // computation, if one was running, no longer steps underneath it.
        case Effect::StartConstruction:
        case Effect::StartWalkthrough:
            QVERIFY(!f.Timer3->enabled());
            break;
        }
        // Keys a control keeps do what they always did there.
        if (Effect(effect) == Effect::None && focus == "memo" && key == Qt::Key_P) {
            // The length shows that one character came in. Removing each p must then give back the
            // old text wherever the cursor stood, which holds only while the memo's starting text
            // has no small p.
            QCOMPARE(f.Memo1->toPlainText().size(), memoBefore.size() + 1);
            QCOMPARE(f.Memo1->toPlainText().remove(QLatin1Char('p')), memoBefore);
        }
        // Qt's codes for letters and digits equal their Latin-1 capitals, so Key_F is 'F' and is
        // expected as "f", and Key_3 as "3", added at the end. PageDown is left out because it has
        // no character.
        if (Effect(effect) == Effect::None && focus == "edit" && key != Qt::Key_PageDown)
            QCOMPARE(f.Edit1->text(), editBefore + QChar(QLatin1Char(char(key))).toLower());
        // A key the track bar keeps must move its value. Home is excepted, because the bar may
        // already stand at its minimum and then has nowhere to go.
        if (Effect(effect) == Effect::None && focus == "track bar")
            QVERIFY(f.TrackBar1->value() != trackBefore || key == Qt::Key_Home);
    }

    // A clicker in each exercise, with the focus where a pupil's click left
    // it in the exercise's panel: "3" starts the computation, the page keys
    // step it, and every key does what the keys window says, while the
    // pupil's work in the panel stays as it was and the focus stays there.
    void clickerInEveryMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("effect");
        struct Press
        {
            const char *name;
            int key;
            int modifiers;
            Effect effect;
        };
        // Effects are judged from step 2, where the test body stands when it sends the key. Each
        // of the 14 presses is tried in the four modes, which makes 56 rows.
        const Press presses[] = {
            {"PageDown", Qt::Key_PageDown, Qt::NoModifier, Effect::Next},
            {"Right", Qt::Key_Right, Qt::NoModifier, Effect::Next},
            {"PageUp", Qt::Key_PageUp, Qt::NoModifier, Effect::Previous},
            {"Left", Qt::Key_Left, Qt::NoModifier, Effect::Previous},
            {"F5", Qt::Key_F5, Qt::NoModifier, Effect::StartComputation},
            {"Shift+F5", Qt::Key_F5, Qt::ShiftModifier, Effect::StartComputation},
            {"3", Qt::Key_3, Qt::NoModifier, Effect::StartComputation},
            {"1", Qt::Key_1, Qt::NoModifier, Effect::StartConstruction},
            {"P", Qt::Key_P, Qt::NoModifier, Effect::Pause},
            {"F", Qt::Key_F, Qt::NoModifier, Effect::Fast},
            {"B", Qt::Key_B, Qt::NoModifier, Effect::None}, // no question to answer
            {"Space", Qt::Key_Space, Qt::NoModifier, Effect::None},
            {"Esc", Qt::Key_Escape, Qt::NoModifier, Effect::None},
            {"E", Qt::Key_E, Qt::NoModifier, Effect::None},
        };
        for (const char *mode : {"change", "hunt", "construct", "chart"})
            for (const Press &p : presses)
                QTest::addRow("%s, %s", mode, p.name) << QString::fromLatin1(mode) << p.key << p.modifiers << int(p.effect);
    }
    void clickerInEveryMode()
    {
        QFETCH(QString, mode);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, effect);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // Shown and active, since the clicks below must land on laid-out widgets and move the
        // focus as a real mouse would.
        f.show();
        QApplication::setActiveWindow(&f);
        f.useOwnNumbers({1, 2, 3, 9});

        // Into the mode, and the click that leaves the focus in its panel.
        QWidget *kept = nullptr;
        if (mode == "change") {
            f.classroom().perform(KeyAction::ChangeProgram);
            kept = f.panels().changePanel()->choiceBox(Point::Comparison);
            kept->setFocus(Qt::MouseFocusReason); // as a choice made with the mouse leaves it
        } else if (mode == "hunt") {
            // The result is dereferenced at once, so the key must name a known fault.
            f.exercises().hunt(*faultFromKey(u"loop-short"));
            QListWidget *lines = f.panels().faultPanel()->lineList();
            QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, lines->visualItemRect(lines->item(8)).center());
            QCOMPARE(f.panels().faultPanel()->selectedLine(), 9);
            kept = lines;
        } else if (mode == "construct") {
            f.classroom().perform(KeyAction::ConstructProgram);
            // The hint button is clicked, yet the focus is expected in the list of program lines.
            // The hint count proves that the click arrived.
            QTest::mouseClick(f.panels().puzzlePanel()->hintButton(), Qt::LeftButton);
            QCOMPARE(f.exercises().puzzle()->hints(), 1);
            kept = f.panels().puzzleLines()->program();
        } else {
            f.classroom().perform(KeyAction::FillChart);
            // The first empty block's box gets the focus, and the click on the check button must
            // not take it away. One counted attempt shows that the button did work.
            kept = f.panels().chartFillPanel()->blockBox(f.exercises().chartPuzzle()->emptyBlocks().front());
            kept->setFocus(Qt::MouseFocusReason);
            QTest::mouseClick(f.panels().chartFillPanel()->checkButton(), Qt::LeftButton);
            QCOMPARE(f.exercises().chartPuzzle()->attempts(), 1);
        }
        // Makes sure that the four modes really start from the focus they mean to test, before any
        // key is sent.
        QCOMPARE(QApplication::focusWidget(), kept);
        // The pupil's work in the panel, as a text to compare.
        const auto work = [&f] {
            // Parts belonging to an exercise that isn't open are skipped by their null checks, so
            // one function serves the four modes. Attempts and hints are included, so a key that
            // sets off a check or a hint shows up even if no line moves.
            QStringList w;
            for (const PointInfo &p : kPoints)
                w << QString::number(f.program().choice(p.point));
            if (const FaultHunt *hunt = f.exercises().faultHunt())
                w << QString::number(f.panels().faultPanel()->selectedLine()) << QString::number(hunt->attempts());
            // The bar between the two lists keeps them apart: a line moved from the end of the
            // program to the start of those put aside would otherwise leave the joined text the
            // same.
            if (const Puzzle *puzzle = f.exercises().puzzle())
                w << puzzle->lines() << QStringLiteral("|") << puzzle->aside()
                  << QString::number(puzzle->attempts()) << QString::number(puzzle->hints());
            if (const ChartPuzzle *chart = f.exercises().chartPuzzle())
                for (int b : chart->emptyBlocks())
                    w << chart->textIn(b);
            // The text in the boxes is recorded as well as the program's choices, so a key that
            // changes only one of the two is noticed. Points without a box are passed over.
            if (f.panels().changePanel())
                for (const PointInfo &p : kPoints)
                    if (QComboBox *box = f.panels().changePanel()->choiceBox(p.point))
                        w << box->currentText();
            return w.join(QLatin1Char(';'));
        };
        const QString before = work();
        // Sent to whatever has the focus at that moment, not to the remembered widget, so a key
        // that moved the focus would also misdirect the next one.
        const auto press = [&](int k, int m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), Qt::KeyboardModifiers(m));
        };

        // The digit must start the computation even from a list or a combo box, which might
        // otherwise use it to search its items. Two page keys then reach step 2, leaving a step on
        // either side.
        press(Qt::Key_3);
        QVERIFY(f.Timer3->enabled());
        QCOMPARE(f.computation.ComputeStep, 0);
        press(Qt::Key_PageDown);
        press(Qt::Key_PageDown);
        QCOMPARE(f.computation.ComputeStep, 2);
        press(key, modifiers);

        const int step = f.computation.ComputeStep;
        switch (Effect(effect)) {
        case Effect::Next:
            QCOMPARE(step, 3);
            break;
        case Effect::Previous:
            QCOMPARE(step, 1);
            break;
        // F5, Shift+F5 and 3 are pressed during a computation here, so they must begin it again:
        // the counter falls from 2 to 0 and the timer runs.
        case Effect::StartComputation:
            QCOMPARE(step, 0);
            QVERIFY(f.Timer3->enabled());
            break;
        case Effect::StartConstruction:
            QVERIFY(f.Timer2->enabled());
            QVERIFY(!f.Timer3->enabled());
            break;
        case Effect::Pause:
            QCOMPARE(step, 2);
            QVERIFY(!f.Timer3->enabled());
            break;
        case Effect::Fast:
            QVERIFY(f.CheckBox1->isChecked());
            QCOMPARE(f.Timer3->interval(), 3000);
            break;
        // B, Space, Esc and E come here: the step, the timer and the check box must be as the two
        // page keys left them.
        default:
            QCOMPARE(step, 2);
            QVERIFY(f.Timer3->enabled());
            QVERIFY(!f.CheckBox1->isChecked());
            break;
        }
        // Holds for each effect: the key may change the presentation, but neither the pupil's work
        // nor the focus.
        QCOMPARE(work(), before);
        QCOMPARE(QApplication::focusWidget(), kept);
    }

    // "Slož program" after a click on any of its buttons: the keyboard goes
    // on working in the program's lines (Alt+arrows move, Delete puts aside).
    void puzzleKeysAfterAClick_data()
    {
        QTest::addColumn<QString>("button");
        // These names are matched in the test body, where the last, "take back", is what remains
        // when the other three don't match.
        for (const char *b : {"check", "hint", "put aside", "take back"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void puzzleKeysAfterAClick()
    {
        QFETCH(QString, button);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.show();
        QApplication::setActiveWindow(&f);
        f.classroom().perform(KeyAction::ConstructProgram);
        PuzzlePanel *panel = f.panels().puzzlePanel();
        QPushButton *clicked = button == "check" ? panel->checkButton()
            : button == "hint"                   ? panel->hintButton()
            : button == "put aside"              ? panel->putAsideButton()
                                                 : panel->takeBackButton();
        QListWidget *program = f.panels().puzzleLines()->program();
        program->setCurrentRow(1);
        QTest::mouseClick(clicked, Qt::LeftButton);
        // Whichever button was clicked, the list must hold the focus, or the keys below would go
        // to the button.
        QCOMPARE(QApplication::focusWidget(), program);
        // Selected again because the click may have moved lines or the selection. The text of the
        // second line is read after the click for the same reason.
        program->setCurrentRow(1);
        const QString second = f.exercises().puzzle()->lines().at(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        // Alt+Down moves the line one place, from index 1 to index 2.
        QCOMPARE(f.exercises().puzzle()->lines().at(2), second);
        // Counted from here and not from zero, since the "put aside" row has already used that
        // button. The attempts below are counted the same way because of the "check" row.
        const int asideBefore = int(f.exercises().puzzle()->aside().size());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QCOMPARE(int(f.exercises().puzzle()->aside().size()), asideBefore + 1);
        const int attempts = f.exercises().puzzle()->attempts();
        // Return in the list checks the program, just as the check button does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.exercises().puzzle()->attempts(), attempts + 1);
    }

    void keysWindowListsEveryKeyInCzech()
    {
        FormFixture fx;
        QTest::keyClick(fx.form.get(), Qt::Key_F1);
        auto *keys = fx.form->findChild<KeysWindow *>();
        QVERIFY(keys && keys->isVisible());
        QCOMPARE(keys->windowTitle(), QStringLiteral("Klávesy"));
        QStringList listed;
        for (const auto &[key, what] : KeysWindow::rows())
            listed << key;
        // The rows are joined into one text, so it doesn't matter how keys are grouped into rows.
        // On failure the message is the key that wasn't found.
        for (const char *k : {"PageDown", "PageUp", "Pause", "Home", "F5", "F11", "Ctrl + plus", "Ctrl + minus",
                              "Ctrl + 0", "Ctrl + N", "Ctrl + S", "Esc", "F1"})
            QVERIFY2(listed.join(' ').contains(QLatin1String(k)), k);
    }

    // F1's window leads to the guide for teachers, built into the program
    // with its pictures.
    void theGuide()
    {
        FormFixture fx;
        QTest::keyClick(fx.form.get(), Qt::Key_F1);
        auto *keys = fx.form->findChild<KeysWindow *>();
        QVERIFY(keys);
        QCOMPARE(keys->guideButton()->text(), QStringLiteral("Příručka"));
        keys->guideButton()->click();
        GuideWindow *guide = keys->guide();
        QVERIFY(guide && guide->isVisible());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Příručka"));
        const QString text = guide->browser()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Algoritmus hledání maxima – příručka pro učitele")), qPrintable(text.left(80)));
        QVERIFY(text.contains(QStringLiteral("Výsledky třídy v počítačové učebně")));
        // Every picture the guide shows is there.
        QTextDocument *document = guide->browser()->document();
        int pictures = 0;
        // Pictures are fragments inside text blocks. toImageFormat() gives an invalid format for
        // ordinary text, so only pictures pass the condition.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QTextImageFormat image = it.fragment().charFormat().toImageFormat(); image.isValid()) {
                    ++pictures;
                    // Picture names are relative to the page, so they are resolved against its
                    // address: "a.png" on "dir/page.html" becomes "dir/a.png".
                    const QUrl url = guide->browser()->source().resolved(QUrl(image.name()));
                    // A picture may already be held by the document or may still have to be loaded
                    // by the browser. It counts as absent only if both give nothing.
                    QVERIFY2(!document->resource(QTextDocument::ImageResource, url).isNull()
                                 || !guide->browser()->loadResource(QTextDocument::ImageResource, url).isNull(),
                             qPrintable(image.name()));
                }
        // Without a lower bound the loop would also pass on a guide in which it found no pictures.
        QVERIFY(pictures >= 10);
        // The second click must reuse the window already made, so there is still one GuideWindow
        // under the keys window.
        keys->guideButton()->click(); // once only
        QCOMPARE(keys->findChildren<GuideWindow *>().size(), 1);
    }
};

HM_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
