/*
 * Turns a handout into one self-contained HTML page. WebPicture::of() takes what is needed out of
 * a drawn scene. webPage() first runs the pictures of all steps through idsOf(), which turns
 * shapes into SVG snippets and files them in one Shared table, so a snippet used by many steps is
 * written once in the data. Then it writes the steps as JSON numbers into that table, the first
 * step also as plain SVG, the trace as an HTML table, and last the data and the script that reads
 * it. The table must be complete before it is written out.
 */
#include "web/web_page.h"

#include "language/language.h"
#include "modes/pointer_arrow.h"
#include "platform/fonts.h"
#include "web/page_assets.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// The picture keeps the lists of shapes, not the scene that held them. A ball without shapes still
// gets an entry with an empty list, so its position is not lost.
WebPicture WebPicture::of(const HandoutScene &scene)
{
    WebPicture p;
    p.image = scene.image;
    if (scene.imageShapes)
        p.imageShapes = scene.imageShapes->shapes();
    for (const HandoutScene::Ball &ball : scene.balls)
        p.balls.push_back({ball.pos, ball.shapes ? ball.shapes->shapes() : DisplayList::Shapes{}});
    p.caption = scene.caption;
    p.captionText = scene.captionText;
    p.arrow = scene.arrow;
    p.result = scene.result;
    p.task = scene.task;
    return p;
}

// The three verdicts are whole sentences made here, in the language of the moment of the call;
// questionJson() stores all three and the script picks one.
QString webVerdictRight(const Question &q)
{
    return QCoreApplication::translate("WebPage", "Správně. %1").arg(q.explanation);
}

QString webVerdictWrong(const Question &q)
{
    // Both texts go into one arg() call, which fills the places in a single pass; with two calls a
    // "%2" inside the answer would be filled by the explanation.
    return QCoreApplication::translate("WebPage", "Chyba. Správná odpověď je %1 %2").arg(q.rightAnswer(), q.explanation);
}

QString webVerdictShown(const Question &q)
{
    return QCoreApplication::translate("WebPage", "Správná odpověď je %1 %2").arg(q.rightAnswer(), q.explanation);
}

namespace {

// Coordinates to a hundredth of a pixel, without trailing zeros: the same
// shape always gives the same text, so that steps share it.
QString num(qreal v)
{
    // 12.3456 becomes 1234.56, is rounded to 1235 and comes out as 12.35.
    const qreal rounded = std::round(v * 100) / 100;
    // A small negative such as -0.001 rounds to minus zero, which would print as "-0" and make a
    // second text for the same place. QString::number() writes a decimal point in any locale, as
    // SVG needs.
    return QString::number(rounded == 0 ? 0 : rounded, 'g', 12);
}

QString colour(TColor c)
{
    // A TColor keeps red in the lowest byte and blue in the third, the reverse of the order in an
    // HTML colour: 0x0000FF is red.
    const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
    // A multiple of 17 has two equal hex digits (0x33 = 3 · 17), so when all three channels are
    // such, one digit each is enough: 255, 0, 0 gives "#f00".
    if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0)
        return QStringLiteral("#%1%2%3").arg(r / 17, 0, 16).arg(g / 17, 0, 16).arg(b / 17, 0, 16);
    // Each channel is padded to two digits; without that 10 would give "a" instead of "0a" and the
    // colour would have the wrong length.
    return QStringLiteral("#%1%2%3").arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0'));
}

// Quotes are escaped as well as the angle brackets and the ampersand, so the result fits into a
// double-quoted attribute too.
QString escaped(const QString &text) { return text.toHtmlEscaped(); }

QString rect(const QRectF &r, TColor fill)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
        .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()), colour(fill));
}

// The two families the program draws with get a class whose fonts stand in
// for them where Liberation is missing (a phone): Arial and Courier New
// have the same widths.
QString fontAttributes(const QFont &font)
{
    QString family;
    if (font.family() == kUiFontFamily)
        family = QStringLiteral("class=\"u\"");
    else if (font.family() == kFixedFontFamily)
        family = QStringLiteral("class=\"m\"");
    else
        family = QStringLiteral("font-family=\"%1\"").arg(escaped(font.family()));
    // The font must be sized in pixels: QFont gives -1 here for one sized in points.
    return QStringLiteral("%1 font-size=\"%2\"").arg(family).arg(font.pixelSize());
}

