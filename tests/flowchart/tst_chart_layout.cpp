// The chart laid out from the program's tree (engine/layout.h) and drawn
// by DrawChart, held against the designed chart of today's code: the same
// pixels and shapes as DrawFlowchart for every program the variation points
// make and every lit block, for every n and in every language those that
// differ at one point at most; and the blocks the
// step table and the points name, read from the layout.
#include "algorithm/program_text.h"
#include "algorithm/steps.h"
#include "engine/layout.h"
#include "engine/parse.h"
#include "engine/programs.h"
#include "engine/run.h"
#include "flowchart/chart_layout_drawing.h"
#include "flowchart/flowchart.h"
#include "language/language.h"
#include "platform/shapes_bitmap.h"
#include "support/pixels.h"
#include "support/every_program.h"
#include "support/test_main.h"

#include <QTest>

#include <cstring>

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Task)

namespace {

const Grid kGrid{60, 40, 12};
const QSize kImage(490, 572);

// The programs whose chart is drawn in a language and for n numbers. The
// words differ by language and n only changes the loop's bounds, so every
// program is drawn in Czech for the n the window starts with, and the
// programs that differ from the right one at one point at most for every n
// and in every language: about a fifteenth of the whole product, which
// took minutes in the sanitizer build.
bool drawnFor(const Algorithm &a, Language language, int n)
{
    int changed = 0;
    for (const PointInfo &p : kPoints)
        changed += a.changed(p.point) ? 1 : 0;
    return changed <= 1 || (language == Language::Czech && n == 7);
}

QString described(const Algorithm &a, int n)
{
    QStringList changes;
    for (const auto &[point, text] : changesOf(a))
        changes << QStringLiteral("%1 %2").arg(QLatin1String(pointInfo(point).key), text);
    return QStringLiteral("%1 [%2], n = %3").arg(taskKey(a.task), changes.join(QStringLiteral(", "))).arg(n);
}

// The same pixels: images of one size and format, compared as memory (QImage's
// own comparison goes pixel by pixel, and this test compares many).
bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine()
        && std::memcmp(a.constBits(), b.constBits(), std::size_t(a.sizeInBytes())) == 0;
}

engine::ChartLayout layOut(const engine::Program &program, int n)
{
    return engine::layOutChart(program, {n, chartArea(kGrid, kImage)});
}

// The block the computation's step lights for the engine's step, as the
// step table says: statements on one line are one step, the value set again
// at the top of the loop's body belongs to the loop start, and the loop's
// first assignment (the two connectors) has no block of its own here.
std::optional<ComputeStepKind> computeStep(const engine::Step &step, engine::StepKind previous)
{
    using engine::StepKind;
    switch (step.kind) {
    case StepKind::Begin: return ComputeStepKind::Start;
    case StepKind::ReadArray: return ComputeStepKind::ReadNumbers;
    case StepKind::Assign:
        if (previous == StepKind::ForTest)
            return ComputeStepKind::LoopStart;
        return previous == StepKind::IfTest ? ComputeStepKind::NewMax : ComputeStepKind::FirstMax;
    case StepKind::ForTest: return ComputeStepKind::LoopStart;
    case StepKind::IfTest: return ComputeStepKind::Compare;
    case StepKind::ForNext: return ComputeStepKind::LoopEnd;
    case StepKind::Write: return ComputeStepKind::WriteMax;
    case StepKind::End: return ComputeStepKind::End;
    default: return std::nullopt;
    }
}

} // namespace

