/*
 * Runs the results code under Czech, Slovak and English and compares the wording with fixed
 * expected strings. Most tests are tables: a _data function lists a language with its expected
 * output, and the test calls switchTo() before it builds anything, since texts, sort order and
 * dates are taken from the language in force at that moment. The last two tests go the other way
 * round: they open a window or a prompt first and then change the language under it. The language
 * is one setting for the whole process, so cleanup() puts Czech back before the next row starts.
 */
#include "support/test_main.h"
#include "results_test_data.h"
#include "language/language.h"
#include "results/class_results_window.h"
#include "results/name_prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Rows name only the fields they set; GCC 12 takes the fields left out
// for forgotten ones.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace results_test;

// The class results in each language: what the overview, the CSV and the
// PDF say, how names are sorted, and the window and the name prompt
// following a change of language. The files pupils' PCs write stay the
// same whatever either program speaks.
class TestResultsLanguages : public QObject
{
    Q_OBJECT

    enum Text { FaultFound, PuzzleNotSolved, NestedError, Unreadable, NotSaved, CsvHeader };

    // Delivers pending events by hand after the change. The checks that follow run without an
    // event loop, so a widget that renews its labels on a posted event would still show the old
    // language without this.
    static void switchTo(Language language)
    {
        useLanguage(language);
        QCoreApplication::sendPostedEvents();
    }

    // One session from 8:00 to 8:12:05, with a bug found on attempt 2 without hints and a
    // flowchart not filled in after 3 attempts and 1 hint. Each call makes a new session id, so
    // two calls give two sessions even for the same name; a test comparing results for equality
    // has to keep one value.
    static PupilResults pupil(const QString &name, const QString &fault = QStringLiteral("compare-ge"))
    {
        PupilResults r;
        r.session = newSessionId();
        r.lesson = {QStringLiteral("hodina.lekce"), kHash};
        r.pupil = name;
        r.start = utc(8, 0);
        r.end = utc(8, 12, 5);
        r.faults = {{fault, 2, 0, true, 2}};
        r.constructions = {{"chart", 3, 1, false}};
        return r;
    }

    // Makes one text from fixed input in the language now set, so the caller must switch first.
    // The folder matters to NotSaved alone.
    static QString textOf(Text text, const QString &folder)
    {
        switch (text) {
        case FaultFound: return faultHuntText({"start-zero", 3, 2, true, 3});
        case PuzzleNotSolved: return constructionText({"program", 5, 5, false});
        // The replacement looks for a hint count of zero, which the bug hunt has and the
        // flowchart, with 1 hint, has not. So just the hunt is spoilt, with 10000, one above the
        // highest count allowed, and the error has to name both the list item and the field inside
        // it.
        case NestedError: {
            QByteArray json = resultsJson(pupil(QStringLiteral("Jan")));
            json.replace("\"hints\": 0", "\"hints\": 10000");
            return parseResults(json).error;
        }
        // Parsing no bytes at all gives the reason "the file is empty", which message() then sets
        // into the sentence about the file.
        case Unreadable: return UnreadableFile{QStringLiteral("Jan.vysledky"), parseResults({}).error}.message();
        case NotSaved: return saveResults(folder, pupil(QStringLiteral("Jan")));
        // An empty overview gives the header line alone. The first 3 bytes are the UTF-8 byte
        // order mark, and trimming takes off the line end.
        case CsvHeader: return QString::fromUtf8(overviewCsv({}).mid(3)).trimmed();
        }
        return {};
    }

    // The delays are set before the folder so that they hold from the first read on. It returns
    // once a read has been counted, so a test can look at tables and lists straight away.
    static void openOn(ClassResultsWindow &window, const QString &folder)
    {
        window.watcher()->setSettleDelay(20);
        window.watcher()->setPollInterval(0);
        window.setFolder(folder);
        QTRY_VERIFY_WITH_TIMEOUT(window.watcher()->readCount() >= 1, 10000);
    }

private slots:
    // Czech as the program speaks it, with its catalogue's plural forms.
    void initTestCase() { useLanguage(Language::Czech); }
    // Runs after each row, also after one that failed halfway, so a row that ended in Slovak
    // leaves nothing behind for the next.
    void cleanup() { useLanguage(Language::Czech); }

