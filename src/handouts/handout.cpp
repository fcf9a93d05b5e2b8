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
#include "platform/pdf_pages.h"
#include "platform/random.h"
#include "platform/shapes_bitmap.h"
#include "platform/scheduler.h"
#include "trace/trace.h"
#include "web/web_page.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

namespace {

HandoutResult failure(int code, const QString &line) { return HandoutResult{code, line}; }

// The window on a virtual clock with the numbers of the request.
struct HandoutRun
{
    VirtualTime time;
    Random random;
    std::unique_ptr<HandoutWindow> form;

    HandoutRun(const HandoutRequest &r, const HandoutWindowFactory &makeWindow)
    {
        if (r.seed)
            random.seed(*r.seed);
        form = makeWindow(time.scheduler(), random);
        form->setProgram(r.program);
        if (r.values)
            form->useOwnNumbers(*r.values);
        else
            form->setCount(r.count.value_or(kStartCount));
        form->startComputation();
    }

    bool step() { return form->stepComputation(); }
    int n() const { return form->count(); }
    bool finished() const { return form->computationState().lastStep == ComputeStepKind::Finished; }
};

// Every step of a run but the last, which only ends it: what each step
// showed, as a page or a frame.
template <typename Visit> void eachShowingStep(HandoutRun &run, Visit visit)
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

// A canvas of the window on a page or in a frame. At one device pixel per
// pixel (a GIF frame at 100 %) its own pixels, exactly as the window shows
// them; scaled (paper, a zoom) its shapes, as vectors sharp at any size.
void paintCanvas(QPainter &p, const QImage *picture, const DisplayList *shapes)
{
    if (picture && !picture->isNull() && p.deviceTransform().type() <= QTransform::TxTranslate)
        p.drawImage(QPoint(), *picture);
    else if (shapes)
        shapes->paint(p);
}

// What teaches in the window: the chart and the listing, the balls and the
// arrow as the window shows them, the caption and the result; in the
// window's coordinates, one unit a pixel. The controls around them (the
// buttons, the track bar, the notes, the credit line) are left out. With
// an area (paper only), no more of the image than lies in it.
void paintScene(QPainter &p, const HandoutScene &scene, const QRect &area = {})
{
    const QPoint image = scene.image.topLeft();
    const QRect shown = area.isNull() ? scene.image : scene.image & area;
    p.fillRect(QRectF(shown), Qt::white);
    p.save();
    p.translate(image);
    p.setClipRect(shown.translated(-image));
    if (area.isNull())
        paintCanvas(p, scene.imagePicture, scene.imageShapes);
    else if (scene.imageShapes)
        // Only the shapes that reach into it: the text of the rest would
        // still be in the PDF, clipped but there to select and search.
        scene.imageShapes->paint(p, shown.translated(-image));
    p.restore();
    for (const HandoutScene::Ball &ball : scene.balls) {
        p.save();
        p.translate(ball.pos);
        paintCanvas(p, ball.picture, ball.shapes);
        p.restore();
    }
    p.setPen(Qt::black);
    for (const HandoutScene::Label &label : scene.ballLabels) {
        p.setFont(label.font);
        p.drawText(QRectF(label.box), Qt::AlignHCenter | Qt::AlignTop, label.text);
    }
    if (!scene.captionText.isEmpty()) {
        p.setFont(scene.captionFont);
        p.drawText(QRectF(scene.caption), Qt::TextWordWrap, scene.captionText);
    }
    p.setFont(platformFont(kUiFontFamily, kUiFontPoints));
    if (scene.arrow) {
        // The arrow blinks in the window; on paper it stays red.
        QPolygonF arrow;
        for (const QPoint &corner : pointerArrowShape(scene.arrow->x(), scene.arrow->y()))
            arrow << QPointF(corner);
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(Qt::red);
        p.drawPolygon(arrow.translated(0.5, 0.5));
    }
    if (!scene.result.isEmpty()) {
        // As the window shows it: the name, and the number in its box under it.
        const QRectF box(scene.resultBox);
        p.drawText(box.topLeft() - QPointF(0, 4), taskResultName(scene.task));
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(Qt::white);
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.drawText(box.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, scene.result);
    }
}

// Under the image: a line of small print, then larger text, as wide as the
// step's area with the image's margin on either side.
void paintText(QPainter &p, const HandoutScene &scene, const QString &small, const QString &large, qreal largeHeight = 60)
{
    const QPoint image = scene.image.topLeft();
    const qreal margin = image.x() - kStepArea.left();
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    p.setFont(font);
    p.setPen(Qt::black);
    const qreal top = image.y() + 572 + 12;
    p.drawText(QPointF(image.x(), top + 12), small);
    font.setPixelSize(16);
    p.setFont(font);
    p.drawText(QRectF(image.x(), top + 20, kStepArea.width() - 2 * margin, largeHeight), Qt::TextWordWrap, large);
}

// The step's trace row in a line, under a printed page or a web page's picture.
QString traceFacts(const TraceRow &row, Task task)
{
    QStringList facts{QCoreApplication::translate("Handout", "Krok %1").arg(row.step)};
    facts << (row.block ? QCoreApplication::translate("Handout", "blok %1").arg(row.block)
                        : QCoreApplication::translate("Handout", "žádný blok"));
    facts << (row.line ? QCoreApplication::translate("Handout", "řádek %1").arg(row.line)
                       : QCoreApplication::translate("Handout", "žádný řádek"));
    facts << QStringLiteral("i = %1").arg(valueOrDash(row.i));
    if (row.pi >= 0)
        facts << QStringLiteral("p[i] = %1").arg(row.pi);
    if (row.max >= 0)
        facts << QStringLiteral("%1 = %2").arg(taskWords(task).kept).arg(row.max);
    if (row.k >= 0)
        facts << QStringLiteral("k = %1").arg(row.k);
    if (!row.comparison.isEmpty())
        facts << QCoreApplication::translate("Handout", "podmínka: %1").arg(row.comparison);
    return facts.join(QStringLiteral(" · "));
}

// A step's page, and a GIF frame of it.
void paintPage(QPainter &p, const HandoutScene &scene, const TraceRow &row)
{
    paintScene(p, scene);
    paintText(p, scene, traceFacts(row, scene.task), row.sentence);
}

// A step's scene kept for a page painted later, once every page of the
// sheet is known and can be numbered: the live scene's shapes change with
// the next step. Paper draws the shapes, so the pixels are not kept.
class KeptScene
{
public:
    explicit KeptScene(const HandoutScene &live) : scene_(live)
    {
        if (live.imageShapes)
            image_ = *live.imageShapes;
        scene_.imageShapes = &image_;
        scene_.imagePicture = nullptr;
        balls_.reserve(live.balls.size());
        for (const HandoutScene::Ball &ball : live.balls)
            balls_.push_back(ball.shapes ? *ball.shapes : DisplayList());
        for (size_t k = 0; k < balls_.size(); ++k)
            scene_.balls[k] = {live.balls[k].pos, &balls_[k], nullptr};
    }
    KeptScene(const KeptScene &) = delete;
    KeptScene &operator=(const KeptScene &) = delete;

