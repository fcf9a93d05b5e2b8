/*
 * Shows a ClassOverview in two ways, as tables in a window and as a PDF page fitted by trial, with
 * the same helpers making the cell texts for both. The watcher's overviewChanged signal leads to
 * showOverview, which keeps a copy in overview_ and rebuilds the tables from it; the CSV and PDF
 * savers export that copy, so they write what is on screen without another read. For the PDF,
 * pdfSummary makes the texts once, then layOut runs without a painter to measure, and with one
 * only after the font size and row counts are settled. The window keeps folder_ apart from the
 * watcher's own folder, because hiding clears the latter and showing restores it from the former.
 * After a change of language the fixed labels, tables and last message are made anew from stored
 * data.
 */
#include "results/class_results_window.h"

#include "platform/files.h"
#include "platform/pdf_pages.h"
#include "platform/fonts.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// "1 žák", "3 žáci", "5 žáků".
QString pupilsText(int n) { return ClassResultsWindow::tr("%n žáků", nullptr, n); }

// A name of nothing but spaces counts as missing, so the row still has something to be recognised
// by. Any other name is returned as it is, outer spaces included.
QString pupilName(const PupilRow &row)
{
    return row.pupil.trimmed().isEmpty() ? ClassResultsWindow::tr("(bez jména)") : row.pupil;
}

// The name, and on paper, which has no column for them, the sessions of a
// pupil who started again: "Jan Novák (2 sezení)".
QString pupilNameOnPaper(const PupilRow &row)
{
    if (row.sessions <= 1)
        return pupilName(row);
    //: %1 the pupil's name; the sessions they started under it
    return ClassResultsWindow::tr("%1 (%n sezení)", nullptr, row.sessions).arg(pupilName(row));
}

// "5 / 7", with the answers shown where there were some.
QString questionsCell(const PupilRow &row)
{
    // The numbers go in one arg after another, which works because digits can't bring in a new
    // place marker. With 5 right of 7 answered and 2 shown, the cell begins "5 / 7" and ends in 2;
    // with none shown it is just "5 / 7".
    if (row.revealed > 0)
        return ClassResultsWindow::tr("%1 / %2, ukázáno %3").arg(row.right).arg(row.answered).arg(row.revealed);
    return QStringLiteral("%1 / %2").arg(row.right).arg(row.answered);
}

// No fault hunts give an empty cell, since joining an empty list gives an empty string. The
// separator stands only between results, so a single one has no trailing line.
QString faultsCell(const PupilRow &row, const QString &separator)
{
    QStringList texts;
    for (const FaultHuntResult &h : row.faults)
        texts << faultHuntText(h);
    return texts.join(separator);
}

QString constructionsCell(const PupilRow &row, const QString &separator)
{
    QStringList texts;
    for (const ConstructionResult &c : row.constructions)
        texts << constructionText(c);
    return texts.join(separator);
}

// "12× 91 (správná)" a line per answer, the most chosen first.
QString answersCell(const QuestionSummary &q)
{
    QStringList lines;
    // Count and answer go into one arg call, which fills both places in a single pass. Chained
    // calls would search the inserted answer again, and an answer containing "%1" or "%2" would be
    // garbled.
    for (const AnswerTally &t : q.answers)
        lines << (t.right ? ClassResultsWindow::tr("%1× %2 (správná)").arg(QString::number(t.count), t.answer)
                          : QStringLiteral("%1× %2").arg(QString::number(t.count), t.answer));
    return lines.join(QLatin1Char('\n'));
}

QString mostChosenWrongCell(const QuestionSummary &q)
{
    // The pointer is null where the question has no wrong answer to name, and the cell then shows
    // a dash. Callers that also need the mistake behind the answer ask mostChosenWrong themselves
    // and make the same null check.
    const AnswerTally *wrong = q.mostChosenWrong();
    return wrong ? QStringLiteral("%1 (%2×)").arg(wrong->answer).arg(wrong->count) : QStringLiteral("–");
}

