/*
 * Drives a whole window through lesson files: JSON text is written into a temporary folder and
 * opened with classroom().openLesson, and the effects are read back from the controls, the stage,
 * the computation and lessonSettings. Both openLesson and saveLesson answer with a string that is
 * empty on success and holds the message on failure, so comparing with QString() is the check for
 * success. Data-driven tests come in pairs: the _data slot fills the rows that the slot of the
 * same name fetches. A FormFixture has a window of its own, so a test that needs a teacher and a
 * pupil, or two runs, builds two. The last tests need no window: they work on LessonLockDialog and
 * on the key table.
 */
#include "support/test_main.h"
#include "classroom/key_table.h"
#include "classroom/lesson_lock_dialog.h"
#include "lessons/lesson_file.h"
#include "support/form_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets a LessonField be a column of a test table: addColumn and QFETCH need a type the meta-type
// system knows. The macro has to stay at global scope, outside the namespace below, and ahead of
// the first use.
Q_DECLARE_METATYPE(LessonField)

namespace {

// Returns the full path of the written file, or an empty string if it can't be opened. The QFile
// is destroyed on return, which flushes and closes it, so the lesson can be read as soon as the
// caller has the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

} // namespace

// Lessons in the window: opening one sets what it says and locks what it
// locks; saving one keeps what the window shows; a bad file changes nothing.
class TestLessonWindow : public QObject
{
    Q_OBJECT

private slots:
    // With nothing set the window stays exactly as it starts.
    void nothingSetChangesNothing()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.grab(); // the first picture lays the controls out
        const QImage before = f.grab().toImage();
        const StageView view = f.stage().view();
        // A lesson with no field set and no locks. What a lesson leaves out takes the program's
        // default, so a window that has just started must already be in that state, down to the
        // pixel.
        f.classroom().applyLesson({});
        QVERIFY(f.grab().toImage() == before);
        QVERIFY(f.stage().view() == view);
        QCOMPARE(f.TrackBar1->value(), 7);
        QVERIFY(f.Button4->isEnabled()); // the designed start: every "Krok dál" enabled
        QCOMPARE(f.classroom().locked(), LessonFields{});
    }

    void openingSetsEverything()
    {
        QTemporaryDir dir;
        // The values are chosen away from the starting ones, so a field that was set can be told
        // from one left alone: three numbers where the window starts with 7, another task, and the
        // options switched on.
        const QString path = writeFile(dir, "hodina.lekce",
                                       R"({"format": 1, "task": "index", "values": [5, 9, 3], "predict": true,
                                           "zoom": 150, "contrast": true, "fast": true})");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(path), QString());
        QCOMPARE(f.task(), Task::MaxPosition);
        QCOMPARE(f.computation.OwnNumbers, (std::vector<int>{5, 9, 3}));
        QCOMPARE(f.TrackBar1->value(), 3);
        QVERIFY(f.prediction().on());
        QCOMPARE(f.scaledWindow().zoom(), 150);
        QVERIFY(f.highContrast());
        QVERIFY(f.CheckBox1->isChecked());
        // Three seconds a step is the fast pace; the description of CheckBox1, checked in
        // lockedItems, gives ten seconds for the slow one.
        QCOMPARE(f.Timer3->interval(), 3000);
        // Its computation runs on its numbers for its task.
        f.Button3->click();
        // The lesson switched the prediction on. It goes off again here so that clicks on Button4
        // are all the loop below needs to reach the end.
        f.prediction().setOn(false);
        // Button4 is disabled when no step is left, and that is what ends the loop.
        while (f.Button4->isEnabled())
            f.Button4->click();
        // The task asks for the position, not the value: the largest of 5, 9, 3 is 9, and counted
        // from 1 it stands second.
        QCOMPARE(f.Edit1->text(), QStringLiteral("2"));
    }

    // A lesson opened while something runs starts the window again; what it
    // leaves out takes the program's default, not what was there.
    void openingWhileRunning()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "a.lekce", R"({"format": 1, "n": 4})");
        FormFixture fx;
        TForm1 &f = *fx.form;
        // Task, numbers and contrast are all moved off their defaults, while the file sets n
        // alone. So Minimum has to go back to Maximum, the five own numbers to none and the
        // contrast to off, and the 4 on the track bar comes from the file.
        f.setTask(Task::Minimum);
        f.useOwnNumbers({1, 2, 3, 4, 5});
        f.classroom().perform(KeyAction::Contrast);
        f.Button3->click();
        f.Button4->click();
        QCOMPARE(f.classroom().openLesson(path), QString());
        // Starting again shows in three places: no current lesson object, an empty Image1 and a
        // stopped Timer3. A timer left running would go on stepping a computation that is gone.
        QVERIFY(!f.lesson.current());
        QVERIFY(!f.Image1->hasPicture());
        QVERIFY(!f.Timer3->enabled());
        QCOMPARE(f.task(), Task::Maximum);
        QVERIFY(f.computation.OwnNumbers.empty());
        QCOMPARE(f.TrackBar1->value(), 4);
        QVERIFY(!f.highContrast());
    }

    // A seed gives every PC the same random numbers.
    void aSeedRepeatsTheNumbers()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "a.lekce", R"({"format": 1, "seed": 7, "n": 5})");
        // Has the size of computation.Values, so the numbers of a run can be copied and compared
        // as a whole.
        std::array<int, 11> first{};
        for (int run = 0; run < 2; ++run) {
            FormFixture fx;
            // Seeds 1000 and 1001 set the two windows apart before the file is opened. Equal
            // numbers can then come only from the lesson's seed 7, not from two fixtures that
            // happen to start alike.
            fx.random.seed(1000 + run); // different before the lesson
            QCOMPARE(fx.form->classroom().openLesson(path), QString());
            fx.startAndStep(2, 2);
            // The first run has nothing to be compared with and just keeps its numbers; the
            // second, in a new window, must repeat them.
            if (run == 0)
                first = fx.form->computation.Values;
            else
                QCOMPARE(fx.form->computation.Values, first);
        }
    }

    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file there
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "";
        QTest::newRow("not JSON") << QByteArray("{\"format\": 1,") << "";
        QTest::newRow("zoom out of range") << QByteArray(R"({"format": 1, "zoom": 1000, "task": "min"})")
                                           << "pole \"zoom\" musí být celé číslo od 100 do 300";
        // Given numbers leave nothing to draw, so a file with both values and a seed is refused,
        // although each of the two is accepted without the other.
        QTest::newRow("values and seed") << QByteArray(R"({"format": 1, "values": [1, 2], "seed": 3})") << "";
        // The format number is enough to refuse the file, even though its task would be valid in
        // format 1.
        QTest::newRow("a newer format") << QByteArray(R"({"format": 2, "task": "min"})") << "";
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = bytes.isEmpty() ? dir.filePath("neni.lekce") : writeFile(dir, "zla.lekce", bytes);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // A refused file needs something it could disturb: this applies a lesson with its own task
        // and lock, then starts a computation and takes a step, before the bad file is opened.
        LessonSettings open;
        open.task = Task::Minimum;
        open.locked = {LessonField::Fast};
        f.classroom().applyLesson(open);
        f.Button3->click();
        f.Button4->click();
        // lessonSettings returns the window's settings together with the set of locks it is given.
        // Passing the current locks makes the two snapshots, before and after, compare the locks
        // as well.
        const LessonSettings before = f.classroom().lessonSettings(f.classroom().locked());
        const AnimatedComputation::State running = f.computation.state();
        const QString error = f.classroom().openLesson(path);
        // The message opens with the full path of the file and then gives the reason, which is
        // looked for anywhere in the text.
        QVERIFY(error.startsWith(QStringLiteral("Soubor „%1“ nelze použít: ").arg(path)));
        QVERIFY(error.contains(reason));
        QCOMPARE(f.classroom().lessonSettings(f.classroom().locked()), before);
        QCOMPARE(f.classroom().locked(), LessonFields{LessonField::Fast});
        QCOMPARE(f.computation.state(), running);
        // The running computation must not be halted by the failed opening either.
        QVERIFY(f.Timer3->enabled());
    }

    // Pupil mode: what the lesson locks has its keys doing nothing, its
    // menu items and controls disabled with the reason as their tooltip;
    // the rest stays free.
    void lockedItems_data()
    {
        QTest::addColumn<LessonField>("field");
        QTest::addColumn<QList<int>>("actions"); // KeyAction values it locks
        QTest::addColumn<bool>("trackBar");
        QTest::addColumn<bool>("checkBox");
        // Turns the actions into plain ints, a type test tables take without any declaration;
        // lockedItems casts each binding's action the same way before looking it up.
        const auto actions = [](std::initializer_list<KeyAction> list) {
            QList<int> ints;
            for (KeyAction a : list)
                ints << int(a);
            return ints;
        };
        QTest::newRow("task") << LessonField::Task << actions({KeyAction::NextTask}) << false << false;
        // The track bar is locked as its row in the key table is.
        QTest::newRow("values") << LessonField::Values << actions({KeyAction::OwnNumbers, KeyAction::SetCount}) << true
                                << false;
        // Entering own numbers would replace the list, the seeded draw and the count alike, so
        // values, seed and n each lock OwnNumbers. A seed says nothing about how many numbers
        // there are, so SetCount and the track bar stay free.
        QTest::newRow("seed") << LessonField::Seed << actions({KeyAction::OwnNumbers}) << false << false;
        QTest::newRow("n") << LessonField::N << actions({KeyAction::OwnNumbers, KeyAction::SetCount}) << true << false;
        QTest::newRow("predict") << LessonField::Predict << actions({KeyAction::Predict}) << false << false;
        QTest::newRow("zoom") << LessonField::Zoom
                              << actions({KeyAction::ZoomIn, KeyAction::ZoomOut, KeyAction::ZoomReset}) << false << false;
        QTest::newRow("contrast") << LessonField::Contrast << actions({KeyAction::Contrast}) << false << false;
        QTest::newRow("fast") << LessonField::Fast << actions({KeyAction::ToggleFast}) << false << true;
        QTest::newRow("change") << LessonField::Change << actions({KeyAction::ChangeProgram}) << false << false;
        QTest::newRow("program") << LessonField::Program << actions({KeyAction::ChangePoint}) << false << false;
        QTest::newRow("fault") << LessonField::Fault << actions({KeyAction::FindFault}) << false << false;
    }
    void lockedItems()
    {
        QFETCH(LessonField, field);
        QFETCH(QList<int>, actions);
        QFETCH(bool, trackBar);
        QFETCH(bool, checkBox);
        FormFixture fx;
        TForm1 &f = *fx.form;
        LessonSettings pupils;
        // 150 lies well inside the allowed 100 to 300, so Ctrl+Plus further down has room to raise
        // it when the zoom isn't locked.
        pupils.zoom = 150;
        pupils.locked = {field};
        f.classroom().applyLesson(pupils);
        // Goes through the whole key table, not just the row's own actions, so an action that is
        // locked without being listed in the row fails too.
        for (const KeyBinding &b : keyBindings())
            QCOMPARE(f.classroom().isLocked(b.action), actions.contains(int(b.action)));
        // The table's columns say whether a control is locked while Qt says whether it is enabled,
        // hence the negation. The tooltip is there only with the lock and empty otherwise.
        QCOMPARE(!f.TrackBar1->isEnabled(), trackBar);
        QCOMPARE(f.TrackBar1->toolTip(), trackBar ? QStringLiteral("Zamčeno v lekci") : QString());
        QCOMPARE(!f.CheckBox1->isEnabled(), checkBox);
        QCOMPARE(f.CheckBox1->toolTip(), checkBox ? QStringLiteral("Zamčeno v lekci") : QString());
        // The check box has a description of its own, so the reason for the lock is put in front
        // of it. The track bar has none, and there the reason stands alone.
        QCOMPARE(f.CheckBox1->accessibleDescription(),
                 QStringLiteral("%1Kroky výpočtu po třech sekundách místo deseti")
                     .arg(checkBox ? QStringLiteral("Zamčeno v lekci. ") : QString()));
        QCOMPARE(f.TrackBar1->accessibleDescription(), trackBar ? QStringLiteral("Zamčeno v lekci") : QString());

        // The keys a pupil might press change nothing that is locked.
        const LessonSettings before = f.classroom().lessonSettings({});
        // What a key does depends on where the focus is, so it is put on the window itself before
        // the keys are sent.
        f.setFocus();
        for (int key : {Qt::Key_U, Qt::Key_Q, Qt::Key_K, Qt::Key_F})
            QTest::keyClick(&f, Qt::Key(key));
        QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        const LessonSettings after = f.classroom().lessonSettings({});
        // Five keys are pressed and five fields have a case here. For the others, such as values
        // or seed, the lock is covered by the isLocked checks above.
        switch (field) {
        case LessonField::Task: QCOMPARE(after.task, before.task); break;
        case LessonField::Predict: QCOMPARE(after.predict, before.predict); break;
        case LessonField::Zoom: QCOMPARE(after.zoom, before.zoom); break;
        case LessonField::Contrast: QCOMPARE(after.contrast, before.contrast); break;
        case LessonField::Fast: QCOMPARE(after.fast, before.fast); break;
        default: break;
        }
        // Fields not locked did change.
        if (field != LessonField::Task)
            QVERIFY(after.task != before.task);
        if (field != LessonField::Zoom)
            QVERIFY(after.zoom != before.zoom);
    }

    // A lesson's changed program, shown in "Změnit program", with the
    // choices locked: neither the panel nor a click changes them.
    void aChangedProgramLocked()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "zmena.lekce",
                                       R"({"format": 1, "task": "index", "change": true,
                                           "program": {"compare": ">=", "loop": "1 to n"},
                                           "locked": ["program", "change"]})");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(path), QString());
        // The file names a choice by its text, the program by its index: ">=" is choice 1 of
        // Comparison and "1 to n" is choice 1 of Loop. Points the file doesn't mention stay as the
        // task has them.
        const Algorithm expected = Algorithm::of(Task::MaxPosition).with(Point::Comparison, 1).with(Point::Loop, 1);
        QCOMPARE(f.program(), expected);
        QVERIFY((f.exercises().current() == Exercise::Change));
        QVERIFY(!f.panels().changePanel()->choiceBox(Point::Comparison)->isEnabled());
        QCOMPARE(f.panels().changePanel()->choiceBox(Point::Loop)->currentText(), QStringLiteral("1 to n"));
        f.Image1MouseDown(Qt::LeftButton, kListingLeft + 30, listingLineTop(9) + 4);
        f.setFocus();
        QTest::keyClick(&f, Qt::Key_Z);
        QCOMPARE(f.program(), expected);
        QVERIFY((f.exercises().current() == Exercise::Change));
        // Saved again, the changes and the locks stay.
        const LessonSettings saved = f.classroom().lessonSettings(f.classroom().locked());
        // What is saved are the points that differ from the task's own program, each with the text
        // of its choice, the same form the file had.
        QCOMPARE(saved.program, (ProgramChanges{{Point::Comparison, ">="}, {Point::Loop, "1 to n"}}));
        QCOMPARE(saved.change, true);
    }

    // A lesson's fault is planted; "random" draws one the numbers can show.
    void aLessonPlantsAFault_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("named") << "start-in-loop";
        QTest::newRow("random") << "random";
    }
    void aLessonPlantsAFault()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "chyba.lekce",
                                       QStringLiteral(R"({"format": 1, "task": "min", "n": 6, "fault": "%1"})")
                                           .arg(fault)
                                           .toUtf8());
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(path), QString());
        QVERIFY(f.exercises().faultHunt());
        // Which fault "random" draws can't be known here, so its key is compared in the named row
        // only. The check against the list below holds for both rows.
        if (fault != QStringLiteral("random"))
            QCOMPARE(QString(f.exercises().faultHunt()->fault().key), fault);
        // Takes the task and the count from the file. The search compares addresses, so the hunt
        // has to refer to the very Fault object that faultsShownFor lists; an equal copy would not
        // be found.
        const std::vector<const Fault *> shown = faultsShownFor(Task::Minimum, 6);
        QVERIFY(std::find(shown.begin(), shown.end(), &f.exercises().faultHunt()->fault()) != shown.end());
        // The window runs the program with the fault in it, not the task's correct one.
        QCOMPARE(f.program(), f.exercises().faultHunt()->program());
        // A lesson without a fault ends the hunt.
        f.classroom().applyLesson({});
        QVERIFY(!f.exercises().faultHunt());
        QCOMPARE(f.program(), Algorithm::of(Task::Maximum));
    }

    // Locks only add up: a lesson opened while another locks fields keeps
    // those fields as they are and locked, and adds its own locks; what the
    // first left free the second sets.
    void locksAddUp()
    {
        QTemporaryDir dir;
        const QString locking =
            writeFile(dir, "a.lekce", R"({"format": 1, "values": [5, 3, 9], "fast": true, "locked": ["fast", "values"]})");
        const QString other =
            writeFile(dir, "b.lekce", R"({"format": 1, "values": [1, 2], "fast": false, "task": "min", "locked": ["zoom"]})");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(locking), QString());
        QVERIFY(!f.CheckBox1->isEnabled());
        // The second file asks for fast off and for the numbers 1, 2, which the first one locks,
        // and for the task min, which is free. So the box stays ticked and the numbers stay 5, 3,
        // 9, while the task does become Minimum. The locks end as the union of both files: fast,
        // values and zoom.
        QCOMPARE(f.classroom().openLesson(other), QString());
        QVERIFY(f.CheckBox1->isChecked());
        QVERIFY(!f.CheckBox1->isEnabled());
        QCOMPARE(f.classroom().currentNumbers(), (std::vector<int>{5, 3, 9}));
        QCOMPARE(f.task(), Task::Minimum);
        QCOMPARE(f.classroom().locked(), (LessonFields{LessonField::Fast, LessonField::Values, LessonField::Zoom}));
        // The title goes by the file opened last, without its extension, even though part of its
        // settings was held back.
        QCOMPARE(f.windowTitle(), QStringLiteral("b — Algoritmus hledání maxima"));
    }

    // A copy saved while a lesson is open keeps that lesson's locks, even
    // with none ticked; opened again, the numbers stay locked.
    void aCopyKeepsTheLocks()
    {
        QTemporaryDir dir;
        const QString locking = writeFile(dir, "a.lekce", R"({"format": 1, "values": [5, 3, 9], "locked": ["values"]})");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(locking), QString());
        // The dialog is given the open lesson's locks. Their boxes start ticked and are disabled,
        // so they can't be taken back there.
        LessonLockDialog dialog(f.classroom().locked(), nullptr);
        QVERIFY(dialog.box(LessonField::Values)->isChecked());
        QVERIFY(!dialog.box(LessonField::Values)->isEnabled());
        // The empty set asks for no locks at all. saveLesson adds those of the open lesson itself,
        // so keeping them doesn't depend on the dialog.
        QCOMPARE(f.classroom().saveLesson(dir.filePath("kopie.lekce"), {}), QString());
        const LessonParse copy = readLessonFile(dir.filePath("kopie.lekce"));
        QCOMPARE(copy.settings.locked, LessonFields{LessonField::Values});
        // A new window has no locks of its own, so the one found here can only have come from the
        // copy.
        FormFixture fresh;
        QCOMPARE(fresh.form->classroom().openLesson(dir.filePath("kopie.lekce")), QString());
        QVERIFY(fresh.form->classroom().isLocked(KeyAction::OwnNumbers));
    }

    // The title names the open lesson; a locked key says what locks it.
    void titleAndLockedKeys_data()
    {
        // Text to go between the brackets of the JSON array, which is why the raw strings carry
        // the quotes and, for two locks, the comma.
        QTest::addColumn<QString>("locks");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("said");
        QTest::newRow("fast") << R"("fast")" << int(KeyAction::ToggleFast) << "Zamčeno v lekci: rychlá animace";
        // Several fields can lock OwnNumbers, and the message names the ones this lesson really
        // locks: the count alone in this row, numbers and seed, joined by a comma, in the next.
        QTest::newRow("own numbers, by the count")
            << R"("n")" << int(KeyAction::OwnNumbers) << "Zamčeno v lekci: počet čísel";
        QTest::newRow("own numbers, by numbers and seed")
            << R"("values", "seed")" << int(KeyAction::OwnNumbers)
            << "Zamčeno v lekci: čísla, semínko náhodných čísel";
        QTest::newRow("the chart to fill") << R"("empty-blocks")" << int(KeyAction::FillChart)
                                           << "Zamčeno v lekci: prázdné bloky diagramu";
    }
    void titleAndLockedKeys()
    {
        QFETCH(QString, locks);
        QFETCH(int, action);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "Hodina 3.lekce", QStringLiteral(R"({"format": 1, "locked": [%1]})").arg(locks).toUtf8());
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Algoritmus hledání maxima"));
        QCOMPARE(f.classroom().openLesson(path), QString());
        QCOMPARE(f.windowTitle(), QStringLiteral("Hodina 3 — Algoritmus hledání maxima"));
        // Performing a locked action does not carry it out; the reason goes into Memo1 instead,
        // and the same text is announced.
        f.classroom().perform(KeyAction(action));
        QCOMPARE(f.Memo1->toPlainText(), said);
        QCOMPARE(fx.announced(), said);
    }

    // Saved and opened again, a lesson gives the window the same settings.
    void roundTrip_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values"); // empty: random numbers
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("options"); // predict, contrast, fast and 175 %
        QTest::addColumn<QList<int>>("locked");
        QTest::newRow("as the program starts") << int(Task::Maximum) << QList<int>{} << 7 << false << QList<int>{};
        QTest::newRow("the minimum of own numbers, everything on")
            << int(Task::Minimum) << QList<int>{4, 8, 1, 9} << 4 << true
            << QList<int>{int(LessonField::Values), int(LessonField::Task)};
        QTest::newRow("the position on 3 random numbers, all locked")
            << int(Task::MaxPosition) << QList<int>{} << 3 << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void roundTrip()
    {
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QFETCH(int, n);
        QFETCH(bool, options);
        QFETCH(QList<int>, locked);
        LessonFields locks;
        for (int l : locked)
            locks.insert(LessonField(l));
        QTemporaryDir dir;
        FormFixture teacher;
        TForm1 &t = *teacher.form;
        t.setTask(Task(task));
        // n counts only when no values are given. Own numbers bring their count with them, so the
        // 4 in the second row is simply the length of its list.
        if (values.isEmpty())
            t.setCount(n);
        else
            t.useOwnNumbers(std::vector<int>(values.begin(), values.end()));
        if (options) {
            t.classroom().perform(KeyAction::Predict);
            t.classroom().perform(KeyAction::Contrast);
            t.classroom().perform(KeyAction::ToggleFast);
            t.scaledWindow().setZoom(175);
        }
        const QString path = dir.filePath("hodina.lekce");
        QCOMPARE(t.classroom().saveLesson(path, locks), QString());

        // The second window is new, so what it has in common with the teacher's must have
        // travelled through the file.
        FormFixture pupil;
        QCOMPARE(pupil.form->classroom().openLesson(path), QString());
        // One side is given the locks the pupil's window ended up with, the other those that were
        // asked for, so the comparison covers the locks along with the settings.
        QCOMPARE(pupil.form->classroom().lessonSettings(pupil.form->classroom().locked()), t.classroom().lessonSettings(locks));
        QCOMPARE(pupil.form->classroom().locked(), locks);
    }

    // A save that fails says why and leaves the file there as it was.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "a.lekce", R"({"format": 1, "task": "min"})");
        FormFixture fx;
        // A folder already has the first name, and the second path leads through a folder that
        // doesn't exist. Both saves therefore fail without the test having to rely on file
        // permissions.
        QVERIFY(QDir(dir.path()).mkdir("slozka.lekce"));
        QVERIFY(!fx.form->classroom().saveLesson(dir.filePath("slozka.lekce"), {}).isEmpty());
        QVERIFY(!fx.form->classroom().saveLesson(dir.filePath("neni/a.lekce"), {}).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(R"({"format": 1, "task": "min"})"));
    }

    // The dialog before saving starts with what the open lesson locks, and
    // those stay ticked.
    void lockDialog()
    {
        LessonLockDialog dialog({LessonField::Task, LessonField::Zoom}, nullptr);
        QVERIFY(dialog.box(LessonField::Task)->isChecked());
        QVERIFY(!dialog.box(LessonField::Values)->isChecked());
        QCOMPARE(dialog.box(LessonField::Fast)->text(), QStringLiteral("Rychlá animace"));
        // Values is free, so the click ticks it. Zoom is locked by the open lesson, so the click
        // leaves it ticked. The result is the two given locks plus Values.
        dialog.box(LessonField::Values)->click();
        dialog.box(LessonField::Zoom)->click();
        QVERIFY(dialog.box(LessonField::Zoom)->isChecked());
        QCOMPARE(dialog.locked(), (LessonFields{LessonField::Task, LessonField::Zoom, LessonField::Values}));
    }

    // The dialog offers the results folder: chosen in the system's folder
    // dialog, or none; fixed where the open lesson locks it.
    void resultsFolderInTheLockDialog_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("click"); // "choose", "clear" or ""
        QTest::addColumn<QString>("answer"); // of the folder dialog; "": cancelled
        QTest::addColumn<QString>("folder");
        QTest::newRow("offered, kept") << false << "/srv/trida" << "" << "" << "/srv/trida";
        // The chosen path ends in a slash, and the dialog gives it back without one.
        QTest::newRow("none offered, one chosen") << false << "" << "choose" << "/srv/trida/vysledky/"
                                                  << "/srv/trida/vysledky";
        QTest::newRow("another chosen") << false << "/srv/a" << "choose" << "/srv/b" << "/srv/b";
        QTest::newRow("the choice cancelled") << false << "/srv/a" << "choose" << "" << "/srv/a";
        QTest::newRow("none") << false << "/srv/a" << "clear" << "" << "";
        QTest::newRow("locked, choosing") << true << "/srv/a" << "choose" << "/srv/b" << "/srv/a";
        QTest::newRow("locked, none") << true << "/srv/a" << "clear" << "" << "/srv/a";
    }
    void resultsFolderInTheLockDialog()
    {
        QFETCH(bool, locked);
        QFETCH(QString, offered);
        QFETCH(QString, click);
        QFETCH(QString, answer);
        QFETCH(QString, folder);
        LessonLockDialog dialog(locked ? LessonFields{LessonField::Results} : LessonFields{}, nullptr, offered);
        QStringList asked;
        // Stands in for the system's folder dialog, which would wait for a user. It records the
        // folder it was called with and returns the row's answer.
        dialog.chooseFolder = [&](const QString &current) {
            asked << current;
            return answer;
        };
        QCOMPARE(dialog.resultsEdit()->text(), offered);
        QCOMPARE(dialog.chooseResultsButton()->isEnabled(), !locked);
        // Clearing needs something to clear, so that button is also disabled while no folder is
        // offered.
        QCOMPARE(dialog.clearResultsButton()->isEnabled(), !locked && !offered.isEmpty());
        // The clicks are sent in the locked rows as well. A disabled button ignores them, so the
        // offered folder stays.
        if (click == "choose")
            QTest::mouseClick(dialog.chooseResultsButton(), Qt::LeftButton);
        else if (click == "clear")
            QTest::mouseClick(dialog.clearResultsButton(), Qt::LeftButton);
        // The folder dialog must be asked exactly once, starting from the offered folder, or not
        // at all when the results are locked.
        QCOMPARE(asked, click == "choose" && !locked ? QStringList{offered} : QStringList{});
        QCOMPARE(dialog.resultsFolder(), folder);
        QCOMPARE(dialog.resultsEdit()->text(), folder);
        // The path can't be typed; it changes through the two buttons, which the lock disables.
        QVERIFY(dialog.resultsEdit()->isReadOnly());
    }

    // Ctrl+Shift+S saves a lesson, Ctrl+S a handout, Ctrl+O opens one.
    void keys()
    {
        // Ctrl+S has a meaning of its own, so the binding that includes Shift has to win over the
        // one without it.
        QCOMPARE(keyAction(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, FocusKind::Window), KeyAction::SaveLesson);
        QCOMPARE(keyAction(Qt::Key_S, Qt::ControlModifier, FocusKind::Window), KeyAction::SaveHandout);
        // Opening a lesson works from inside a text box too, where plain keys belong to the text.
        QCOMPARE(keyAction(Qt::Key_O, Qt::ControlModifier, FocusKind::TextBox), KeyAction::OpenLesson);
        // Shift still only picks the character where nothing is bound with it.
        QCOMPARE(keyAction(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, FocusKind::Window), KeyAction::ZoomIn);
    }
};

HM_TEST_MAIN(TestLessonWindow)
#include "tst_lesson_window.moc"
