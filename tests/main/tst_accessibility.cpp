/*
 * Reads the window through Qt's accessibility interfaces, as assistive software does, and compares
 * the texts found there with exact Czech sentences. Each test builds its own FormFixture, so no
 * step count or ball text carries over. The tests that step use the numbers 5, 3, 9, start the
 * computation with Button3 and advance it with Button4. The seventh step then compares p[2] = 3
 * with max = 5, which is where the expected block, line and sentence come from.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

// What a screen reader is told: every control named in Czech, the three
// "Krok dál" told apart, and the image saying what runs and which step.
class TestAccessibility : public QObject
{
    Q_OBJECT

    static QString name(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
    static QString description(QWidget *w)
    {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    }

private slots:
    void controlsHaveCzechNames()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(name(f.TrackBar1), QStringLiteral("Počet čísel"));
        QCOMPARE(name(f.Edit1), QStringLiteral("Vypočtená hodnota maxima"));
        QCOMPARE(name(f.Memo1), QStringLiteral("Poznámky"));
        QCOMPARE(name(f.Button1), QStringLiteral("Tvorba algoritmu"));
        QCOMPARE(name(f.Button4), QStringLiteral("Krok dál"));
        // A set drops duplicates, so a size of 3 means no two of these descriptions are equal.
        const QStringList steps{description(f.Button4), description(f.Button5), description(f.Button6)};
        QCOMPARE(QSet<QString>(steps.begin(), steps.end()).size(), 3);
        QVERIFY(description(f.Button4).contains(QStringLiteral("výpočtu")));
        QCOMPARE(name(f.Balls[3]), QStringLiteral("míček 3"));
    }

    // Every block, listing line and ball is an object with a Czech name and
    // whether it is lit.
    void blocksLinesAndBallsAreObjects()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QAccessibleInterface *image = QAccessible::queryAccessibleInterface(f.Image1);
        QCOMPARE(image->childCount(), 0); // nothing drawn yet
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        for (int k = 0; k < 7; ++k)
            f.Button4->click(); // step 7: block 7 and line 9 lit
        // The eleven blocks come first and the thirteen listing lines after them, so indices 0 to
        // 10 are blocks and 11 to 23 are lines.
        QCOMPARE(image->childCount(), 11 + 13);
        QStringList lit;
        for (int k = 0; k < image->childCount(); ++k) {
            QAccessibleInterface *part = image->child(k);
            QVERIFY(part && part->isValid());
            // Parent and index must agree with child(k), so that a reader can walk from a part up
            // to the image and back to the same part.
            QCOMPARE(part->parent(), image);
            QCOMPARE(image->indexOfChild(part), k);
            QVERIFY(part->text(QAccessible::Name).startsWith(k < 11 ? QStringLiteral("blok ") : QStringLiteral("řádek ")));
            if (part->state().selected)
                lit << part->text(QAccessible::Name);
        }
        // The names were gathered in child order, so the block precedes the line, and nothing else
        // may be selected.
        QCOMPARE(lit, (QStringList{QStringLiteral("blok 7: rozhodování p[i] > max"),
                                   QStringLiteral("řádek 9: if p[i] > max then")}));
        // Indices count from 0, so child 5 is block 6. The loop ends at 3 because three numbers
        // were given.
        QCOMPARE(image->child(5)->text(QAccessible::Name), QStringLiteral("blok 6: začátek cyklu i := 2 to 3"));
        QCOMPARE(name(f.Balls[3]), QStringLiteral("míček 3: 9"));
        // Ball 11 holds the maximum so far: 5 from p[1], as the 9 in p[3] has not been compared
        // yet at step 7.
        QCOMPARE(name(f.Balls[11]), QStringLiteral("míček max: 5"));
        f.Button3->click(); // a new run blanks the balls
        QCOMPARE(name(f.Balls[3]), QStringLiteral("míček 3"));
    }

    // Each step shown, forward or back, is what the notification object
    // says (its events reach screen readers through AT-SPI: the real-window
    // accessibility test), and announcing moves no focus.
    void stepsAreAnnounced()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QAccessibleInterface *announcer = nullptr;
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&f);
        // The form hands out no pointer to the announcer, so it is found among the window's
        // accessible children by its role.
        for (int k = 0; k < window->childCount(); ++k)
            if (window->child(k)->role() == QAccessible::Notification)
                announcer = window->child(k);
        QVERIFY(announcer);
        QVERIFY(announcer->text(QAccessible::Name).isEmpty()); // nothing said at start-up
        QCOMPARE(announcer->rect().size(), QSize(0, 0));
        QVERIFY(!(announcer->state().focusable));
        // click() does not give a button the focus, so a different focus widget at the end would
        // come from the program itself.
        QWidget *focused = QApplication::focusWidget();
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        QCOMPARE(announcer->text(QAccessible::Name), QStringLiteral("Animovaný výpočet."));
        for (int k = 0; k < 7; ++k)
            f.Button4->click();
        QVERIFY2(announcer->text(QAccessible::Name)
                     .startsWith(QStringLiteral("Animovaný výpočet, krok 7: Porovnáme p[2] = 3 s max = 5")),
                 qPrintable(announcer->text(QAccessible::Name)));
        QTest::keyClick(&f, Qt::Key_PageUp);
        // The expected opening is exactly 27 characters long, the blank after the colon included;
        // the sentence after it is not checked here.
        QCOMPARE(announcer->text(QAccessible::Name).left(27), QStringLiteral("Animovaný výpočet, krok 6: "));
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void imageSaysWhatRunsAndWhichStep()
    {
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(description(f.Image1), QStringLiteral("Žádná ukázka neběží."));
        f.useOwnNumbers({5, 3, 9});
        f.Button3->click();
        for (int k = 0; k < 7; ++k)
            f.Button4->click();
        QCOMPARE(description(f.Image1),
                 QStringLiteral("Animovaný výpočet, krok 7: Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5."));
        QTest::keyClick(&f, Qt::Key_PageUp);
        QCOMPARE(description(f.Image1), QStringLiteral("Animovaný výpočet, krok 6: Cyklus: i = 2 (i jde od 2 do 3)."));
        // Changing to another presentation starts its own count: the computation stood at step 6,
        // and the first step here is again number 1.
        f.Button1->click();
        f.Button6->click();
        QCOMPARE(description(f.Image1), QStringLiteral("Tvorba algoritmu, krok 1."));
    }
};

HM_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
