/*
 * Presses and moves the mouse over the chart's picture and checks what the notes memo then says
 * and in which colours. A left press on a block shows what kind of block it is, a right press
 * shows its role in this program, and a press elsewhere blanks the memo. Moving far enough from
 * the last press brings the heading back. The chart has to be built first, so most tests begin
 * with finishConstruction; the look of the memo carries over from one press to the next, which
 * some tests rely on.
 */
#include "support/test_main.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QApplication>
#include <QTest>

namespace {

constexpr TColor kPaleYellow = rgbColor(240, 240, 180);
constexpr TColor kLightGrey = rgbColor(240, 240, 240);
constexpr TColor kHeadingText = rgbColor(20, 20, 20);

// Shared by blocks 1,4 and 2,1, the two ends of the same jump between columns. Notes are compared
// as whole strings, so these texts must match the program's to the letter.
const QString kConnector = QStringLiteral(
    "Spojka se používá pro označení pokračování vývojového diagramu v místě, které přímo geometricky "
    "nenavazuje na předchozí část. Spojky stejného čísla nahrazují propojovací čáru. Jejich úkolem "
    "je zpřehlednit vývojový diagram.");
const QString kAssignment = QStringLiteral(
    "Příkaz přiřazení je určen k nastavení hodnot proměnných na nějakou definovanou hodnotu danou "
    "konstantou, vztahem nebo funkcí.");

} // namespace

