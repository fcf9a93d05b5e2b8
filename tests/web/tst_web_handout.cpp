/*
 * Checks the web page handout from the outside and in each language. Tests of the page's content
 * run the built program as a process with --export, read the written HTML back and compare its
 * text and embedded JSON with a run that expectedRun() steps through here. The language tests call
 * writeHandout() or the verdict functions directly, since the language they set belongs to this
 * process. That language also shapes the expected sentences. Questions get special care: where
 * they stand, how their answers are shuffled and that nothing on screen gives one away.
 */
#include "support/test_main.h"
#include "algorithm/program_text.h"
#include "algorithm/trial.h"
#include "handouts/handout.h"
#include "language/language.h"
#include "main/form_handout.h"
#include "predict/question.h"
#include "trace/trace.h"
#include "web/web_page.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "support/program_run.h"
#include "support/tells_answer.h"

#include <QTest>

#include <set>

// The web page handout made by the program as a process, read back as a
// browser would get it: one file, its steps, sentences and questions.
class TestWebHandout : public QObject
{
    Q_OBJECT

    using Ran = ProgramRun;
    // HM_PROGRAM is a string literal macro with the path of the program to run.
    static Ran runProgram(const QStringList &arguments) { return runProgramAt(QStringLiteral(HM_PROGRAM), arguments); }

    // What the handout's steps should be: the program's window stepped with
    // "Krok dál", each step but the one that only ends the run.
    struct Expected
    {
        std::vector<TraceRow> rows;
        // As long as rows: questions[k] belongs to the step of rows[k] and is empty where there is
        // nothing to ask.
        std::vector<std::optional<Question>> questions; // before each row's step
        // The numbers as the page's title shows them, such as "5, 3, 9".
        QString numbers;
    };
    // Steps a handout window through the program and records, for each step, the trace row and the
    // question that could have been asked before it. Questions are recorded whether or not the
    // page is made for predicting; the tests decide which of them to expect.
    static Expected expectedRun(const Algorithm &program, const std::vector<int> &values)
    {
        VirtualTime time;
        Random random;
        const std::unique_ptr<HandoutWindow> w = makeFormHandoutWindow(time.scheduler(), random);
        w->setProgram(program);
        w->useOwnNumbers(values);
        // The program and the numbers are put in place before the computation starts.
        w->startComputation();
        Expected e;
        // The state before the next step, from which both the question and the row are made.
        AnimatedComputation::State before = w->computationState();
        for (int step = 1;; ++step) {
            // A new generator for each question. The answers may come in another order than on the
            // page, so page() compares them sorted.
            Random shuffle;
            // Asked before stepping: afterwards the state would already hold the answer.
            const std::optional<Question> q = questionBefore(before, w->count(), shuffle);
            // Ends on a refused step or on the one that only finishes. For 5, 3, 9 that leaves 15
            // rows, the last being Done.
            if (!w->stepComputation() || w->computationState().lastStep == ComputeStepKind::Finished)
                break;
            e.rows.push_back(traceRow(step, before, w->computationState(), w->count()));
            e.questions.push_back(q);
            // Moves on only after the row is made, which needs the old and the new state.
            before = w->computationState();
        }
        e.numbers = numbersText(before, w->count());
        return e;
    }