// "Lekce „hodina.lekce“"; a file that was edited between two periods gives
// two lessons of one name, told apart by the start of their hashes.
QString lessonTitle(const ClassOverview &overview, const LessonOverview &lesson)
{
    // The lesson itself is among those counted, so a file name used once gives 1 and only a count
    // of 2 or more calls for the hash. This relies on lesson being an element of overview.lessons.
    const auto sameName = std::count_if(overview.lessons.begin(), overview.lessons.end(),
                                        [&](const LessonOverview &l) { return l.lesson.file == lesson.lesson.file; });
    if (sameName > 1)
        return ClassResultsWindow::tr("Lekce „%1“ (verze %2)").arg(lesson.lesson.file, lesson.lesson.sha256.left(8));
    return ClassResultsWindow::tr("Lekce „%1“").arg(lesson.lesson.file);
}

// The date as the language writes it: "4. 3. 2025", "March 4, 2025".
QString dateText(const QDate &date)
{
    switch (currentLanguage()) {
    case Language::Czech: return QLocale(QLocale::Czech).toString(date, QStringLiteral("d. M. yyyy"));
    case Language::Slovak: return QLocale(QLocale::Slovak).toString(date, QStringLiteral("d. M. yyyy"));
    case Language::English:
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d, yyyy"));
    }
    // Reached only for a value outside the three languages above, as each of those returns from
    // its own case. The ISO form has no month name, so it needs no locale.
    return date.toString(Qt::ISODate);
}

// The five columns that window and paper share. Their order must match the first five values of
// PupilColumn, the cells pdfSummary pushes for a pupil and the widths it sets there; the window
// appends two more headers for sessions and file.
QStringList pupilHeaders()
{
    return {ClassResultsWindow::tr("Žák"), ClassResultsWindow::tr("Správně / odpovězeno"),
            ClassResultsWindow::tr("Hledání chyb"), ClassResultsWindow::tr("Sestavení"), ClassResultsWindow::tr("Čas")};
}

// The values are column indexes, and the last one, being one past the final column, is the column
// count given to newTable. A new column needs its header at the same place in the list, or the
// titles shift against the cells.
enum PupilColumn {
    kPupilName,
    kPupilQuestions,
    kPupilFaults,
    kPupilConstructions,
    kPupilTime,
    kPupilSessions,
    kPupilFile,
    kPupilColumns
};
// Works like PupilColumn: the order here has to follow the header list in showOverview, and the
// last value is the number of columns.
enum QuestionColumn {
    kQuestionText,
    kQuestionRight,
    kQuestionAnswers,
    kQuestionShown,
    kQuestionWrong,
    kQuestionMistake,
    kQuestionColumns
};

// A table as tall as its rows: the window scrolls, not each table.
QTableWidget *newTable(int columns, const QStringList &headers, const QString &name, QWidget *parent)
{
    // The table starts with no rows. Callers set the row count before filling cells, because
    // QTableWidget doesn't store an item placed outside its present rows.
    auto *table = new QTableWidget(0, columns, parent);
    table->setHorizontalHeaderLabels(headers);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return table;
}

// The table takes ownership of the item. The tooltip repeats the whole text, which helps where a
// long word doesn't fit the limited column width.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    table->setItem(row, column, item);
}

// To be called after the cells are filled, since widths and heights are taken from the contents at
// that moment. The height is fixed, so text put in later would not make the table grow.
void fitTable(QTableWidget *table)
{
    table->resizeColumnsToContents();
    // A long question wraps rather than pushing the rest out of sight.
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, std::min(table->columnWidth(c), 320));
    // Row heights come after the width limit because they depend on where text wraps. A question
    // 900 pixels wide is cut to a 320 pixel column and needs several lines, which a height taken
    // earlier would not include.
    table->resizeRowsToContents();
    // Adds up the frame above and below, the header, the rows and room for a horizontal scroll
    // bar. The vertical header is hidden, but its length is still the sum of the row heights.
    // Without the scroll bar's share, a table wider than the window would have its last row
    // covered.
    const int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height()
        + table->verticalHeader()->length() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    table->setFixedHeight(height);
}

// The font size is scaled in the unit it was set in, because pixelSize is -1 for a font set in
// points. A 13 pixel font at scale 1.15 gives 14.95, rounded to 15.
QLabel *heading(const QString &text, QWidget *parent, qreal scale = 1.0)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    // The program's font is set in pixels, a default one in points.
    if (scale != 1.0 && bold.pixelSize() > 0)
        bold.setPixelSize(int(std::lround(bold.pixelSize() * scale)));
    else if (scale != 1.0)
        bold.setPointSizeF(bold.pointSizeF() * scale);
    label->setFont(bold);
    label->setWordWrap(true);
    return label;
}

