/*
 * Checks the block notes in three languages, without a form: a recording stage takes the text that
 * would be shown. One test sets the language first and then presses, so the note is made in that
 * language from the outset. The other makes its text in Czech, switches, and calls retranslate,
 * which has to rebuild a note or heading but leave alone a line handed in through showText. Czech
 * is the language each test starts from, and cleanup restores it.
 */
#include "support/test_main.h"
#include "language/language.h"
#include "modes/construction.h"
#include "notes/block_notes.h"
#include "support/recording_stage.h"

#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(Language)

// The notes on the chart's blocks in Czech, Slovak and English, said again
// in a new language.
class TestNotesLanguage : public QObject
{
    Q_OBJECT

    struct Notes
    {
        VirtualTime time;
        RecordingStage stage{time.scheduler()};
        AlgorithmConstruction building{stage};
        BlockNotes notes{stage, building};

        explicit Notes(Task task = Task::Maximum)
        {
            // The chart is complete: its blocks answer presses.
            stage.buttons[0] = false;
            // The task is set before the notes are loaded, so they cannot be loaded for a
            // different one. Minimum has its own wording for the assignment block.
            stage.program.program = Algorithm::of(task);
            notes.LoadBlockNotes();
        }
        // Takes a block's column and row, not pixels, and presses its centre, so the rows below do
        // not depend on the chart's measurements.
        void press(Qt::MouseButton button, int col, int row)
        {
            const QPoint c = stage.program.grid().centre(col, row);
            notes.Image1MouseDown(button, c.x(), c.y());
        }
    };

private slots:
    void cleanup()
    {
        useLanguage(Language::Czech);
        QCoreApplication::sendPostedEvents();
    }

    void notes_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("text");
        // Task and button travel as int, which needs no meta-type declaration, and the test casts
        // them back. The text is decoded from UTF-8 because it holds accented letters.
        const auto row = [](const char *name, Language language, Task task, Qt::MouseButton button, QPoint cell,
                            const char *text) {
            QTest::newRow(name) << language << int(task) << int(button) << cell << QString::fromUtf8(text);
        };
        row("cs, start, kind", Language::Czech, Task::Maximum, Qt::LeftButton, {1, 1},
            "blok1,1  Každý program musí mít svůj začátek a musí byt jednoznačně ukončen");
        row("sk, start, kind", Language::Slovak, Task::Maximum, Qt::LeftButton, {1, 1},
            "blok1,1  Každý program musí mať svoj začiatok a musí byť jednoznačne ukončený");
        row("en, start, kind", Language::English, Task::Maximum, Qt::LeftButton, {1, 1},
            "block1,1  Every program must have its start and must have a clear end");
        row("cs, decision, role", Language::Czech, Task::Maximum, Qt::RightButton, {2, 3}, "blok2,3  příkaz větvení");
        row("sk, decision, role", Language::Slovak, Task::Maximum, Qt::RightButton, {2, 3}, "blok2,3  príkaz vetvenia");
        row("en, decision, role", Language::English, Task::Maximum, Qt::RightButton, {2, 3}, "block2,3  branch statement");
        row("cs, minimum's assignment", Language::Czech, Task::Minimum, Qt::RightButton, {2, 4},
            "blok2,4  příkaz přiřazení: menší číslo se stane novým minimem (min := p[i])");
        row("sk, minimum's assignment", Language::Slovak, Task::Minimum, Qt::RightButton, {2, 4},
            "blok2,4  príkaz priradenia: menšie číslo sa stane novým minimom (min := p[i])");
        row("en, minimum's assignment", Language::English, Task::Minimum, Qt::RightButton, {2, 4},
            "block2,4  assignment statement: the smaller number becomes the new minimum (min := p[i])");
    }
    void notes()
    {
        QFETCH(Language, language);
        QFETCH(int, task);
        QFETCH(int, button);
        QFETCH(QPoint, cell);
        QFETCH(QString, text);
        // Comes before Notes is built, so loading and pressing both happen in the language under
        // test.
        useLanguage(language);
        Notes n{Task(task)};
        n.press(Qt::MouseButton(button), cell.x(), cell.y());
        QCOMPARE(n.stage.notes, text);
    }

    // The note or heading on show is said again in the new language; a
    // line given from outside is left to whoever gave it.
    void saidAgain_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("heading");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("blok2,5  koniec cyklu") << QStringLiteral("POZNÁMKY:");
        QTest::newRow("en") << Language::English << QStringLiteral("block2,5  end of loop") << QStringLiteral("NOTES:");
    }
    void saidAgain()
    {
        QFETCH(Language, language);
        QFETCH(QString, note);
        QFETCH(QString, heading);
        Notes n;
        n.press(Qt::RightButton, 2, 5);
        QCOMPARE(n.stage.notes, QStringLiteral("blok2,5  konec cyklu"));
        useLanguage(language);
        // Switching the language alone does not promise new text; the notes are told to say it
        // again. The selected block must survive, since it tells which note to rebuild.
        n.notes.retranslate();
        QCOMPARE(n.stage.notes, note);
        QCOMPARE(n.notes.SelectedColumn, 2);
        QCOMPARE(n.notes.SelectedRow, 5);

        // Back to Czech so the heading is first written in Czech; 0,0 is far from the press on
        // block 2,5, which makes the move count as leaving it.
        useLanguage(Language::Czech);
        n.notes.Image1MouseMove(0, 0);
        QCOMPARE(n.stage.notes, QStringLiteral("POZNÁMKY:"));
        useLanguage(language);
        n.notes.retranslate();
        QCOMPARE(n.stage.notes, heading);

        // After showText there is no note or heading to rebuild. If retranslate still remembered
        // the heading, it would write POZNÁMKY: over this line.
        n.notes.showText(QStringLiteral("Zamčeno v lekci: čísla"));
        useLanguage(Language::Czech);
        n.notes.retranslate();
        QCOMPARE(n.stage.notes, QStringLiteral("Zamčeno v lekci: čísla"));
    }
};

HM_TEST_MAIN(TestNotesLanguage)
#include "tst_notes_language.moc"