    // Language and text travel through the table as int and are cast back in texts(). The counts
    // are picked for their plural forms: 2 hints give "nápovědy" and 5 give "nápověd" in Czech,
    // where English has "hints" for both.
    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("expected"); // %1: a folder that is not there
        const int cs = int(Language::Czech), sk = int(Language::Slovak), en = int(Language::English);
        QTest::newRow("cs, fault found") << cs << int(FaultFound) << "začátek nulou: nalezena na 3. pokus (2 nápovědy)";
        QTest::newRow("sk, fault found") << sk << int(FaultFound) << "začiatok nulou: nájdená na 3. pokus (2 nápovedy)";
        QTest::newRow("en, fault found") << en << int(FaultFound) << "starting with zero: found on attempt 3 (2 hints)";
        QTest::newRow("cs, puzzle") << cs << int(PuzzleNotSolved) << "program: nesložen (5 pokusů, 5 nápověd)";
        QTest::newRow("sk, puzzle") << sk << int(PuzzleNotSolved) << "program: nezostavený (5 pokusov, 5 nápovied)";
        QTest::newRow("en, puzzle") << en << int(PuzzleNotSolved) << "program: not built (5 attempts, 5 hints)";
        QTest::newRow("cs, nested error") << cs << int(NestedError)
                                          << "1. položka pole \"faults\": pole \"hints\" musí být celé číslo od 0 do 9999";
        QTest::newRow("sk, nested error") << sk << int(NestedError)
                                          << "1. položka poľa \"faults\": pole \"hints\" musí byť celé číslo od 0 do 9999";
        QTest::newRow("en, nested error")
            << en << int(NestedError)
            << "item 1 of the field \"faults\": the field \"hints\" must be a whole number from 0 to 9999";
        QTest::newRow("cs, unreadable") << cs << int(Unreadable) << "Nečitelný soubor „Jan.vysledky“: soubor je prázdný.";
        QTest::newRow("sk, unreadable") << sk << int(Unreadable) << "Nečitateľný súbor „Jan.vysledky“: súbor je prázdny.";
        QTest::newRow("en, unreadable") << en << int(Unreadable) << "Unreadable file “Jan.vysledky”: the file is empty.";
        QTest::newRow("cs, not saved") << cs << int(NotSaved) << "Výsledky nelze uložit do „%1“: složka neexistuje.";
        QTest::newRow("sk, not saved") << sk << int(NotSaved) << "Výsledky nemožno uložiť do „%1“: priečinok neexistuje.";
        QTest::newRow("en, not saved") << en << int(NotSaved)
                                       << "Results cannot be saved to “%1”: the folder does not exist.";
        QTest::newRow("cs, CSV") << cs << int(CsvHeader)
                                 << "Lekce;Žák;Správně;Odpovězeno;Ukázáno bez odpovědi;Chyby nalezené;Chyby hledané;"
                                    "Hledání chyb;Sestavení;Čas;Sezení;Soubor";
        QTest::newRow("en, CSV") << en << int(CsvHeader)
                                 << "Lesson;Pupil;Correct;Answered;Shown without an answer;Bugs found;Bugs hunted;"
                                    "Bug hunts;Construction;Time;Sessions;File";
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(int, text);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Just a path inside the temporary folder; nothing creates it, so saving there must fail.
        const QString missing = dir.filePath(QStringLiteral("chybí"));
        switchTo(Language(language));
        // Only the rows about saving hold a %1. Calling arg() on a text without a place marker
        // makes Qt print a warning, hence the check first.
        if (expected.contains(QStringLiteral("%1")))
            expected = expected.arg(QDir::toNativeSeparators(missing));
        QCOMPARE(textOf(Text(text), missing), expected);
    }

    // What a pupil's PC writes is the same in every language, and reads
    // back the same in every language.
    void filesDoNotDependOnTheLanguage()
    {
        // One value is kept for the whole test, because a second call of pupil() would carry
        // another session id and the bytes could not match. The reference bytes are made while
        // Czech is still set.
        const PupilResults r = pupil(QStringLiteral("Jan Novák"));
        const QByteArray czech = resultsJson(r);
        for (Language language : kLanguages) {
            switchTo(language);
            QCOMPARE(resultsJson(r), czech);
            const ResultsParse read = parseResults(czech);
            QCOMPARE(read.error, QString());
            QCOMPARE(read.results, r);
        }
    }

    // Names as the language sorts them: "ch" after "h" in Czech and Slovak,
    // "ä" after "a" in Slovak only.
    void names_data()
    {
        // "Chmel" shows the first rule: in English it precedes "Cibulka" as c-h before c-i, in
        // Czech and Slovak it follows "Hora". "Pärková" and "Pavel" show the second: with ä taken
        // as a, r comes before v; with ä as a letter of its own, "Pavel" goes first. "Žák 2"
        // before "Žák 10" shows that digits are compared as numbers.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("cs") << int(Language::Czech)
                            << QStringList{"Cibulka", "Hora", "Chmel", "Pärková", "Pavel", "Žák 2", "Žák 10"};
        QTest::newRow("sk") << int(Language::Slovak)
                            << QStringList{"Cibulka", "Hora", "Chmel", "Pavel", "Pärková", "Žák 2", "Žák 10"};
        QTest::newRow("en") << int(Language::English)
                            << QStringList{"Chmel", "Cibulka", "Hora", "Pärková", "Pavel", "Žák 2", "Žák 10"};
    }
    void names()
    {
        QFETCH(int, language);
        QFETCH(QStringList, order);
        switchTo(Language(language));
        std::vector<ResultsFile> files;
        // The names go in mixed up, in an order that equals none of the expected ones, so an
        // overview that did not sort at all would fail in each language.
        for (const char *name : {"Žák 10", "Pavel", "Hora", "Pärková", "Chmel", "Žák 2", "Cibulka"})
            files.push_back({name + QStringLiteral(".vysledky"), pupil(name)});
        // Built after the switch, as the rows are sorted while the overview is made. All the files
        // share one lesson, hence the single entry checked before front() is used.
        const ClassOverview overview = summarizeResults(files);
        QCOMPARE(overview.lessons.size(), size_t(1));
        QStringList sorted;
        for (const PupilRow &row : overview.lessons.front().rows)
            sorted << row.pupil;
        QCOMPARE(sorted, order);
    }

    // The fixed date, 4 March 2025, tells the forms apart: day first with full stops in Czech and
    // Slovak, the month's name first in English.
    void pdf_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("cs") << int(Language::Czech) << QStringList{"Výsledky třídy", "Datum: 4. 3. 2025", "Žák"};
        QTest::newRow("sk") << int(Language::Slovak) << QStringList{"Výsledky triedy", "Dátum: 4. 3. 2025", "Žiak"};
        QTest::newRow("en") << int(Language::English) << QStringList{"Class results", "Date: March 4, 2025", "Pupil"};
    }
    void pdf()
    {
        QFETCH(int, language);
        QFETCH(QStringList, lines);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) reads the PDF's text.");
        switchTo(Language(language));
        QTemporaryDir dir;
        const QString path = dir.filePath("přehled.pdf");
        // The date is passed in rather than taken from the clock, so the expected line holds on
        // whatever day the test runs.
        writeFile(path, classResultsPdf(summarizeResults({{"Jan.vysledky", pupil("Jan")}}), QDate(2025, 3, 4)));
        QProcess process;
        // The final "-" sends the text to standard output, and UTF-8 is asked for so that the
        // diacritics survive to be compared.
        process.start(pdftotext, {"-enc", "UTF-8", path, "-"});
        QVERIFY(process.waitForFinished(60000));
        const QStringList text = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
        // The list is searched for a whole line, not for part of one. "Žák" therefore has to stand
        // alone as a heading; a longer line that contains it does not count.
        for (const QString &line : lines)
            QVERIFY2(text.contains(line), qPrintable(line));
    }

    // Two pupils and an empty file, so that the window has tables, a status, a message and an
    // unreadable file to say again in another language. Adam sorts before Jana, so row 0 below is
    // his, with the bug "loop-short".
    void windowFollowsTheLanguage()
    {
        QTemporaryDir dir;
        QCOMPARE(saveResults(dir.path(), pupil(QStringLiteral("Jana Nováková"))), QString());
        QCOMPARE(saveResults(dir.path(), pupil(QStringLiteral("Adam Černý"), QStringLiteral("loop-short"))), QString());
        writeFile(dir.filePath("prázdný.vysledky"), {});
        ClassResultsWindow window;
        openOn(window, dir.path());
        QCOMPARE(window.overview().pupilCount(), 2);
        QTemporaryDir out;
        const QString csv = out.filePath("třída.csv");
        // Saved for the sake of its message: after each change of language the message must be
        // said anew with the same path.
        QCOMPARE(window.saveCsvTo(csv), QString());
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("Výsledky: 2 žáci."));
        QCOMPARE(window.pupilTables().front()->item(0, 2)->text(), QStringLiteral("cyklus do n - 1: nalezena na 2. pokus"));
        // Remembered before the switch, so that the wait further down can tell the read caused by
        // the change from the one already made.
        const int reads = window.watcher()->readCount();

        switchTo(Language::English);
        QCOMPARE(window.windowTitle(), QStringLiteral("Class results"));
        QCOMPARE(window.folderButton()->text(), QStringLiteral("Other folder…"));
        QCOMPARE(window.csvButton()->text(), QStringLiteral("Save CSV…"));
        QCOMPARE(window.pdfButton()->text(), QStringLiteral("Save PDF…"));
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("Results: 2 pupils."));
        QCOMPARE(window.messageLabel()->text(), QStringLiteral("Table saved to “%1”.").arg(QDir::toNativeSeparators(csv)));
        // Looked up again after the switch and not kept from before, because the window makes its
        // tables anew.
        QTableWidget *pupils = window.pupilTables().front();
        QCOMPARE(pupils->horizontalHeaderItem(0)->text(), QStringLiteral("Pupil"));
        QCOMPARE(pupils->item(0, 2)->text(), QStringLiteral("loop to n - 1: found on attempt 2"));
        QCOMPARE(pupils->item(0, 3)->text(), QStringLiteral("flowchart: not filled in (3 attempts, 1 hint)"));
        // The folder and what was read in it stay.
        QCOMPARE(window.folder(), dir.path());
        QCOMPARE(window.folderLabel()->text(), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(window.overview().pupilCount(), 2);
        QVERIFY(window.csvButton()->isEnabled());
        // Why a file is unreadable comes with the read the change asks for.
        QTRY_VERIFY_WITH_TIMEOUT(window.watcher()->readCount() > reads, 10000);
        QCOMPARE(window.unreadableList()->count(), 1);
        QCOMPARE(window.unreadableList()->item(0)->text(),
                 QStringLiteral("Unreadable file “prázdný.vysledky”: the file is empty."));

        // A second change, now from English: the message about the CSV is still there to be
        // translated, although the folder has been read again since.
        switchTo(Language::Slovak);
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("Výsledky: 2 žiaci."));
        QCOMPARE(window.messageLabel()->text(),
                 QStringLiteral("Tabuľka uložená do „%1“.").arg(QDir::toNativeSeparators(csv)));
    }

    // The prompt is never shown and confirm() is called directly. Clearing the suggested "Jan"
    // first leaves an empty name, which gives a refusal to carry through the change of language.
    void namePromptFollowsTheLanguage()
    {
        NamePrompt prompt(nullptr, QStringLiteral("Jan"));
        prompt.nameEdit()->clear();
        prompt.confirm();
        QCOMPARE(prompt.error(), QStringLiteral("Napište své jméno."));

        switchTo(Language::English);
        QCOMPARE(prompt.titleLabel()->text(), QStringLiteral("Full name"));
        QCOMPARE(prompt.nameEdit()->accessibleName(), QStringLiteral("Full name"));
        QCOMPARE(prompt.startButton()->text(), QStringLiteral("Start"));
        QCOMPARE(prompt.whyLabel()->text(), QStringLiteral("Your results from the lesson are saved under this name."));
        // The refusal stays, said anew, and heard with the field.
        QCOMPARE(prompt.error(), QStringLiteral("Type your name."));
        QCOMPARE(prompt.nameEdit()->accessibleDescription(), QStringLiteral("Type your name."));
        // Renewing the labels must not put the suggested "Jan" back into the field.
        QCOMPARE(prompt.nameEdit()->text(), QString());

        // Typing clears the refusal, and the next change of language must neither bring it back
        // nor touch the typed "Eva".
        QTest::keyClicks(prompt.nameEdit(), "Eva");
        switchTo(Language::Slovak);
        QCOMPARE(prompt.startButton()->text(), QStringLiteral("Začať"));
        QCOMPARE(prompt.error(), QString()); // typing took the refusal away
        QCOMPARE(prompt.nameEdit()->text(), QStringLiteral("Eva"));
    }
};

// The include below is needed because a class with Q_OBJECT is defined in this source file: its
// generated code has to be compiled together with it.
HM_TEST_MAIN(TestResultsLanguages)
#include "tst_results_languages.moc"