// The page's content: what it says is made once, then laid out at sizes
// until it fits.
struct PdfTable
{
    // One width per header, and no row may have more cells than there are widths, as layOut looks
    // up the width by the cell's index without a check.
    QStringList headers;
    std::vector<qreal> widths; // fractions of the page's width
    std::vector<QStringList> rows;
};

struct PdfSection
{
    QString heading;
    PdfTable pupils;
    PdfTable wrong; // no rows where no question was asked
};

struct PdfSummary
{
    QString title;
    QString date;
    std::vector<PdfSection> sections;
    QString foot;
};

// Resolves translations, plural forms and missing values here, once, so that the repeated
// measuring in layOut handles finished strings only.
PdfSummary pdfSummary(const ClassOverview &overview, const QDate &date)
{
    PdfSummary s;
    s.title = ClassResultsWindow::tr("Výsledky třídy");
    s.date = ClassResultsWindow::tr("Datum: %1").arg(dateText(date));
    for (const LessonOverview &lesson : overview.lessons) {
        PdfSection section;
        section.heading = QStringLiteral("%1 – %2").arg(lessonTitle(overview, lesson), pupilsText(int(lesson.rows.size())));
        section.pupils.headers = pupilHeaders();
        // The fractions follow the order of pupilHeaders and add up to 1, so the table fills the
        // page's width exactly. Widening one column means narrowing another, or the last one runs
        // past the right edge.
        section.pupils.widths = {0.22, 0.14, 0.29, 0.27, 0.08};
        for (const PupilRow &row : lesson.rows)
            section.pupils.rows.push_back({pupilNameOnPaper(row), questionsCell(row), faultsCell(row, QStringLiteral("\n")),
                                           constructionsCell(row, QStringLiteral("\n")),
                                           durationText(row.secondsSpent)});
        section.wrong.headers = {ClassResultsWindow::tr("Otázka"), ClassResultsWindow::tr("Nejčastější špatná odpověď"),
                                 ClassResultsWindow::tr("Chyba v úvaze")};
        section.wrong.widths = {0.52, 0.26, 0.22};
        // A question without a wrong answer still gets a row, saying so, with the mistake left
        // empty. Rows here therefore match the lesson's questions one to one.
        for (const QuestionSummary &q : lesson.questions) {
            const AnswerTally *wrong = q.mostChosenWrong();
            section.wrong.rows.push_back(
                {q.question, wrong ? mostChosenWrongCell(q) : ClassResultsWindow::tr("nikdo neodpověděl špatně"),
                 wrong ? wrong->mistake : QString()});
        }
        s.sections.push_back(std::move(section));
    }
    if (!overview.unreadable.empty())
        s.foot = ClassResultsWindow::tr("Nečitelné soubory: %1 (jejich jména jsou v okně Výsledky třídy).")
                     .arg(overview.unreadable.size());
    return s;
}

// How many rows of pupils and of questions a page shows.
struct PdfRows
{
    int pupils = 0;
    int questions = 0;
};

// Adds up the rows over all lessons, not per lesson. These totals are the starting point and the
// upper bounds for the search in classResultsPdf.
PdfRows allRows(const PdfSummary &s)
{
    PdfRows all;
    for (const PdfSection &section : s.sections) {
        all.pupils += int(section.pupils.rows.size());
        all.questions += int(section.wrong.rows.size());
    }
    return all;
}

