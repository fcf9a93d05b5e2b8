#include "handouts/handout.h"

#include "construct/construct_mode.h"
#include "construct/puzzle.h"
#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "faults/fault_hunt.h"
#include "handouts/handout_kind.h"
#include "modes/pointer_arrow.h"
#include "predict/question.h"
#include "platform/fonts.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/shapes_bitmap.h"
#include "platform/scheduler.h"
#include "trace/trace.h"
#include "web/web_page.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gif_lib.h>

#include <functional>

namespace {

HandoutResult failure(int code, const QString &line) { return HandoutResult{code, line}; }

// The window on a virtual clock with the numbers of the request.
struct Run
{
    VirtualTime time;
    Random random;
    std::unique_ptr<HandoutWindow> form;

    Run(const HandoutRequest &r, const HandoutWindowFactory &makeWindow)
    {
        if (r.seed)
            random.seed(*r.seed);
        form = makeWindow(time.scheduler(), random);
        form->setProgram(r.program);
        if (r.values)
            form->useOwnNumbers(*r.values);
        else
            form->setCount(r.count.value_or(7));
        form->startComputation();
    }

    bool step() { return form->stepComputation(); }
    int n() const { return form->count(); }
};

// Every step of a run but the last, which only ends it: what each step
// showed, as a page or a frame.
template <typename Visit> void eachShowingStep(Run &run, Visit visit)
{
    AnimatedComputation::State before = run.form->computationState();
    for (int step = 1; run.step(); ++step) {
        const AnimatedComputation::State after = run.form->computationState();
        if (after.lastStep == ComputeStepKind::Finished)
            break;
        visit(traceRow(step, before, after, run.n()));
        before = after;
    }
}

// One page: the chart and the listing, the balls and the arrow as the window
// shows them, then the step's trace row and sentence; in the window's
// coordinates, one unit a pixel.
void paintScene(QPainter &p, const HandoutScene &scene)
{
    const QPoint image = scene.image.topLeft();
    p.fillRect(QRectF(scene.image), Qt::white);
    p.save();
    p.translate(image);
    p.setClipRect(QRect(QPoint(), scene.image.size()));
    // The chart, the listing and the balls are also kept as shapes: vectors on the page.
    if (scene.imageShapes)
        scene.imageShapes->paint(p);
    p.restore();
    for (const HandoutScene::Ball &ball : scene.balls) {
        p.save();
        p.translate(ball.pos);
        ball.shapes->paint(p);
        p.restore();
    }
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    p.setFont(font);
    p.setPen(Qt::black);
    if (!scene.captionText.isEmpty())
        p.drawText(QRectF(scene.caption), Qt::TextWordWrap, scene.captionText);
    if (scene.arrow) {
        // The arrow blinks in the window; on paper it stays red.
        QPolygonF arrow;
        for (const QPoint &corner : pointerArrowShape(scene.arrow->x(), scene.arrow->y()))
            arrow << QPointF(corner);
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(Qt::red);
        p.drawPolygon(arrow.translated(0.5, 0.5));
    }
    if (!scene.result.isEmpty())
        p.drawText(QPointF(535, 470), QStringLiteral("%1: %2").arg(taskWords(scene.task).resultName, scene.result));
}

// Under the image: a line of small print, then larger text.
void paintText(QPainter &p, const HandoutScene &scene, const QString &small, const QString &large, qreal largeHeight = 60)
{
    const QPoint image = scene.image.topLeft();
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    p.setFont(font);
    p.setPen(Qt::black);
    const qreal top = image.y() + 572 + 12;
    p.drawText(QPointF(image.x(), top + 12), small);
    font.setPixelSize(16);
    p.setFont(font);
    p.drawText(QRectF(image.x(), top + 20, 640, largeHeight), Qt::TextWordWrap, large);
}

// The step's trace row in a line, under a printed page or a web page's picture.
QString traceFacts(const TraceRow &row, Task task)
{
    QStringList facts{QStringLiteral("Krok %1").arg(row.step)};
    facts << (row.block ? QStringLiteral("blok %1").arg(row.block) : QStringLiteral("žádný blok"));
    facts << (row.line ? QStringLiteral("řádek %1").arg(row.line) : QStringLiteral("žádný řádek"));
    facts << QStringLiteral("i = %1").arg(row.i);
    if (row.pi >= 0)
        facts << QStringLiteral("p[i] = %1").arg(row.pi);
    if (row.max >= 0)
        facts << QStringLiteral("%1 = %2").arg(taskWords(task).kept).arg(row.max);
    if (row.k >= 0)
        facts << QStringLiteral("k = %1").arg(row.k);
    if (!row.comparison.isEmpty())
        facts << QStringLiteral("podmínka: %1").arg(row.comparison);
    return facts.join(QStringLiteral(" · "));
}

void paintPage(QPainter &p, const HandoutScene &scene, const TraceRow &row)
{
    paintScene(p, scene);
    paintText(p, scene, traceFacts(row, scene.task), row.sentence);
}

// A worksheet's page: the question with its answers before the step, or
// the right answer after it.
void paintQuestionPage(QPainter &p, const HandoutScene &scene, int number, const Question &q, bool answered)
{
    paintScene(p, scene);
    QString text = q.text + QLatin1Char('\n');
    if (!answered) {
        for (int k = 0; k < q.answers.size(); ++k)
            text += QStringLiteral("\n%1   %2").arg(Question::letter(k)).arg(q.answers[k]);
        text += QStringLiteral("\n\nOdpověď: ______");
    } else {
        text += QStringLiteral("\nSprávná odpověď je %1\n%2").arg(q.rightAnswer(), q.explanation);
    }
    paintText(p, scene,
              answered ? QStringLiteral("Otázka %1 · řešení").arg(number) : QStringLiteral("Otázka %1").arg(number),
              text, 150);
}

// "Najdi chybu" on paper: the faulty program run on the request's numbers
// and on numbers that show the fault, the question, and the solution on a
// page of its own.
template <typename Page>
void paintFaultWorksheet(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QPainter &p,
                         const Page &page)
{
    Run first(request, makeWindow);
    const int n = first.n();
    const FaultHunt hunt(request.program.task, *request.fault);
    HandoutRequest second = request;
    const std::optional<PreparedNumbers> shows = request.fault->reveals[size_t(request.program.task)];
    second.values = preparedNumbers(shows.value_or(PreparedNumbers::Mixed), n, request.program.task);
    Run other(second, makeWindow);
    int number = 0;
    for (Run *run : {&first, &other}) {
        while (run->step()) {
        }
        const AnimatedComputation::State s = run->form->computationState();
        ++number;
        const QString text = QStringLiteral("V programu je jedna chyba. Běh %1 na číslech %2: program vypsal %3.%4")
                                 .arg(number)
                                 .arg(numbersText(s, n), run->form->scene().result,
                                      number == 2 ? QStringLiteral("\n\nNa kterém řádku je chyba? ______") : QString());
        page([&] { paintText(p, run->form->scene(), QStringLiteral("Najdi chybu · běh %1").arg(number), text, 150);
                   paintScene(p, run->form->scene()); });
    }
    const QString heading = request.outcome.isEmpty() ? QStringLiteral("Najdi chybu · řešení")
                                                      : QStringLiteral("Najdi chybu · řešení · %1").arg(request.outcome);
    page([&] { paintText(p, other.form->scene(), heading, hunt.explanation(n), 150);
               paintScene(p, other.form->scene()); });
}

// "Slož program" on paper: the declarations as they stand, the other lines
// shuffled, each in a box with cut lines; then the program in order.
template <typename Page>
void paintPuzzleSheet(const HandoutRequest &request, int n, Random &random, QPainter &p, const Page &page)
{
    const Puzzle puzzle(request.program.task, n, request.distractors, random);
    const Algorithm program = Algorithm::of(request.program.task);
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    font.setPixelSize(16);
    QFont small = font;
    small.setPixelSize(12);
    const auto heading = [&](const QString &title, const QString &note) {
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(QPointF(20, 40), title);
        p.setFont(small);
        p.drawText(QRectF(20, 52, 600, 40), Qt::TextWordWrap, note);
    };
    page([&] {
        heading(QStringLiteral("Slož program · rozstříhej a slož"),
                QStringLiteral("Řádky programu jsou zamíchané. Rozstříhej je podél čárkovaných čar a slož program, "
                               "který najde, co úloha „%1“ hledá. Některé řádky do programu nepatří.")
                    .arg(taskName(request.program.task)));
        p.setFont(font);
        for (int k = 1; k <= 3; ++k)
            p.drawText(QPointF(30, 100 + 22 * k), ListingLine(k, n, program));
        QPen cut(Qt::black, 0.8, Qt::DashLine);
        for (int k = 0; k < puzzle.lines().size(); ++k) {
            const QRectF box(30, 190 + 38 * k, 420, 30);
            p.setPen(cut);
            p.drawRect(box);
            p.setPen(Qt::black);
            p.drawText(box.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, puzzle.lines()[k]);
        }
        p.setFont(small);
        p.drawText(QPointF(460, 190 + 15), QStringLiteral("✂"));
    });
    page([&] {
        heading(QStringLiteral("Slož program · řešení"),
                QStringLiteral("Řádky, které do programu nepatří: %1.")
                    .arg(distractorLines(request.program.task, n, request.distractors).join(QStringLiteral(", "))));
        p.setFont(font);
        for (int k = 1; k <= kListingLineCount; ++k)
            p.drawText(QPointF(30, 100 + 22 * k), ListingLine(k, n, program));
    });
}

// "Doplň diagram" on paper: the chart with its empty blocks numbered and
// the texts to write in them, lettered; then the chart as it should be.
template <typename Page>
void paintChartSheet(const HandoutRequest &request, int n, QPainter &p, const Page &page)
{
    ChartPuzzle puzzle(request.program.task, n, request.emptyBlocks, request.distractors);
    const Grid grid;
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    font.setPixelSize(16);
    QFont small = font;
    small.setPixelSize(12);
    const auto chart = [&](const ChartTexts &texts) {
        // Drawn as the window draws it, then put on the page as vectors.
        ShapesBitmap drawn(QSize(300, 590));
        Canvas canvas(drawn);
        for (int block = 1; block <= kBlockCount; ++block)
            DrawBlock(canvas, grid, block, 0, texts);
        p.save();
        p.translate(20, 90);
        drawn.shapes.paint(p);
        p.restore();
    };
    const auto heading = [&](const QString &title, const QString &note) {
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(QPointF(20, 40), title);
        p.setFont(small);
        p.drawText(QRectF(20, 52, 600, 40), Qt::TextWordWrap, note);
    };
    const auto blockLabels = [&] {
        p.setFont(small);
        p.setPen(Qt::black);
        for (int block : puzzle.emptyBlocks()) {
            const QRect box = grid.box(blockCell(block).col, blockCell(block).row).translated(20, 90);
            p.drawText(QPointF(box.left() - 4, box.top() - 3), QStringLiteral("%1").arg(block));
        }
    };
    page([&] {
        heading(QStringLiteral("Doplň diagram · dopiš texty do prázdných bloků"),
                QStringLiteral("Do každého očíslovaného prázdného bloku napiš jeden z textů vpravo tak, aby diagram "
                               "našel, co úloha „%1“ hledá. Některé texty do diagramu nepatří.")
                    .arg(taskName(request.program.task)));
        chart(puzzle.chartTexts());
        blockLabels();
        p.setFont(font);
        p.drawText(QPointF(360, 130), QStringLiteral("Texty:"));
        for (int k = 0; k < puzzle.palette().size(); ++k)
            p.drawText(QPointF(370, 160 + 28 * k),
                       QStringLiteral("%1)  %2").arg(QChar(u'A' + k)).arg(puzzle.palette()[k]));
        for (int k = 0; k < int(puzzle.emptyBlocks().size()); ++k)
            p.drawText(QPointF(370, 200 + 28 * (puzzle.palette().size() + k)),
                       QStringLiteral("blok %1: ______").arg(puzzle.emptyBlocks()[size_t(k)]));
    });
    page([&] {
        for (int block : puzzle.emptyBlocks())
            puzzle.fill(block, puzzle.rightText(block));
        QStringList unused;
        for (const QString &text : puzzle.palette()) {
            bool used = false;
            for (int block : puzzle.emptyBlocks())
                used = used || puzzle.rightText(block) == text;
            if (!used)
                unused << QStringLiteral("„%1“").arg(text);
        }
        heading(QStringLiteral("Doplň diagram · řešení"),
                unused.isEmpty() ? QString()
                                 : QStringLiteral("Texty, které do diagramu nepatří: %1.").arg(unused.join(QStringLiteral(", "))));
        chart(puzzle.chartTexts());
        blockLabels();
    });
}

HandoutResult writePdf(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QByteArray &bytes)
{
    Run run(request, makeWindow);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    // The title goes out before the first page, before the run has read its
    // numbers: they are drawn here as the run will draw them.
    Random ahead = run.random;
    AnimatedComputation::State numbers;
    numbers.Values = AnimatedComputation::drawNumbers(request.values.value_or(std::vector<int>{}), ahead);
    pdf.setTitle(QStringLiteral("Algoritmus hledání maxima: %1").arg(numbersText(numbers, run.n())));
    pdf.setCreator(QStringLiteral("hledani-maxima"));
    QPainter painter;
    // The window's left part down to the text, in pixels; a worksheet's
    // questions need more room under the image.
    const QSizeF content(640, request.predict || request.fault || !request.construct.isEmpty() ? 780 : 690);
    int pages = 0;
    const auto page = [&](const std::function<void()> &paint) {
        if (pages == 0) {
            if (!painter.begin(&pdf))
                return;
        } else {
            pdf.newPage();
        }
        ++pages;
        painter.save();
        const QRect area = painter.viewport();
        const qreal scale = std::min(area.width() / content.width(), area.height() / content.height());
        painter.scale(scale, scale);
        painter.translate(-4, -4);
        paint();
        painter.restore();
    };
    if (request.construct == kConstructProgram) {
        paintPuzzleSheet(request, run.n(), run.random, painter, page);
    } else if (request.construct == kConstructChart) {
        paintChartSheet(request, run.n(), painter, page);
    } else if (request.fault) {
        paintFaultWorksheet(request, makeWindow, painter, page);
    } else if (request.predict) {
        // A page before each question's step, and one with the answer after it.
        int number = 0;
        for (;;) {
            const std::optional<Question> q = questionBefore(run.form->computationState(), run.n(), run.random);
            if (q)
                page([&] { paintQuestionPage(painter, run.form->scene(), number + 1, *q, false); });
            if (!run.step() || run.form->computationState().lastStep == ComputeStepKind::Finished)
                break;
            if (q)
                page([&] { paintQuestionPage(painter, run.form->scene(), ++number, *q, true); });
        }
    } else {
        eachShowingStep(run, [&](const TraceRow &row) { page([&] { paintPage(painter, run.form->scene(), row); }); });
    }
    if (!painter.isActive() || !painter.end())
        return failure(1, QStringLiteral("PDF se nepodařilo vytvořit."));
    return {};
}

int writeToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

HandoutResult writeGif(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QByteArray &bytes)
{
    Run run(request, makeWindow);
    std::vector<QImage> frames;
    eachShowingStep(run, [&](const TraceRow &) {
        run.time.advanceBy(250); // the arrow drawn where it blinks
        frames.push_back(run.form->picture(request.zoom / 100.0).convertToFormat(QImage::Format_Indexed8,
                                                                    Qt::ThresholdDither | Qt::AvoidDither));
    });
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, writeToBuffer, &error);
    if (!gif)
        return failure(1, QStringLiteral("GIF se nepodařilo vytvořit: %1").arg(QString::fromUtf8(GifErrorString(error))));
    const auto fail = [&](const char *what) {
        EGifCloseFile(gif, &error);
        return failure(1, QStringLiteral("GIF se nepodařilo vytvořit (%1).").arg(QLatin1String(what)));
    };
    EGifSetGifVersion(gif, true);
    const QSize size = frames.empty() ? QSize(1, 1) : frames.front().size();
    if (EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, nullptr) == GIF_ERROR)
        return fail("screen");
    // Loop for ever.
    GifByteType loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
        || EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_ERROR || EGifPutExtensionBlock(gif, 3, loop) == GIF_ERROR
        || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        return fail("loop");
    for (const QImage &frame : frames) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, 100, NO_TRANSPARENT_COLOR}; // 100 × 10 ms
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
            return fail("delay");
        std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
        const QList<QRgb> table = frame.colorTable();
        for (qsizetype k = 0; k < table.size() && k < 256; ++k)
            colours[size_t(k)] = {GifByteType(qRed(table[k])), GifByteType(qGreen(table[k])), GifByteType(qBlue(table[k]))};
        ColorMapObject *map = GifMakeMapObject(256, colours.data());
        const bool described = map && EGifPutImageDesc(gif, 0, 0, frame.width(), frame.height(), false, map) != GIF_ERROR;
        GifFreeMapObject(map);
        if (!described)
            return fail("frame");
        for (int y = 0; y < frame.height(); ++y)
            if (EGifPutLine(gif, const_cast<GifPixelType *>(frame.constScanLine(y)), frame.width()) == GIF_ERROR)
                return fail("pixels");
    }
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        return failure(1, QStringLiteral("GIF se nepodařilo dokončit: %1").arg(QString::fromUtf8(GifErrorString(error))));
    return {};
}

