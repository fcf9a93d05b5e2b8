/*
 * Opens the form's context menu with synthetic right-click events and checks what it offers and
 * what its items do. Opening the menu holds up the sending call, so a zero-delay timer is queued
 * first; it fires while the menu is up, reads it and closes it, and control then returns to the
 * test. One helper turns the open menu into plain records, which the tests compare as lists of
 * texts, keys and states. The tests that vary by place, task or situation take their rows from a
 * companion data function, and each run builds a fresh form fixture.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

// The right-click menu, made from the table of keys: its items in order
// with their keys, what is enabled and checked in each situation, and an
// item doing what its key does.
class TestContextMenu : public QObject
{
    Q_OBJECT

    struct Item
    {
        QString text; // "-" for a separator
        QString key;
        bool enabled = true;
        bool checked = false;
        QString tip;
    };

    // A point of the window's own background, where the menu belongs.
    static QPoint background(TForm1 &f)
    {
        // Looks row by row from the top left, in steps of 4 pixels, for a point that no child
        // widget covers. An event sent to the form there concerns the form itself, not one of its
        // controls.
        for (int y = 0; y < f.height(); y += 4)
            for (int x = 0; x < f.width(); x += 4)
                if (!f.childAt(x, y))
                    return {x, y};
        // With no free point the result is the null point (0, 0), which callers use without a
        // check.
        return {};
    }

    // Opens the menu, reads it, then closes it or triggers `choose`.
    static QList<Item> openMenu(TForm1 &f, const QString &choose = {})
    {
        QList<Item> items;
        // Must be queued before the event is sent: the send does not return until the menu has
        // closed, so nothing after it could read or close the menu. The captured locals stay alive
        // because the timer fires inside that send.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // With no popup open the list stays empty, so a caller's comparison with the expected
            // items fails instead of crashing.
            if (!menu)
                return;
            QAction *chosen = nullptr;
            for (QAction *a : menu->actions()) {
                // The actions belong to the menu, so their values are copied out while it is still
                // open. The portable key format keeps names such as "PgDown" and "Ctrl+0" the same
                // on every platform and in every language.
                items.push_back({a->isSeparator() ? QStringLiteral("-") : a->text(),
                                 a->shortcut().toString(QKeySequence::PortableText), a->isEnabled(), a->isChecked(),
                                 a->toolTip()});
                if (a->text() == choose)
                    chosen = a;
            }
            // Triggered only after the loop, so the records show the states before the choice took
            // effect.
            if (chosen)
                chosen->trigger();
            menu->close();
        });
        const QPoint at = background(f);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.mapToGlobal(at));
        QApplication::sendEvent(&f, &event);
        return items;
    }

    // One string for each item, with the key in brackets if it has one: "Pozastavit" with key "P"
    // gives "Pozastavit [P]", while "Úloha" without a key stays as it is.
    static QStringList texts(const QList<Item> &items)
    {
        QStringList list;
        for (const Item &i : items)
            list << (i.key.isEmpty() ? i.text : i.text + QStringLiteral(" [") + i.key + QLatin1Char(']'));
        return list;
    }
    // Finds the first item with the given text. The reference points into the caller's list, which
    // must outlive it. A text that isn't found gives a shared blank item whose enabled flag is
    // true, so test for an empty text before trusting the other fields.
    static const Item &item(const QList<Item> &items, const QString &text)
    {
        static const Item none{};
        for (const Item &i : items)
            if (i.text == text)
                return i;
        return none;
    }

private slots:
    // The right button opens the menu wherever it means nothing else: on
    // the buttons, the track bar, the balls and the image outside a block;
    // on a block it shows the block's note, and the notes box keeps its own
    // menu for copying.
    void whereItOpens_data()
    {
        // The column names and types must match the QFETCH lines of the test, which runs once for
        // each row.
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a start button") << "Button1" << true;
        QTest::newRow("a step button, disabled at the construction's end") << "Button6" << true;
        QTest::newRow("the track bar") << "TrackBar1" << true;
        QTest::newRow("the check box") << "CheckBox1" << true;
        QTest::newRow("a ball") << "ball" << true;
        QTest::newRow("the listing") << "listing" << true;
        QTest::newRow("the chart between blocks") << "between" << true;
        QTest::newRow("a block of the chart") << "block" << false;
        QTest::newRow("the notes box") << "Memo1" << false;
    }
    void whereItOpens()
    {
        QFETCH(QString, place);
        QFETCH(bool, opens);
        FormFixture fx;
        TForm1 &f = *fx.form;
        fx.finishConstruction(); // the chart's blocks have notes
        const Grid grid = f.state.grid();
        QWidget *target = f.Image1;
        QPoint at;
        // Points on the image are in its own coordinates. "between" goes three grid units straight
        // down from the centre of the block that the "block" row hits, which lands outside any
        // block.
        if (place == "block")
            at = grid.centre(1, 1);
        else if (place == "between")
            at = grid.centre(1, 1) + QPoint(0, 3 * grid.unit);
        else if (place == "listing")
            at = QPoint(f.Image1->width() - 40, 60);
        else if (place == "ball")
            target = f.Balls[1];
        else
            target = place == "Button1"     ? static_cast<QWidget *>(f.Button1)
                     : place == "Button6"   ? static_cast<QWidget *>(f.Button6)
                     : place == "TrackBar1" ? static_cast<QWidget *>(f.TrackBar1)
                     : place == "CheckBox1" ? static_cast<QWidget *>(f.CheckBox1)
                                            : f.Memo1->viewport(); // where its clicks go
        QVERIFY2(target, qPrintable(place));
        // Any target other than the image is a whole widget, so its centre will do and replaces
        // the default point.
        if (target != f.Image1)
            at = target->rect().center();
        // Confirms the premise of the row: the button really is disabled when the event reaches
        // it.
        if (place == "Button6")
            QVERIFY(!f.Button6->isEnabled());
        bool formMenu = false;
        QTimer probe; // dies with the test, so a menu that never opened leaves nothing behind
        probe.setSingleShot(true);
        connect(&probe, &QTimer::timeout, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                // A popup alone proves nothing, since the notes box opens a menu of its own. The
                // form's menu is known by its first item; any other menu is closed as well but
                // leaves the flag false.
                formMenu = !menu->actions().isEmpty() && menu->actions().front()->text() == QStringLiteral("Další krok");
                menu->close();
            }
        });
        probe.start(0);
        // Sent where the pointer is, as Qt does; a control that has no use
        // for it passes it on to the window.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        // Lets the probe fire if sending the event ran no event loop of its own, as when no menu
        // opened.
        QCoreApplication::processEvents();
        QCOMPARE(formMenu, opens);
    }

    void itemsInOrderWithTheirKeys()
    {
        FormFixture fx;
        const QList<Item> items = openMenu(*fx.form);
        // Compares the whole list, so an item added, moved or given another key must be changed
        // here too. Separators appear as "-".
        QCOMPARE(texts(items),
                 (QStringList{"Další krok [PgDown]", "Předchozí krok [PgUp]", "Pozastavit [P]", "Spustit znovu [Home]",
                              "-", "Tvorba algoritmu [1]", "Program v Delphi [2]", "Animovaný výpočet [3]", "-",
                              "Úloha", "Rychlá animace [F]", "Výrazné zvýraznění [K]", "Předpovídání [Q]", "Komentář ke krokům [V]", "Změnit program [Z]", "Najdi chybu [J]", "Slož program [S]", "Doplň diagram", "-",
                              "Promítací režim [F11]", "Zvětšit [Ctrl++]", "Zmenšit [Ctrl+-]",
                              "Původní velikost (100 %) [Ctrl+0]", "-", "Vlastní čísla… [Ctrl+N]",
                              "Průběh výpočtu [T]", "Uložit podklady… [Ctrl+S]", "-", "Otevřít lekci… [Ctrl+O]",
                              "Uložit lekci… [Ctrl+Shift+S]", "Výsledky třídy [Ctrl+R]", "-", "Klávesy [F1]", "Jazyk"}));
    }

    // "Úloha": the three tasks as radio items, the current one checked;
    // choosing one sets it.
    void taskSubmenu_data()
    {
        // The tasks travel as plain integers and are cast back to Task in the test.
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<int>("chosen");
        QTest::newRow("max, choose min") << int(Task::Maximum) << "Minimum" << int(Task::Minimum);
        QTest::newRow("min, choose the position") << int(Task::Minimum) << "Pozice maxima" << int(Task::MaxPosition);
        QTest::newRow("the position, choose max") << int(Task::MaxPosition) << "Maximum" << int(Task::Maximum);
    }
    void taskSubmenu()
    {
        QFETCH(int, current);
        QFETCH(QString, choose);
        QFETCH(int, chosen);
        FormFixture fx;
        TForm1 &f = *fx.form;
        f.setTask(Task(current));
        QStringList names, checked;
        bool exclusive = false;
        // The submenu's actions are needed here, and openMenu records only the top level, so this
        // test reads the menu with a timer of its own.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                if (a->text() != QStringLiteral("Úloha") || !a->menu())
                    continue;
                QAction *pick = nullptr;
                for (QAction *t : a->menu()->actions()) {
                    names << t->text();
                    if (t->isChecked())
                        checked << t->text();
                    exclusive = t->actionGroup() && t->actionGroup()->isExclusive();
                    if (t->text() == choose)
                        pick = t;
                }
                // Waits until all entries have been read, so the recorded check mark still belongs
                // to the task set before the menu opened.
                if (pick)
                    pick->trigger();
            }
            menu->close();
        });
        const QPoint at = background(f);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, f.mapToGlobal(at));
        QApplication::sendEvent(&f, &event);
        QCOMPARE(names, (QStringList{"Maximum", "Minimum", "Pozice maxima", "Pozice minima"}));
        // Comparing with a list of one also proves that no second entry is checked.
        QCOMPARE(checked, QStringList{taskName(Task(current))});
        QVERIFY(exclusive);
        QCOMPARE(int(f.task()), chosen);
    }

    void enabledAndChecked_data()
    {
        // Both lists name items in menu order, because the test gathers them in that order and
        // compares them as lists. Everything not named must be enabled, or unchecked.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("nothing started") << "start"
                                         << QStringList{"Další krok", "Předchozí krok", "Pozastavit", "Spustit znovu",
                                                        "Zmenšit", "Původní velikost (100 %)"}
                                         << QStringList{};
        QTest::newRow("a computation, three steps")
            << "three steps" << QStringList{"Zmenšit", "Původní velikost (100 %)"} << QStringList{};
        QTest::newRow("paused: resume") << "paused" << QStringList{"Zmenšit", "Původní velikost (100 %)"}
                                        << QStringList{};
        // At the largest zoom the two lists swap roles: "Zvětšit" is off, while "Zmenšit" and the
        // original size, disabled in the unzoomed rows, become available.
        QTest::newRow("options on, zoomed to 300 %")
            << "options" << QStringList{"Další krok", "Předchozí krok", "Pozastavit", "Spustit znovu", "Zvětšit"}
            << QStringList{"Rychlá animace", "Výrazné zvýraznění", "Předpovídání"};
        QTest::newRow("a lesson locking the task and the zoom")
            << "locked"
            << QStringList{"Další krok", "Předchozí krok", "Pozastavit", "Spustit znovu", "Úloha", "Zvětšit", "Zmenšit",
                           "Původní velikost (100 %)"}
            << QStringList{};
        QTest::newRow("computation at its end")
            << "ended" << QStringList{"Další krok", "Pozastavit", "Zmenšit", "Původní velikost (100 %)"}
            << QStringList{};
    }
    void enabledAndChecked()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, checked);
        FormFixture fx;
        TForm1 &f = *fx.form;
        // "paused" builds on the same three steps and then adds the P key. The row "start" matches
        // none of these branches and tests the form as the fixture leaves it.
        if (situation == "three steps" || situation == "paused")
            fx.startAndStep(2, 3);
        if (situation == "paused")
            QTest::keyClick(&f, Qt::Key_P);
        // Asks for enough steps to bring the computation to its end, where "Další krok" is
        // disabled but "Předchozí krok" is not.
        if (situation == "ended")
            fx.startAndStep(2, 60);
        if (situation == "locked") {
            LessonSettings lesson;
            lesson.locked = {LessonField::Task, LessonField::Zoom};
            f.classroom().applyLesson(lesson);
        }
        // Set through the keys rather than the menu, so the check marks must follow a state that
        // was changed elsewhere.
        if (situation == "options") {
            for (Qt::Key key : {Qt::Key_F, Qt::Key_K, Qt::Key_Q})
                QTest::keyClick(&f, key);
            for (int k = 0; k < 8; ++k)
                QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
        }
        const QList<Item> items = openMenu(f);
        QStringList off, on;
        for (const Item &i : items) {
            if (i.text == "-")
                continue;
            if (!i.enabled)
                off << i.text;
            if (i.checked)
                on << i.text;
        }
        QCOMPARE(off, disabled);
        QCOMPARE(on, checked);
        // The same item changes its text with the state: while paused it reads "Pokračovat",
        // otherwise "Pozastavit". A missing item would come back with an empty text.
        QCOMPARE(item(items, situation == "paused" ? "Pokračovat" : "Pozastavit").text.isEmpty(), false);
        // The tip tells a locked item from one that is merely unavailable: "Zmenšit" is disabled
        // at the start too, but must not then claim to be locked by the lesson.
        for (const char *locked : {"Úloha", "Zvětšit", "Zmenšit"})
            QCOMPARE(item(items, locked).tip == QStringLiteral("Zamčeno v lekci"), situation == "locked");
    }

    // An item does what its key does.
    void anItemActs()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        // The order matters: this choice starts the computation, and until something has started
        // "Další krok" is disabled.
        openMenu(f, QStringLiteral("Animovaný výpočet"));
        QVERIFY(f.Button4->isEnabled());
        QCOMPARE(f.lesson.current(), f.computation.id());
        openMenu(f, QStringLiteral("Další krok"));
        // The first step after starting is the one of kind Start, so this shows that the item
        // moved the computation on by a single step.
        QCOMPARE(f.computation.state().lastStep, ComputeStepKind::Start);
        openMenu(f, QStringLiteral("Předpovídání"));
        QVERIFY(f.prediction().on());
    }
};

// Q_OBJECT is used in a source file here, so the generated moc file has to be included after the
// class; without it the meta-object code would be missing at link time.
HM_TEST_MAIN(TestContextMenu)
#include "tst_context_menu.moc"
