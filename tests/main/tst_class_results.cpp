/*
 * Opens lesson files written into temporary folders and checks both the window and what reaches
 * the disk. The usual path is writeLesson, then openLesson, which gives an empty string on
 * success, then giveName, after which a recorder exists and saving begins. Saves arrive a little
 * later than the action that caused them, so the file checks poll for up to ten seconds. The
 * results folder has to exist beforehand, so tests that expect a saved file create it first.
 */
#include "support/test_main.h"
#include "lessons/lesson_file.h"
#include "results/class_overview.h"
#include "results/pupil_results.h"
#include "results/results_recorder.h"
#include "support/form_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Settings name only the fields they set; GCC 12 takes the fields left out
// for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

// A lesson that names a results folder, in the window: the pupil's name
// asked first, then every answer, hunt and puzzle saved to the folder as
// the pupil goes; the teacher's overview on Ctrl+R.
class TestClassResults : public QObject
{
    Q_OBJECT

    static QString writeLesson(const QTemporaryDir &dir, const QByteArray &fields)
    {
        const QString path = dir.filePath("hodina.lekce");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The fields are pasted in after the format entry, so they must be complete JSON members
        // separated by commas, without outer braces. An empty argument would leave a trailing
        // comma, which JSON does not allow.
        file.write("{\"format\": 1, " + fields + "}");
        return path;
    }
    // Types the name and presses Return in the field, as a pupil would. The prompt must already
    // exist, so a lesson with a results folder has to be open.
    static void giveName(TForm1 &f, const QString &name)
    {
        f.results().namePrompt()->nameEdit()->setText(name);
        QTest::keyClick(f.results().namePrompt()->nameEdit(), Qt::Key_Return);
    }
    // Reads the file anew on each call. The polling macros evaluate their expression again and
    // again, so they see a later save.
    static PupilResults saved(const QString &path) { return readResultsFile(path).results; }

private slots:
    // A relative folder is beside the lesson; an absolute one stays.
    void folderBesideTheLesson_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("used");
        QTest::newRow("relative") << "vysledky" << "/skola/lekce/vysledky";
        // The ".." is resolved and not just appended: /skola/lekce/../spolecne/vysledky becomes
        // /skola/spolecne/vysledky.
        QTest::newRow("up and across") << "../spolecne/vysledky" << "/skola/spolecne/vysledky";
        QTest::newRow("absolute") << "/srv/trida/vysledky" << "/srv/trida/vysledky";
    }
    void folderBesideTheLesson()
    {
        QFETCH(QString, written);
        QFETCH(QString, used);
        const LessonSettings s = resultsBesideLesson(LessonSettings{.results = written}, "/skola/lekce/hodina.lekce");
        QCOMPARE(s.results.value_or(QString()), used);
        // A lesson without the field must keep it unset; a value here would turn on saving for a
        // lesson that never asked for it.
        QCOMPARE(resultsBesideLesson(LessonSettings{}, "/skola/lekce/hodina.lekce").results, std::nullopt);
    }

    void noFolderNoPrompt()
    {
        QTemporaryDir dir;
        FormFixture fx;
        QCOMPARE(fx.form->classroom().openLesson(writeLesson(dir, R"("task": "min")")), QString());
        QVERIFY(!fx.form->results().namePrompt());
        QVERIFY(!fx.form->results().recorder());
    }

    // The name first; then each answer of the class's predictions is in the
    // pupil's file, with the lesson it belongs to.
    void answersAreSavedAsThePupilGoes()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vysledky"));
        const QString lesson = writeLesson(dir, R"("values": [5, 3, 9], "predict": true, "results": "vysledky")");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(lesson), QString());
        // isVisibleTo() asks whether the prompt would show if the form were shown, so the check
        // does not depend on the form being on the screen.
        QVERIFY(f.results().namePrompt() && f.results().namePrompt()->isVisibleTo(&f));
        QVERIFY(!f.results().recorder());
        // The blanks around the name are dropped, both in the saved name and in the file name made
        // from it, while the blank inside stays.
        giveName(f, QStringLiteral("  Jana Nová "));
        QVERIFY(f.results().recorder());
        QVERIFY(!f.results().namePrompt()->isVisibleTo(&f));
        const QString file = dir.filePath("vysledky/Jana Nová.vysledky");
        // The name is claimed with an empty file first, then written over.
        QTRY_COMPARE_WITH_TIMEOUT(saved(file).pupil, QStringLiteral("Jana Nová"), 10000);
        QCOMPARE(saved(file).lesson.file, QStringLiteral("hodina.lekce"));
        f.Button3->click();
        int answered = 0;
        // The limit of 40 turns ends the loop even if the computation never finishes. A waiting
        // question is answered before the next step is asked for, and the answer is A each time,
        // right or wrong.
        for (int k = 0; k < 40 && !f.computation.finished(); ++k) {
            if (f.prediction().question() && f.prediction().phase() == Prediction::Phase::Asking) {
                f.classroom().perform(KeyAction::AnswerA);
                ++answered;
            }
            f.Button4->click();
        }
        // Guards the next comparison, which would otherwise also hold if no question had come up
        // and nothing had been saved.
        QVERIFY(answered >= 3);
        QTRY_COMPARE_WITH_TIMEOUT(int(saved(file).predictions.size()), answered, 10000);
        const PupilResults r = saved(file);
        for (const PredictionAnswer &a : r.predictions) {
            QVERIFY(!a.question.isEmpty() && !a.choice.isEmpty() && !a.revealed);
            // Both sides are booleans, so this checks two things at once: a right answer has no
            // mistake noted, and a wrong one has.
            QCOMPARE(a.mistake.isEmpty(), a.right);
        }
    }

    // A folder that cannot be written: one line in the window, and the
    // lesson goes on.
    void anUnwritableFolderSaysSo()
    {
        QTemporaryDir dir;
        // No folder "neni" is made in this test, so the recorder has nowhere to write.
        const QString lesson = writeLesson(dir, R"("results": "neni")");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(lesson), QString());
        giveName(f, QStringLiteral("Petr"));
        QTRY_VERIFY_WITH_TIMEOUT(f.results().errorLine() && f.results().errorLine()->isVisibleTo(&f), 10000);
        // The message must give the full path worked out from the lesson's place, not the bare
        // "neni" written in the lesson.
        QVERIFY2(f.results().errorLine()->text().startsWith(QStringLiteral("Výsledky nelze uložit do „%1“").arg(dir.filePath("neni"))),
                 qPrintable(f.results().errorLine()->text()));
        f.Button3->click();
        QVERIFY(f.lesson.current().has_value());
    }

    // A hunt and a puzzle are saved as they go too.
    void huntsAndPuzzlesAreSaved()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vysledky"));
        const QString lesson = writeLesson(dir, R"("fault": "loop-short", "results": "vysledky")");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(lesson), QString());
        giveName(f, QStringLiteral("Eva"));
        // Two guesses in one hunt make a single entry in faults, with two attempts, and not two
        // entries.
        f.exercises().guessFault(4);
        f.exercises().guessFault(7);
        const QString file = dir.filePath("vysledky/Eva.vysledky");
        // The size is tested first because front() must not be called on an empty list. Waiting
        // for solved as well skips a save that holds only the first guess.
        QTRY_VERIFY_WITH_TIMEOUT(saved(file).faults.size() == 1 && saved(file).faults.front().solved, 10000);
        QCOMPARE(saved(file).faults.front().fault, QStringLiteral("loop-short"));
        QCOMPARE(saved(file).faults.front().attempts, 2);
        QCOMPARE(saved(file).faults.front().foundOn, 2);
        f.exercises().start(Exercise::Puzzle);
        // The puzzle is checked as it was dealt, with no line moved, so the check counts as an
        // attempt and leaves the puzzle unsolved.
        f.panels().puzzlePanel()->checkButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(saved(file).constructions.size() == 1, 10000);
        QCOMPARE(saved(file).constructions.front().mode, QStringLiteral("program"));
        QCOMPARE(saved(file).constructions.front().attempts, 1);
        QVERIFY(!saved(file).constructions.front().solved);
    }

    // The same lesson opened again goes on with the pupil's session; another
    // lesson into the same folder is a new one, with the name asked again.
    void anotherLessonIsAnotherSession()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vysledky"));
        const QString first = writeLesson(dir, R"("results": "vysledky")");
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(first), QString());
        giveName(f, QStringLiteral("Jana"));
        // The pointer stands for the session itself: opening the same lesson again must keep this
        // very recorder, not make another with equal contents.
        const ResultsRecorder *session = f.results().recorder();
        QCOMPARE(f.classroom().openLesson(first), QString());
        QCOMPARE(f.results().recorder(), session);
        QVERIFY(f.results().namePrompt()->isHidden());
        QFile other(dir.filePath("druha.lekce"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(R"({"format": 1, "task": "min", "results": "vysledky"})");
        // Closing writes out the buffered bytes; the lesson is read from the disk on the next
        // line.
        other.close();
        QCOMPARE(f.classroom().openLesson(other.fileName()), QString());
        // The old recorder goes when the other lesson opens, not when the new name is given.
        // Answers to the second lesson therefore cannot land in the first one's results.
        QVERIFY(!f.results().recorder());
        QVERIFY(!f.results().namePrompt()->isHidden());
        giveName(f, QStringLiteral("Jana"));
        QCOMPARE(f.results().recorder()->results().lesson.file, QStringLiteral("druha.lekce"));
    }

    // A pupil whose program is started again gives the name again: a
    // second session, and still one pupil in the teacher's overview.
    void aPupilWhoStartsAgainIsOnePupil()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vysledky"));
        const QString lesson = writeLesson(dir, R"("results": "vysledky")");
        for (int k = 0; k < 2; ++k) {
            // The fixture lives for one turn of the loop, so the first form is gone before the
            // second one opens the lesson.
            FormFixture fx;
            QCOMPARE(fx.form->classroom().openLesson(lesson), QString());
            giveName(*fx.form, QStringLiteral("Jana"));
            // The save must be reported before the fixture is destroyed, so that both sessions
            // have a file when the folder is counted. The report alone does not prove success,
            // hence the look at lastError().
            QTRY_VERIFY_WITH_TIMEOUT(fx.form->results().recorder()->savesReported() > 0, 10000);
            QCOMPARE(fx.form->results().recorder()->lastError(), QString());
        }
        // The second session gets a file of its own and does not write over the first. The
        // overview then joins the two by the pupil's name: one pupil, one row, two sessions.
        QCOMPARE(QDir(dir.filePath("vysledky")).entryList(QDir::Files).size(), 2);
        const ClassOverview overview = readClassOverview(dir.filePath("vysledky"));
        QCOMPARE(overview.pupilCount(), 1);
        QCOMPARE(overview.lessons.front().rows.front().pupil, QStringLiteral("Jana"));
        QCOMPARE(overview.lessons.front().rows.front().sessions, 2);
    }

    // Ctrl+R: the overview of the lesson's folder.
    void ctrlROpensTheOverview()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vysledky"));
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(writeLesson(dir, R"("results": "vysledky")")), QString());
        // No name has been given at this point: the teacher can open the overview while the
        // pupil's prompt is still waiting.
        QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(f.results().classResults() && f.results().classResults()->isVisible());
        QCOMPARE(f.results().classResults()->folder(), dir.filePath("vysledky"));
        QCOMPARE(f.results().classResults()->windowTitle(), QStringLiteral("Výsledky třídy"));
        f.results().classResults()->close();
    }

    // After the name, the notes say what the lesson asks the pupil to do.
    void whatToDoAfterTheName_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QString>("said");
        // The test body appends the results field with a leading comma, so a row's fields must not
        // end with one.
        QTest::newRow("a hunt") << QByteArray(R"("fault": "loop-short")") << "Najděte v programu chybu";
        QTest::newRow("a puzzle") << QByteArray(R"("construct": "program")") << "Seřaďte řádky programu";
        QTest::newRow("a chart") << QByteArray(R"("construct": "chart")") << "Doplňte prázdné bloky diagramu";
        QTest::newRow("a change") << QByteArray(R"("change": true)") << "Změňte program v panelu";
        // The expected text stops in mid-sentence because only the beginning of the notes is
        // compared.
        QTest::newRow("predictions") << QByteArray(R"("predict": true)") << "Spusťte „Animovaný výpočet“ a před";
        QTest::newRow("watching") << QByteArray(R"("task": "min")") << "Spusťte některou ukázku";
    }
    void whatToDoAfterTheName()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("vysledky"));
        FormFixture fx;
        TForm1 &f = *fx.form;
        QCOMPARE(f.classroom().openLesson(writeLesson(dir, fields + R"(, "results": "vysledky")")), QString());
        giveName(f, QStringLiteral("Petr"));
        QVERIFY2(f.Memo1->toPlainText().startsWith(said), qPrintable(f.Memo1->toPlainText()));
    }
};

HM_TEST_MAIN(TestClassResults)
#include "tst_class_results.moc"