// A line of text with its left end at x and its baseline at y, as wide as
// Qt lays it out: another browser's font of other widths is squeezed or
// stretched to that, so that the text stays in its box.
QString textAt(const QFont &font, qreal x, qreal y, const QString &text, qreal room, TColor ink = clBlack)
{
    // Text that would be 80 wide in a room of 60 gets a length of 60 and is squeezed; text
    // narrower than its room keeps its own width.
    const qreal wide = std::min(QFontMetricsF(font).horizontalAdvance(text), room);
    QString length;
    // A single character or blank text is left at the browser's own width.
    if (wide > 0 && text.trimmed().size() > 1)
        length = QStringLiteral(" textLength=\"%1\" lengthAdjust=\"spacingAndGlyphs\"").arg(num(wide));
    QString fill;
    // Black is what SVG fills with by default, so leaving it out only shortens the markup.
    if (ink != clBlack)
        fill = QStringLiteral(" fill=\"%1\"").arg(colour(ink));
    return QStringLiteral("<text %1 x=\"%2\" y=\"%3\"%4%5>%6</text>")
        .arg(fontAttributes(font), num(x), num(y), length, fill, escaped(text));
}

// One shape as DisplayList::paint draws it: pixel (x, y) is the unit square
// from (x, y), outlines run through the pixels' centres.
QString shapeMarkup(const DisplayList::Op &op)
{
    using Op = DisplayList::Op;
    const QRectF box(op.box);
    switch (op.kind) {
    case Op::Rectangle:
        // A stroke reaches half a pixel to both sides of its path, so the path is drawn in by half
        // a pixel. A box 10 wide at x = 3 becomes x = 3.5 and width 9, and its outline covers
        // exactly 3 to 13.
        if (box.width() > 2 && box.height() > 2 && op.pen != op.brush)
            return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\"/>")
                .arg(num(box.x() + 0.5), num(box.y() + 0.5), num(box.width() - 1), num(box.height() - 1),
                     colour(op.brush), colour(op.pen));
        // A box at most two pixels wide or high is all outline, and with equal colours the outline
        // cannot be told from the inside, so one fill in the pen's colour does.
        return rect(box, op.pen);
    case Op::Ellipse:
        // The centre is taken from the QRectF, where it may fall on a half; QRect::center() would
        // round it. A box 10 wide at 0 gives a centre of 5 and a radius of 4.5, whose stroke ends
        // at 0 and 10.
        return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" stroke=\"%6\"/>")
            .arg(num(box.center().x()), num(box.center().y()), num((box.width() - 1) / 2), num((box.height() - 1) / 2),
                 colour(op.brush), colour(op.pen));
    case Op::Polygon: {
        QStringList points;
        for (const QPoint &p : op.points)
            points << num(p.x() + 0.5) + QLatin1Char(',') + num(p.y() + 0.5);
        return QStringLiteral("<polygon points=\"%1\" fill=\"%2\" stroke=\"%3\"/>")
            .arg(points.join(QLatin1Char(' ')), colour(op.brush), colour(op.pen));
    }
    case Op::Line: {
        const QPoint from = op.line.p1(), to = op.line.p2();
        // A line of no length gives empty markup; it still gets a number in the table, and placing
        // it adds nothing.
        if (from == to)
            return {};
        // Horizontal and vertical lines become filled rectangles over the cells that
        // straightLineCells() gives; slanted ones stay strokes.
        if (from.y() == to.y() || from.x() == to.x()) {
            return rect(QRectF(straightLineCells(from, to)), op.pen);
        }
        return QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\"/>")
            .arg(num(from.x() + 0.5), num(from.y() + 0.5), num(to.x() + 0.5), num(to.y() + 0.5), colour(op.pen));
    }
    case Op::Text: {
        // The background comes first so that the text lies on it, and it is drawn even when the
        // text is blank, since it may cover what was drawn before.
        QString out = rect(box, op.brush);
        if (op.text.trimmed().isEmpty())
            return out;
        const QFont font = platformFont(op.family, op.size);
        // SVG places text by its baseline, so the font's ascent is added to the top of the box.
        return out + textAt(font, box.left(), box.top() + QFontMetricsF(font).ascent(), op.text, box.width(), op.textColor);
    }
    }
    return {};
}