// Lays the summary out in area at pt points, the first rows of it as many
// as shown says; paints it where painter is given. Returns the height used.
qreal layOut(QPainter *painter, const QPaintDevice *device, const PdfSummary &s, const QRectF &area, qreal pt,
             PdfRows shown)
{
    // Measuring and painting share the code below, with a null painter skipping only the drawing.
    // Anything that moves y has to happen in both cases, or a page measured as fitting would come
    // out at another height when painted.
    QFont normal(platformFontFamily(kUiFontFamily));
    normal.setPointSizeF(pt);
    QFont bold = normal;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(pt * 1.8);
    QFont sectionFont = bold;
    sectionFont.setPointSizeF(pt * 1.2);
    // Metrics are taken against the PDF device, whose resolution differs from the screen's.
    // Spacing derives from the line height, so gaps shrink with the font when a smaller size is
    // tried.
    const qreal line = QFontMetricsF(normal, device).height();
    const qreal pad = line * 0.2;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    qreal y = area.top();

    // The box is made practically endless in height, so that only the width decides where lines
    // break and the result is the full height of the wrapped text.
    const auto textHeight = [&](const QString &text, const QFont &font, qreal width) {
        return QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    };
    const auto paragraph = [&](const QString &text, const QFont &font) {
        const qreal h = textHeight(text, font, area.width());
        if (painter) {
            painter->setFont(font);
            painter->drawText(QRectF(area.left(), y, area.width(), h), flags, text);
        }
        y += h;
    };
    // The tallest cell sets the row's height, with padding above and below: cells 12, 24 and 12
    // high with a padding of 3 give a row of 30. Text is measured at the same reduced width it is
    // drawn in, so it wraps alike both times. Drawing needs that height first, for the header's
    // background and the line under the row.
    const auto tableRow = [&](const PdfTable &table, const QStringList &cells, const QFont &font, bool header) {
        qreal h = 0;
        for (int c = 0; c < cells.size(); ++c)
            h = std::max(h, textHeight(cells[c], font, area.width() * table.widths[size_t(c)] - 2 * pad));
        h += 2 * pad;
        if (painter) {
            if (header)
                painter->fillRect(QRectF(area.left(), y, area.width(), h), QColor(230, 230, 230));
            painter->setFont(font);
            qreal x = area.left();
            for (int c = 0; c < cells.size(); ++c) {
                const qreal w = area.width() * table.widths[size_t(c)];
                const QRectF cell(x + pad, y + pad, w - 2 * pad, h - 2 * pad);
                // Saving and restoring confines the clip to this cell. Left in place, it would cut
                // off the line drawn under the row and the rows that follow.
                painter->save();
                painter->setClipRect(cell); // a word longer than its column stays in it
                painter->drawText(cell, flags, cells[c]);
                painter->restore();
                x += w;
            }
            painter->drawLine(QPointF(area.left(), y + h), QPointF(area.right(), y + h));
        }
        y += h;
    };
    // The rows of a table up to what is left of `left`; the rest counted in omitted.
    const auto rows = [&](const PdfTable &table, int &left, int &omitted) {
        // The allowance in left is shared by the lessons in turn, not renewed for each. With 25
        // pupils allowed and lessons of 20 and 15, the first shows all 20, the second 5, and
        // omitted ends at 10. The counts used up belong to layOut's own copy of shown, so the
        // caller's stay as they were.
        for (const QStringList &row : table.rows) {
            if (left > 0) {
                tableRow(table, row, normal, false);
                --left;
            } else {
                ++omitted;
            }
        }
    };

    paragraph(s.title, title);
    paragraph(s.date, normal);
    PdfRows omitted;
    for (const PdfSection &section : s.sections) {
        y += line * 0.8;
        paragraph(section.heading, sectionFont);
        y += pad;
        tableRow(section.pupils, section.pupils.headers, bold, true);
        rows(section.pupils, shown.pupils, omitted.pupils);
        // Title and header appear only if at least one question row will follow. Once earlier
        // lessons have used up the allowance, a later one gets neither.
        if (!section.wrong.rows.empty() && shown.questions > 0) {
            y += line * 0.5;
            paragraph(ClassResultsWindow::tr("Nejčastější špatné odpovědi"), bold);
            y += pad;
            tableRow(section.wrong, section.wrong.headers, bold, true);
        }
        // Called even when the heading was skipped, since this is also where the questions left
        // out are counted for the note below.
        rows(section.wrong, shown.questions, omitted.questions);
    }
    // The notes on omitted rows and the foot take up height too. They are laid out in the
    // measuring runs as well, so the rows chosen leave room for them.
    if (omitted.pupils > 0) {
        y += line * 0.5;
        paragraph(ClassResultsWindow::tr("Žáci, kteří se na stránku nevešli: %1 (všechny žáky má CSV).").arg(omitted.pupils),
                  normal);
    }
    if (omitted.questions > 0) {
        y += line * 0.5;
        paragraph(ClassResultsWindow::tr("Otázky, které se na stránku nevešly: %1 (všechny ukazuje okno Výsledky třídy).")
                      .arg(omitted.questions),
                  normal);
    }
    if (!s.foot.isEmpty()) {
        y += line * 0.5;
        paragraph(s.foot, normal);
    }
    return y - area.top();
}