    const HandoutScene &scene() const { return scene_; }

private:
    DisplayList image_;
    std::vector<DisplayList> balls_;
    HandoutScene scene_;
};

std::shared_ptr<const KeptScene> keep(const HandoutRun &run) { return std::make_shared<const KeptScene>(run.form->scene()); }

// One page of a sheet, painted in the window's coordinates (one unit a
// pixel) from what it keeps.
struct SheetPage
{
    SheetPage(std::function<void(QPainter &)> painter) : paint(std::move(painter)) {}

    std::function<void(QPainter &)> paint; // none: a page left empty, not even numbered
    QString heading; // over a page where a section of the sheet begins ("Řešení")
};

// The pages of a PDF, all made before the first is painted, so that each
// can say how many there are.
struct Sheet
{
    QString title;          // over the first page: "Hledání maxima · čísla 4, 8, 2, 9, 1"
    bool forPupils = false; // a worksheet: the first page has lines for the name, class and date
    QSizeF content = QSizeF(kStepArea.size()); // each page's, from kStepArea's corner
    std::vector<SheetPage> pages;
};

// A worksheet's questions need more room under the image than a step's sentence.
constexpr qreal kWorksheetHeight = 780;

// Room over and under each page's content, in the window's units: the
// sheet's title or a section's heading, and the page's number.
constexpr qreal kHeaderBand = 36;
constexpr qreal kFooterBand = 24;
constexpr qreal kPdfMarginMm = 10;

// The paper every PDF of the handouts is printed on.
QPageLayout pdfPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
}

// The content of a page `width` units wide: as tall as the paper leaves it
// under the heading and over the number, so that it fills both ways.
QSizeF pageContent(qreal width)
{
    const QRectF paper = pdfPage().paintRect(QPageLayout::Millimeter);
    return QSizeF(width, width * paper.height() / paper.width() - kHeaderBand - kFooterBand);
}

// Begins a sheet's solutions on the front of a leaf: printed on both sides,
// no answer is on the back of its question or of strips to cut out.
void beginSolutions(Sheet &sheet)
{
    if (sheet.pages.size() % 2 == 1)
        sheet.pages.push_back(SheetPage(nullptr));
}