// The page steps through the run as "Krok dál" does; with predict, the
// questions are drawn as the worksheet draws them, so that a seed gives
// the same questions in both.
HandoutResult writeHtml(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QByteArray &bytes)
{
    Run run(request, makeWindow);
    WebHandout page;
    page.predict = request.predict;
    AnimatedComputation::State before = run.form->computationState();
    for (int step = 1;; ++step) {
        std::optional<Question> q;
        if (request.predict)
            q = questionBefore(before, run.n(), run.random);
        if (!run.step())
            break;
        const AnimatedComputation::State after = run.form->computationState();
        if (after.lastStep == ComputeStepKind::Finished)
            break;
        const HandoutScene scene = run.form->scene();
        const TraceRow row = traceRow(step, before, after, run.n());
        page.steps.push_back({row, traceFacts(row, scene.task), WebPicture::of(scene), std::move(q)});
        before = after;
    }
    const Task task = request.program.task;
    page.numbers = numbersText(run.form->computationState(), run.n());
    page.heading = task == Task::Maximum ? QStringLiteral("Algoritmus hledání maxima")
                                         : QStringLiteral("Algoritmus hledání maxima · %1").arg(taskName(task));
    page.title = QStringLiteral("%1 · čísla %2").arg(page.heading, page.numbers);
    const ProgramWords &words = programWords(request.program);
    page.kept = words.kept;
    page.keepsPosition = request.program.keepsPosition();
    if (request.fault) {
        const FaultHunt hunt(task, *request.fault);
        page.faultHeading = request.outcome.isEmpty() ? QStringLiteral("Najdi chybu · řešení")
                                                      : QStringLiteral("Najdi chybu · řešení · %1").arg(request.outcome);
        page.faultSolution = hunt.explanation(run.n());
    }
    bytes = webPage(page);
    return {};
}