// The most of count rows (0 … count) for which fits(rows) holds; fits
// holds for fewer rows whenever it holds for more.
int mostThatFit(int count, const std::function<bool(int)> &fits)
{
    // A binary search: the answer stays between low and high. With 10 rows of which 6 fit, it
    // tries 5, 8, 6 and 7 and returns 6. Zero is never tried, so a result of 0 means only that no
    // larger count was found to fit.
    int low = 0, high = count;
    while (low < high) {
        // Rounded up so that the range shrinks each time. With low 3 and high 4, rounding down
        // would try 3, set low to 3 again and never end.
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QByteArray classResultsPdf(const ClassOverview &overview, const QDate &date)
{
    const PdfSummary summary = pdfSummary(overview, date);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // The page is set up before painting begins, because the area to fill is read from the
    // painter's viewport afterwards.
    setUpA4Pdf(pdf, QPageLayout::Portrait, 15, summary.title);
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    const QRectF area = painter.viewport();
    // The largest size that fits, down to one still readable on paper.
    const qreal largest = 10, smallest = 5;
    const PdfRows all = allRows(summary);
    qreal pt = largest;
    const auto fits = [&](PdfRows rows) { return layOut(nullptr, &pdf, summary, area, pt, rows) <= area.height(); };
    // Goes from 10 down to 5 in half points. The loop stops on reaching 5 without measuring it,
    // which is why the fit is asked again below. Whole and half numbers are exact in floating
    // point, so the last size is exactly 5.
    while (pt > smallest && !fits(all))
        pt -= 0.5;
    PdfRows shown = all;
    if (!fits(shown)) {
        // Questions go first, the last of them first (one pupil's random
        // numbers make questions of their own); then pupils, the last
        // first. A line says how many were left out.
        shown.questions = mostThatFit(all.questions, [&](int n) { return fits({all.pupils, n}); });
        // Still too tall here means that even no questions at all were not enough, and only then
        // are pupils dropped. As long as the pupils fit without questions, none of them is left
        // out.
        if (!fits(shown)) {
            shown.questions = 0;
            shown.pupils = mostThatFit(all.pupils, [&](int n) { return fits({n, 0}); });
        }
    }
    painter.setPen(Qt::black);
    layOut(&painter, &pdf, summary, area, pt, shown);
    // The PDF is completed only when painting ends, so bytes must not be returned before this. An
    // empty array stands for failure, which savePdfTo checks for.
    if (!painter.end())
        return {};
    return bytes;
}

ClassResultsWindow::ClassResultsWindow(QWidget *parent) : QWidget(parent, Qt::Window), watcher_(new ClassWatcher(this))
{
    auto *layout = new QVBoxLayout(this);

    auto *folderRow = new QHBoxLayout;
    folderTitle_ = new QLabel(this);
    folderRow->addWidget(folderTitle_);
    folderLabel_ = new QLabel(this);
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folderLabel_->setWordWrap(true);
    folderRow->addWidget(folderLabel_, 1);
    folderButton_ = new QPushButton(this);
    folderButton_->setAutoDefault(false);
    folderRow->addWidget(folderButton_);
    layout->addLayout(folderRow);

    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll_, 1);

    unreadableTitle_ = heading(QString(), this);
    layout->addWidget(unreadableTitle_);
    unreadable_ = new QListWidget(this);
    // Holds until showOverview lists unreadable files; the fixed height set there replaces this
    // maximum.
    unreadable_->setMaximumHeight(110);
    unreadableTitle_->setBuddy(unreadable_);
    layout->addWidget(unreadable_);

    auto *buttons = new QHBoxLayout;
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    buttons->addWidget(message_, 1);
    csvButton_ = new QPushButton(this);
    csvButton_->setAutoDefault(false);
    buttons->addWidget(csvButton_);
    pdfButton_ = new QPushButton(this);
    pdfButton_->setAutoDefault(false);
    buttons->addWidget(pdfButton_);
    layout->addLayout(buttons);

    connect(folderButton_, &QPushButton::clicked, this, &ClassResultsWindow::chooseOtherFolder);
    connect(csvButton_, &QPushButton::clicked, this, &ClassResultsWindow::saveCsv);
    connect(pdfButton_, &QPushButton::clicked, this, &ClassResultsWindow::savePdf);
    connect(watcher_, &ClassWatcher::overviewChanged, this, &ClassResultsWindow::showOverview);

    // The dialogs sit behind replaceable functions, and the callers treat both an unset function
    // and an empty answer as a cancelled choice.
    chooseFolder = [this](const QString &current) {
        return QFileDialog::getExistingDirectory(this, tr("Složka s výsledky třídy"), current);
    };
    chooseCsvPath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Uložit CSV"), suggested, tr("Tabulka CSV (*.csv)"));
    };
    choosePdfPath = [this](const QString &suggested) {
        return QFileDialog::getSaveFileName(this, tr("Uložit PDF"), suggested, tr("Dokument PDF (*.pdf)"));
    };
    today = [] { return QDate::currentDate(); };

    // Comes after the widgets are created, because it writes to them through their pointers.
    // Setting the empty folder then brings the status line and buttons into their starting state.
    retranslate();
    setFolder({});
    resize(900, 620);
}

