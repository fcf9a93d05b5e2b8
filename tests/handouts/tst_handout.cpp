#include "support/test_main.h"
#include "algorithm/trial.h"
#include "construct/construct_mode.h"
#include "handouts/handout.h"
#include "language/language.h"
#include "main/form_handout.h"
#include "modes/pointer_arrow.h"
#include "support/form_fixture.h"
#include "support/pixels.h"

#include <QImageReader>
#include <QPolygon>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QTest>

// The handouts as a teacher prints or posts them: a PDF's pages in the
// order pupils meet them, each headed and numbered; a GIF of what teaches,
// without the window's controls; the PNG still the whole window.
class TestHandout : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

    static HandoutRequest request(const QString &kind, Task task, const QList<int> &values, int seed, int count)
    {
        HandoutRequest r;
        r.program = Algorithm::of(task);
        if (!values.isEmpty())
            r.values = std::vector<int>(values.begin(), values.end());
        if (seed >= 0)
            r.seed = std::uint64_t(seed);
        if (count > 0)
            r.count = count;
        r.predict = kind == QLatin1String("predict");
        if (kind == QLatin1String("fault")) {
            r.fault = faultFromKey(u"compare-ge");
            r.program = withFault(task, *r.fault);
        }
        if (kind == QLatin1String("program"))
            r.construct = kConstructProgram;
        if (kind == QLatin1String("chart"))
            r.construct = kConstructChart;
        return r;
    }

    // Writes the handout to a new file of the test's folder; empty on failure.
    QString write(HandoutRequest r, const QString &suffix)
    {
        static int made = 0;
        r.path = dir_.filePath(QStringLiteral("podklad%1.%2").arg(++made).arg(suffix));
        const HandoutResult result = writeHandout(r, makeFormHandoutWindow);
        if (result.exitCode != 0) {
            qWarning().noquote() << result.error;
            return {};
        }
        return r.path;
    }

    static QString poppler(const QString &tool, const QStringList &arguments)
    {
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            return {};
        QProcess run;
        run.start(program, arguments);
        if (!run.waitForFinished(30000) || run.exitCode() != 0)
            return {};
        return QString::fromUtf8(run.readAllStandardOutput());
    }

    // How many pages pdfinfo counts; 0 when it cannot read the file.
    static int pageCount(const QString &pdf)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                .match(poppler(QStringLiteral("pdfinfo"), {pdf}));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

    // One page's text in the order it was drawn: a question's texts stay
    // together, whichever column of the page it stands in.
    static QString drawnText(const QString &pdf, int page)
    {
        const QString n = QString::number(page);
        return poppler(QStringLiteral("pdftotext"), {"-raw", "-f", n, "-l", n, pdf, "-"}).remove(QLatin1Char('\f'));
    }

    // A word of a page and its box, in points from the paper's top left.
    struct Word
    {
        QString text;
        QRectF box;
    };
    static QList<Word> words(const QString &pdf, int page, QSizeF &paper)
    {
        const QString n = QString::number(page);
        const QString html = poppler(QStringLiteral("pdftotext"), {"-bbox", "-f", n, "-l", n, pdf, "-"});
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">")).match(html);
        paper = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
        QList<Word> found;
        const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (QRegularExpressionMatchIterator m = word.globalMatch(html); m.hasNext();) {
            const QRegularExpressionMatch w = m.next();
            found.push_back({w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                   QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
        }
        return found;
    }

    // One page's text as pdftotext lays it out.
    static QString pageText(const QString &pdf, int page)
    {
        const QString n = QString::number(page);
        return poppler(QStringLiteral("pdftotext"), {"-layout", "-f", n, "-l", n, pdf, "-"});
    }

    // The numbers a run's step says it read: "Načteme čísla do pole p: 4, 8, 2."
    QString numbersRead(Task task, int seed, int count)
    {
        const QString pdf = write(request(QStringLiteral("steps"), task, {}, seed, count), QStringLiteral("pdf"));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Načteme čísla do pole p: ([\\d, ]+)\\."))
                                              .match(poppler(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}));
        return m.captured(1);
    }

    // The program speaks the language of the key, "cs", "sk" or "en".
    static void speak(const QString &key)
    {
        useLanguage(*languageFromKey(key));
        QCoreApplication::sendPostedEvents();
    }

    static QList<QImage> gifFrames(const QString &path)
    {
        QImageReader reader(path);
        QList<QImage> frames;
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            frames << frame.convertToFormat(QImage::Format_RGB32);
        return frames;
    }

    // A rectangle of the window where it lies in a frame of kStepArea at scale.
    static QRect inFrame(const QRect &window, qreal scale)
    {
        const QRect r = window.intersected(kStepArea).translated(-kStepArea.topLeft());
        return QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toAlignedRect();
    }

    static int notWhite(const QImage &image, const QRect &area)
    {
        return area.width() * area.height() - countColor(image, clWhite, area);
    }

    static void addSheetRows()
    {
        QTest::addColumn<QString>("kind"); // steps, predict, fault, program or chart
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values"); // none: random ones from the seed
        QTest::addColumn<int>("seed");          // -1: none
        QTest::addColumn<int>("count");         // 0: as the request leaves it
        QTest::addColumn<QString>("title");     // {} stands for the numbers the run read
        QTest::addColumn<bool>("pupils");       // the name line on the first page
        const QList<int> v48291{4, 8, 2, 9, 1}, v539{5, 3, 9};
        const auto row = [](const char *name, const char *kind, Task task, QList<int> values, int seed, int count,
                            const char *title, bool pupils) {
            QTest::newRow(name) << QString::fromLatin1(kind) << int(task) << values << seed << count
                                << QString::fromUtf8(title) << pupils;
        };
        row("steps, maximum", "steps", Task::Maximum, v48291, -1, 0, "Hledání maxima · čísla 4, 8, 2, 9, 1", false);
        row("steps, minimum", "steps", Task::Minimum, v48291, -1, 0, "Hledání minima · čísla 4, 8, 2, 9, 1", false);
        row("steps, position of the maximum", "steps", Task::MaxPosition, v539, -1, 0,
            "Hledání pozice maxima · čísla 5, 3, 9", false);
        row("steps, position of the minimum", "steps", Task::MinPosition, v539, -1, 0,
            "Hledání pozice minima · čísla 5, 3, 9", false);
        row("steps, random numbers", "steps", Task::Minimum, {}, 7, 6, "Hledání minima · čísla {}", false);
        row("worksheet", "predict", Task::Maximum, v539, -1, 0, "Hledání maxima · čísla 5, 3, 9", true);
        row("worksheet, random numbers", "predict", Task::MaxPosition, {}, 11, 4, "Hledání pozice maxima · čísla {}", true);
        row("Najdi chybu", "fault", Task::MaxPosition, {5, 9, 3, 9, 1}, -1, 0,
            "Hledání pozice maxima · čísla 5, 9, 3, 9, 1", true);
        row("Slož program", "program", Task::Minimum, {}, 4, 7, "Hledání minima · n = 7", true);
        row("Doplň diagram", "chart", Task::Maximum, v539, 4, 0, "Hledání maxima · n = 3", true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty()
                     && !QStandardPaths::findExecutable("pdfinfo").isEmpty(),
                 "pdftotext and pdfinfo (poppler-utils) read the pages back");
    }

    void cleanup() { speak(QStringLiteral("cs")); }

    // A worksheet's questions come first, several a page, each whole on its
    // page with its picture (the listing, not the chart) and a line for the
    // answer; then, headed "Řešení" on one page of their own, the answers in
    // the questions' order, each with its question and one of its answers.
    void worksheetAsksSeveralAPageAndAnswersTogether_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("perPage"); // on every page of questions but the last
        const QList<int> mixedTen{3, 8, 5, 9, 2, 7, 1, 6, 4, 10};
        // Two comparisons, one new maximum, two loop ends, the result.
        QTest::newRow("5, 3, 9") << int(Task::Maximum) << QList<int>{5, 3, 9} << 6 << 6;
        // Four comparisons, two new maxima, four loop ends, the result.
        QTest::newRow("3, 8, 5, 9, 2") << int(Task::Maximum) << QList<int>{3, 8, 5, 9, 2} << 11 << 6;
        // Nine comparisons, nine loop ends, the result; no new maximum.
        QTest::newRow("descending, ten") << int(Task::Maximum) << QList<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1} << 19 << 4;
        // Nine of each and the result: the most ten numbers ask.
        QTest::newRow("ascending, ten") << int(Task::Maximum) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 28 << 4;
        // Nine comparisons, three new positions, nine loop ends, the result;
        // the balls' small print under them.
        QTest::newRow("position of the maximum, ten") << int(Task::MaxPosition) << mixedTen << 22 << 4;
        // Two comparisons, one new minimum, two loop ends, the result.
        QTest::newRow("minimum of 5, 3, 9") << int(Task::Minimum) << QList<int>{5, 3, 9} << 6 << 6;
    }
    void worksheetAsksSeveralAPageAndAnswersTogether()
    {
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QFETCH(int, questions);
        QFETCH(int, perPage);
        const QString pdf = write(request(QStringLiteral("predict"), Task(task), values, -1, 0), QStringLiteral("pdf"));
        QVERIFY(!pdf.isEmpty());
        const int pages = pageCount(pdf);
        const QRegularExpression asked(QStringLiteral("^Otázka (\\d+)\\n(.*?)\\nOdpověď: ______$"),
                                       QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression answer(QStringLiteral("^([A-D])\\s+(.+)$"));
        const QRegularExpression listing(QStringLiteral("^Procedure \\w+;$"), QRegularExpression::MultilineOption);
        QStringList questionTexts;
        QList<QHash<QString, QString>> answers; // each question's answers by their letter
        QList<int> onPage;
        int page = 1;
        for (; page <= pages; ++page) {
            const QString text = drawnText(pdf, page);
            if (!text.contains(QStringLiteral("Odpověď: ______")))
                break;
            QVERIFY2(!text.contains(QStringLiteral("Správná odpověď")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("Řešení")), qPrintable(text));
            int here = 0;
            for (QRegularExpressionMatchIterator m = asked.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch q = m.next();
                QCOMPARE(q.captured(1).toInt(), questionTexts.size() + 1);
                QStringList question;
                QHash<QString, QString> lettered;
                for (const QString &line : q.captured(2).split(QLatin1Char('\n'))) {
                    const QRegularExpressionMatch a = answer.match(line);
                    if (a.hasMatch())
                        lettered.insert(a.captured(1), a.captured(2));
                    else
                        question << line;
                }
                QVERIFY2(lettered.size() >= 2, qPrintable(q.captured()));
                questionTexts << question.join(QLatin1Char(' '));
                QVERIFY2(questionTexts.last().endsWith(QLatin1Char('?')), qPrintable(q.captured()));
                answers << lettered;
                ++here;
            }
            // Every answer line closes a whole question, and each has its
            // listing beside it; the chart stays out.
            QCOMPARE(text.count(QStringLiteral("Odpověď: ______")), here);
            QCOMPARE(int(text.count(listing)), here);
            QVERIFY2(!text.contains(QStringLiteral("začátek")), qPrintable(text));
            onPage << here;
        }
        QCOMPARE(questionTexts.size(), questions);
        for (int k = 0; k + 1 < onPage.size(); ++k)
            QVERIFY2(onPage[k] >= perPage, qPrintable(QStringLiteral("page %1 holds %2").arg(k + 1).arg(onPage[k])));
        QVERIFY(onPage.last() >= 1 && onPage.last() <= perPage);

        // Then the solutions: on the last page, begun on the front of a
        // leaf, the back of the last questions left empty when it is theirs.
        QCOMPARE(pages % 2, 1);
        QCOMPARE(page + (page % 2 == 0 ? 1 : 0), pages);
        if (page < pages)
            QCOMPARE(drawnText(pdf, page).trimmed(), QString());
        const QString text = drawnText(pdf, pages);
        QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Řešení"));
        QVERIFY2(!text.contains(QStringLiteral("Odpověď: ______")), qPrintable(text));
        const QString solutions = text.simplified();
        const QRegularExpression solution(QStringLiteral("Otázka (\\d+) (.*?) Správná odpověď je ([A-D]): "));
        int k = 0;
        for (QRegularExpressionMatchIterator m = solution.globalMatch(solutions); m.hasNext(); ++k) {
            const QRegularExpressionMatch s = m.next();
            QCOMPARE(s.captured(1).toInt(), k + 1);
            QVERIFY(k < questions);
            QCOMPARE(s.captured(2), questionTexts[k]);
            // The right answer is one of the question's, as it was lettered there.
            const QString right = answers[k].value(s.captured(3));
            QVERIFY2(!right.isEmpty(), qPrintable(s.captured()));
            QVERIFY2(solutions.mid(s.capturedEnd()).startsWith(right), qPrintable(s.captured() + right));
        }
        QCOMPARE(k, questions);
    }

    // A worksheet's questions fill the paper's width, not only its left
    // half, and nothing runs off the paper or into another text: every
    // word inside the margins and clear of every other.
    void worksheetFillsThePaperWithoutOverlaps_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values");
        const QList<int> mixedTen{3, 8, 5, 9, 2, 7, 1, 6, 4, 10};
        QTest::newRow("five numbers") << "cs" << int(Task::Maximum) << QList<int>{3, 8, 5, 9, 2};
        QTest::newRow("ten numbers") << "cs" << int(Task::Maximum) << mixedTen;
        QTest::newRow("the position, with the balls' small print") << "cs" << int(Task::MaxPosition) << mixedTen;
        QTest::newRow("Slovak, three numbers") << "sk" << int(Task::Minimum) << QList<int>{5, 3, 9};
        QTest::newRow("English, the position of the minimum") << "en" << int(Task::MinPosition) << mixedTen;
    }
    void worksheetFillsThePaperWithoutOverlaps()
    {
        QFETCH(QString, language);
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        speak(language);
        const QString pdf = write(request(QStringLiteral("predict"), Task(task), values, -1, 0), QStringLiteral("pdf"));
        QVERIFY(!pdf.isEmpty());
        const int pages = pageCount(pdf);
        QVERIFY(pages >= 2);
        // The paper's margin is 10 mm; a point is 1/72 inch.
        const qreal margin = 10 / 25.4 * 72 - 0.5;
        QList<int> questionPages;
        for (int page = 1; page <= pages; ++page) {
            QSizeF paper;
            const QList<Word> all = words(pdf, page, paper);
            if (all.isEmpty())
                continue;
            if (page < pages)
                questionPages << page;
            const QRectF inside(QPointF(margin, margin), paper - QSizeF(2 * margin, 2 * margin));
            for (int a = 0; a < all.size(); ++a) {
                const QString where = QStringLiteral("page %1: „%2“").arg(page).arg(all[a].text);
                QVERIFY2(inside.contains(all[a].box), qPrintable(where));
                // A word's box is its font's height; lines set tight may touch.
                const QRectF glyphs = all[a].box.adjusted(0, 1, 0, -1);
                for (int b = a + 1; b < all.size(); ++b)
                    QVERIFY2(!glyphs.intersects(all[b].box.adjusted(0, 1, 0, -1)),
                             qPrintable(where + QStringLiteral(" over „%1“").arg(all[b].text)));
            }
        }
        // A full page of questions, under the title and the pupil's lines,
        // reaches into the paper's right fifth.
        for (int k = 0; k + 1 < questionPages.size(); ++k) {
            QSizeF paper;
            qreal right = 0;
            for (const Word &w : words(pdf, questionPages[k], paper))
                if (w.box.top() > margin + 24)
                    right = std::max(right, w.box.right());
            QVERIFY2(right > 0.8 * paper.width(), qPrintable(QStringLiteral("page %1 ends at %2 of %3 pt")
                                                                 .arg(questionPages[k])
                                                                 .arg(right)
                                                                 .arg(paper.width())));
        }
    }

    // Printed on both sides, a sheet's solutions begin on the front of a
    // leaf: never on the back of the strips to cut out, nor of a question.
    // The back left for that is empty, without even its number.
    void solutionsBeginOnTheFrontOfALeaf_data()
    {
        QTest::addColumn<QString>("kind"); // as in request()
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("emptyBack"); // a page left empty before the solutions
        QTest::newRow("Slož program") << "program" << int(Task::Minimum) << QList<int>{} << 7 << true;
        QTest::newRow("Doplň diagram") << "chart" << int(Task::Maximum) << QList<int>{5, 3, 9} << 0 << true;
        QTest::newRow("Najdi chybu, its question on page 2") << "fault" << int(Task::MaxPosition)
                                                            << QList<int>{5, 9, 3, 9, 1} << 0 << false;
        QTest::newRow("worksheet, a page of questions") << "predict" << int(Task::Maximum) << QList<int>{5, 3, 9} << 0
                                                        << true;
        QTest::newRow("worksheet, two pages of questions")
            << "predict" << int(Task::Maximum) << QList<int>{3, 8, 5, 9, 2} << 0 << false;
    }
    void solutionsBeginOnTheFrontOfALeaf()
    {
        QFETCH(QString, kind);
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QFETCH(int, count);
        QFETCH(bool, emptyBack);
        const QString pdf = write(request(kind, Task(task), values, 4, count), QStringLiteral("pdf"));
        QVERIFY(!pdf.isEmpty());
        const int pages = pageCount(pdf);
        int first = 1;
        while (first <= pages && !drawnText(pdf, first).contains(QStringLiteral("řešení"), Qt::CaseInsensitive))
            ++first;
        QVERIFY2(first <= pages, "a page of solutions");
        QCOMPARE(first % 2, 1);
        for (int page = 1; page < first; ++page) {
            const bool empty = drawnText(pdf, page).trimmed().isEmpty();
            QCOMPARE(empty, emptyBack && page == first - 1);
        }
    }

    // The first page says what the sheet is about and on which numbers; a
    // worksheet's has lines for the pupil; every page its number of all.
    // No page shows the window's controls, notes or credit line.
    void pagesAreHeadedAndNumbered_data() { addSheetRows(); }
    void pagesAreHeadedAndNumbered()
    {
        QFETCH(QString, kind);
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QFETCH(int, seed);
        QFETCH(int, count);
        QFETCH(QString, title);
        QFETCH(bool, pupils);
        if (title.contains(QStringLiteral("{}"))) {
            const QString numbers = numbersRead(Task(task), seed, count);
            QCOMPARE(numbers.split(QStringLiteral(", ")).size(), count);
            title.replace(QStringLiteral("{}"), numbers);
        }
        const QString pdf = write(request(kind, Task(task), values, seed, count), QStringLiteral("pdf"));
        QVERIFY(!pdf.isEmpty());
        const int pages = pageCount(pdf);
        QVERIFY(pages >= 2);
        const QString nameLine = QStringLiteral("Jméno: ________ Třída: ____ Datum: ______");
        for (int k = 1; k <= pages; ++k) {
            const QString text = pageText(pdf, k).remove(QLatin1Char('\f'));
            // The back of a leaf left empty so that the solutions begin on
            // the next front is not numbered: nothing shows through a strip.
            if (text.trimmed().isEmpty()) {
                QVERIFY2(k % 2 == 0 && k < pages
                             && pageText(pdf, k + 1).contains(QStringLiteral("řešení"), Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("page %1 is empty").arg(k)));
                continue;
            }
            const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(lines.size() > 2, qPrintable(QStringLiteral("page %1:\n%2").arg(k).arg(text)));
            // The title heads the first page, the name line beside it on a worksheet.
            if (k == 1)
                QCOMPARE(QString(lines.first()).remove(nameLine).trimmed(), title);
            else
                QVERIFY2(!text.contains(title), qPrintable(text));
            QCOMPARE(text.contains(nameLine), pupils && k == 1);
            // The number at the foot: the page's last line.
            QCOMPARE(lines.last().trimmed(), QStringLiteral("strana %1 / %2").arg(k).arg(pages));
            for (const char *window : {"Krok dál", "Tvorba algoritmu", "Animovaný výpočet", "POZNÁMKY", "Počet čísel",
                                       "Rychlá animace", "Hledání maxima, 2026"})
                QVERIFY2(!text.contains(QString::fromUtf8(window)), qPrintable(QString::fromUtf8(window) + " on:\n" + text));
        }
    }

    // A sheet is written in the language the program speaks when it is
    // written: its title, the pupil's lines, its headings, its sentences and
    // the number at the foot, with no text of the other languages.
    void sheetSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind"); // as in request()
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("page");          // 0: the last
        QTest::addColumn<QStringList>("texts"); // on the page; "{pages}" stands for their count
        QTest::addColumn<QStringList>("absent");
        const QList<int> v48291{4, 8, 2, 9, 1}, v539{5, 3, 9}, v59391{5, 9, 3, 9, 1};
        const auto row = [](const char *name, const char *language, const char *kind, Task task, const QList<int> &values,
                            int page, std::initializer_list<const char *> texts, std::initializer_list<const char *> absent) {
            QStringList t, a;
            for (const char *text : texts)
                t << QString::fromUtf8(text);
            for (const char *text : absent)
                a << QString::fromUtf8(text);
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(kind) << int(task) << values << page
                                << t << a;
        };
        row("cs, steps", "cs", "steps", Task::Maximum, v48291, 1,
            {"Hledání maxima · čísla 4, 8, 2, 9, 1", "Krok 1 · ", "strana 1 / {pages}"}, {"Finding", "Hľadanie", "page 1"});
        row("sk, steps", "sk", "steps", Task::Maximum, v48291, 1,
            {"Hľadanie maxima · čísla 4, 8, 2, 9, 1", "Krok 1 · ", "strana 1 / {pages}"}, {"Hledání", "Finding"});
        row("en, steps", "en", "steps", Task::Maximum, v48291, 1,
            {"Finding the maximum · numbers 4, 8, 2, 9, 1", "Step 1 · ", "page 1 / {pages}"}, {"· čísla", "Krok 1", "strana"});
        row("sk, steps of the position of the minimum", "sk", "steps", Task::MinPosition, v539, 1,
            {"Hľadanie pozície minima · čísla 5, 3, 9", "strana 1 / {pages}"}, {"Hledání"});
        row("cs, worksheet", "cs", "predict", Task::Maximum, v539, 1,
            {"Jméno: ________ Třída: ____ Datum: ______", "Otázka 1", "Odpověď: ______"}, {"Name:", "Meno:"});
        row("sk, worksheet", "sk", "predict", Task::Maximum, v539, 1,
            {"Meno: ________ Trieda: ____ Dátum: ______", "Otázka 1", "Odpoveď: ______"}, {"Jméno", "Odpověď"});
        row("en, worksheet", "en", "predict", Task::Maximum, v539, 1,
            {"Name: ________ Class: ____ Date: ______", "Question 1", "Answer: ______"}, {"Jméno", "Otázka", "Odpověď"});
        row("sk, worksheet's solutions", "sk", "predict", Task::Maximum, v539, 0,
            {"Riešenie", "Otázka 1 ", "Otázka 6 ", "Správna odpoveď je ", "strana {pages} / {pages}"},
            {"Řešení", "Správná", "Odpoveď: ______"});
        row("en, worksheet's solutions", "en", "predict", Task::Maximum, v539, 0,
            {"Solutions", "Question 1 ", "Question 6 ", "The correct answer is ", "page {pages} / {pages}"},
            {"Řešení", "Otázka", "Správná", "Answer: ______"});
        row("en, Najdi chybu, second run", "en", "fault", Task::MaxPosition, v59391, 2,
            {"Find the bug · run 2", "The program has one bug. Run 2 on the numbers ", "Which line has the bug? ______"},
            {"Najdi", "V programu", "Na kterém"});
        row("sk, Najdi chybu, solution", "sk", "fault", Task::MaxPosition, v59391, 0,
            {"Nájdi chybu · riešenie", "strana {pages} / {pages}"}, {"Najdi chybu", "řešení"});
        row("en, Slož program", "en", "program", Task::Minimum, {}, 1,
            {"Finding the minimum · n = 7", "Build the program · cut out and put in order",
             "The program's lines are shuffled.", "Name: ________ Class: ____ Date: ______"},
            {"Slož", "zamíchané", "Jméno"});
        row("sk, Doplň diagram", "sk", "chart", Task::Maximum, v539, 1,
            {"Hľadanie maxima · n = 3", "Doplň diagram · dopíš texty do prázdnych blokov", "Texty:", "blok 3: ______"},
            {"Hledání", "prázdných", "napiš"});
        row("en, Doplň diagram, solution", "en", "chart", Task::Maximum, v539, 0,
            {"Fill in the flowchart · solution", "Texts that do not belong in the flowchart: “", "page {pages} / {pages}"},
            {"Doplň", "nepatří", "„"});
    }
    void sheetSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(int, task);
        QFETCH(QList<int>, values);
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        speak(language);
        const QString pdf = write(request(kind, Task(task), values, 4, 0), QStringLiteral("pdf"));
        QVERIFY(!pdf.isEmpty());
        const int pages = pageCount(pdf);
        QVERIFY(pages >= 2);
        // Lines wrap and columns spread where pdftotext lays them out.
        const QString text = pageText(pdf, page == 0 ? pages : page).simplified();
        for (QString expected : texts) {
            expected.replace(QStringLiteral("{pages}"), QString::number(pages));
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        }
        for (const QString &other : absent)
            QVERIFY2(!text.contains(other), qPrintable(other + QStringLiteral(" in:\n") + text));
    }

    // Why a file cannot be written is said in the language too.
    void unknownExtensionInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("cs") << "cs" << "podklad.xyz"
                            << "--export: neznámá přípona „.xyz“; umím .png, .pdf, .gif a .html.";
        QTest::newRow("cs, none") << "cs" << "podklad"
                                  << "--export: neznámá přípona (žádná); umím .png, .pdf, .gif a .html.";
        QTest::newRow("sk") << "sk" << "podklad.xyz"
                            << "--export: neznáma prípona „.xyz“; viem .png, .pdf, .gif a .html.";
        QTest::newRow("en") << "en" << "handout.xyz"
                            << "--export: unknown extension “.xyz”; I can write .png, .pdf, .gif and .html.";
        QTest::newRow("en, none") << "en" << "handout"
                                  << "--export: no extension; I can write .png, .pdf, .gif and .html.";
    }
    void unknownExtensionInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(QString, error);
        speak(language);
        HandoutRequest r = request(QStringLiteral("steps"), Task::Maximum, {5, 3, 9}, -1, 0);
        r.path = dir_.filePath(file);
        const HandoutResult result = writeHandout(r, makeFormHandoutWindow);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.error, error);
        QVERIFY(!QFileInfo::exists(r.path));
    }

    // A frame is the step's teaching picture at the zoom: the chart and the
    // listing, the balls, the arrow and the step's sentence under them, and
    // none of the controls that share that area of the window.
    void gifFramesShowWhatTeaches_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("zoom");
        QTest::newRow("5, 3, 9") << QList<int>{5, 3, 9} << int(Task::Maximum) << 100;
        QTest::newRow("position of the minimum") << QList<int>{7, 2, 9, 2} << int(Task::MinPosition) << 100;
        QTest::newRow("5, 3, 9 at 200 %") << QList<int>{5, 3, 9} << int(Task::Maximum) << 200;
    }
    void gifFramesShowWhatTeaches()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, task);
        QFETCH(int, zoom);
        HandoutRequest r = request(QStringLiteral("steps"), Task(task), values, -1, 0);
        r.zoom = zoom;
        const QList<QImage> frames = gifFrames(write(r, QStringLiteral("gif")));
        QVERIFY(frames.size() > 2);
        const qreal scale = zoom / 100.0;

        FormFixture fx;
        TForm1 &w = *fx.form;
        w.setTask(Task(task));
        w.useOwnNumbers(std::vector<int>(values.begin(), values.end()));
        w.Button3->click();
        for (int k = 0; k < frames.size(); ++k) {
            const QImage &frame = frames[k];
            w.Button4->click();
            const QString where = QStringLiteral("frame %1").arg(k + 1);
            QCOMPARE(frame.size(), (QSizeF(kStepArea.size()) * scale).toSize());
            // The window's controls in the same area are not in the frame.
            for (QWidget *control : std::initializer_list<QWidget *>{w.Label1, w.TrackBar1, w.Label2, w.Button3,
                                                                     w.CheckBox1, w.Memo1}) {
                const QRect at = inFrame(control->geometry(), scale);
                QVERIFY2(!at.isEmpty(), control->metaObject()->className());
                QVERIFY_IMAGE(notWhite(frame, at) == 0, frame);
            }
            // The sentence under the image.
            const QRect below(QPoint(w.Image1->x(), w.Image1->y() + 572), kStepArea.bottomRight());
            QVERIFY2(notWhite(frame, inFrame(below, scale)) > 0, qPrintable(where));
            // The arrow where the window has it, red as it is lit; none without it.
            const QRect red = boundingBoxOf(frame, clRed);
            if (w.Timer4->enabled()) {
                const std::vector<QPoint> shape = pointerArrowShape(kArrowLeft, w.Balls.arrowTop(w.state.CurrentIndex));
                const QRect arrow = QPolygon(QList<QPoint>(shape.begin(), shape.end())).boundingRect().adjusted(0, 0, 1, 1);
                QVERIFY2(!red.isNull() && inFrame(arrow, scale).contains(red), qPrintable(where));
            } else {
                QVERIFY2(red.isNull(), qPrintable(where));
            }
            if (zoom != 100)
                continue;
            // At 100 % the image and the balls are the window's own pixels.
            const QRect image = inFrame(w.Image1->geometry(), 1);
            QVERIFY_IMAGE(frame.copy(image) == w.Image1->picture().convertToFormat(QImage::Format_RGB32), frame);
            for (int ball = 1; ball <= BallColumn::kCount; ++ball) {
                const ImageControl *b = w.Balls[size_t(ball)];
                // Inside the ball, clear of its number: its fill, or the page where it is hidden.
                const QPoint probe = b->pos() + QPoint(3, BallColumn::kSize / 2) - kStepArea.topLeft();
                CHECK_PIXEL(frame, probe.x(), probe.y(), b->isHidden() ? clWhite : BallColumn::kFill);
            }
        }
    }

    // The PNG is the program's own screenshot: the whole window, its
    // controls too, at the zoom.
    void pngIsTheWholeWindow_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("zoom");
        QTest::newRow("step 8") << 8 << 100;
        QTest::newRow("step 3") << 3 << 100;
        QTest::newRow("step 8 at 200 %") << 8 << 200;
    }
    void pngIsTheWholeWindow()
    {
        QFETCH(int, step);
        QFETCH(int, zoom);
        HandoutRequest r = request(QStringLiteral("steps"), Task::Maximum, {5, 3, 9}, 1, 0);
        r.step = step;
        r.zoom = zoom;
        const QImage png = QImage(write(r, QStringLiteral("png"))).convertToFormat(QImage::Format_RGB32);
        FormFixture fx;
        fx.form->useOwnNumbers({5, 3, 9});
        fx.form->Button3->click();
        for (int k = 0; k < step; ++k)
            fx.form->Button4->click();
        const qreal scale = zoom / 100.0;
        QCOMPARE(png.size(), (QSizeF(fx.form->size()) * scale).toSize());
        const QImage window = fx.form->windowPicture(scale).convertToFormat(QImage::Format_RGB32);
        TForm1 &w = *fx.form;
        for (QWidget *control : std::initializer_list<QWidget *>{w.Image1, w.TrackBar1, w.Button1, w.Button3, w.Button4,
                                                              w.CheckBox1, w.Edit1}) {
            const QRect at = QRectF(QPointF(control->pos()) * scale, QSizeF(control->size()) * scale).toAlignedRect();
            QVERIFY2(png.copy(at) == window.copy(at), control->metaObject()->className());
        }
    }
};

HM_TEST_MAIN(TestHandout)
#include "tst_handout.moc"
