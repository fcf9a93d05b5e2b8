/*
 * Drives both ends of class results through real files in temporary folders. On the pupil's side a
 * ResultsRecorder gets records and writes them on another thread, so tests wait for finish(), for
 * its saved signal or for the file before they compare; GatedSave holds a write back where the
 * timing itself is tested. On the teacher's side makeClass() fills a folder, openOn() waits for
 * the window's first read, and the tables, CSV and PDF are compared with texts worked out from
 * that class. Dialogs and the date are replaced through the window's function members. The
 * expected texts are Czech.
 */
#include "support/test_main.h"
#include "results_test_data.h"
#include "platform/fonts.h"
#include "results/class_results_window.h"
#include "results/name_prompt.h"
#include "results/results_recorder.h"
#include "support/file_size_limit.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <mutex>
#include <optional>

// Rows name only the fields they set; GCC 12 takes the fields left out
// for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace results_test;

namespace {

// Shared by the recorder tests and the generated pupils. Results with the same lesson land in one
// pair of tables; makeClass() uses another name and hash to get a second lesson.
const LessonIdentity kLesson{QStringLiteral("hodina.lekce"), kHash};

const QString kCompare = QStringLiteral("Je p[2] = 57 větší než max = 40?");
const QString kOutput = QStringLiteral("Jaké číslo program vypíše jako max?");

// A session that starts at 8:00 and lasts the given seconds, with no answers yet. The default
// session id is made anew at each call, so two calls count as two sessions; pass an id to save the
// same session again.
PupilResults pupil(const QString &name, qint64 seconds, const QString &session = newSessionId())
{
    PupilResults r;
    r.session = session;
    r.lesson = kLesson;
    r.pupil = name;
    r.start = utc(8, 0);
    r.end = r.start.addSecs(seconds);
    return r;
}

// Lists hidden and system entries and folders as well, so a temporary file left behind by a save
// shows up in the comparison. Sorted by name, to compare with a fixed list.
QStringList fileNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A class of four with one of everything, another lesson's guest, and two
// files that give no row.
const QString kJanaSession = QStringLiteral("11111111-2222-4333-8444-555555555555");

// The session id is fixed, so a later call describes the same session and saving it again replaces
// her file instead of adding a second one. 12 * 60 + 5 seconds show as "12:05", and one right
// answer of two as "1 / 2".
PupilResults jana()
{
    PupilResults r = pupil(QStringLiteral("Jana Nováková"), 12 * 60 + 5, kJanaSession);
    r.predictions = {rightAnswer(kCompare, 4, "Ano, je větší."),
                     wrongAnswer(kOutput, 41, "91", "58", "poslední číslo")};
    r.faults = {{"compare-ge", 2, 0, true, 2}};
    r.constructions = {{"program", 3, 1, true}};
    return r;
}

// Writes seven files: four pupils of one lesson, a guest of another, and two that cannot be read.
// The expected cells, answer counts and row numbers in the window tests are worked out from this
// data, so a change here has to be carried over to them.
void makeClass(const QString &folder)
{
    QCOMPARE(saveResults(folder, jana()), QString());
    PupilResults adam = pupil(QStringLiteral("Adam Černý"), 600);
    // One wrong answer and one shown without answering: the shown one is not counted as answered,
    // which gives "0 / 1, ukázáno 1".
    adam.predictions = {wrongAnswer(kCompare, 4, "Ano, je větší.", "Ne, není větší.", "porovnání obráceně"),
                        shownAnswer(kOutput, 41, "91")};
    adam.faults = {{"loop-short", 3, 1, false, 0}};
    adam.constructions = {{"chart", 2, 0, false}};
    QCOMPARE(saveResults(folder, adam), QString());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, for a time that needs the hours:
    // "1:02:05".
    PupilResults cenek = pupil(QStringLiteral("Čeněk Dvořák"), 3725);
    cenek.predictions = {wrongAnswer(kCompare, 4, "Ano, je větší.", "Ne, není větší.", "porovnání obráceně"),
                         rightAnswer(kOutput, 41, "91")};
    QCOMPARE(saveResults(folder, cenek), QString());
    // No name and no time. It is written as zak.vysledky and shown as "(bez jména)" at the top of
    // the table.
    QCOMPARE(saveResults(folder, pupil(QString(), 0)), QString());
    PupilResults guest = pupil(QStringLiteral("Host"), 60);
    guest.lesson = {QStringLiteral("jina.lekce"), kOtherHash};
    QCOMPARE(saveResults(folder, guest), QString());
    // Two different reasons for being unreadable: a file with nothing in it, and valid JSON that
    // does not say it holds results.
    writeFile(QDir(folder).filePath("prázdný.vysledky"), "");
    writeFile(QDir(folder).filePath("lekce.vysledky"), "{\"format\": 1, \"zoom\": 150}");
}

// Pupil k of a generated class.
PupilResults classPupil(int k)
{
    // Everything follows from k, the session id included, so the same k describes the same session
    // again. The number is padded to three digits, so that looking for "Žák 001" in the text of a
    // page cannot hit "Žák 010". For k = 3 the answer is wrong, the bug is found on attempt 1 and
    // the program is built on attempt 2 with 1 hint; for k = 4 the answer is right, the bug is
    // found on attempt 2 and the program is built at once.
    PupilResults r = pupil(QStringLiteral("Žák %1").arg(k, 3, 10, QLatin1Char('0')), 600 + k,
                           QUuid(uint(k), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0).toString(QUuid::WithoutBraces));
    r.predictions = {k % 3 == 0 ? wrongAnswer(kCompare, 4, "Ano, je větší.", "Ne, není větší.", "porovnání obráceně")
                                : rightAnswer(kCompare, 4, "Ano, je větší.")};
    r.faults = {{"loop-short", k % 3 + 1, 0, true, k % 3 + 1}};
    r.constructions = {{"program", 1 + k % 2, k % 2, true}};
    return r;
}

// A cell without an item reads "(none)", so it cannot pass for a cell with an empty text, which
// several expected rows contain.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("(none)"));
    return cells;
}

QStringList listTexts(const QListWidget *list)
{
    QStringList lines;
    for (int k = 0; k < list->count(); ++k)
        lines << list->item(k)->text();
    return lines;
}

// The window on a folder, once its first read is shown.
void openOn(ClassResultsWindow &window, const QString &folder)
{
    // Set before the folder, so that the first read already goes by them. A test that changes
    // files later depends on the same short delay.
    window.watcher()->setSettleDelay(20);
    window.watcher()->setPollInterval(0);
    window.setFolder(folder);
    QTRY_VERIFY_WITH_TIMEOUT(window.watcher()->readCount() >= 1, 10000);
}