// A text of a sheet, its size in the window's units.
QFont sheetFont(int pixels, bool bold = false)
{
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Texts one under another, each wrapped to the same width; measured before
// any page is painted, so that no question is split between two pages.
struct Paragraph
{
    QString text;
    QFont font;
    qreal spaceBefore = 0;
};
using Paragraphs = std::vector<Paragraph>;

// Texts are measured a little narrower than they are painted: the
// printer's metrics may run a hair wider than these.
constexpr qreal kMeasuredShare = 0.95;

// The height a paragraph takes, wrapped to the width.
qreal paragraphHeight(const Paragraph &paragraph, qreal width)
{
    return std::ceil(QFontMetricsF(paragraph.font)
                         .boundingRect(QRectF(0, 0, kMeasuredShare * width, 1e6), Qt::TextWordWrap, paragraph.text)
                         .height());
}

qreal paragraphsHeight(const Paragraphs &paragraphs, qreal width)
{
    qreal height = 0;
    for (const Paragraph &paragraph : paragraphs)
        height += paragraph.spaceBefore + paragraphHeight(paragraph, width);
    return height;
}

void paintParagraphs(QPainter &p, const Paragraphs &paragraphs, QPointF at, qreal width)
{
    p.setPen(Qt::black);
    for (const Paragraph &paragraph : paragraphs) {
        at.ry() += paragraph.spaceBefore;
        const qreal height = paragraphHeight(paragraph, width);
        p.setFont(paragraph.font);
        p.drawText(QRectF(at, QSizeF(width, height)), Qt::TextWordWrap, paragraph.text);
        at.ry() += height;
    }
}

// Blocks of the given heights in rows of `columns`, each row as tall as
// its tallest, the rows down a page `room` tall and on to the next page
// when it is full: a block is never split between pages.
struct FlowRow
{
    qreal top = 0;
    qreal height = 0;
    std::vector<size_t> blocks;
};
using FlowPage = std::vector<FlowRow>;

std::vector<FlowPage> flowRows(const std::vector<qreal> &heights, size_t columns, qreal gap, qreal room)
{
    std::vector<FlowPage> pages;
    qreal top = 0;
    for (size_t first = 0; first < heights.size(); first += columns) {
        FlowRow row;
        for (size_t k = first; k < std::min(heights.size(), first + columns); ++k) {
            row.blocks.push_back(k);
            row.height = std::max(row.height, heights[k]);
        }
        if (pages.empty() || (top > 0 && top + row.height > room)) {
            pages.emplace_back();
            top = 0;
        }
        row.top = top;
        pages.back().push_back(row);
        top += row.height + gap;
    }
    return pages;
}

// Thin grey rules between the rows of a page and between its columns, so
// that a pupil sees which answers belong to which question.
void paintRules(QPainter &p, const FlowPage &rows, const std::vector<qreal> &columnLefts, qreal right, qreal gap)
{
    p.save();
    p.setPen(QPen(QColor(160, 160, 160), 0.8));
    const qreal left = columnLefts.front();
    for (size_t r = 1; r < rows.size(); ++r) {
        const qreal y = rows[r].top - gap / 2;
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    for (size_t c = 1; c < columnLefts.size(); ++c)
        for (const FlowRow &row : rows)
            if (row.blocks.size() > c) {
                const qreal x = columnLefts[c] - gap / 2;
                p.drawLine(QPointF(x, row.top), QPointF(x, row.top + row.height));
            }
    p.restore();
}

// What each task looks for, in the tasks' order: a whole title each, since
// the words change with the task differently in each language.
constexpr std::array<const char *, kTaskTable.size()> kSearchTitles{
    QT_TRANSLATE_NOOP("Handout", "Hledání maxima"),
    QT_TRANSLATE_NOOP("Handout", "Hledání minima"),
    QT_TRANSLATE_NOOP("Handout", "Hledání pozice maxima"),
    QT_TRANSLATE_NOOP("Handout", "Hledání pozice minima"),
};

// "Hledání maxima", "Hledání pozice minima".
QString searchTitle(Task task) { return QCoreApplication::translate("Handout", kSearchTitles[size_t(task)]); }

// The title of a sheet on a run, with the numbers it read.
QString runTitle(const HandoutRun &run, Task task)
{
    return QCoreApplication::translate("Handout", "%1 · čísla %2")
        .arg(searchTitle(task), numbersText(run.form->computationState(), run.n()));
}

// A page per step that changes the picture.
Sheet stepSheet(HandoutRun &run, Task task)
{
    Sheet sheet;
    eachShowingStep(run, [&](const TraceRow &row) {
        sheet.pages.push_back({[scene = keep(run), row](QPainter &p) { paintPage(p, scene->scene(), row); }});
    });
    sheet.title = runTitle(run, task);
    return sheet;
}

// Where a canvas's shapes reach, in its coordinates.
QRect extent(const DisplayList &shapes)
{
    QRect reach;
    for (const auto &op : shapes.shapes())
        reach |= op->box;
    return reach;
}

// What a worksheet's question shows of the window before its step, in the
// window's coordinates: the listing with the line to run lit, the balls
// with their small print, the arrow and the caption over them, and the
// result once there is one. The chart is left out: the lit line says where
// the program is, in a third of the room.
QRect questionArea(const HandoutScene &scene)
{
    const QPoint image = scene.image.topLeft();
    QRect area = QRect(image + QPoint(kListingLeft, listingLineTop(1)),
                       image + QPoint(scene.image.width() - 1, listingLineTop(kListingLineCount + 1)))
                     .normalized();
    for (const HandoutScene::Ball &ball : scene.balls)
        if (ball.shapes)
            area |= extent(*ball.shapes).translated(ball.pos);
    for (const HandoutScene::Label &label : scene.ballLabels)
        area |= label.box;
    if (!scene.captionText.isEmpty())
        area |= scene.caption;
    if (scene.arrow) {
        const std::vector<QPoint> arrow = pointerArrowShape(scene.arrow->x(), scene.arrow->y());
        area |= QPolygon(QList<QPoint>(arrow.begin(), arrow.end())).boundingRect();
    }
    // The result's name over its box, as wide as a word.
    if (!scene.result.isEmpty())
        area |= scene.resultBox.adjusted(0, -18, 60, 0);
    return area.adjusted(-4, -4, 4, 4);
}

// A question as a worksheet prints it, and the picture before its step.
struct AskedQuestion
{
    std::shared_ptr<const KeptScene> scene;
    int number = 0;
    Question question;
};

// Beside the picture: the question, its answers A–D and a line for the pupil's.
Paragraphs questionText(const AskedQuestion &asked)
{
    const Question &q = asked.question;
    Paragraphs text{{QCoreApplication::translate("Handout", "Otázka %1").arg(asked.number), sheetFont(14, true)},
                    {q.text, sheetFont(16), 4}};
    for (int k = 0; k < q.answers.size(); ++k)
        text.push_back(
            {QStringLiteral("%1   %2").arg(Question::letter(k)).arg(q.answers[k]), sheetFont(16), k == 0 ? 10.0 : 2.0});
    text.push_back({QCoreApplication::translate("Handout", "Odpověď: ______"), sheetFont(16), 14});
    return text;
}

// A solution's line: the question's number, the question, the right answer
// and why; each a column.
std::array<Paragraphs, 4> solutionText(const AskedQuestion &asked)
{
    const Question &q = asked.question;
    return {Paragraphs{{QCoreApplication::translate("Handout", "Otázka %1").arg(asked.number), sheetFont(14, true)}},
            Paragraphs{{q.text, sheetFont(14)}},
            Paragraphs{{QCoreApplication::translate("Handout", "Správná odpověď je %1").arg(q.rightAnswer()),
                        sheetFont(14, true)}},
            Paragraphs{{q.explanation, sheetFont(14)}}};
}

// A worksheet's page is this many of the window's units wide: two columns
// of questions, each the listing and the balls at about the size the
// window shows them, and two rows of them for ten numbers.
constexpr qreal kWorksheetWidth = 1400;
constexpr size_t kQuestionColumns = 2;
constexpr qreal kCellGap = 16;      // between questions, across and down
constexpr qreal kPictureGap = 12;   // between a question's picture and its text
constexpr qreal kSheetInset = 4;    // from the page's edges, as the heading
constexpr qreal kSolutionGap = 10;  // between the lines of the solutions
constexpr qreal kSolutionsTop = 12; // under the heading "Řešení"

// The pages of questions: two to a row, each the picture before its step
// beside its text, as many rows to a page as fit.
void addQuestionPages(Sheet &sheet, const std::vector<AskedQuestion> &asked)
{
    const qreal width = sheet.content.width() - 2 * kSheetInset;
    // Every question's picture framed alike, so that the listing and the
    // balls stand in the same place in each.
    QRect shown;
    for (const AskedQuestion &a : asked)
        shown |= questionArea(a.scene->scene());
    const qreal cellWidth = (width - kCellGap * (kQuestionColumns - 1)) / kQuestionColumns;
    const qreal textWidth = cellWidth - shown.width() - kPictureGap;
    std::vector<qreal> columnLefts;
    for (size_t c = 0; c < kQuestionColumns; ++c)
        columnLefts.push_back(kSheetInset + qreal(c) * (cellWidth + kCellGap));
    std::vector<qreal> heights;
    for (const AskedQuestion &a : asked)
        heights.push_back(std::max<qreal>(shown.height(), paragraphsHeight(questionText(a), textWidth)));
    for (const FlowPage &rows : flowRows(heights, kQuestionColumns, kCellGap, sheet.content.height())) {
        std::vector<AskedQuestion> on;
        for (const FlowRow &row : rows)
            for (size_t block : row.blocks)
                on.push_back(asked[block]);
        sheet.pages.push_back({[=](QPainter &p) {
            p.translate(kStepArea.topLeft());
            paintRules(p, rows, columnLefts, kSheetInset + width, kCellGap);
            auto next = on.begin();
            for (const FlowRow &row : rows)
                for (size_t c = 0; c < row.blocks.size(); ++c, ++next) {
                    const QPointF at(columnLefts[c], row.top);
                    p.save();
                    p.translate(at - QPointF(shown.topLeft()));
                    paintScene(p, next->scene->scene(), shown);
                    p.restore();
                    paintParagraphs(p, questionText(*next), at + QPointF(shown.width() + kPictureGap, 0), textWidth);
                }
        }});
    }
}

// The pages of solutions, headed "Řešení": a line for each question, in
// columns: its number, the question, the right answer, why.
void addSolutionPages(Sheet &sheet, const std::vector<AskedQuestion> &asked)
{
    const qreal width = sheet.content.width() - 2 * kSheetInset;
    const qreal room = width - 3 * kCellGap;
    // The number, the question and the answer each as wide as its longest
    // text, the rest for why; when that leaves too little, set shares of
    // the width, the texts wrapped in them.
    std::array<qreal, 4> widths{};
    for (const AskedQuestion &a : asked) {
        const std::array<Paragraphs, 4> columns = solutionText(a);
        for (size_t c = 0; c < columns.size(); ++c)
            for (const Paragraph &paragraph : columns[c])
                widths[c] = std::max(widths[c], std::ceil(QFontMetricsF(paragraph.font).horizontalAdvance(paragraph.text)
                                                          / kMeasuredShare));
    }
    widths[3] = room - widths[0] - widths[1] - widths[2];
    if (widths[3] < 0.3 * room)
        widths = {0.07 * room, 0.33 * room, 0.24 * room, 0.36 * room};
    std::vector<qreal> lefts;
    qreal left = kSheetInset;
    for (qreal column : widths) {
        lefts.push_back(left);
        left += column + kCellGap;
    }
    std::vector<qreal> heights;
    for (const AskedQuestion &a : asked) {
        const std::array<Paragraphs, 4> columns = solutionText(a);
        qreal height = 0;
        for (size_t c = 0; c < columns.size(); ++c)
            height = std::max(height, paragraphsHeight(columns[c], widths[c]));
        heights.push_back(height);
    }
    const std::vector<FlowPage> pages = flowRows(heights, 1, kSolutionGap, sheet.content.height() - kSolutionsTop);
    for (const FlowPage &rows : pages) {
        std::vector<AskedQuestion> on;
        for (const FlowRow &row : rows)
            on.push_back(asked[row.blocks.front()]);
        sheet.pages.push_back({[=](QPainter &p) {
            p.translate(kStepArea.topLeft() + QPointF(0, kSolutionsTop));
            paintRules(p, rows, {kSheetInset}, kSheetInset + width, kSolutionGap);
            for (size_t r = 0; r < rows.size(); ++r) {
                const std::array<Paragraphs, 4> columns = solutionText(on[r]);
                for (size_t c = 0; c < columns.size(); ++c)
                    paintParagraphs(p, columns[c], QPointF(lefts[c], rows[r].top), widths[c]);
            }
        }});
        if (&rows == &pages.front())
            sheet.pages.back().heading = QCoreApplication::translate("Handout", "Řešení");
    }
}

// A pupil's worksheet: the questions several to a page, each with the
// picture before its step; then the right answers together in the same
// order, begun on the front of a leaf. No question is split between
// pages, and turning a leaf never shows an answer.
Sheet worksheet(HandoutRun &run, Task task)
{
    std::vector<AskedQuestion> asked;
    for (;;) {
        const std::optional<Question> q = questionBefore(run.form->computationState(), run.n(), run.random);
        if (q)
            asked.push_back({keep(run), int(asked.size()) + 1, *q});
        if (!run.step() || run.finished())
            break;
    }
    Sheet sheet;
    sheet.forPupils = true;
    sheet.title = runTitle(run, task);
    sheet.content = pageContent(kWorksheetWidth);
    addQuestionPages(sheet, asked);
    beginSolutions(sheet);
    addSolutionPages(sheet, asked);
    return sheet;
}

// Over the hunt's solution, with how the class did when it is known:
// "Najdi chybu · řešení · Nalezeno na 2. pokus".
QString faultSolutionHeading(const QString &outcome)
{
    return outcome.isEmpty() ? QCoreApplication::translate("Handout", "Najdi chybu · řešení")
                             : QCoreApplication::translate("Handout", "Najdi chybu · řešení · %1").arg(outcome);
}

// "Najdi chybu" on paper: the faulty program run on the request's numbers
// and on numbers that show the fault, the question, and the solution on a
// page of its own.
Sheet faultWorksheet(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, HandoutRun &first)
{
    Sheet sheet;
    sheet.forPupils = true;
    sheet.content.setHeight(kWorksheetHeight);
    const int n = first.n();
    const FaultHunt hunt(request.program.task, *request.fault);
    HandoutRequest second = request;
    const std::optional<PreparedNumbers> shows = request.fault->reveals[size_t(request.program.task)];
    second.values = preparedNumbers(shows.value_or(PreparedNumbers::Mixed), n, request.program.task);
    HandoutRun other(second, makeWindow);
    int number = 0;
    for (HandoutRun *run : {&first, &other}) {
        while (run->step()) {
        }
        const AnimatedComputation::State s = run->form->computationState();
        ++number;
        QString text =
            QCoreApplication::translate("Handout", "V programu je jedna chyba. Běh %1 na číslech %2: program vypsal %3.")
                .arg(number)
                .arg(numbersText(s, n), run->form->scene().result);
        if (number == 2)
            text += QStringLiteral("\n\n") + QCoreApplication::translate("Handout", "Na kterém řádku je chyba? ______");
        sheet.pages.push_back({[scene = keep(*run), number, text](QPainter &p) {
            const QString over = QCoreApplication::translate("Handout", "Najdi chybu · běh %1").arg(number);
            paintText(p, scene->scene(), over, text, 150);
            paintScene(p, scene->scene());
        }});
    }
    const QString heading = faultSolutionHeading(request.outcome);
    beginSolutions(sheet);
    sheet.pages.push_back({[scene = keep(other), heading, solution = hunt.explanation(n)](QPainter &p) {
        paintText(p, scene->scene(), heading, solution, 150);
        paintScene(p, scene->scene());
    }});
    sheet.title = runTitle(first, request.program.task);
    return sheet;
}

// A puzzle sheet's heading, and what to do under it.
void paintPuzzleHeading(QPainter &p, const QString &title, const QString &note)
{
    QFont font = platformFont(kUiFontFamily, kUiFontPoints);
    font.setPixelSize(16);
    p.setPen(Qt::black);
    p.setFont(font);
    p.drawText(QPointF(20, 40), title);
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(20, 52, 600, 40), Qt::TextWordWrap, note);
}

// A puzzle sheet's title: the puzzle is on no numbers, only on their count.
QString puzzleTitle(Task task, int n)
{
    return QCoreApplication::translate("Handout", "%1 · n = %2").arg(searchTitle(task)).arg(n);
}

// "Slož program" on paper: the declarations as they stand, the other lines
// shuffled, each in a box with cut lines; then, the back of the strips left
// empty, the program in order.
Sheet puzzleSheet(const HandoutRequest &request, int n, Random &random)
{
    const Task task = request.program.task;
    const QStringList shuffled = Puzzle(task, n, request.distractors, random).lines();
    const Algorithm program = Algorithm::of(task);
    Sheet sheet;
    sheet.forPupils = true;
    sheet.content.setHeight(kWorksheetHeight);
    sheet.title = puzzleTitle(task, n);
    const auto listingFont = [] {
        QFont font = platformFont(kUiFontFamily, kUiFontPoints);
        font.setPixelSize(16);
        return font;
    };
    sheet.pages.push_back({[=](QPainter &p) {
        paintPuzzleHeading(p, QCoreApplication::translate("Handout", "Slož program · rozstříhej a slož"),
                           QCoreApplication::translate("Handout",
                                                       "Řádky programu jsou zamíchané. Rozstříhej je podél čárkovaných "
                                                       "čar a slož program, který najde, co úloha „%1“ hledá. Některé "
                                                       "řádky do programu nepatří.")
                               .arg(taskName(task)));
        p.setFont(listingFont());
        for (int k = 1; k <= 3; ++k)
            p.drawText(QPointF(30, 100 + 22 * k), ListingLine(k, n, program));
        QPen cut(Qt::black, 0.8, Qt::DashLine);
        for (int k = 0; k < shuffled.size(); ++k) {
            const QRectF box(30, 190 + 38 * k, 420, 30);
            p.setPen(cut);
            p.drawRect(box);
            p.setPen(Qt::black);
            p.drawText(box.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, shuffled[k]);
        }
        QFont small = listingFont();
        small.setPixelSize(12);
        p.setFont(small);
        p.drawText(QPointF(460, 190 + 15), QStringLiteral("✂"));
    }});
    beginSolutions(sheet);
    sheet.pages.push_back({[=, distractors = request.distractors](QPainter &p) {
        paintPuzzleHeading(p, QCoreApplication::translate("Handout", "Slož program · řešení"),
                           QCoreApplication::translate("Handout", "Řádky, které do programu nepatří: %1.")
                               .arg(distractorLines(task, n, distractors).join(QStringLiteral(", "))));
        p.setFont(listingFont());
        for (int k = 1; k <= kListingLineCount; ++k)
            p.drawText(QPointF(30, 100 + 22 * k), ListingLine(k, n, program));
    }});
    return sheet;
}

// The chart with these texts, drawn as the window draws it, then put on the
// page as vectors; the empty blocks numbered.
void paintPuzzleChart(QPainter &p, const ChartTexts &texts, const std::vector<int> &emptyBlocks)
{
    const Grid grid;
    ShapesBitmap drawn(QSize(300, 590));
    Canvas canvas(drawn);
    for (int block = 1; block <= kBlockCount; ++block)
        DrawBlock(canvas, grid, block, 0, texts);
    p.save();
    p.translate(20, 90);
    drawn.shapes.paint(p);
    p.restore();
    QFont small = platformFont(kUiFontFamily, kUiFontPoints);
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Qt::black);
    for (int block : emptyBlocks) {
        const QRect box = grid.box(blockCell(block).col, blockCell(block).row).translated(20, 90);
        p.drawText(QPointF(box.left() - 4, box.top() - 3), QStringLiteral("%1").arg(block));
    }
}