// Covers only the texts that don't depend on data. Table headers, status and folder name are made
// in showOverview and showFolderName, so a new text has to go where a language change will reach
// it.
void ClassResultsWindow::retranslate()
{
    setWindowTitle(tr("Výsledky třídy"));
    setAccessibleName(windowTitle());
    folderTitle_->setText(tr("Složka:"));
    folderButton_->setText(tr("Jiná složka…"));
    unreadableTitle_->setText(tr("Nečitelné soubory"));
    unreadable_->setAccessibleName(tr("Nečitelné soubory"));
    csvButton_->setText(tr("Uložit CSV…"));
    pdfButton_->setText(tr("Uložit PDF…"));
}

void ClassResultsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showFolderName();
        showOverview(overview_);
        if (makeMessage_)
            showMessage(makeMessage_, messageIsError_);
        // What the read said of the files and the order of the names come
        // in the new language with the next read, made now.
        watcher_->refresh();
    }
    QWidget::changeEvent(event);
}

void ClassResultsWindow::showFolderName()
{
    folderLabel_->setText(folder_.isEmpty() ? tr("žádná") : QDir::toNativeSeparators(folder_));
}

void ClassResultsWindow::setFolder(const QString &folder)
{
    folder_ = folder;
    showFolderName();
    // The message told of a save from the former folder. Clearing the label alone would not do, as
    // the next change of language would bring the text back from makeMessage_.
    makeMessage_ = nullptr;
    message_->clear();
    watcher_->watch(folder);
    ClassOverview none;
    none.folder = folder; // until the first read is done
    showOverview(none);
}

void ClassResultsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After hiding, the watcher has no folder while folder_ still holds one, so the two differ and
    // watching resumes. With no folder chosen both are empty and nothing is started.
    if (watcher_->folder() != folder_)
        watcher_->watch(folder_); // read again at once: pupils went on saving meanwhile
}

void ClassResultsWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only the watching stops. folder_ and overview_ stay, so the tables are still there when the
    // window is shown again.
    watcher_->watch({});
}

void ClassResultsWindow::chooseOtherFolder()
{
    const QString chosen = chooseFolder ? chooseFolder(folder()) : QString();
    // Both paths are cleaned before comparing, so "/data/trida/" and "/data/trida" count as the
    // same folder and don't start a new read.
    if (chosen.isEmpty() || QDir::cleanPath(chosen) == QDir::cleanPath(folder()))
        return;
    setFolder(QDir::cleanPath(chosen));
    // Sent only from here, not from setFolder, so a caller that sets a remembered folder doesn't
    // get it reported back as a new choice.
    emit folderChanged(folder());
}