// Typing into a widget, letters with diacritics too (QTest::keyClicks
// takes ASCII only).
void type(QWidget *widget, const QString &text)
{
    // Key code 0 with the character as the event's text: a line edit inserts the text and does not
    // need a code. sendEvent() delivers at once, so the field has changed when this returns, and
    // the events can live on the stack.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// A recorder's session as lines of a script, one record a line, its fields
// split by "|"; "!" before one that must be refused.
bool play(ResultsRecorder &recorder, const QString &line)
{
    // For example "hunt|compare-ge|3|0|1|3" is 3 attempts, 0 hints, found, on attempt 3. The "!"
    // is only cut off here; it is the caller that compares the result with it. Fields that a line
    // may leave out at its end are read with value(), which gives an empty text where f[] would
    // run past the list.
    const QStringList f = line.split(QLatin1Char('|'));
    const QString command = f[0].startsWith(QLatin1Char('!')) ? f[0].mid(1) : f[0];
    if (command == "answer")
        return recorder.recordPrediction(f[1], f[2].toInt(), f[3], f[4], f[5] == "1", false, f.value(6));
    if (command == "reveal")
        return recorder.recordPrediction(f[1], f[2].toInt(), f[3], f.value(4), false, true, f.value(5));
    if (command == "hunt")
        return recorder.recordFaultHunt(f[1], f[2].toInt(), f[3].toInt(), f[4] == "1", f[5].toInt());
    if (command == "build")
        return recorder.recordConstruction(f[1], f[2].toInt(), f[3].toInt(), f[4] == "1");
    // The two "end" commands have nothing to refuse, so they count as taken. An unknown word stops
    // the whole program, since a misspelt line would otherwise test nothing.
    if (command == "end hunt")
        recorder.endFaultHunt();
    else if (command == "end build")
        recorder.endConstruction();
    else
        qFatal("unknown record %s", qPrintable(line));
    return true;
}

// A save that waits at a gate, counting what it was given and how many
// saves ran at once.
struct GatedSave
{
    // Starts closed. A save takes one permit, so a test holds a write back by releasing nothing
    // and lets it go with release().
    QSemaphore gate;
    // Gets one permit for each save that has begun. A test that has taken it knows that the write
    // is under way and that its results are already in the list.
    QSemaphore entered;
    // Guards the list below, which is filled on the thread that saves. The tests read it after
    // finish() has returned without an error, when no save is running.
    std::mutex mutex;
    std::vector<PupilResults> given;
    std::atomic_int running = 0;
    std::atomic_int mostAtOnce = 0;
    std::atomic_int onTheWindowsThread = 0;

    // The function keeps a pointer to this object, so the object has to outlive the recorder. The
    // tests declare it before the recorder, which destroys it after.
    ResultsRecorder::SaveFunction function()
    {
        return [this](const QString &folder, const PupilResults &results, QString *path) {
            // Counted from here until the file has been written, so two saves that overlap at any
            // point raise the highest number to 2.
            const int now = ++running;
            mostAtOnce = std::max(mostAtOnce.load(), now);
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                ++onTheWindowsThread;
            {
                const std::lock_guard lock(mutex);
                given.push_back(results);
            }
            entered.release();
            // Bounded: a save made on the window's thread would wait here
            // for the test that cannot release it.
            gate.tryAcquire(1, 10000);
            // The real save, so a test can also check the file that results. Its error is handed
            // on unchanged.
            const QString error = saveResults(folder, results, path);
            --running;
            return error;
        };
    }
};

} // namespace