class TestBlockNotes : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormFixture> fx;
    TForm1 &form() { return *fx->form; }
    QPlainTextEdit *memo() { return form().Memo1; }

    void finishConstruction() { fx->finishConstruction(); }
    // Sends the release too, so that no button is left held down when the next press comes.
    void press(Qt::MouseButton button, int x, int y)
    {
        QTest::mousePress(form().Image1, button, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(form().Image1, button, Qt::NoModifier, QPoint(x, y));
    }
    void moveTo(int x, int y)
    {
        // The event is built by hand with no button held and sent directly, so the handler has
        // finished by the time this returns. Coordinates are the picture's own, the same as in
        // press.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), form().Image1->mapToGlobal(QPointF(x, y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form().Image1, &move);
    }
    // Text, background and font colour are checked together because a press or move may change one
    // and leave another as it was.
    void checkLook(const QString &text, TColor background, TColor font)
    {
        QCOMPARE(memo()->toPlainText(), text);
        QCOMPARE(controlColor(memo()), background);
        QCOMPARE(controlFontColor(memo()), font);
    }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void everyNote_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("role");
        QTest::newRow("1,1") << 1 << 1 << "Každý program musí mít svůj začátek a musí byt jednoznačně ukončen" << "Začátek programu";
        QTest::newRow("1,2") << 1 << 2 << "Program může využívat již vytvořených logických celků (podprogramu)"
                             << "Program zde vygeneruje náhodná čísla, kterými postupně naplní jednotlivé pozice pole p[i]";
        QTest::newRow("1,3") << 1 << 3 << kAssignment << "Do proměnné \"max\" se přiřadí hodnota čísla z první pozice pole p[1]";
        QTest::newRow("1,4") << 1 << 4 << kConnector << "Program pokračuje v druhém sloupci";
        QTest::newRow("2,1") << 2 << 1 << kConnector << "Pokračování programu z prvního sloupce";
        QTest::newRow("2,2") << 2 << 2
                             << "Příkaz cyklu (s pevným počtem opakování) se používá v případě, že nějakou část programu je vhodné několikanásobně opakovat a počet opakování je dopředu znám. Aktuální stav cyklu určuje tzv. řídicí proměnná cyklu."
                             << "začátek cyklu";
        QTest::newRow("2,3") << 2 << 3
                             << "Příkaz větvení je určen pro případy, kdy je nutno provést různé příkazy v závislosti na výsledku testu splnění definované podmínky."
                             << "příkaz větvení";
        QTest::newRow("2,4") << 2 << 4 << kAssignment << "příkaz přiřazení";
        QTest::newRow("2,5") << 2 << 5
                             << "Konec cyklu. V podstatě nejde o skutečný příkaz. Označuje jen místo, z kterého se má program vrátit na odpovídající příkaz - začátek cyklu. Dosáhne-li zde hodnota řídicí proměnné cyklu koncové hodnoty, návrat se neuskuteční a program pokračuje za cyklem."
                             << "konec cyklu";
        QTest::newRow("2,6") << 2 << 6
                             << "Příkaz výpisu (tisku) je používán pro prezentaci výsledků řešení úlohy počítačem na monitoru nebo jiném zobrazovacím zařízení (tiskárně)"
                             << "příkaz výpisu (tisku)";
        QTest::newRow("2,7") << 2 << 7 << "mez - konec programu" << "mez - konec programu";
    }
    void everyNote()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, kind);
        QFETCH(QString, role);
        finishConstruction();
        const QPoint centre = form().state.grid().centre(col, row);
        const QString prefix = QStringLiteral("blok%1,%2  ").arg(col).arg(row);
        // The right press follows with the left note still on show, so the row also proves that
        // one note replaces the other and that the two colours change places.
        press(Qt::LeftButton, centre.x(), centre.y());
        checkLook(prefix + kind, kPaleYellow, clBackground);
        QCOMPARE(form().notes.SelectedColumn, col);
        QCOMPARE(form().notes.SelectedRow, row);
        // Slightly off the centre but well within the block, since the whole block answers and not
        // just its middle.
        press(Qt::RightButton, centre.x() + 3, centre.y() - 2);
        checkLook(prefix + role, clBackground, kPaleYellow);
    }

    void presses_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("text"); // empty: the blank look
        const QString start = QStringLiteral("blok1,1  Každý program musí mít svůj začátek a musí byt jednoznačně ukončen");
        // Block 1 is centred on 60,40 and reaches 36 pixels sideways and 24 up and down, so it
        // covers 24 to 96 by 16 to 64. Both edges belong to it: 96 still hits, 97 misses.
        QTest::newRow("top-left corner of block 1") << int(Qt::LeftButton) << QPoint(24, 16) << start;
        QTest::newRow("bottom-right corner of block 1") << int(Qt::LeftButton) << QPoint(96, 64) << start;
        QTest::newRow("one pixel left of block 1") << int(Qt::LeftButton) << QPoint(23, 40) << "";
        QTest::newRow("one pixel right of block 1") << int(Qt::LeftButton) << QPoint(97, 40) << "";
        QTest::newRow("one pixel above block 1") << int(Qt::LeftButton) << QPoint(60, 15) << "";
        // Level with block 3 but in a column that has no notes, so a matching row is not enough
        // for a hit.
        QTest::newRow("column 3") << int(Qt::LeftButton) << QPoint(300, 208) << "";
        QTest::newRow("column 3, right button") << int(Qt::RightButton) << QPoint(300, 40) << "";
        // Block 1 ends at y = 64 and the next begins at 124 - 24 = 100, which leaves 82 in the
        // gap.
        QTest::newRow("between blocks") << int(Qt::LeftButton) << QPoint(60, 82) << "";
        QTest::newRow("between columns") << int(Qt::RightButton) << QPoint(120, 124) << "";
        QTest::newRow("middle button on a block") << int(Qt::MiddleButton) << QPoint(60, 40) << "";
        QTest::newRow("right button on block 3")
            << int(Qt::RightButton) << QPoint(60, 208)
            << "blok1,3  Do proměnné \"max\" se přiřadí hodnota čísla z první pozice pole p[1]";
    }
    void presses()
    {
        QFETCH(int, button);
        QFETCH(QPoint, at);
        QFETCH(QString, text);
        finishConstruction();
        press(Qt::MouseButton(button), at.x(), at.y());
        // The position is remembered for hits and misses alike, because later moves are measured
        // from it.
        QCOMPARE(form().notes.MouseDownX, at.x());
        QCOMPARE(form().notes.MouseDownY, at.y());
        // A miss looks the same whichever button was used; the button decides the colours just for
        // a hit.
        if (text.isEmpty())
            checkLook("", kLightGrey, clWindowText);
        else if (button == Qt::LeftButton)
            checkLook(text, kPaleYellow, clBackground);
        else
            checkLook(text, clBackground, kPaleYellow);
    }

    void refusedWhileTheConstructionRunsOrBeforeItRan_data()
    {
        QTest::addColumn<int>("setUp");
        QTest::newRow("right after start-up") << 0;
        QTest::newRow("computation started, notes never loaded") << 1;
        QTest::newRow("construction running") << 2;
    }
    void refusedWhileTheConstructionRunsOrBeforeItRan()
    {
        QFETCH(int, setUp);
        if (setUp == 1)
            form().Button3->click();
        // The construction is started and left unfinished, so the press below comes while it still
        // owns the chart.
        if (setUp == 2) {
            form().Button1->click();
            form().Button6->click();
        }
        press(Qt::LeftButton, 60, 40);
        // The memo starts on clWindow, so the light grey shows that the press was handled and
        // answered as a miss, not ignored.
        checkLook("", kLightGrey, clWindowText);
        // Once the construction is replaced, the loaded notes answer.
        if (setUp == 2) {
            form().Button2->click();
            press(Qt::LeftButton, 60, 40);
            QVERIFY(memo()->toPlainText().startsWith("blok1,1  "));
        }
    }

    void movingAwayRestoresTheHeading()
    {
        finishConstruction();
        press(Qt::LeftButton, 60, 40);
        // The distance is the sum of the horizontal and vertical parts, not a straight line, and
        // up to 15 counts as near.
        moveTo(70, 45); // 10 + 5 = 15: the note stays
        QVERIFY(memo()->toPlainText().startsWith("blok1,1"));
        moveTo(50, 45); // 10 + 5 again, on the other side
        QVERIFY(memo()->toPlainText().startsWith("blok1,1"));
        moveTo(70, 46); // 16
        checkLook("POZNÁMKY:", kLightGrey, kHeadingText);
        // A move compares against the press but does not replace it; otherwise a slow drift in
        // small moves would never bring the heading back.
        QCOMPARE(form().notes.MouseDownX, 60);
    }

    void aMissAfterARightNoteKeepsItsTextColour()
    {
        finishConstruction();
        press(Qt::RightButton, 60, 208);
        // This point lies between the columns and between rows, so it is a miss. It resets the
        // background but not the font colour, which stays pale yellow from the right-button note
        // until the heading returns.
        press(Qt::LeftButton, 250, 250);
        checkLook("", kLightGrey, kPaleYellow);
        moveTo(250, 266);
        checkLook("POZNÁMKY:", kLightGrey, kHeadingText);
    }

    void firstMoveBeforeAnyPress()
    {
        checkLook("POZNÁMKY", clWindow, clWindowText);
        // Before any press the distance is taken from 0,0: 10 + 5 = 15 changes nothing, 10 + 6 =
        // 16 brings the heading. The heading then gains a colon and its own colours, which the
        // start-up text lacks.
        moveTo(10, 5);
        checkLook("POZNÁMKY", clWindow, clWindowText);
        moveTo(10, 6);
        checkLook("POZNÁMKY:", kLightGrey, kHeadingText);
    }

    void typedTextIsReplacedByTheNextPress()
    {
        finishConstruction();
        // The memo accepts typing, and a note replaces its whole contents instead of being added
        // to them.
        QTest::keyClicks(memo(), "moje poznamka");
        QVERIFY(memo()->toPlainText().contains("moje poznamka"));
        // The centre of block 2,7, seven rows down at 40 + 6 * 84 = 544.
        press(Qt::LeftButton, 180, 544);
        checkLook("blok2,7  mez - konec programu", kPaleYellow, clBackground);
    }
};

HM_TEST_MAIN(TestBlockNotes)
#include "tst_block_notes.moc"