void ClassResultsWindow::showOverview(const ClassOverview &overview)
{
    overview_ = overview;
    // Read before the content is replaced, because the scroll bar then belongs to new content and
    // the old position is lost.
    const int scrolled = scroll_->verticalScrollBar()->value();
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tables these lists point to are deleted with the old content further down. Pointers
    // taken earlier from pupilTables or questionTables become invalid with every call.
    pupilTables_.clear();
    questionTables_.clear();
    for (const LessonOverview &lesson : overview.lessons) {
        const QString title = lessonTitle(overview, lesson);
        layout->addWidget(heading(QStringLiteral("%1 – %2").arg(title, pupilsText(int(lesson.rows.size()))), content, 1.15));

        QTableWidget *pupils =
            newTable(kPupilColumns, pupilHeaders() << tr("Sezení") << tr("Soubor"), tr("Žáci: %1").arg(title), content);
        pupils->setRowCount(int(lesson.rows.size()));
        for (int r = 0; r < int(lesson.rows.size()); ++r) {
            const PupilRow &row = lesson.rows[size_t(r)];
            setCell(pupils, r, kPupilName, pupilName(row));
            setCell(pupils, r, kPupilQuestions, questionsCell(row));
            setCell(pupils, r, kPupilFaults, faultsCell(row, QStringLiteral("\n")));
            setCell(pupils, r, kPupilConstructions, constructionsCell(row, QStringLiteral("\n")));
            setCell(pupils, r, kPupilTime, durationText(row.secondsSpent));
            setCell(pupils, r, kPupilSessions, QString::number(row.sessions));
            setCell(pupils, r, kPupilFile, row.fileName);
        }
        fitTable(pupils);
        layout->addWidget(pupils);
        pupilTables_.push_back(pupils);

        // A lesson without questions adds nothing to questionTables_, so an index there need not
        // mean the same lesson as in pupilTables_.
        if (lesson.questions.empty())
            continue;
        layout->addWidget(heading(tr("Otázky"), content));
        QTableWidget *questions = newTable(kQuestionColumns,
                                           {tr("Otázka"), tr("Správná odpověď"), tr("Odpovědi"), tr("Ukázáno"),
                                            tr("Nejčastější špatná odpověď"), tr("Chyba v úvaze")},
                                           tr("Otázky: %1").arg(title), content);
        questions->setRowCount(int(lesson.questions.size()));
        for (int r = 0; r < int(lesson.questions.size()); ++r) {
            const QuestionSummary &q = lesson.questions[size_t(r)];
            const AnswerTally *wrong = q.mostChosenWrong();
            setCell(questions, r, kQuestionText, q.question);
            setCell(questions, r, kQuestionRight, q.rightAnswer);
            setCell(questions, r, kQuestionAnswers, answersCell(q));
            setCell(questions, r, kQuestionShown, QString::number(q.revealed));
            setCell(questions, r, kQuestionWrong, mostChosenWrongCell(q));
            setCell(questions, r, kQuestionMistake, wrong ? wrong->mistake : QString());
        }
        fitTable(questions);
        layout->addWidget(questions);
        questionTables_.push_back(questions);
    }
    layout->addStretch();
    scroll_->setWidget(content); // the former content goes with it
    scroll_->verticalScrollBar()->setValue(scrolled); // a file arriving keeps the teacher's place

    unreadable_->clear();
    for (const UnreadableFile &f : overview.unreadable)
        unreadable_->addItem(f.message());
    unreadableTitle_->setVisible(!overview.unreadable.empty());
    unreadable_->setVisible(!overview.unreadable.empty());
    if (!overview.unreadable.empty()) // as tall as its lines, up to five of them
        unreadable_->setFixedHeight(2 * unreadable_->frameWidth()
                                    + unreadable_->sizeHintForRow(0) * std::min(unreadable_->count(), 5));

    QString status;
    bool error = false;
    // The order of the cases matters: a missing folder comes before an error, and an error before
    // the counts. Asking readCount tells a folder not read yet from one read and found without
    // results; both have no pupils.
    if (folder().isEmpty()) {
        status = tr("Vyberte složku, do které žáci ukládají výsledky.");
    } else if (!overview.error.isEmpty()) {
        status = overview.error;
        error = true;
    } else if (watcher_->readCount() == 0) {
        status = tr("Čtu složku…");
    } else if (overview.pupilCount() == 0) {
        status = tr("Ve složce zatím nejsou výsledky žádného žáka.");
    } else {
        status = tr("Výsledky: %1.").arg(pupilsText(overview.pupilCount()));
        if (overview.lessons.size() > 1)
            status += QLatin1Char(' ')
                + tr("Ve složce jsou výsledky %n různých lekcí; každá má své tabulky.", nullptr,
                     int(overview.lessons.size()));
    }
    // Added to whichever status was chosen above. The limit goes in as %n, to pick the plural
    // form, and the files beyond it as %1.
    if (overview.notRead > 0)
        status += QLatin1Char(' ')
            + tr("Přečteno bylo jen %n souborů, dalších %1 ne.", nullptr, kMaxResultsFiles).arg(overview.notRead);
    status_->setText(status);
    QPalette palette = status_->palette();
    // The normal colour is set explicitly when there is no error, or the red of an earlier one
    // would remain on the label.
    palette.setColor(QPalette::WindowText, error ? Qt::red : this->palette().color(QPalette::WindowText));
    status_->setPalette(palette);

    const bool any = overview.pupilCount() > 0;
    csvButton_->setEnabled(any);
    pdfButton_->setEnabled(any);
}