// Word-wrapped in the box as QPainter::drawText wraps it.
QString wrappedText(const QFont &font, const QRect &box, const QString &text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString lines;
    layout.beginLayout();
    qreal y = 0;
    // createLine() gives an invalid line once the text is used up; an empty text leaves the result
    // empty. The height of the box is not consulted, so a long text runs on below it.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line breaks, so it must be set before textStart() and
        // textLength() are read.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        // The space at which a line was broken is cut off; left in, it would count in the measured
        // width and the visible words would be stretched over it.
        const QString part = text.mid(line.textStart(), line.textLength()).trimmed();
        if (!part.isEmpty())
            lines += textAt(font, box.left(), box.top() + y + line.ascent(), part, box.width());
        // A line with nothing to write still takes its height, so the lines after it keep their
        // places.
        y += line.height();
    }
    layout.endLayout();
    return lines;
}

// Every shape, group of a ball's shapes and text over the picture is kept
// once; a step lists them by number.
class Shared
{
public:
    // Looks a shape up by its address first, which spares making its markup again for every step
    // that shares the object. Two separate objects with the same markup still end with one number,
    // through markup().
    int shape(const std::shared_ptr<const DisplayList::Op> &op)
    {
        if (const auto found = byShape_.constFind(op.get()); found != byShape_.constEnd())
            return *found;
        const int id = markup(shapeMarkup(*op));
        byShape_.insert(op.get(), id);
        kept_.push_back(op); // the address stays that shape's while it is looked up
        return id;
    }
    int markup(const QString &text)
    {
        if (const auto found = byMarkup_.constFind(text); found != byMarkup_.constEnd())
            return *found;
        // A number is the position in markups_ and does not change afterwards. Numbers are given
        // in order of first use, so the shapes of a picture tend to form long runs, which ranges()
        // writes briefly.
        const int id = int(markups_.size());
        markups_ << text;
        byMarkup_.insert(text, id);
        return id;
    }
    int ball(const DisplayList::Shapes &shapes)
    {
        std::vector<int> ids;
        for (const auto &op : shapes)
            ids.push_back(shape(op));
        // Equal lists of numbers give equal texts and different lists different ones, so the text
        // can serve as the key as well as the form written into the page.
        const QString key = ranges(ids);
        if (const auto found = byBall_.constFind(key); found != byBall_.constEnd())
            return *found;
        const int id = int(balls_.size());
        balls_ << key;
        ballShapes_.push_back(std::move(ids));
        byBall_.insert(key, id);
        return id;
    }
    // The group must be a number that ball() returned; there is no check.
    const std::vector<int> &ballShapes(int group) const { return ballShapes_[size_t(group)]; }
    const QStringList &markups() const { return markups_; }
    const QStringList &balls() const { return balls_; }
    // Puts the snippets together in the order of the numbers, which is the order of painting:
    // later ones lie on top.
    QString joined(const std::vector<int> &ids) const
    {
        QString out;
        for (int id : ids)
            out += markups_[id];
        return out;
    }

    // "0-57,60,59": runs of consecutive numbers, in the order given.
    static QString ranges(const std::vector<int> &ids)
    {
        // Runs count upwards only: 0, 1, 2, 5, 4 gives "0-2,5,4". The order is kept because it is
        // the painting order, and a repeated number is written again. An empty list gives an empty
        // text, which the script reads back as no shapes.
        QStringList parts;
        for (size_t k = 0; k < ids.size();) {
            size_t end = k;
            while (end + 1 < ids.size() && ids[end + 1] == ids[end] + 1)
                ++end;
            parts << (end == k ? QString::number(ids[k]) : QStringLiteral("%1-%2").arg(ids[k]).arg(ids[end]));
            k = end + 1;
        }
        return parts.join(QLatin1Char(','));
    }

private:
    QHash<const DisplayList::Op *, int> byShape_;
    std::vector<std::shared_ptr<const DisplayList::Op>> kept_;
    QHash<QString, int> byMarkup_;
    QStringList markups_;
    QHash<QString, int> byBall_;
    // balls_ and ballShapes_ grow together and share their index: the text goes into the page's
    // data, the numbers serve to draw the first step.
    QStringList balls_;
    std::vector<std::vector<int>> ballShapes_;
};