// The pupil's side of class results (the name asked, the session recorded
// and written off the window's thread) and the teacher's window over the
// folder: its tables, the files arriving, CSV and PDF.
class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does: its font pinned in pixels.
        QApplication::setFont(platformFont(kUiFontFamily, kUiFontPoints));
    }
    // Fails a test in which Qt warns about a font, as it does when a size in points is asked for
    // or set from a font that is pinned in pixels. Set before each test because QTest forgets the
    // pattern once a test has ended.
    void init() { QTest::failOnWarning(QRegularExpression("^QFont::")); }

    // Each row is a script for play() and what the recorder must hold after it. Counts in hunts
    // and constructions are running totals, so most rows are about when a record continues the
    // last entry and when it opens a new one.
    void recorderWritesTheSession_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<PupilResults>("expected"); // its lists and pupil; the rest is the recorder's

        // The comparison is asked twice, at 4 and at 12, and stays two entries: answers are kept
        // one by one, in the order given, and are not merged by question.
        PupilResults answers;
        answers.pupil = "Jan Novák";
        answers.predictions = {rightAnswer(kCompare, 4, "Ano, je větší."),
                               wrongAnswer(kOutput, 41, "91", "58", "poslední číslo"),
                               shownAnswer("Proběhne cyklus ještě jednou?", 39, "Ne, cyklus končí."),
                               wrongAnswer(kCompare, 12, "Ano, je větší.", "Ne, není větší.")};
        QTest::newRow("answers right and wrong, one shown")
            << "Jan Novák"
            << QStringList{"answer|" + kCompare + "|4|Ano, je větší.|Ano, je větší.|1|",
                           "answer|" + kOutput + "|41|91|58|0|poslední číslo",
                           "reveal|Proběhne cyklus ještě jednou?|39|Ne, cyklus končí.",
                           "answer|" + kCompare + "|12|Ano, je větší.|Ne, není větší.|0|"}
            << answers;

        // Three records of one hunt with totals 1, 2 and 3 leave one entry, that of the last
        // record.
        PupilResults hunt;
        hunt.pupil = "Eva";
        hunt.faults = {{"compare-ge", 3, 0, true, 3}};
        QTest::newRow("a hunt guessed twice, then found")
            << "Eva"
            << QStringList{"hunt|compare-ge|1|0|0|0", "hunt|compare-ge|2|0|0|0", "hunt|compare-ge|3|0|1|3"} << hunt;

        // The totals may rise by an attempt, by a hint or by both; the entry ends at 3 attempts
        // and 2 hints, built.
        PupilResults puzzle;
        puzzle.pupil = "Eva";
        puzzle.constructions = {{"program", 3, 2, true}};
        QTest::newRow("a construction with hints")
            << "Eva"
            << QStringList{"build|program|0|1|0", "build|program|1|1|0", "build|program|2|2|0", "build|program|3|2|1"}
            << puzzle;

        // Without "end hunt" the second record would repeat the totals of the first and continue
        // the same entry. The end makes it a new hunt, which then goes on to 2 attempts.
        PupilResults twice;
        twice.pupil = "Eva";
        twice.faults = {{"loop-short", 1, 0, false, 0}, {"loop-short", 2, 0, true, 2}};
        QTest::newRow("a hunt shown, then one of the same fault")
            << "Eva"
            << QStringList{"hunt|loop-short|1|0|0|0", "end hunt", "hunt|loop-short|1|0|0|0", "hunt|loop-short|2|0|1|2"}
            << twice;

        // Totals within one hunt cannot fall, so 1 after 3 opens a new entry even though no end
        // was recorded.
        PupilResults fell;
        fell.pupil = "Eva";
        fell.faults = {{"keep-index", 3, 1, false, 0}, {"keep-index", 1, 0, false, 0}};
        QTest::newRow("fewer guesses than before: another hunt")
            << "Eva" << QStringList{"hunt|keep-index|3|1|0|0", "hunt|keep-index|1|0|0|0"} << fell;

        // The third record does not go back to the first entry, although fault and totals are the
        // same: only the latest hunt can be continued.
        PupilResults three;
        three.pupil = "Eva";
        three.faults = {{"compare-ge", 1, 0, false, 0}, {"start-zero", 1, 0, false, 0}, {"compare-ge", 1, 0, false, 0}};
        QTest::newRow("a hunt of another fault between two")
            << "Eva" << QStringList{"hunt|compare-ge|1|0|0|0", "hunt|start-zero|1|0|0|0", "hunt|compare-ge|1|0|0|0"}
            << three;

        // A finished entry recorded again with the same totals is not doubled. For the hunt the
        // drop from 2 attempts to 1 then opens the next entry; for the construction it is "end
        // build".
        PupilResults again;
        again.pupil = "Eva";
        again.faults = {{"compare-ge", 2, 0, true, 2}, {"compare-ge", 1, 0, true, 1}};
        again.constructions = {{"chart", 2, 0, true}, {"chart", 1, 0, false}};
        QTest::newRow("found and recorded again, then anew")
            << "Eva"
            << QStringList{"hunt|compare-ge|2|0|1|2", "hunt|compare-ge|2|0|1|2", "hunt|compare-ge|1|0|1|1",
                           "build|chart|2|0|1",       "build|chart|2|0|1",       "end build",
                           "build|chart|1|0|0"}
            << again;

        // Values out of range are brought into it rather than refused, so that the file can be
        // read back. The name loses its spaces and is cut to the limit, the question is cut too,
        // 12345 becomes kMaxCount and -3 becomes 0. An answer marked right is stored as the right
        // answer whatever its text was, and one with the right text counts as right despite its 0.
        // A bug found "on attempt 0" of 3 becomes found on 3, and a program built after 0 attempts
        // gets 1.
        PupilResults mended;
        mended.pupil = QString(kMaxNameLength, QChar(u'ř'));
        mended.predictions = {rightAnswer(QString(kMaxTextLength, QLatin1Char('?')), kMaxCount, "91"),
                              shownAnswer(kOutput, 0, "91"), rightAnswer(kCompare, 4, "Ano, je větší.")};
        mended.faults = {{"start-in-loop", 3, kMaxCount, true, 3}};
        mended.constructions = {{"program", 1, 0, true}};
        QTest::newRow("records mended to read back")
            << "  " + QString(kMaxNameLength + 5, QChar(u'ř')) + "  "
            << QStringList{"answer|" + QString(kMaxTextLength + 9, QLatin1Char('?')) + "|12345|91|A: 91|1|poslední číslo",
                           "reveal|" + kOutput + "|-3|91|58|poslední číslo",
                           "answer|" + kCompare + "|4|Ano, je větší.|Ano, je větší.|0|porovnání obráceně",
                           "hunt|start-in-loop|3|10000|1|0", "build|program|0|0|1"}
            << mended;

        // What cannot be mended: no question, no right answer, a wrong answer without what was
        // chosen, and a fault or puzzle the program does not know. The recorder must stay empty,
        // and the session is still written with its name.
        PupilResults refused;
        refused.pupil = "Eva";
        QTest::newRow("records that make no sense are refused")
            << "Eva"
            << QStringList{"!answer||4|Ano, je větší.|Ano, je větší.|1|", "!answer|" + kCompare + "|4||Ano|1|",
                           "!answer|" + kCompare + "|4|Ano, je větší.||0|", "!hunt|compare-gt|1|0|0|0",
                           "!build|puzzle|1|0|0"}
            << refused;
    }
    void recorderWritesTheSession()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, script);
        QFETCH(PupilResults, expected);
        QTemporaryDir dir;
        ResultsRecorder recorder(dir.path(), kLesson, name);
        QSignalSpy spy(&recorder, &ResultsRecorder::saved);
        // The script says which records must be refused, and the message names the line, so a
        // failing row points at its record.
        for (const QString &line : script)
            QVERIFY2(play(recorder, line) == !line.startsWith('!'), qPrintable(line));
        recorder.save(); // also where every record was refused
        QCOMPARE(recorder.finish(), QString());
        // finish() waits without running an event loop, so what the write posted to the recorder
        // is delivered here, before the signals are counted.
        QCoreApplication::sendPostedEvents(&recorder);
        QVERIFY(spy.count() >= 1);
        for (const QList<QVariant> &signal : spy)
            QCOMPARE(signal.at(0).toString(), QString());

        // The session id and the times cannot be known beforehand and are taken from the recorder.
        // They are checked for sense instead: a valid id, and an end not before the start.
        expected.session = recorder.results().session;
        expected.lesson = kLesson;
        expected.start = recorder.results().start;
        expected.end = recorder.results().end;
        QVERIFY(!QUuid::fromString(expected.session).isNull());
        QVERIFY(expected.end >= expected.start);
        QVERIFY(recorder.results() == expected);
        // The file is named after the mended name, not after the one passed in. It must be the
        // only entry in the folder, so earlier writes of the session leave no second file.
        const QString path = QDir(dir.path()).filePath(safeFileStem(expected.pupil) + ".vysledky");
        QCOMPARE(fileNames(dir.path()), QStringList{QFileInfo(path).fileName()});
        QCOMPARE(recorder.writtenPath(), path);
        const ResultsParse read = readResultsFile(path);
        QCOMPARE(read.error, QString());
        // Read back from disk and compared as a whole, so a field that were written but not read,
        // or cut on the way, would show.
        QVERIFY(read.results == expected);
        // Later records are not taken: the session is over.
        QVERIFY(!recorder.recordPrediction(kCompare, 4, "Ano, je větší.", "Ano, je větší.", true, false));
    }

    // The session ends with its last record, by the clock since it began.
    void recorderEndsWithTheLastRecord_data()
    {
        QTest::addColumn<QList<qint64>>("clock"); // at each record, ms since the start
        QTest::addColumn<qint64>("end");          // ms after the start
        QTest::newRow("one record at once") << QList<qint64>{0} << qint64(0);
        QTest::newRow("records over a lesson") << QList<qint64>{1500, 61000, 2700123} << qint64(2700123);
        // The second record comes at 4000 ms, before the first at 5000. The end must not move
        // back, so the session still ends 5 seconds after its start.
        QTest::newRow("a clock that went back") << QList<qint64>{5000, 4000} << qint64(5000);
    }
    void recorderEndsWithTheLastRecord()
    {
        QFETCH(QList<qint64>, clock);
        QFETCH(qint64, end);
        QTemporaryDir dir;
        ResultsRecorder recorder(dir.path(), kLesson, "Eva");
        qint64 now = 0;
        // Replaces the recorder's clock with a variable of the test, so the times are exact and
        // nothing has to wait.
        recorder.sinceStart = [&now] { return now; };
        for (qint64 ms : clock) {
            now = ms;
            QVERIFY(recorder.recordPrediction(kOutput, 41, "91", "91", true, false));
        }
        QCOMPARE(recorder.finish(), QString());
        const ResultsParse read = readResultsFile(dir.filePath("Eva.vysledky"));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.results.start, recorder.results().start);
        // Measured in the file, in milliseconds: 2700123 must come back whole and not rounded to
        // seconds.
        QCOMPARE(read.results.start.msecsTo(read.results.end), end);
    }

    void recorderReportsWhatItCannotWrite_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("error"); // %1: the folder; a prefix
        QTest::newRow("no such folder") << "" << "Výsledky nelze uložit do „%1“: složka neexistuje.";
        QTest::newRow("a file, not a folder") << "file" << "Výsledky nelze uložit do „%1“: není to složka.";
        // A prefix, because the system's own reason follows it. Both %1 are filled by the one call
        // of arg(), which replaces each place where the lowest marker stands.
        QTest::newRow("the disk fills up")
            << "full" << "Výsledky nelze uložit do „%1“: soubor %1/Eva.vysledky nelze zapsat: ";
    }
    void recorderReportsWhatItCannotWrite()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString folder = dir.filePath("třída");
        if (setUp == "file")
            writeFile(folder, "x");
        else if (setUp == "full")
            QVERIFY(QDir(dir.path()).mkdir("třída"));
        // Compared again at the end: a failed save must not create the folder, replace the file
        // that sits in its place or leave anything beside it.
        const QStringList before = fileNames(dir.path());
        // Limits the size of files while it exists, so it is made after the folder has been
        // prepared and taken away again as soon as the write has reported.
        std::optional<FileSizeLimit> full;
        if (setUp == "full")
            full.emplace(16);
        ResultsRecorder recorder(folder, kLesson, "Eva");
        QSignalSpy spy(&recorder, &ResultsRecorder::saved);
        QVERIFY(recorder.recordPrediction(kOutput, 41, "91", "58", false, false, "poslední číslo"));
        // The write goes on by itself on another thread; the wait runs the event loop so that its
        // signal can arrive.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        full.reset();
        const QString reported = spy.at(0).at(0).toString();
        QVERIFY2(reported.startsWith(error.arg(folder)), qPrintable(reported));
        // The text is shown to the pupil as one sentence, so the system's reason must not bring in
        // a line break or take away the final full stop.
        QVERIFY2(reported.endsWith('.') && !reported.contains('\n'), qPrintable(reported));
        // The signal, lastError() and finish() must agree. Finishing after a failed write reports
        // the failure and does not hide it behind an empty text.
        QCOMPARE(recorder.lastError(), reported);
        QCOMPARE(recorder.writtenPath(), QString());
        QCOMPARE(recorder.finish(), reported);
        QCOMPARE(fileNames(dir.path()), before);
        // The list above stops at the outer folder. This one looks inside, where a file cut off by
        // the limit would have stayed.
        if (setUp == "full")
            QCOMPARE(fileNames(folder), QStringList());
    }

    // Answers come faster than a slow folder takes them: the file ends with
    // the last state however they were grouped.
    void recorderEndsWithTheLastState_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("finish"); // waited for by finish(), or by the file as the window goes on
        QTest::newRow("one answer, finished") << 1 << true;
        QTest::newRow("300 answers, finished") << 300 << true;
        QTest::newRow("300 answers, the window going on") << 300 << false;
    }
    void recorderEndsWithTheLastState()
    {
        QFETCH(int, answers);
        QFETCH(bool, finish);
        QTemporaryDir dir;
        ResultsRecorder recorder(dir.path(), kLesson, "Eva");
        // Each round adds one answer and one more attempt to the same hunt. After 300 rounds there
        // must be 300 answers but a single hunt with 300 attempts, so a write that was dropped or
        // came late would show in either number.
        for (int k = 0; k < answers; ++k) {
            QVERIFY(recorder.recordPrediction(QStringLiteral("Otázka %1?").arg(k), k, "91", k % 2 ? "91" : "58",
                                              k % 2 == 1, false));
            QVERIFY(recorder.recordFaultHunt("loop-short", k + 1, 0, false, 0));
        }
        const QString path = dir.filePath("Eva.vysledky");
        if (finish) {
            QCOMPARE(recorder.finish(), QString());
            QVERIFY(readResultsFile(path).results == recorder.results());
        } else {
            // Nobody asks the recorder to finish here: the last state has to reach the file by
            // itself. The wait reads the file again and again, and an older state simply does not
            // match yet.
            QTRY_VERIFY_WITH_TIMEOUT(readResultsFile(path).results == recorder.results(), 10000);
        }
        const ResultsParse read = readResultsFile(path);
        QCOMPARE(int(read.results.predictions.size()), answers);
        QCOMPARE(read.results.faults, (std::vector<FaultHuntResult>{{"loop-short", answers, 0, false, 0}}));
    }

    // While a write waits, the records after it are written as one, and
    // never two writes at once.
    void recorderGroupsRecordsWhileAWriteWaits_data()
    {
        QTest::addColumn<int>("during"); // records while the first write waits
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("fifty") << 50;
    }
    // The first write is caught at the gate, more records are added, and then the gate opens. What
    // the save function was given shows how they were grouped.
    void recorderGroupsRecordsWhileAWriteWaits()
    {
        QFETCH(int, during);
        QTemporaryDir dir;
        GatedSave save;
        ResultsRecorder recorder(dir.path(), kLesson, "Eva", nullptr, save.function());
        QSignalSpy spy(&recorder, &ResultsRecorder::saved);
        QVERIFY(recorder.recordPrediction(kCompare, 4, "Ano, je větší.", "Ano, je větší.", true, false));
        QVERIFY(save.entered.tryAcquire(1, 10000)); // the first write is waiting
        // Copied while the write waits, to prove later that the first save got the state of that
        // moment and not the records added meanwhile.
        const PupilResults first = recorder.results();
        for (int k = 0; k < during; ++k)
            QVERIFY(recorder.recordPrediction(kOutput, 41 + k, "91", "58", false, false, "poslední číslo"));
        // Far more permits than there can be writes, so none of the later ones waits at the gate.
        save.gate.release(1000);
        QCOMPARE(recorder.finish(), QString());
        QCOMPARE(save.mostAtOnce.load(), 1);
        QCOMPARE(save.onTheWindowsThread.load(), 0);
        // Fifty records during the wait give 2 saves, not 51: the one that was waiting and one
        // with everything after it. With no records in between there is nothing left to write, and
        // it stays at 1.
        QCOMPARE(int(save.given.size()), during > 0 ? 2 : 1);
        QVERIFY(save.given.front() == first);
        QVERIFY(save.given.back() == recorder.results());
        QCOMPARE(int(save.given.back().predictions.size()), 1 + during);
        QCoreApplication::sendPostedEvents(&recorder);
        // One signal for each write, not for each record.
        QCOMPARE(spy.count(), int(save.given.size()));
        QVERIFY(readResultsFile(dir.filePath("Eva.vysledky")).results == recorder.results());
    }

    // Closing waits as long as it is told; a write still going on ends
    // without the window, and still reports to it while it is there.
    void finishWaitsNoLongerThanTold()
    {
        QTemporaryDir dir;
        GatedSave save;
        ResultsRecorder recorder(dir.path(), kLesson, "Eva", nullptr, save.function());
        QSignalSpy spy(&recorder, &ResultsRecorder::saved);
        QVERIFY(recorder.recordPrediction(kCompare, 4, "Ano, je větší.", "Ano, je větší.", true, false));
        QVERIFY(save.entered.tryAcquire(1, 10000));
        // With a limit of 0 it returns at once, and the unfinished write is reported as an error,
        // so that the caller does not take the results for saved.
        QCOMPARE(recorder.finish(0),
                 QStringLiteral("Výsledky nelze uložit do „%1“: zápis do složky dosud neskončil.").arg(dir.path()));
        // The session is over from the call of finish() on, even though its time ran out and the
        // write is still at the gate.
        QVERIFY(!recorder.recordPrediction(kOutput, 41, "91", "91", true, false));
        save.gate.release(1000);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        // The write that was held back reaches the file complete, and the refused second answer is
        // not in it.
        QCOMPARE(int(readResultsFile(dir.filePath("Eva.vysledky")).results.predictions.size()), 1);
    }

    // A null value means that the variable is not set at all. With both set, USER wins over
    // LOGNAME.
    void systemUserName_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("logname");
        QTest::addColumn<QString>("expected");
        QTest::newRow("USER") << QByteArray("jnovak") << QByteArray("root") << "jnovak";
        QTest::newRow("LOGNAME where USER is not set") << QByteArray() << QByteArray("zak07") << "zak07";
        QTest::newRow("neither") << QByteArray() << QByteArray() << "";
    }
    void systemUserName()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names the user in USERNAME.");