// For a first lesson file "hodina.lekce" on 4 March 2025 the name is "Výsledky třídy hodina
// 2025-03-04" plus the suffix. Only the last extension is dropped, and with several lessons just
// the first one is named.
QString ClassResultsWindow::suggestedPath(const QString &suffix) const
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dir.isEmpty())
        dir = QDir::homePath();
    QString name = tr("Výsledky třídy");
    if (!overview_.lessons.empty())
        name += QLatin1Char(' ') + QFileInfo(overview_.lessons.front().lesson.file).completeBaseName();
    name += QLatin1Char(' ') + (today ? today() : QDate::currentDate()).toString(Qt::ISODate);
    return QDir(dir).filePath(name + suffix);
}

// Takes a function instead of a text so that changeEvent can call it again and get the line in the
// new language. It is called at once and must not be empty. Whatever it captures has to outlive
// the caller, so the savers capture path and error by value.
void ClassResultsWindow::showMessage(std::function<QString()> text, bool error)
{
    makeMessage_ = std::move(text);
    messageIsError_ = error;
    message_->setText(makeMessage_());
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, error ? Qt::red : this->palette().color(QPalette::WindowText));
    message_->setPalette(palette);
}

// A name typed without its extension gets it, as the filter promised.
static QString withSuffix(QString path, const QString &suffix)
{
    // An empty path stays empty, since it means the choice was cancelled. "trida.CSV" is kept,
    // while "trida.txt" becomes "trida.txt.csv".
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

void ClassResultsWindow::saveCsv()
{
    const QString path = withSuffix(chooseCsvPath ? chooseCsvPath(suggestedPath(QStringLiteral(".csv"))) : QString(),
                                    QStringLiteral(".csv"));
    if (!path.isEmpty())
        saveCsvTo(path);
}

void ClassResultsWindow::savePdf()
{
    const QString path = withSuffix(choosePdfPath ? choosePdfPath(suggestedPath(QStringLiteral(".pdf"))) : QString(),
                                    QStringLiteral(".pdf"));
    if (!path.isEmpty())
        savePdfTo(path);
}

QString ClassResultsWindow::saveCsvTo(const QString &path)
{
    const QString error = writeFileAtomically(path, overviewCsv(overview_));
    if (error.isEmpty())
        showMessage([this, path] { return tr("Tabulka uložena do „%1“.").arg(QDir::toNativeSeparators(path)); }, false);
    else
        showMessage([error] { return error; }, true); // the system's reason, as it gave it
    return error;
}

QString ClassResultsWindow::savePdfTo(const QString &path)
{
    // Made in memory in full before any file is touched, so a PDF that can't be made leaves an
    // existing file at path as it was.
    const QByteArray pdf = classResultsPdf(overview_, today ? today() : QDate::currentDate());
    if (pdf.isEmpty()) {
        showMessage([this] { return tr("PDF se nepodařilo vytvořit."); }, true);
        return tr("PDF se nepodařilo vytvořit.");
    }
    const QString error = writeFileAtomically(path, pdf);
    if (error.isEmpty())
        showMessage([this, path] { return tr("Přehled uložen do „%1“.").arg(QDir::toNativeSeparators(path)); }, false);
    else
        showMessage([error] { return error; }, true); // the system's reason, as it gave it
    return error;
}