// A step's picture as numbers into the shared table.
struct PictureIds
{
    // Image and ball shapes are relative to the corner of the image and to the ball's position, so
    // a ball that only moves keeps its group and changes just pos.
    std::vector<int> image;
    struct Ball
    {
        QPoint pos;
        int group;
    };
    std::vector<Ball> balls;
    std::vector<int> over; // the caption, the arrow and the result, in the window's coordinates
};

QFont uiFont() { return platformFont(kUiFontFamily, kUiFontPoints); }

// Used both for drawing and for measuring in extentOf(), so that the picture is wide enough for
// the very text it shows.
QString resultText(const WebPicture &p)
{
    return QStringLiteral("%1: %2").arg(taskResultName(p.task), p.result);
}

// Where paintScene writes the result.
const QPointF kResultAt(535, 470);

PictureIds idsOf(const WebPicture &p, Shared &shared)
{
    // Each call adds to the shared table what it does not hold yet, so the numbers depend on the
    // order in which the steps are passed in.
    PictureIds ids;
    for (const auto &op : p.imageShapes)
        ids.image.push_back(shared.shape(op));
    for (const WebPicture::Ball &ball : p.balls)
        ids.balls.push_back({ball.pos, shared.ball(ball.shapes)});
    const QFont font = uiFont();
    // The caption, the arrow and the result are stored in this order and painted in it, so the
    // result lies on top where they meet.
    if (!p.captionText.isEmpty())
        ids.over.push_back(shared.markup(wrappedText(font, p.caption, p.captionText)));
    if (p.arrow) {
        // The arrow blinks in the window; here, as on paper, it stays red.
        QStringList points;
        for (const QPoint &corner : pointerArrowShape(p.arrow->x(), p.arrow->y()))
            points << num(corner.x() + 0.5) + QLatin1Char(',') + num(corner.y() + 0.5);
        ids.over.push_back(shared.markup(
            QStringLiteral("<polygon points=\"%1\" fill=\"#f00\" stroke=\"#000\"/>").arg(points.join(QLatin1Char(' ')))));
    }
    // The room is so large that it does not limit the width: the result keeps its measured length.
    if (!p.result.isEmpty())
        ids.over.push_back(shared.markup(textAt(font, kResultAt.x(), kResultAt.y(), resultText(p), 1e6)));
    return ids;
}

// All that any step draws: the picture keeps one size from step to step.
QRect extentOf(const std::vector<WebStep> &steps)
{
    // Starts as a null rectangle, which |= ignores, so the first rectangle joined in sets the
    // extent without pulling in the origin.
    QRect all;
    const QFontMetricsF metrics(uiFont());
    for (const WebStep &step : steps) {
        const WebPicture &p = step.picture;
        all |= p.image;
        for (const WebPicture::Ball &ball : p.balls)
            for (const auto &op : ball.shapes)
                all |= op->box.translated(ball.pos);
        if (!p.captionText.isEmpty())
            all |= p.caption;
        if (p.arrow)
            all |= QRect(*p.arrow, QSize(31, 14));
        if (!p.result.isEmpty())
            all |= QRectF(kResultAt.x(), kResultAt.y() - metrics.ascent(), metrics.horizontalAdvance(resultText(p)) + 1,
                          metrics.height())
                       .toAlignedRect();
    }
    // Without any steps the extent is empty, and an SVG whose viewBox has no size shows nothing; a
    // fixed size stands in.
    return all.isValid() ? all : QRect(0, 0, 640, 572);
}