class TestChartLayout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        useLanguage(Language::Czech);
        QCoreApplication::sendPostedEvents();
    }

    // The laid-out chart drawn is the designed chart, pixel for pixel, for
    // the programs of the task (drawnFor), n and every block lit, drawn as
    // the computation draws it: from a white image, then each block lit over
    // the chart before.
    void drawnAsDesigned_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Task>("task");
        for (Language language : kLanguages)
            for (Task task : kTasks)
                QTest::newRow(qPrintable(languageKey(language) + QStringLiteral(", ") + taskKey(task)))
                    << language << task;
    }
    void drawnAsDesigned()
    {
        QFETCH(Language, language);
        QFETCH(Task, task);
        useLanguage(language);
        QCoreApplication::sendPostedEvents();
        Bitmap designed(kImage.width(), kImage.height()), drawn(kImage.width(), kImage.height());
        Canvas designedCanvas(designed), drawnCanvas(drawn);
        for (const Algorithm &a : everyProgram(task)) {
            const engine::Program program = engineProgram(a);
            for (int n = 2; n <= 10; ++n) {
                if (!drawnFor(a, language, n))
                    continue;
                const engine::ChartLayout laid = layOut(program, n);
                QVERIFY2(!laid.problem, qPrintable(described(a, n)));
                designed.surfaceBitmap().fill(toQRgb(clWhite));
                drawn.surfaceBitmap().fill(toQRgb(clWhite));
                for (int lit = 0; lit <= kBlockCount + 1; ++lit) {
                    DrawFlowchart(designedCanvas, kGrid, lit, n, a);
                    DrawChart(drawnCanvas, kGrid, laid.chart, lit);
                    if (!samePixels(drawn.image(), designed.image()))
                        QFAIL(qPrintable(QStringLiteral("%1, block %2 lit: the pixels differ; saved to %3 and %4")
                                             .arg(described(a, n))
                                             .arg(lit)
                                             .arg(saveArtifact(drawn.image(), QStringLiteral("chart_layout_drawn")),
                                                  saveArtifact(designed.image(), QStringLiteral("chart_layout_designed")))));
                    QCOMPARE(drawnCanvas.state(), designedCanvas.state());
                }
            }
        }
    }

    // The shapes a canvas keeps of them are the same too, every program of
    // the task with every block lit (the pixels above cover every n).
    void shapesAsDesigned_data()
    {
        QTest::addColumn<Task>("task");
        for (Task task : kTasks)
            QTest::newRow(qPrintable(taskKey(task))) << task;
    }
    void shapesAsDesigned()
    {
        QFETCH(Task, task);
        constexpr int n = 7;
        for (const Algorithm &a : everyProgram(task)) {
            const engine::ChartLayout laid = layOut(engineProgram(a), n);
            QVERIFY2(!laid.problem, qPrintable(described(a, n)));
            ShapesBitmap designed(kImage), drawn(kImage);
            Canvas designedCanvas(designed), drawnCanvas(drawn);
            for (int lit = 0; lit <= kBlockCount + 1; ++lit) {
                DrawFlowchart(designedCanvas, kGrid, lit, n, a);
                DrawChart(drawnCanvas, kGrid, laid.chart, lit);
                QVERIFY2(drawn.shapes.shapes() == designed.shapes.shapes(),
                         qPrintable(QStringLiteral("%1, block %2 lit").arg(described(a, n)).arg(lit)));
                QVERIFY2(samePixels(drawn.image, designed.image),
                         qPrintable(QStringLiteral("%1, block %2 lit").arg(described(a, n)).arg(lit)));
            }
        }
    }

    // The block of each point and of each step of the computation, as
    // today's tables name them, read from the layout.
    void blocksOfTheTables_data() { shapesAsDesigned_data(); }
    void blocksOfTheTables()
    {
        QFETCH(Task, task);
        const std::vector<int> numbers{5, 9, 3, 9, 1};
        for (const Algorithm &a : everyProgram(task)) {
            const engine::Program program = engineProgram(a);
            const engine::Chart chart = layOut(program, int(numbers.size())).chart;
            QCOMPARE(chart.count(), kBlockCount);
            // The statements the points change: the if, an assignment, the
            // loop, the write, and the one the last point adds.
            for (const PointInfo &p : kPoints) {
                if (p.point == Point::Reset && !a.changed(Point::Reset))
                    continue;
                int s = -1;
                for (engine::StmtKind kind : {engine::StmtKind::If, engine::StmtKind::For, engine::StmtKind::Write,
                                              engine::StmtKind::Assign})
                    if (s < 0)
                        s = program.find(p.line, kind);
                QVERIFY(s >= 0);
                QCOMPARE(engine::blockOf(chart, program.stmt(s).id), p.block);
            }
            engine::Run run(program, engine::Input::of(numbers));
            engine::StepKind previous = engine::StepKind::End;
            while (!run.finished()) {
                const engine::Step &step = run.step();
                // The test that ends the loop after an increment is decided
                // within the loop end's step.
                const bool decidedAtTheEnd = step.kind == engine::StepKind::ForTest
                    && previous == engine::StepKind::ForNext && !*step.decision;
                const bool secondOfALine = step.kind == engine::StepKind::Assign && previous == engine::StepKind::Assign;
                const std::optional<ComputeStepKind> shown = computeStep(step, previous);
                previous = step.kind;
                if (!shown || decidedAtTheEnd || secondOfALine)
                    continue;
                QVERIFY2(engine::blockOf(chart, step) == stepInfo(*shown).block,
                         qPrintable(QStringLiteral("%1, step %2 at line %3")
                                        .arg(described(a, int(numbers.size())))
                                        .arg(QString::fromLatin1(engine::kindName(step.kind)))
                                        .arg(step.line)));
            }
        }
    }

    // Other programs' charts drawn: each block lit, and only that one, and
    // the words of the block that reads one number.
    void otherChartsDrawn_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("read"); // the words over cti_cislo(x)
        QTest::newRow("cs") << Language::Czech << QStringLiteral("Načti\nčíslo");
        QTest::newRow("sk") << Language::Slovak << QStringLiteral("Načítaj\nčíslo");
        QTest::newRow("en") << Language::English << QStringLiteral("Read\na number");
    }
    void otherChartsDrawn()
    {
        QFETCH(Language, language);
        QFETCH(QString, read);
        useLanguage(language);
        QCoreApplication::sendPostedEvents();
        const engine::Parsed search = engine::parse(
            "begin\n  pole_cisel;\n  cti_cislo(x);\n  i := 1;\n  while (i <= n) and (p[i] <> x) do\n"
            "    i := i + 1;\n  if i <= n then\n    edit1.text := IntToStr(i)\n  else\n"
            "    edit1.text := 'není';\nend;\n");
        QVERIFY(!search.error);
        const engine::ChartLayout laid = layOut(search.program, 7);
        QVERIFY(!laid.problem);
        const engine::Chart &chart = laid.chart;
        // A point inside each symbol, under its texts.
        const auto probe = [&chart](int block) {
            const engine::Block &b = chart.block(block);
            const bool small = b.kind == engine::BlockKind::Start || b.kind == engine::BlockKind::End
                || b.kind == engine::BlockKind::ExitConnector || b.kind == engine::BlockKind::EntryConnector;
            return kGrid.centre(b.cell.col, b.cell.row) + QPoint(0, small ? 8 : 20);
        };
        Bitmap bitmap(kImage.width(), kImage.height());
        Canvas canvas(bitmap);
        for (int lit = 0; lit <= chart.count() + 1; ++lit) {
            bitmap.surfaceBitmap().fill(toQRgb(clWhite));
            DrawChart(canvas, kGrid, chart, lit);
            for (int k = 1; k <= chart.count(); ++k)
                CHECK_PIXEL(bitmap.image(), probe(k).x(), probe(k).y(), k == lit ? clYellow : clWhite);
        }
        const engine::Block &reading = chart.block(3);
        QCOMPARE(reading.kind, engine::BlockKind::ReadNumber);
        const QPoint centre = kGrid.centre(reading.cell.col, reading.cell.row);
        const int u = kGrid.unit;
        const QStringList words = read.split(QLatin1Char('\n'));
        QVERIFY_IMAGE(textAt(bitmap.image(), centre.x() - 3 * u + 4, centre.y() - 2 * u + 4, words[0]), bitmap.image());
        QVERIFY_IMAGE(textAt(bitmap.image(), centre.x() - 3 * u + 4, centre.y() - u + 4, words[1]), bitmap.image());
        QVERIFY_IMAGE(textAt(bitmap.image(), centre.x() - 3 * u + 4, centre.y() + 4, QStringLiteral("cti_cislo(x)")),
                      bitmap.image());
    }
};

HM_TEST_MAIN(TestChartLayout)
#include "tst_chart_layout.moc"