HandoutResult save(const QString &path, const QByteArray &bytes)
{
    const QString error = writeFileAtomically(path, bytes);
    return error.isEmpty() ? HandoutResult{} : failure(1, error);
}

HandoutResult writePng(const HandoutRequest &request, const HandoutWindowFactory &makeWindow)
{
    Run run(request, makeWindow);
    int taken = 0;
    while ((!request.step || taken < *request.step) && run.step())
        ++taken;
    // Let the arrow blink once where the step left it blinking.
    run.time.advanceBy(250);
    const QString error = writePngAtomically(request.path, run.form->picture(request.zoom / 100.0));
    return error.isEmpty() ? HandoutResult{} : failure(1, error);
}

} // namespace

HandoutResult writeHandout(const HandoutRequest &request, const HandoutWindowFactory &makeWindow)
{
    switch (handoutKind(request.path)) {
    case HandoutKind::Png:
        return writePng(request, makeWindow);
    case HandoutKind::Pdf:
    case HandoutKind::Gif:
    case HandoutKind::Html: {
        QByteArray bytes;
        const HandoutKind kind = handoutKind(request.path);
        const HandoutResult made = kind == HandoutKind::Pdf ? writePdf(request, makeWindow, bytes)
            : kind == HandoutKind::Gif                      ? writeGif(request, makeWindow, bytes)
                                                            : writeHtml(request, makeWindow, bytes);
        return made.exitCode != 0 ? made : save(request.path, bytes);
    }
    case HandoutKind::Unknown:
        break;
    }
    const QString suffix = QFileInfo(request.path).suffix().toLower();
    return failure(2, QStringLiteral("--export: neznámá přípona %1; umím .png, .pdf, .gif a .html.")
                          .arg(suffix.isEmpty() ? QStringLiteral("(žádná)") : QStringLiteral("„.%1“").arg(suffix)));
}