// The picture's description for a screen reader: what is lit, then the
// step's sentence. A whole sentence for each case of what is lit, since
// the verb agrees with it in every language.
QString stepTitle(const TraceRow &row, int count)
{
    // Each arg() fills the lowest-numbered place left, so the sentence goes in last: a "%" with a
    // digit in it cannot then take one of the numbers.
    if (row.block && row.line)
        return QCoreApplication::translate("WebPage", "Okno programu po kroku %1 z %2: svítí blok %3 vývojového diagramu "
                                                      "a řádek %4 programu. %5")
            .arg(row.step)
            .arg(count)
            .arg(row.block)
            .arg(row.line)
            .arg(row.sentence);
    if (row.block)
        return QCoreApplication::translate("WebPage", "Okno programu po kroku %1 z %2: svítí blok %3 vývojového diagramu. %4")
            .arg(row.step)
            .arg(count)
            .arg(row.block)
            .arg(row.sentence);
    if (row.line)
        return QCoreApplication::translate("WebPage", "Okno programu po kroku %1 z %2: svítí řádek %3 programu. %4")
            .arg(row.step)
            .arg(count)
            .arg(row.line)
            .arg(row.sentence);
    return QCoreApplication::translate("WebPage", "Okno programu po kroku %1 z %2: nic nesvítí. %3")
        .arg(row.step)
        .arg(count)
        .arg(row.sentence);
}

QString traceTable(const WebHandout &page)
{
    // The script pairs the rows of this table with the steps by position, so there must be one row
    // for each step, in the same order.
    QString out = QStringLiteral("<div class=\"tabulka\"><table id=\"prubeh\"><thead><tr>");
    QStringList heads{QCoreApplication::translate("WebPage", "Krok"), QCoreApplication::translate("WebPage", "Blok"),
                      QCoreApplication::translate("WebPage", "Řádek"), QStringLiteral("i"), QStringLiteral("p[i]"),
                      page.kept};
    // k follows max directly here, and the cells below must insert it at the same place.
    if (page.keepsPosition)
        heads << QStringLiteral("k");
    heads << QCoreApplication::translate("WebPage", "Podmínka") << QCoreApplication::translate("WebPage", "Co se děje");
    if (page.predict)
        heads << QCoreApplication::translate("WebPage", "Odpověď");
    for (const QString &head : heads)
        out += QStringLiteral("<th scope=\"col\">%1</th>").arg(escaped(head));
    out += QStringLiteral("</tr></thead><tbody>\n");
    for (const WebStep &step : page.steps) {
        const TraceRow &row = step.row;
        QStringList cells{QString::number(row.step), row.block ? QString::number(row.block) : QStringLiteral("–"),
                          row.line ? QString::number(row.line) : QStringLiteral("–"), valueOrDash(row.i),
                          valueOrDash(row.pi), valueOrDash(row.max)};
        if (page.keepsPosition)
            cells << valueOrDash(row.k);
        cells << (row.comparison.isEmpty() ? QStringLiteral("–") : row.comparison) << row.sentence;
        // Left empty for the script to fill. It finds this cell as the last of the row and the
        // sentence as the one before it, so no column may come after or between them.
        if (page.predict)
            cells << QString();
        out += QStringLiteral("<tr>");
        for (const QString &cell : cells)
            out += QStringLiteral("<td>%1</td>").arg(escaped(cell));
        out += QStringLiteral("</tr>\n");
    }
    return out + QStringLiteral("</tbody></table></div>");
}

// The keys are those the script reads. "right" is an index into "answers", counted from 0, and the
// script compares it with the button pressed.
QJsonObject questionJson(const Question &q)
{
    return QJsonObject{{QStringLiteral("text"), q.text},
                       {QStringLiteral("answers"), QJsonArray::fromStringList(q.answers)},
                       {QStringLiteral("right"), q.right},
                       {QStringLiteral("ok"), webVerdictRight(q)},
                       {QStringLiteral("wrong"), webVerdictWrong(q)},
                       {QStringLiteral("shown"), webVerdictShown(q)}};
}

// JSON inside <script>: neither "</" nor "<!--" may appear there.
QByteArray scriptSafe(QByteArray json)
{
    // Both replacements are JSON escapes for the same characters, so JSON.parse() gives back the
    // original text. In JSON these sequences can occur only inside strings, where escapes are
    // allowed.
    json.replace("</", "<\\/");
    json.replace("<!--", "\\u003c!--");
    return json;
}