// "Doplň diagram" on paper: the chart with its empty blocks numbered and
// the texts to write in them, lettered; then, on the front of another
// leaf, the chart as it should be.
Sheet chartSheet(const HandoutRequest &request, int n)
{
    const Task task = request.program.task;
    ChartPuzzle puzzle(task, n, request.emptyBlocks, request.distractors);
    const std::vector<int> blocks = puzzle.emptyBlocks();
    const QStringList palette = puzzle.palette();
    const ChartTexts empty = puzzle.chartTexts();
    for (int block : blocks)
        puzzle.fill(block, puzzle.rightText(block));
    const ChartTexts solved = puzzle.chartTexts();
    QStringList unused;
    for (const QString &text : palette) {
        bool used = false;
        for (int block : blocks)
            used = used || puzzle.rightText(block) == text;
        if (!used)
            //: A text of the chart quoted, in the language's quotation marks.
            unused << QCoreApplication::translate("Handout", "„%1“").arg(text);
    }
    Sheet sheet;
    sheet.forPupils = true;
    sheet.content.setHeight(kWorksheetHeight);
    sheet.title = puzzleTitle(task, n);
    sheet.pages.push_back({[=](QPainter &p) {
        paintPuzzleHeading(p, QCoreApplication::translate("Handout", "Doplň diagram · dopiš texty do prázdných bloků"),
                           QCoreApplication::translate("Handout",
                                                       "Do každého očíslovaného prázdného bloku napiš jeden z textů "
                                                       "vpravo tak, aby diagram našel, co úloha „%1“ hledá. Některé "
                                                       "texty do diagramu nepatří.")
                               .arg(taskName(task)));
        paintPuzzleChart(p, empty, blocks);
        QFont font = platformFont(kUiFontFamily, kUiFontPoints);
        font.setPixelSize(16);
        p.setFont(font);
        p.drawText(QPointF(360, 130), QCoreApplication::translate("Handout", "Texty:"));
        for (int k = 0; k < palette.size(); ++k)
            p.drawText(QPointF(370, 160 + 28 * k), QStringLiteral("%1)  %2").arg(QChar(u'A' + k)).arg(palette[k]));
        for (int k = 0; k < int(blocks.size()); ++k)
            p.drawText(QPointF(370, 200 + 28 * (palette.size() + k)),
                       QCoreApplication::translate("Handout", "blok %1: ______").arg(blocks[size_t(k)]));
    }});
    beginSolutions(sheet);
    sheet.pages.push_back({[=](QPainter &p) {
        paintPuzzleHeading(p, QCoreApplication::translate("Handout", "Doplň diagram · řešení"),
                           unused.isEmpty() ? QString()
                                            : QCoreApplication::translate("Handout", "Texty, které do diagramu nepatří: %1.")
                                                  .arg(unused.join(QStringLiteral(", "))));
        paintPuzzleChart(p, solved, blocks);
    }});
    return sheet;
}