#endif
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, logname);
        QFETCH(QString, expected);
        // Whether each was set is kept apart from its value, so a variable that did not exist is
        // removed again and not left behind empty.
        const QByteArray oldUser = qgetenv("USER"), oldLogname = qgetenv("LOGNAME");
        const bool hadUser = qEnvironmentVariableIsSet("USER"), hadLogname = qEnvironmentVariableIsSet("LOGNAME");
        const auto set = [](const char *name, const QByteArray &value, bool on) {
            if (on)
                qputenv(name, value);
            else
                qunsetenv(name);
        };
        set("USER", user, !user.isNull());
        set("LOGNAME", logname, !logname.isNull());
        // Asked between setting and restoring, and compared only after the old values are back: a
        // failed comparison leaves the function at once and would otherwise pass the changed
        // environment on to later tests.
        const QString name = NamePrompt::systemUserName();
        set("USER", oldUser, hadUser);
        set("LOGNAME", oldLogname, hadLogname);
        QCOMPARE(name, expected);
    }

    // An empty expected name means a refusal. Spaces at either end do not count, neither in what
    // is typed nor in what is suggested, so a name made of spaces is no name.
    void namePrompt_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("typed"); // over the suggestion, which starts selected
        QTest::addColumn<bool>("click");    // "Začít" rather than Enter
        QTest::addColumn<QString>("name");  // empty: refused
        QTest::newRow("the login name kept") << "jnovak" << "" << false << "jnovak";
        QTest::newRow("a name typed over it") << "jnovak" << "  Jana Nováková  " << false << "Jana Nováková";
        QTest::newRow("a name typed, Začít") << "" << "Petr Dvořák" << true << "Petr Dvořák";
        QTest::newRow("no name") << "" << "" << false << "";
        QTest::newRow("spaces only, Začít") << "jnovak" << "   " << true << "";
        QTest::newRow("a suggestion of spaces") << "   " << "" << false << "";
    }
    void namePrompt()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, typed);
        QFETCH(bool, click);
        QFETCH(QString, name);
        QWidget window;
        window.resize(300, 300);
        // Owned by the window, which deletes it; it must not be deleted here as well.
        auto *prompt = new NamePrompt(&window, suggested);
        prompt->setGeometry(10, 10, 200, 200);
        QStringList names;
        prompt->onName = [&names](const QString &n) { names << n; };
        window.show();
        QCOMPARE(prompt->nameEdit()->text(), suggested.trimmed());
        QCOMPARE(prompt->startButton()->text(), QString("Začít"));
        // The suggestion starts selected, so the first character typed replaces it. With nothing
        // typed it stays and is what gets confirmed.
        if (!typed.isEmpty())
            type(prompt->nameEdit(), typed);
        const auto confirm = [&] {
            if (click)
                QTest::mouseClick(prompt->startButton(), Qt::LeftButton);
            else
                QTest::keyClick(prompt->nameEdit(), Qt::Key_Return);
        };
        confirm();
        if (!name.isEmpty()) {
            // Exactly one name, trimmed: a click or Enter that reported twice would give a longer
            // list.
            QCOMPARE(names, QStringList{name});
            QCOMPARE(prompt->error(), QString());
            return;
        }
        QCOMPARE(names, QStringList());
        QCOMPARE(prompt->error(), QString("Napište své jméno."));
        // Typing takes the refusal away; the name then goes.
        type(prompt->nameEdit(), " Eva ");
        QCOMPARE(prompt->error(), QString());
        confirm();
        QCOMPARE(names, QStringList{"Eva"});
    }

    // The cells are the name, the answers, the bug hunts, the constructions, the time, the number
    // of sessions and the file. They follow from makeClass(): 600 seconds give "10:00", 725 give
    // "12:05" and 3725 give "1:02:05". Hints are left out of a text where there were none.
    void pupilTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("no name, first") << 0 << QStringList{"(bez jména)", "0 / 0", "", "", "0:00", "1", "zak.vysledky"};
        QTest::newRow("Adam Černý")
            << 1
            << QStringList{"Adam Černý", "0 / 1, ukázáno 1", "cyklus do n - 1: nenalezena (3 pokusy, 1 nápověda)",
                           "diagram: nedoplněn (2 pokusy)", "10:00", "1", "Adam Černý.vysledky"};
        QTest::newRow("Čeněk Dvořák, after A as Czech sorts")
            << 2 << QStringList{"Čeněk Dvořák", "1 / 2", "", "", "1:02:05", "1", "Čeněk Dvořák.vysledky"};
        QTest::newRow("Jana Nováková")
            << 3
            << QStringList{"Jana Nováková", "1 / 2", "neostré porovnání: nalezena na 2. pokus",
                           "program: složen (3 pokusy, 1 nápověda)", "12:05", "1", "Jana Nováková.vysledky"};
    }
    void pupilTable()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        QTemporaryDir dir;
        makeClass(dir.path());
        ClassResultsWindow window;
        QCOMPARE(window.windowTitle(), QString("Výsledky třídy"));
        openOn(window, dir.path());
        // One table for each lesson, so the guest gets a table of his own and is not a fifth row
        // in the first.
        QCOMPARE(window.pupilTables().size(), size_t(2));
        const QTableWidget *table = window.pupilTables()[0];
        QCOMPARE(table->accessibleName(), QString("Žáci: Lekce „hodina.lekce“"));
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(rowTexts(table, row), cells);
        const QTableWidget *guests = window.pupilTables()[1];
        QCOMPARE(guests->accessibleName(), QString("Žáci: Lekce „jina.lekce“"));
        QCOMPARE(guests->rowCount(), 1);
        QCOMPARE(guests->item(0, 0)->text(), QString("Host"));
        // The two files without a row are still reported, each with its own reason, and do not
        // keep the others from being shown or saved.
        QCOMPARE(listTexts(window.unreadableList()),
                 QStringList({"Nečitelný soubor „lekce.vysledky“: není to soubor s výsledky žáka (chybí \"kind\": "
                              "\"results\").",
                              "Nečitelný soubor „prázdný.vysledky“: soubor je prázdný."}));
        QVERIFY(window.csvButton()->isEnabled());
        QVERIFY(window.pdfButton()->isEnabled());
    }

    // A pupil who starts again under the same name is one row: the session
    // begun last, and how many there were, in the table, the count of
    // pupils, the questions and on paper.
    void aPupilWhoStartsAgainIsOneRow()
    {
        QTemporaryDir dir, out;
        makeClass(dir.path());
        // A new session id under a known name. It starts at 8:30, half an hour after the first,
        // and lasts 300 seconds. The helper sets 8:00, so start and end are both set over.
        PupilResults again = pupil(QStringLiteral("Jana Nováková"), 0);
        again.start = utc(8, 30);
        again.end = again.start.addSecs(300);
        again.predictions = {wrongAnswer(kCompare, 4, "Ano, je větší.", "Ne, není větší.", "porovnání obráceně")};
        QCOMPARE(saveResults(dir.path(), again), QString());
        ClassResultsWindow window;
        openOn(window, dir.path());
        const QTableWidget *table = window.pupilTables()[0];
        QCOMPARE(table->rowCount(), 4);
        // Everything in the row is from the later session: 0 of 1 answered right, no hunt, 5:00.
        // Only the 2 tells of the earlier one. The file has "(2)" in its name because the first
        // session keeps its own.
        QCOMPARE(rowTexts(table, 3),
                 (QStringList{"Jana Nováková", "0 / 1", "", "", "5:00", "2", "Jana Nováková (2).vysledky"}));
        QVERIFY2(window.statusLabel()->text().startsWith("Výsledky: 5 žáků."), qPrintable(window.statusLabel()->text()));
        // Her earlier answers no longer count. The comparison had 2 wrong answers and her right
        // one, and now has 3 wrong; her 58 in the other question is gone, which leaves the one
        // right answer.
        QCOMPARE(window.questionTables()[0]->item(0, 2)->text(), QString("3× Ne, není větší."));
        QCOMPARE(window.questionTables()[0]->item(1, 2)->text(), QString("1× 91 (správná)"));

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // Skipped only at this point, so the checks of the window have run even where the tool is
        // absent.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed.");
        QCOMPARE(window.savePdfTo(out.filePath("třída.pdf")), QString());
        QProcess process;
        process.start(pdftotext, {"-enc", "UTF-8", out.filePath("třída.pdf"), "-"});
        QVERIFY(process.waitForFinished(60000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        QVERIFY2(text.contains("Lekce „hodina.lekce“ – 4 žáci"), qPrintable(text));
        QVERIFY2(text.contains("Jana Nováková (2 sezení)"), qPrintable(text));
    }

    // Each question adds up over the class. The comparison was answered right by Jana and wrong by
    // Adam and Čeněk. In the other question Jana chose 58, Čeněk was right and Adam had it shown,
    // which is counted in a column of its own and not among the answers. The last two cells give
    // the most chosen wrong answer and the mistake behind it.
    void questionTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("asked first, answered the wrong way round by most")
            << 0
            << QStringList{kCompare, "Ano, je větší.", "2× Ne, není větší.\n1× Ano, je větší. (správná)", "0",
                           "Ne, není větší. (2×)", "porovnání obráceně"};
        QTest::newRow("one answer of each, one shown")
            << 1 << QStringList{kOutput, "91", "1× 58\n1× 91 (správná)", "1", "58 (1×)", "poslední číslo"};
    }
    void questionTable()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        QTemporaryDir dir;
        makeClass(dir.path());
        ClassResultsWindow window;
        openOn(window, dir.path());
        // The guest's lesson asked nothing: one table of questions.
        QCOMPARE(window.questionTables().size(), size_t(1));
        const QTableWidget *table = window.questionTables()[0];
        QCOMPARE(table->accessibleName(), QString("Otázky: Lekce „hodina.lekce“"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(rowTexts(table, row), cells);
    }

    void emptyAndMissingFolders_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("status"); // %1: the folder
        QTest::newRow("none chosen") << "none" << "Vyberte složku, do které žáci ukládají výsledky.";
        QTest::newRow("empty") << "empty" << "Ve složce zatím nejsou výsledky žádného žáka.";
        QTest::newRow("missing") << "missing" << "Složku „%1“ nelze přečíst: složka neexistuje.";
    }
    void emptyAndMissingFolders()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, status);
        QTemporaryDir dir;
        const QString folder = setUp == "missing" ? dir.filePath("chybí") : dir.path();
        ClassResultsWindow window;
        // With no folder chosen there is no read to wait for, so openOn() would run into its time
        // limit.
        if (setUp != "none")
            openOn(window, folder);
        QCOMPARE(window.statusLabel()->text(), status.contains("%1") ? status.arg(folder) : status);
        // No tables and no way to save: a folder without results must not lead to an empty CSV or
        // PDF.
        QVERIFY(window.pupilTables().empty());
        QVERIFY(!window.csvButton()->isEnabled());
        QVERIFY(!window.pdfButton()->isEnabled());
    }

    // Pupils save while the teacher looks.
    void filesArrivingWhileOpen_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("janaQuestions");
        QTest::addColumn<int>("unreadable");
        QTest::newRow("a pupil's first save") << "new" << 5 << "1 / 2" << 2;
        QTest::newRow("a pupil's next answer") << "answer" << 4 << "2 / 3" << 2;
        QTest::newRow("a broken file") << "broken" << 4 << "1 / 2" << 3;
        QTest::newRow("a pupil's save while the window was closed") << "closed" << 5 << "1 / 2" << 2;
    }
    void filesArrivingWhileOpen()
    {
        QFETCH(QString, change);
        QFETCH(int, rows);
        QFETCH(QString, janaQuestions);
        QFETCH(int, unreadable);
        QTemporaryDir dir;
        makeClass(dir.path());
        ClassResultsWindow window;
        // Shown first, because hiding a window that was never visible would not tell it that it
        // has been closed. The other rows work without showing it.
        if (change == "closed")
            window.show();
        openOn(window, dir.path());
        QCOMPARE(window.pupilTables()[0]->rowCount(), 4);
        if (change == "closed") {
            window.hide();
            QCOMPARE(window.watcher()->folder(), QString()); // nothing read while closed
            QCOMPARE(saveResults(dir.path(), pupil("Zdeněk Malý", 30)), QString());
            QCOMPARE(window.pupilTables()[0]->rowCount(), 4);
            window.show();
            QCOMPARE(window.watcher()->folder(), dir.path());
        } else if (change == "new") {
            QCOMPARE(saveResults(dir.path(), pupil("Zdeněk Malý", 30)), QString());
        } else if (change == "answer") {
            // The same session with one answer more, so her file is replaced: still 4 rows, and 2
            // right of 3.
            PupilResults later = jana();
            later.predictions.push_back(rightAnswer("Kolikrát proběhne cyklus?", 20, "7"));
            later.end = later.end.addSecs(30);
            QCOMPARE(saveResults(dir.path(), later), QString());
        } else {
            // The first 40 bytes of a good file, as if it had been cut off. It adds an unreadable
            // file and no row.
            writeFile(dir.filePath("rozbitý.vysledky"), resultsJson(jana()).left(40));
        }
        // The tables are made anew at each read: looked up each time.
        const int janaRow = rows == 5 ? 3 : rows - 1;
        // Gives an empty text until the table has the expected number of rows, so the waits below
        // go on trying instead of reading a wrong row. Jana is in row 3 either way: Zdeněk sorts
        // after her.
        const auto jana = [&](int column) {
            const QTableWidget *table = window.pupilTables().empty() ? nullptr : window.pupilTables()[0];
            return table && table->rowCount() == rows ? table->item(janaRow, column)->text() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(window.unreadableList()->count(), unreadable, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(jana(1), janaQuestions, 10000);
        QCOMPARE(jana(0), QString("Jana Nováková"));
    }

    void otherFolder_data()
    {
        QTest::addColumn<QString>("choice"); // "second", "same" or "" for cancelled
        QTest::addColumn<QString>("firstPupil");
        QTest::addColumn<int>("changes");
        QTest::newRow("another folder") << "second" << "Žák 007" << 1;
        QTest::newRow("cancelled") << "" << "Žák 001" << 0;
        QTest::newRow("the same folder") << "same" << "Žák 001" << 0;
    }
    void otherFolder()
    {
        QFETCH(QString, choice);
        QFETCH(QString, firstPupil);
        QFETCH(int, changes);
        QTemporaryDir first, second;
        QCOMPARE(saveResults(first.path(), classPupil(1)), QString());
        QCOMPARE(saveResults(second.path(), classPupil(7)), QString());
        ClassResultsWindow window;
        openOn(window, first.path());
        QSignalSpy spy(&window, &ClassResultsWindow::folderChanged);
        QStringList asked;
        // Takes the place of the folder dialog and notes which folder it was opened on. An empty
        // text means cancelled. The same folder comes back with a slash at its end, and that must
        // still count as no change.
        window.chooseFolder = [&](const QString &current) {
            asked << current;
            return choice == "second" ? second.path() : choice == "same" ? first.path() + "/" : QString();
        };
        QTest::mouseClick(window.folderButton(), Qt::LeftButton);
        QCOMPARE(asked, QStringList{first.path()});
        QCOMPARE(spy.count(), changes);
        const QString shown = changes ? second.path() : first.path();
        QCOMPARE(window.folder(), shown);
        QCOMPARE(window.folderLabel()->text(), QDir::toNativeSeparators(shown));
        // Also waits until there is a table, as the next line takes the first one.
        QTRY_VERIFY_WITH_TIMEOUT(window.watcher()->readCount() >= 1 && !window.pupilTables().empty(), 10000);
        QCOMPARE(window.pupilTables()[0]->item(0, 0)->text(), firstPupil);
    }

    void csv_data()
    {
        QTest::addColumn<QString>("typed"); // the name typed in the dialog
        QTest::addColumn<QString>("written");
        QTest::newRow("with its extension") << "třída.csv" << "třída.csv";
        QTest::newRow("without") << "třída" << "třída.csv";
    }
    void csv()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir, out;
        QCOMPARE(saveResults(dir.path(), jana()), QString());
        // The semicolon separates the fields of the CSV, so this name checks the quoting, both in
        // the pupil's field and in the file name made from it.
        PupilResults adam = pupil("Adam; Černý", 65);
        adam.faults = {{"loop-short", 3, 1, false, 0}};
        QCOMPARE(saveResults(dir.path(), adam), QString());
        ClassResultsWindow window;
        // Fixes the date that goes into the suggested file name.
        window.today = [] { return QDate(2025, 3, 4); };
        openOn(window, dir.path());
        QString suggested;
        window.chooseCsvPath = [&](const QString &s) {
            suggested = s;
            return out.filePath(typed);
        };
        QTest::mouseClick(window.csvButton(), Qt::LeftButton);
        // Only the end is compared, since the folder in front depends on the computer. "hodina" is
        // the lesson's file name without its extension.
        QVERIFY2(suggested.endsWith("/Výsledky třídy hodina 2025-03-04.csv"), qPrintable(suggested));
        // Compared byte for byte: the byte order mark first, each line ended by CR and LF, quotes
        // only where a field holds a semicolon. Unlike in the table, the time here always shows
        // its hours, so 65 seconds are 0:01:05.
        const QByteArray expected("\xEF\xBB\xBF"
                                  "Lekce;Žák;Správně;Odpovězeno;Ukázáno bez odpovědi;Chyby nalezené;Chyby hledané;"
                                  "Hledání chyb;Sestavení;Čas;Sezení;Soubor\r\n"
                                  "hodina.lekce;\"Adam; Černý\";0;0;0;0;1;cyklus do n - 1: nenalezena (3 pokusy, 1 nápověda);"
                                  ";0:01:05;1;\"Adam; Černý.vysledky\"\r\n"
                                  "hodina.lekce;Jana Nováková;1;2;0;1;1;neostré porovnání: nalezena na 2. pokus;"
                                  "program: složen (3 pokusy, 1 nápověda);0:12:05;1;Jana Nováková.vysledky\r\n");
        // The extension is added when it was not typed and not doubled when it was.
        QCOMPARE(fileNames(out.path()), QStringList{written});
        QCOMPARE(fileBytes(out.filePath(written)), expected);
        QCOMPARE(window.messageLabel()->text(),
                 QString("Tabulka uložena do „%1“.").arg(QDir::toNativeSeparators(out.filePath(written))));

        // Nowhere chosen: nothing written, nothing said.
        QFile::remove(out.filePath(written));
        // Emptied by hand, so the message of the first save cannot be taken for one of the
        // cancelled save.
        window.messageLabel()->clear();
        window.chooseCsvPath = [](const QString &) { return QString(); };
        QTest::mouseClick(window.csvButton(), Qt::LeftButton);
        QCOMPARE(fileNames(out.path()), QStringList());
        QCOMPARE(window.messageLabel()->text(), QString());
    }

    void saveIntoAFolderThatIsNone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("CSV") << "csv";
        QTest::newRow("PDF") << "pdf";
    }
    // The path leads into a subfolder that does not exist. The error has to be returned and shown
    // alike, and the subfolder must not be created on the way.
    void saveIntoAFolderThatIsNone()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir, out;
        QCOMPARE(saveResults(dir.path(), jana()), QString());
        ClassResultsWindow window;
        openOn(window, dir.path());
        const QString path = out.filePath("chybí/třída." + kind);
        const QString error = kind == "csv" ? window.saveCsvTo(path) : window.savePdfTo(path);
        QVERIFY2(error.startsWith(QString("Soubor %1 nelze zapsat: ").arg(path)), qPrintable(error));
        QCOMPARE(window.messageLabel()->text(), error);
        QCOMPARE(fileNames(out.path()), QStringList());
    }

    // One page whatever the class; where even the smallest letters leave
    // no room, questions are left out first, then pupils, and the page says
    // how many.
    void pdf_data()
    {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<int>("ownQuestions"); // per pupil, asked with numbers of their own
        QTest::addColumn<bool>("allPupils");
        QTest::addColumn<bool>("allQuestions");
        QTest::newRow("three") << 3 << 0 << true << true;
        QTest::newRow("a class of 30") << 30 << 0 << true << true;
        // 12 questions for each of 30 pupils and the common one make 361. The pupils still fit,
        // the questions do not.
        QTest::newRow("30 with questions of their own numbers") << 30 << 12 << true << false;
        // Here the pupils alone fill the page, so the single common question is left out too.
        QTest::newRow("400, more than a page holds") << 400 << 0 << false << false;
    }
    void pdf()
    {
        QFETCH(int, pupils);
        QFETCH(int, ownQuestions);
        QFETCH(bool, allPupils);
        QFETCH(bool, allQuestions);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed.");
        QTemporaryDir dir, out;
        // Collects each question asked, to be counted against the page later. The common one comes
        // from classPupil(). The others carry the pupil's number, a dash and a question mark, so
        // that none is contained in another.
        QStringList questions{kCompare};
        for (int k = 1; k <= pupils; ++k) {
            PupilResults r = classPupil(k);
            for (int j = 1; j <= ownQuestions; ++j) {
                questions << QStringLiteral("Otázka %1-%2?").arg(k).arg(j);
                r.predictions.push_back(wrongAnswer(questions.back(), 4 + j, "Ano", "Ne", "porovnání obráceně"));
            }
            QCOMPARE(saveResults(dir.path(), r), QString());
        }
        writeFile(dir.filePath("prázdný.vysledky"), "");
        ClassResultsWindow window;
        window.today = [] { return QDate(2025, 3, 4); };
        openOn(window, dir.path());
        // Makes sure that the whole class has been read before it is saved; otherwise pupils not
        // yet read would look like pupils left out.
        QCOMPARE(window.overview().pupilCount(), pupils);
        QString suggested;
        window.choosePdfPath = [&](const QString &s) {
            suggested = s;
            // Given without an extension; the file is expected with ".pdf" added.
            return out.filePath("třída");
        };
        QTest::mouseClick(window.pdfButton(), Qt::LeftButton);
        QVERIFY2(suggested.endsWith("/Výsledky třídy hodina 2025-03-04.pdf"), qPrintable(suggested));
        const QString path = out.filePath("třída.pdf");
        QCOMPARE(window.messageLabel()->text(),
                 QString("Přehled uložen do „%1“.").arg(QDir::toNativeSeparators(path)));
        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.startsWith("%PDF-"));
        // The page tree of a PDF states its number of pages under this key. Latin-1 turns each
        // byte into one character, so the search can run over binary content. One match with the
        // value 1 means one page.
        const QRegularExpression counts("/Count (\\d+)");
        QStringList pageCounts;
        for (const QRegularExpressionMatch &m : counts.globalMatch(QString::fromLatin1(bytes)))
            pageCounts << m.captured(1);
        QCOMPARE(pageCounts, QStringList{"1"});

        QProcess process;
        process.start(pdftotext, {"-enc", "UTF-8", path, "-"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        // Joins lines and runs of spaces, so a sentence that was broken on the page can still be
        // found as one.
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        for (const char *expected : {"Výsledky třídy", "Datum: 4. 3. 2025", "Lekce „hodina.lekce“",
                                     "Nečitelné soubory: 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // What is on the page and what it says it left out add up.
        const auto leftOut = [&text](const char *pattern) {
            const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(pattern)).match(text);
            return m.hasMatch() ? m.captured(1).toInt() : 0;
        };
        int named = 0;
        for (int k = 1; k <= pupils; ++k)
            named += text.contains(classPupil(k).pupil) ? 1 : 0;
        const int pupilsLeft = leftOut("Žáci, kteří se na stránku nevešli: (\\d+) \\(všechny žáky má CSV\\)\\.");
        // For the 400 the names found and the number left out must make 400 together, so a pupil
        // cannot disappear without being mentioned, nor be shown and also counted as left out.
        QCOMPARE(named + pupilsLeft, pupils);
        QCOMPARE(pupilsLeft == 0, allPupils);
        QVERIFY(text.contains(classPupil(1).pupil)); // the first ones are shown
        int asked = 0;
        for (const QString &q : questions)
            asked += text.contains(q) ? 1 : 0;
        const int questionsLeft =
            leftOut("Otázky, které se na stránku nevešly: (\\d+) \\(všechny ukazuje okno Výsledky třídy\\)\\.");
        // The same sum for the questions, however many of them the page had room for.
        QCOMPARE(asked + questionsLeft, int(questions.size()));
        QCOMPARE(questionsLeft == 0, allQuestions);
        if (allQuestions) // the class's most chosen wrong answer and the mistake it stands for
            QVERIFY(text.contains("Ne, není větší. (") && text.contains("porovnání obráceně"));
    }
};

// As the class with Q_OBJECT is defined in this source file, its generated code is included right
// below.
HM_TEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