// The texts the page's script writes as it steps, in the program's
// language; "%1" and "%2" are filled in by the script.
QJsonObject scriptTexts()
{
    // Translated without arg(), so that the places stay in the text: the script turns the first
    // one into "3 z 22" once it knows the numbers.
    return QJsonObject{{QStringLiteral("step"), QCoreApplication::translate("WebPage", "Krok %1 z %2")},
                       {QStringLiteral("score"), QCoreApplication::translate("WebPage", "Správně %1 z %2")},
                       //: The answer column of a question whose answer was shown, not chosen.
                       {QStringLiteral("shown"), QCoreApplication::translate("WebPage", "ukázáno")},
                       //: The answer column: %1 the letter the class chose.
                       {QStringLiteral("right"), QCoreApplication::translate("WebPage", "%1, správně")},
                       //: The answer column: %1 the letter the class chose.
                       {QStringLiteral("wrong"), QCoreApplication::translate("WebPage", "%1, chyba")}};
}

QString paragraphs(const QString &text)
{
    QString out;
    // Each line becomes a paragraph and empty lines vanish: "a\n\nb" gives two paragraphs, not
    // three.
    for (const QString &part : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out += QStringLiteral("<p>%1</p>").arg(escaped(part));
    return out;
}

} // namespace

QByteArray webPage(const WebHandout &page)
{
    Shared shared;
    std::vector<PictureIds> pictures;
    pictures.reserve(page.steps.size());
    // This pass fills the shared table, so it has to be over before markups() and balls() are read
    // for the data below.
    for (const WebStep &step : page.steps)
        pictures.push_back(idsOf(step.picture, shared));

    const int count = int(page.steps.size());
    QJsonArray steps;
    for (int k = 0; k < count; ++k) {
        const WebStep &step = page.steps[size_t(k)];
        const PictureIds &ids = pictures[size_t(k)];
        QJsonArray balls;
        // The script reads these by position: x, y, then the group whose shapes it copies.
        for (const PictureIds::Ball &ball : ids.balls)
            balls.append(QJsonArray{ball.pos.x(), ball.pos.y(), ball.group});
        QJsonObject s{{QStringLiteral("g"), Shared::ranges(ids.image)},
                      {QStringLiteral("b"), balls},
                      {QStringLiteral("o"), Shared::ranges(ids.over)},
                      {QStringLiteral("title"), stepTitle(step.row, count)},
                      {QStringLiteral("sentence"), step.row.sentence},
                      {QStringLiteral("facts"), step.facts}};
        // The question belongs to the step it leads to; the script asks it while the step before
        // is still on screen.
        if (page.predict && step.question)
            s.insert(QStringLiteral("q"), questionJson(*step.question));
        // Before a question the step on screen keeps back its answer, until
        // the class gives it or is shown it: its sentence, told so, and the
        // picture's title that ends with it.
        if (page.predict && k + 1 < count && page.steps[size_t(k + 1)].question) {
            TraceRow held = step.row;
            held.beforeQuestion = true;
            held.sentence = traceSentence(held);
            // When both sentences are the same there is no "held", and the script uses the step's
            // own texts instead.
            if (held.sentence != step.row.sentence)
                s.insert(QStringLiteral("held"), QJsonObject{{QStringLiteral("sentence"), held.sentence},
                                                             {QStringLiteral("title"), stepTitle(held, count)}});
        }
        steps.append(s);
    }
    const QJsonObject data{{QStringLiteral("predict"), page.predict},
                           {QStringLiteral("ops"), QJsonArray::fromStringList(shared.markups())},
                           {QStringLiteral("balls"), QJsonArray::fromStringList(shared.balls())},
                           {QStringLiteral("steps"), steps},
                           {QStringLiteral("texts"), scriptTexts()}};

    // The first step is in the page itself: without a script it is still
    // there to see, with the whole table.
    const QRect extent = extentOf(page.steps);
    QString first, firstTitle, firstSentence, firstFacts;
    if (!page.steps.empty()) {
        const WebStep &step = page.steps.front();
        const WebPicture &p = step.picture;
        const PictureIds &ids = pictures.front();
        // The clip rectangle has no x and y because it is measured inside the group it clips,
        // which is already moved to the corner of the image. The white ground lies outside that
        // group and needs the full position.
        first = QStringLiteral("<defs><clipPath id=\"ramec\"><rect width=\"%1\" height=\"%2\"/></clipPath></defs>"
                               "<rect x=\"%3\" y=\"%4\" width=\"%1\" height=\"%2\" fill=\"#fff\"/>")
                    .arg(p.image.width())
                    .arg(p.image.height())
                    .arg(p.image.x())
                    .arg(p.image.y());
        // The ids "kresba", "kulicky" and "popisky" are where the script puts the shapes of later
        // steps; it replaces what is drawn here.
        first += QStringLiteral("<g id=\"kresba\" transform=\"translate(%1 %2)\" clip-path=\"url(#ramec)\">%3</g>")
                     .arg(p.image.x())
                     .arg(p.image.y())
                     .arg(shared.joined(ids.image));
        first += QStringLiteral("<g id=\"kulicky\">");
        // The balls stand in a group of their own outside the clipped one, so they may reach over
        // the edge of the image.
        for (const PictureIds::Ball &ball : ids.balls)
            first += QStringLiteral("<g transform=\"translate(%1 %2)\">%3</g>")
                         .arg(ball.pos.x())
                         .arg(ball.pos.y())
                         .arg(shared.joined(shared.ballShapes(ball.group)));
        first += QStringLiteral("</g><g id=\"popisky\">%1</g>").arg(shared.joined(ids.over));
        firstTitle = stepTitle(step.row, count);
        firstSentence = step.row.sentence;
        firstFacts = step.facts;
    } else {
        first = QStringLiteral("<g id=\"kresba\"></g><g id=\"kulicky\"></g><g id=\"popisky\"></g>");
    }

    QString html;
    html.reserve(64 * 1024);
    // All four texts go in with one arg() call, so the percent signs in the style, as in
    // "width:100%", are not searched for places to fill.
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%4\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                           "<meta name=\"generator\" content=\"hledani-maxima %1\">\n<title>%2</title>\n<style>%3</style>\n"
                           "</head>\n<body>\n<main>\n")
                .arg(QStringLiteral(HM_VERSION), escaped(page.title), QString::fromUtf8(kWebStyle),
                     languageKey(currentLanguage()));
    html += QStringLiteral("<h1>%1</h1>\n<p class=\"cisla\">%2</p>\n")
                .arg(escaped(page.heading),
                     escaped(QCoreApplication::translate("WebPage", "Čísla výpočtu: %1").arg(page.numbers)));
    // A fault solution makes this a search for a mistake: the task is stated here at the top, the
    // solution waits in a closed section at the end.
    if (!page.faultSolution.isEmpty())
        html += QStringLiteral("<p><strong>%1</strong> %2 %3</p>\n")
                    .arg(escaped(QCoreApplication::translate("WebPage", "Najdi chybu.")),
                         escaped(QCoreApplication::translate("WebPage", "V programu je jedna chyba.")),
                         escaped(QCoreApplication::translate("WebPage", "Na kterém řádku je?")));
    // The numbers go in first and the title and drawing together last, so nothing inside those two
    // is taken for a place. xml:space keeps runs of spaces in the text, whose widths were measured
    // with them.
    html += QStringLiteral("<figure>\n<svg id=\"obraz\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%1 %2 %3 %4\" "
                           "role=\"img\" aria-labelledby=\"popis\" xml:space=\"preserve\">"
                           "<title id=\"popis\">%5</title><rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                           "fill=\"#f0f0f0\"/>%6</svg>\n</figure>\n")
                .arg(extent.x())
                .arg(extent.y())
                .arg(extent.width())
                .arg(extent.height())
                .arg(escaped(firstTitle), first);
    html += QStringLiteral("<p id=\"veta\" aria-live=\"polite\">%1</p>\n<p id=\"radek\">%2</p>\n")
                .arg(escaped(firstSentence), escaped(firstFacts));
    html += QStringLiteral("<section id=\"otazka\" aria-labelledby=\"otazka-nadpis\" hidden>\n"
                           "<h2 id=\"otazka-nadpis\">%1</h2>\n<p id=\"otazka-text\" aria-live=\"polite\"></p>\n"
                           "<div id=\"odpovedi\">")
                .arg(escaped(QCoreApplication::translate("WebPage", "Předpověď")));
    // Four buttons, hidden at first; the script shows as many as the question has answers. It
    // takes its letters from "ABCD", so the letters here must be the same.
    for (int k = 0; k < 4; ++k)
        html += QStringLiteral("<button type=\"button\" aria-keyshortcuts=\"%1\" hidden></button>").arg(Question::letter(k));
    html += QStringLiteral("</div>\n<p id=\"verdikt\" aria-live=\"polite\"></p>\n<p id=\"skore\" aria-live=\"polite\"></p>\n"
                           "</section>\n");
    // Hidden until the script runs and shows it, so a page without a script has no buttons that do
    // nothing.
    html += QStringLiteral("<nav id=\"nav\" aria-label=\"%1\" hidden>\n"
                           "<button type=\"button\" id=\"zpet\" aria-keyshortcuts=\"ArrowLeft PageUp\">%2</button>\n"
                           "<button type=\"button\" id=\"dal\" aria-keyshortcuts=\"ArrowRight PageDown\">%3</button>\n"
                           "<button type=\"button\" id=\"znovu\" aria-keyshortcuts=\"Home\">%4</button>\n"
                           "<span id=\"pocitadlo\">%5</span>\n</nav>\n")
                .arg(escaped(QCoreApplication::translate("WebPage", "Krokování výpočtu")),
                     escaped(QCoreApplication::translate("WebPage", "Zpět")),
                     escaped(QCoreApplication::translate("WebPage", "Krok dál")),
                     escaped(QCoreApplication::translate("WebPage", "Znovu")),
                     escaped(QCoreApplication::translate("WebPage", "Krok %1 z %2").arg(1).arg(count)));
    // With questions the keys answer them too: a whole sentence for each.
    const QString keys = page.predict
        ? QCoreApplication::translate("WebPage", "Klávesy: → nebo PageDown krok dál, ← nebo PageUp zpět, Home znovu od "
                                                 "začátku, A až D odpověď na otázku.")
        : QCoreApplication::translate("WebPage", "Klávesy: → nebo PageDown krok dál, ← nebo PageUp zpět, Home znovu od "
                                                 "začátku.");
    html += QStringLiteral("<p class=\"klavesy\" id=\"klavesy\" hidden>%1</p>\n").arg(escaped(keys));
    html += QStringLiteral("<noscript><p>%1</p></noscript>\n")
                .arg(escaped(QCoreApplication::translate("WebPage", "Krokovat výpočet lze jen se zapnutým JavaScriptem; "
                                                                    "bez něj je vidět první krok a celý průběh výpočtu.")));
    // The table is written with the full sentence of every step. The script hides the rows after
    // the current one, so a later step does not show before its turn.
    html += QStringLiteral("<details>\n<summary>%1</summary>\n%2\n</details>\n")
                .arg(escaped(QCoreApplication::translate("WebPage", "Průběh výpočtu")), traceTable(page));
    if (!page.faultSolution.isEmpty())
        html += QStringLiteral("<details>\n<summary>%1</summary>\n%2\n</details>\n")
                    .arg(escaped(page.faultHeading), paragraphs(page.faultSolution));
    html += QStringLiteral("</main>\n<script type=\"application/json\" id=\"data\">");
    // From here on raw bytes are appended: neither the data nor the script passes through arg(),
    // which would fill the "%1" and "%2" they contain.
    QByteArray bytes = html.toUtf8();
    // The script parses this element as soon as it runs, so the data must come before it. Its type
    // is not one a browser executes, so it stays plain text.
    bytes += scriptSafe(QJsonDocument(data).toJson(QJsonDocument::Compact));
    bytes += "</script>\n<script>";
    bytes += kWebScript;
    bytes += "</script>\n</body>\n</html>\n";
    return bytes;
}