Sheet sheetFor(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, HandoutRun &run)
{
    if (request.construct == kConstructProgram)
        return puzzleSheet(request, run.n(), run.random);
    if (request.construct == kConstructChart)
        return chartSheet(request, run.n());
    if (request.fault)
        return faultWorksheet(request, makeWindow, run);
    if (request.predict)
        return worksheet(run, request.program.task);
    return stepSheet(run, request.program.task);
}

// The sheet's pages, each with "strana 3 / 22" at the bottom, the first
// with the title and, on a worksheet, the lines for the pupil's name.
bool paintSheet(QPdfWriter &pdf, const Sheet &sheet)
{
    QPainter p;
    if (sheet.pages.empty() || !p.begin(&pdf))
        return false;
    const QRect area = p.viewport();
    const qreal scale = std::min(area.width() / sheet.content.width(),
                                 area.height() / (kHeaderBand + sheet.content.height() + kFooterBand));
    const QSizeF page(area.width() / scale, area.height() / scale);
    const QFont text = platformFont(kUiFontFamily, kUiFontPoints);
    QFont heading = text;
    heading.setPixelSize(16);
    heading.setBold(true);
    QFont form = text;
    form.setPixelSize(13);
    // As far in from the edges as the image under it.
    const QRectF header(4, 0, page.width() - 8, kHeaderBand);
    const int count = int(sheet.pages.size());
    for (int k = 0; k < count; ++k) {
        if (k > 0 && !pdf.newPage())
            return false;
        if (!sheet.pages[size_t(k)].paint)
            continue;
        p.save();
        p.scale(scale, scale);
        p.setPen(Qt::black);
        p.setFont(heading);
        p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, k == 0 ? sheet.title : sheet.pages[size_t(k)].heading);
        if (k == 0 && sheet.forPupils) {
            p.setFont(form);
            p.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                       QCoreApplication::translate("Handout", "Jméno: ________ Třída: ____ Datum: ______"));
        }
        p.setFont(text);
        p.drawText(QRectF(0, page.height() - kFooterBand, page.width(), kFooterBand), Qt::AlignCenter,
                   QCoreApplication::translate("Handout", "strana %1 / %2").arg(k + 1).arg(count));
        p.translate(QPointF(0, kHeaderBand) - QPointF(kStepArea.topLeft()));
        sheet.pages[size_t(k)].paint(p);
        p.restore();
    }
    return p.end();
}