    // Gives the file's text, decoded as UTF-8, or an empty string if it cannot be opened, which
    // then fails the caller's checks.
    static QString read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // Takes the JSON out of the page's data element. The match is lazy and stops at the first
    // closing script tag, and the dot matches line breaks too, so the JSON may span lines. Without
    // a match the object is empty, and a caller that counts steps sees none.
    static QJsonObject pageData(const QString &html)
    {
        static const QRegularExpression data(QStringLiteral(R"(<script type="application/json" id="data">(.*?)</script>)"),
                                             QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = data.match(html);
        return m.hasMatch() ? QJsonDocument::fromJson(m.captured(1).toUtf8()).object() : QJsonObject{};
    }

    // The program speaks the language of the key, "cs", "sk" or "en".
    static void speak(const QString &key)
    {
        // The key has to be a known one, as the result is used without a check.
        useLanguage(*languageFromKey(key));
        QCoreApplication::sendPostedEvents();
    }

private slots:
    // Expected sentences come from this process, so Czech has to be back before the next test.
    void cleanup() { speak(QStringLiteral("cs")); }

    // Each row is a command line together with the program, numbers and mode it should lead to,
    // stated separately so the test does not derive one from the other.
    void page_data()
    {
        QTest::addColumn<QString>("name");      // the file, under a fresh folder
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("lesson");    // a lesson file's JSON, named before the options; or empty
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("fault");     // a catalogue key, or empty
        // Changes are separated by ";" and each is a point's key, "=" and the choice's key.
        QTest::addColumn<QString>("changes");   // a lesson's program changes "compare=>=", or empty
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("predict");

        // 5 stays the maximum past 3 and gives way to 9, so both outcomes of the comparison occur.
        const QList<int> worked{5, 3, 9};
        const QList<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        // 7 stands twice and the extremes lie late: 9 at position 5, 0 at position 6.
        const QList<int> mixed{4, 7, 7, 1, 9, 0};
        QTest::newRow("maximum") << "a.html" << QStringList{"--values", "5,3,9"} << "" << int(Task::Maximum) << ""
                                 << "" << worked << false;
        QTest::newRow("minimum") << "a.html" << QStringList{"--values", "4,7,7,1,9,0", "--task", "min"} << ""
                                 << int(Task::Minimum) << "" << "" << mixed << false;
        QTest::newRow("position of the maximum") << "a.html" << QStringList{"--values", "4,7,7,1,9,0", "--task", "index"}
                                                 << "" << int(Task::MaxPosition) << "" << "" << mixed << false;
        QTest::newRow("position of the minimum")
            << "a.html" << QStringList{"--values", "4,7,7,1,9,0", "--task", "min-index"} << "" << int(Task::MinPosition)
            << "" << "" << mixed << false;
        QTest::newRow("predict") << "a.html" << QStringList{"--values", "5,3,9", "--predict"} << "" << int(Task::Maximum)
                                 << "" << "" << worked << true;
        // Rising numbers bring a new maximum at each of the nine comparisons, which makes the
        // longest run for ten numbers.
        QTest::newRow("ten numbers, predict") << "a.html" << QStringList{"--values", "1,2,3,4,5,6,7,8,9,10", "--predict"}
                                              << "" << int(Task::Maximum) << "" << "" << ten << true;
        QTest::newRow("ten descending, minimum, predict")
            << "a.html" << QStringList{"--values", "10,9,8,7,6,5,4,3,2,1", "--predict", "--task", "min"} << ""
            << int(Task::Minimum) << "" << "" << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << true;
        QTest::newRow("Czech letters and blanks in the path")
            << "Podklady žáků/výpočet maxima – 5. třída.html" << QStringList{"--values", "5,3,9"} << ""
            << int(Task::Maximum) << "" << "" << worked << false;
        QTest::newRow("capital extension") << "A.HTML" << QStringList{"--values", "5,3,9"} << "" << int(Task::Maximum)
                                           << "" << "" << worked << false;
        // No --values here: the numbers and the task both come from the lesson file.
        QTest::newRow("a lesson") << "a.html" << QStringList{} << R"({"format": 1, "task": "min", "values": [6, 2, 7]})"
                                  << int(Task::Minimum) << "" << "" << QList<int>{6, 2, 7} << false;
        // The numbers come from the command line and the two changes from the file. The loop from
        // 1 compares p[1] with itself, and >= takes it.
        QTest::newRow("a lesson's changed program")
            << "a.html" << QStringList{"--values", "5,9,9"}
            << R"({"format": 1, "program": {"compare": ">=", "loop": "1 to n"}})" << int(Task::Maximum) << ""
            << "compare=>=;loop=1 to n" << QList<int>{5, 9, 9} << false;
        // The repeated 9 matters here: whether an equal number is taken changes the position
        // found, 2 or 3.
        QTest::newRow("a fault") << "a.html" << QStringList{"--values", "5,9,9", "--fault", "compare-ge", "--task", "index"}
                                 << "" << int(Task::MaxPosition) << "compare-ge" << "" << QList<int>{5, 9, 9} << false;
    }
    void page()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        QFETCH(QString, lesson);
        QFETCH(int, task);
        QFETCH(QString, fault);
        QFETCH(QString, changes);
        QFETCH(QList<int>, values);
        QFETCH(bool, predict);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The folder must exist: the export does not create it, as the case of a missing folder in
        // seededAndAtomic() shows.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QStringList arguments{"--export", path};
        if (!lesson.isEmpty()) {
            // A folder of its own keeps the lesson out of the page's folder, where the check below
            // expects a single file.
            QVERIFY(QDir(dir.path()).mkdir("lekce"));
            QFile file(dir.filePath("lekce/hodina.lekce"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is closed and flushed at the end of this block, before the program starts
            // to read it.
            file.write(lesson.toUtf8());
            arguments.prepend(file.fileName());
        }
        const Ran ran = runProgram(arguments + options);
        // Compared first so that a failure shows the program's own message rather than just a
        // code.
        QCOMPARE(ran.err, QString());
        QCOMPARE(ran.exitCode, 0);
        // One file and nothing left beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        // 1536 × 1024 is 1 572 864 bytes, the most a page may take.
        QVERIFY(QFileInfo(path).size() <= 1536 * 1024);
        const QString html = read(path);
        QVERIFY(html.startsWith("<!DOCTYPE html>\n<html lang=\"cs\">"));

        // Nothing fetched: no address anywhere, no element that loads one.
        static const QRegularExpression loads(QStringLiteral(R"((src|href|srcset|action|data)\s*=|@import|<link|<img|<iframe|<object|<embed)"),
                                              QRegularExpression::CaseInsensitiveOption);
        // An attribute needs its name followed by =, so id="data" on the JSON element does not
        // match.
        QVERIFY2(!loads.match(html).hasMatch(), qPrintable(loads.match(html).captured()));
        // References inside the page such as url(#id) are let through; a url() that leads
        // elsewhere is not.
        static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?(?!#)"), QRegularExpression::CaseInsensitiveOption);
        QVERIFY(!url.match(html).hasMatch());
        // The one address is SVG's namespace, a name that is never loaded.
        QCOMPARE(html.count(QStringLiteral("http")), html.count(QStringLiteral("'http://www.w3.org/2000/svg'")) + 1);
        // This attribute is the one "http" that the count above adds to those in the script's
        // quoted name.
        QVERIFY(html.contains(QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\"")));
        // An address may also leave out its scheme and begin with //.
        static const QRegularExpression schemeless(QStringLiteral("=\\s*[\"']?//"));
        QVERIFY(!schemeless.match(html).hasMatch());
        QVERIFY(!html.contains(QStringLiteral("document.cookie")) && !html.contains(QStringLiteral("Storage")));

        // Accessible: a live region for the sentence, a title for the picture, Czech buttons.
        QVERIFY(html.contains(QStringLiteral("<p id=\"veta\" aria-live=\"polite\">")));
        QVERIFY(html.contains(QStringLiteral("<svg id=\"obraz\"")));
        // The title starts with step 1, since the page is written showing its first step.
        QVERIFY(html.contains(QStringLiteral("<title id=\"popis\">Okno programu po kroku 1 z ")));
        for (const char *label : {">Zpět</button>", ">Krok dál</button>", ">Znovu</button>", "<summary>Průběh výpočtu</summary>"})
            QVERIFY2(html.contains(QString::fromUtf8(label)), label);

        // Three ways to the expected program: the plain task, the task with a catalogue fault, or
        // the task with the lesson's changes.
        Algorithm program = Algorithm::of(Task(task));
        if (!fault.isEmpty())
            program = withFault(Task(task), *faultFromKey(fault));
        if (!changes.isEmpty()) {
            ProgramChanges asked;
            for (const QString &change : changes.split(';')) {
                const QStringList parts = change.split('=');
                // Splitting "compare=>=" at = gives "compare", ">" and an empty part; joining all
                // but the first with = restores ">=".
                asked[*pointFromKey(parts[0])] = parts.mid(1).join('=');
            }
            program = applyChanges(Task(task), asked);
        }
        const Expected expected = expectedRun(program, std::vector<int>(values.begin(), values.end()));
        const QString heading = task == int(Task::Maximum)
            ? QStringLiteral("Algoritmus hledání maxima")
            : QStringLiteral("Algoritmus hledání maxima · %1").arg(taskName(Task(task)));
        QVERIFY(html.contains(QStringLiteral("<title>%1 · čísla %2</title>").arg(heading, expected.numbers)));

        const QJsonObject data = pageData(html);
        const QJsonArray steps = data.value("steps").toArray();
        // Steps and rows are paired by index below, so their counts have to agree first.
        QCOMPARE(steps.size(), qsizetype(expected.rows.size()));
        QCOMPARE(data.value("predict").toBool(), predict);
        // The trace table is in the markup itself, one row per step, not left to the script.
        QCOMPARE(html.count(QStringLiteral("<tr><td>")), qsizetype(expected.rows.size())); // the table's rows
        for (int k = 0; k < steps.size(); ++k) {
            const QJsonObject step = steps[k].toObject();
            const TraceRow &row = expected.rows[size_t(k)];
            QCOMPARE(step.value("sentence").toString(), row.sentence);
            QVERIFY(step.value("facts").toString().startsWith(QStringLiteral("Krok %1 · ").arg(row.step)));
            // The table is markup and needs the sentence escaped; in the JSON above it is plain.
            QVERIFY2(html.contains(QStringLiteral("<td>%1</td>").arg(row.sentence.toHtmlEscaped())), qPrintable(row.sentence));
            const std::optional<Question> &q = expected.questions[size_t(k)];
            // A question stands in the step it asks about, and only on a page made for predicting.
            QCOMPARE(step.contains("q"), predict && q.has_value());
            if (!step.contains("q"))
                continue;
            // The same question, its answers in the order the page drew them.
            const QJsonObject asked = step.value("q").toObject();
            QCOMPARE(asked.value("text").toString(), q->text);
            QStringList answers;
            for (const QJsonValue &a : asked.value("answers").toArray())
                answers << a.toString();
            // Sorted copies are compared; the original order is still needed for the index of the
            // right answer.
            QStringList sorted = answers, wanted = q->answers;
            sorted.sort();
            wanted.sort();
            QCOMPARE(sorted, wanted);
            // The index differs with the order, so the texts it leads to are compared: the right
            // answer has to be the same sentence.
            QCOMPARE(answers.value(asked.value("right").toInt()), q->answers.value(q->right));
            QCOMPARE(asked.value("ok").toString(), QStringLiteral("Správně. %1").arg(q->explanation));
            // The letter follows the page's own order, where index 0 is A.
            QVERIFY(asked.value("wrong").toString().startsWith(QStringLiteral("Chyba. Správná odpověď je %1: ")
                                                                  .arg(Question::letter(asked.value("right").toInt()))));
            QVERIFY(asked.value("shown").toString().endsWith(q->explanation));
        }
        // Catches a page made for predicting that has no question at all, which the loop would let
        // pass if none was expected either.
        if (predict)
            QVERIFY(std::any_of(steps.begin(), steps.end(), [](const QJsonValue &s) { return s.toObject().contains("q"); }));
        // The solution section belongs to a fault alone; a lesson's changed program does not bring
        // it.
        QCOMPARE(html.contains(QStringLiteral("Najdi chybu · řešení")), !fault.isEmpty());
    }

    // Before a question the page shows nothing that tells its answer: the
    // step on screen, from its arrival until the class answers, is told
    // without it (the sentence, the picture's title, the step's facts);
    // its whole sentence is the one shown after the answer. Every kind of
    // question of every task. A button for each of A, B, C and D.
    void questionsDoNotTellTheirAnswers_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values");
        // Each list has two numbers that take over and one that does not. In 5, 8, 9, 2 the
        // maximum becomes 8, then 9, and stays, so both outcomes are asked about.
        QTest::newRow("maximum") << int(Task::Maximum) << QList<int>{5, 8, 9, 2};
        QTest::newRow("minimum") << int(Task::Minimum) << QList<int>{5, 2, 1, 8};
        QTest::newRow("position of the maximum") << int(Task::MaxPosition) << QList<int>{5, 8, 9, 2};
        QTest::newRow("position of the minimum") << int(Task::MinPosition) << QList<int>{5, 2, 1, 8};
    }
    void questionsDoNotTellTheirAnswers()
    {
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.html");
        QStringList numbers;
        for (int v : values)
            numbers << QString::number(v);
        const QStringList options{"--values", numbers.join(','), "--predict", "--task", taskKey(Task(task))};
        QCOMPARE(runProgram(QStringList{"--export", path} + options).exitCode, 0);
        const QString html = read(path);
        const QJsonArray steps = pageData(html).value("steps").toArray();
        const Expected expected = expectedRun(Algorithm::of(Task(task)), std::vector<int>(values.begin(), values.end()));
        QCOMPARE(steps.size(), qsizetype(expected.rows.size()));
        std::set<ComputeStepKind> kinds;
        // While step k is on screen the question is about step k + 1, hence questions[k + 1]. The
        // last step has none after it.
        for (int k = 0; k + 1 < steps.size(); ++k) {
            const QJsonObject step = steps[k].toObject();
            const std::optional<Question> &q = expected.questions[size_t(k + 1)];
            if (!q) {
                // A step carries held texts only when a question may follow it.
                QVERIFY(!step.contains("held"));
                continue;
            }
            kinds.insert(q->step);
            // held has the texts shown until the class answers. Where it is absent the ordinary
            // ones are on screen and have to pass the same check.
            const QJsonObject shown = step.contains("held") ? step.value("held").toObject() : step;
            for (const char *text : {"sentence", "title"})
                QVERIFY2(!tellsAnswer(shown.value(text).toString(), *q),
                         qPrintable(q->text + QStringLiteral(" — ") + shown.value(text).toString()));
            // The facts are read from the step itself, held or not, so they have to be silent
            // about the answer in either case.
            QVERIFY(!tellsAnswer(step.value("facts").toString(), *q));
        }
        // Shows that the loop above met all four kinds of question; otherwise it might have
        // checked too little.
        QCOMPARE(kinds, (std::set<ComputeStepKind>{ComputeStepKind::Compare, ComputeStepKind::NewMax,
                                                   ComputeStepKind::LoopEnd, ComputeStepKind::WriteMax}));
        // Each letter has exactly one button, and its shortcut is the letter.
        for (int k = 0; k < 4; ++k) {
            const QString button = QStringLiteral("<button type=\"button\" aria-keyshortcuts=\"%1\"");
            QCOMPARE(html.count(button.arg(Question::letter(k))), 1);
        }
    }

    // The lit block's yellow is among the shapes of each step that lights one.
    void litBlocksAreYellow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.html");
        QCOMPARE(runProgram({"--export", path, "--values", "5,3,9"}).exitCode, 0);
        const QJsonObject data = pageData(read(path));
        // The shapes are stored once for the whole page, and steps refer to them by index.
        const QJsonArray ops = data.value("ops").toArray();
        const Expected expected = expectedRun(Algorithm::of(Task::Maximum), {5, 3, 9});
        const QJsonArray steps = data.value("steps").toArray();
        QCOMPARE(steps.size(), qsizetype(expected.rows.size()));
        for (int k = 0; k < steps.size(); ++k) {
            bool yellow = false;
            // g is a list of indices and ranges into ops: "3-5,9" means 3, 4, 5 and 9.
            for (const QString &range : steps[k].toObject().value("g").toString().split(',')) {
                const QStringList ends = range.split('-');
                for (int id = ends.first().toInt(); id <= ends.last().toInt(); ++id)
                    yellow = yellow || ops[id].toString().contains(QStringLiteral("fill=\"#ff0\""));
            }
            // A step lights something when it has a block or a program line. Done, the last one,
            // has 0 for both and must show no yellow.
            QCOMPARE(yellow, expected.rows[size_t(k)].block != 0 || expected.rows[size_t(k)].line != 0);
        }
    }