HandoutResult writePdf(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QByteArray &bytes)
{
    HandoutRun run(request, makeWindow);
    const Sheet sheet = sheetFor(request, makeWindow, run);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    setUpA4Pdf(pdf, pdfPage().orientation(), kPdfMarginMm, sheet.title);
    if (!paintSheet(pdf, sheet))
        return failure(1, QCoreApplication::translate("Handout", "PDF se nepodařilo vytvořit."));
    return {};
}

// A step as a GIF frame shows it: what its page shows, at the zoom.
QImage stepPicture(const HandoutScene &scene, const TraceRow &row, qreal scale)
{
    QImage picture(QSize(int(std::ceil(kStepArea.width() * scale)), int(std::ceil(kStepArea.height() * scale))),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.scale(scale, scale);
    p.translate(-kStepArea.topLeft());
    paintPage(p, scene, row);
    p.end();
    return picture;
}

// A frame in a GIF's 256 colours. At 100 % a frame has fewer and keeps
// them all; text smoothed at a zoom adds shades of its edges, which go to
// the nearest of the 256 colours used most. (Qt's fixed colour cube would
// turn the balls' pale fill and the lit blocks' yellow to other colours.)
QImage gifColours(const QImage &frame)
{
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    const auto pixel = [&rgb](int x, int y) { return reinterpret_cast<const QRgb *>(rgb.constScanLine(y))[x] | 0xFF000000u; };
    QHash<QRgb, qsizetype> uses;
    for (int y = 0; y < rgb.height(); ++y) {
        // Counted a run of equal pixels at a time: most of a frame is runs.
        for (int x = 0; x < rgb.width();) {
            const QRgb c = pixel(x, y);
            int end = x + 1;
            while (end < rgb.width() && pixel(end, y) == c)
                ++end;
            uses[c] += end - x;
            x = end;
        }
    }
    std::vector<std::pair<QRgb, qsizetype>> ranked;
    for (auto [colour, count] : uses.asKeyValueRange())
        ranked.emplace_back(colour, count);
    // Ties by the colour itself, so that the same frame always gives the same file.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    ranked.resize(std::min<size_t>(ranked.size(), 256));
    QList<QRgb> table;
    QHash<QRgb, uchar> index;
    for (const auto &[colour, count] : ranked) {
        index.insert(colour, uchar(table.size()));
        table << colour;
    }
    const auto nearest = [&table](QRgb c) {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int k = 0; k < table.size(); ++k) {
            const int r = qRed(c) - qRed(table[k]), g = qGreen(c) - qGreen(table[k]), b = qBlue(c) - qBlue(table[k]);
            const int distance = r * r + g * g + b * b;
            if (distance < bestDistance) {
                best = k;
                bestDistance = distance;
            }
        }
        return uchar(best);
    };
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        uchar *line = out.scanLine(y);
        QRgb last = 0;
        uchar lastIndex = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = pixel(x, y);
            if (x == 0 || c != last) {
                auto found = index.constFind(c);
                if (found == index.constEnd())
                    found = index.insert(c, nearest(c));
                last = c;
                lastIndex = *found;
            }
            line[x] = lastIndex;
        }
    }
    return out;
}

int writeToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

HandoutResult writeGif(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QByteArray &bytes)
{
    HandoutRun run(request, makeWindow);
    std::vector<QImage> frames;
    eachShowingStep(run, [&](const TraceRow &row) {
        frames.push_back(gifColours(stepPicture(run.form->scene(), row, request.zoom / 100.0)));
    });
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, writeToBuffer, &error);
    if (!gif)
        return failure(1, QCoreApplication::translate("Handout", "GIF se nepodařilo vytvořit: %1")
                              .arg(QString::fromUtf8(GifErrorString(error))));
    const auto fail = [&](const char *what) {
        EGifCloseFile(gif, &error);
        return failure(1, QCoreApplication::translate("Handout", "GIF se nepodařilo vytvořit (%1).").arg(QLatin1String(what)));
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
        return failure(1, QCoreApplication::translate("Handout", "GIF se nepodařilo dokončit: %1")
                              .arg(QString::fromUtf8(GifErrorString(error))));
    return {};
}

// The page steps through the run as "Krok dál" does; with predict, the
// questions are drawn as the worksheet draws them, so that a seed gives
// the same questions in both.
HandoutResult writeHtml(const HandoutRequest &request, const HandoutWindowFactory &makeWindow, QByteArray &bytes)
{
    HandoutRun run(request, makeWindow);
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
    page.heading = task == Task::Maximum
        ? QCoreApplication::translate("Handout", "Algoritmus hledání maxima")
        : QCoreApplication::translate("Handout", "Algoritmus hledání maxima · %1").arg(taskName(task));
    page.title = QCoreApplication::translate("Handout", "%1 · čísla %2").arg(page.heading, page.numbers);
    const ProgramWords &words = programWords(request.program);
    page.kept = words.kept;
    page.keepsPosition = request.program.keepsPosition();
    if (request.fault) {
        const FaultHunt hunt(task, *request.fault);
        page.faultHeading = faultSolutionHeading(request.outcome);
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
    HandoutRun run(request, makeWindow);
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
    if (suffix.isEmpty())
        return failure(2, QCoreApplication::translate("Handout",
                                                      "--export: neznámá přípona (žádná); umím .png, .pdf, .gif a .html."));
    return failure(2, QCoreApplication::translate("Handout",
                                                  "--export: neznámá přípona „.%1“; umím .png, .pdf, .gif a .html.")
                          .arg(suffix));
}