    // The same seed, the same page; a failed write keeps the file there.
    void seededAndAtomic()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.html"), b = dir.filePath("b.html");
        // No --values: the ten numbers are drawn, and so is the order of the answers, both from
        // the seed.
        QCOMPARE(runProgram({"--export", a, "--seed", "7", "-n", "10", "--predict"}).exitCode, 0);
        QCOMPARE(runProgram({"--export", b, "--seed", "7", "-n", "10", "--predict"}).exitCode, 0);
        const QString html = read(a);
        QCOMPARE(html, read(b));
        // Nine numbers followed by a comma and a tenth make the ten of -n 10.
        QCOMPARE(QRegularExpression(QStringLiteral("<title>Algoritmus hledání maxima · čísla (\\d+, ){9}\\d+</title>"))
                     .match(html)
                     .hasMatch(),
                 true);
        // A value that is no number stops the program with code 2 and leaves the page of the
        // earlier run as it was.
        const Ran bad = runProgram({"--export", a, "--values", "5,x"});
        QCOMPARE(bad.exitCode, 2);
        QCOMPARE(read(a), html);
        // The folder does not exist, so writing fails: code 1 with a single line of error.
        const Ran missing = runProgram({"--export", dir.filePath("není/tu.html"), "--values", "5,3,9"});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.err.count('\n'), 1);
    }

    // The page is written in the language the program speaks: its lang, its
    // headings and buttons, and the texts its script writes as it steps.
    void pageSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("fault");     // a catalogue key, or empty
        QTest::addColumn<bool>("predict");
        QTest::addColumn<QStringList>("markup"); // in the page; "{steps}" stands for their count
        QTest::addColumn<QStringList>("script"); // the script's texts: the counter, the tally, the answer column's three
        // Fragments in other languages that must not be left anywhere in the page.
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("cs") << "cs" << int(Task::Maximum) << "" << false
                            << QStringList{"<!DOCTYPE html>\n<html lang=\"cs\">", "<h1>Algoritmus hledání maxima</h1>",
                                           "<p class=\"cisla\">Čísla výpočtu: 5, 3, 9</p>", ">Zpět</button>",
                                           ">Krok dál</button>", ">Znovu</button>", ">Krok 1 z {steps}</span>",
                                           "<summary>Průběh výpočtu</summary>", "<th scope=\"col\">Řádek</th>",
                                           "Okno programu po kroku 1 z {steps}: "}
                            << QStringList{"Krok %1 z %2", "Správně %1 z %2", "ukázáno", "%1, správně", "%1, chyba"}
                            << QStringList{"Next step", "Ďalší krok"};
        QTest::newRow("sk") << "sk" << int(Task::Maximum) << "" << false
                            << QStringList{"<!DOCTYPE html>\n<html lang=\"sk\">", "<h1>Algoritmus hľadania maxima</h1>",
                                           "<title>Algoritmus hľadania maxima · čísla 5, 3, 9</title>", ">Späť</button>",
                                           ">Ďalší krok</button>", ">Znova</button>", ">Krok 1 z {steps}</span>",
                                           "<summary>Priebeh výpočtu</summary>", "<th scope=\"col\">Riadok</th>",
                                           "Okno programu po kroku 1 z {steps}: "}
                            << QStringList{"Krok %1 z %2", "Správne %1 z %2", "ukázané", "%1, správne", "%1, chyba"}
                            << QStringList{"Zpět", "Krok dál", "Průběh", "hledání"};
        QTest::newRow("en") << "en" << int(Task::Maximum) << "" << false
                            << QStringList{"<!DOCTYPE html>\n<html lang=\"en\">", "<h1>Finding the Maximum</h1>",
                                           "<title>Finding the Maximum · numbers 5, 3, 9</title>", ">Back</button>",
                                           ">Next step</button>", ">Restart</button>", ">Step 1 of {steps}</span>",
                                           "<summary>Trace table</summary>", "<th scope=\"col\">Line</th>",
                                           "The program's window after step 1 of {steps}: ",
                                           "Keys: → or PageDown next step, ← or PageUp back, Home restart from the "
                                           "beginning.</p>"}
                            << QStringList{"Step %1 of %2", "%1 of %2 correct", "shown", "%1, correct", "%1, wrong"}
                            << QStringList{"Zpět", "Krok ", "Průběh", "Klávesy", "· čísla"};
        // On a page made for predicting the help on keys also names A to D, which the English row
        // above lacks.
        QTest::newRow("sk, predict") << "sk" << int(Task::Maximum) << "" << true
                                     << QStringList{"<h2 id=\"otazka-nadpis\">Predpoveď</h2>",
                                                    "<th scope=\"col\">Odpoveď</th>",
                                                    "Klávesy: → alebo PageDown ďalší krok, ← alebo PageUp späť, Home "
                                                    "znova od začiatku, A až D odpoveď na otázku.</p>"}
                                     << QStringList{"Krok %1 z %2", "Správne %1 z %2", "ukázané", "%1, správne", "%1, chyba"}
                                     << QStringList{"Předpověď", "Odpověď"};
        QTest::newRow("en, a fault") << "en" << int(Task::MaxPosition) << "compare-ge" << false
                                     << QStringList{"<p><strong>Find the bug.</strong> The program has one bug. Which line "
                                                    "is it on?</p>",
                                                    "<summary>Find the bug · solution</summary>",
                                                    "<title>Finding the Maximum · "}
                                     << QStringList{"Step %1 of %2", "%1 of %2 correct", "shown", "%1, correct", "%1, wrong"}
                                     << QStringList{"Najdi", "řešení"};
    }
    // Writes the page in this process, so that speak() governs its language.
    void pageSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, task);
        QFETCH(QString, fault);
        QFETCH(bool, predict);
        QFETCH(QStringList, markup);
        QFETCH(QStringList, script);
        QFETCH(QStringList, absent);
        speak(language);
        QTemporaryDir dir;
        HandoutRequest r;
        r.path = dir.filePath(QStringLiteral("a.html"));
        r.values = std::vector<int>{5, 3, 9};
        r.predict = predict;
        r.program = Algorithm::of(Task(task));
        // With a fault, both the changed program and the fault it came from go into the request.
        if (!fault.isEmpty()) {
            r.fault = faultFromKey(fault);
            r.program = withFault(Task(task), *r.fault);
        }
        const HandoutResult result = writeHandout(r, makeFormHandoutWindow);
        QCOMPARE(result.error, QString());
        const QString html = read(r.path);
        const QJsonObject data = pageData(html);
        const qsizetype steps = data.value("steps").toArray().size();
        QVERIFY(steps > 2);
        for (QString text : markup) {
            text.replace(QStringLiteral("{steps}"), QString::number(steps));
            QVERIFY2(html.contains(text), qPrintable(text));
        }
        for (const QString &other : absent)
            QVERIFY2(!html.contains(other), qPrintable(other));
        const QJsonObject texts = data.value("texts").toObject();
        QStringList said;
        // The keys follow the order of the script column: counter, tally, and the three marks of
        // the answer column.
        for (const char *key : {"step", "score", "shown", "right", "wrong"})
            said << texts.value(QLatin1String(key)).toString();
        QCOMPARE(said, script);
    }

    // The verdicts in each language, the explanation as the trace gave it.
    void verdictsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cs") << "cs" << "Správně. X." << "Chyba. Správná odpověď je B: b. X."
                            << "Správná odpověď je B: b. X.";
        QTest::newRow("sk") << "sk" << "Správne. X." << "Chyba. Správna odpoveď je B: b. X."
                            << "Správna odpoveď je B: b. X.";
        QTest::newRow("en") << "en" << "Correct. X." << "Wrong. The correct answer is B: b. X."
                            << "The correct answer is B: b. X.";
    }
    void verdictsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(QString, shown);
        speak(language);
        Question q;
        // The right answer brings its full stop; the expected verdict has a single one before the
        // explanation.
        q.answers = {QStringLiteral("a"), QStringLiteral("b.")};
        // Index 1 is told as the letter B.
        q.right = 1;
        q.explanation = QStringLiteral("X.");
        QCOMPARE(webVerdictRight(q), right);
        QCOMPARE(webVerdictWrong(q), wrong);
        QCOMPARE(webVerdictShown(q), shown);
    }

    // The verdicts read as the program's question panel says them.
    void verdicts()
    {
        Question q;
        q.text = QStringLiteral("Je p[2] = 3 větší než max = 5?");
        q.answers = {QStringLiteral("Ano, je větší."), QStringLiteral("Ne, není větší.")};
        q.right = 1;
        q.explanation = QStringLiteral("Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5.");
        // A right answer gets just the explanation; the answer is not repeated.
        QCOMPARE(webVerdictRight(q), QStringLiteral("Správně. Porovnáme p[2] = 3 s max = 5: není větší, max zůstává 5."));
        // A wrong one is told the right letter and answer before the explanation; an answer merely
        // shown has the same text without the opening "Chyba."
        QCOMPARE(webVerdictWrong(q), QStringLiteral("Chyba. Správná odpověď je B: Ne, není větší. Porovnáme p[2] = 3 s "
                                                    "max = 5: není větší, max zůstává 5."));
        QCOMPARE(webVerdictShown(q), QStringLiteral("Správná odpověď je B: Ne, není větší. Porovnáme p[2] = 3 s max = 5: "
                                                    "není větší, max zůstává 5."));
    }
};

HM_TEST_MAIN(TestWebHandout)
#include "tst_web_handout.moc"
