/*
 * Drives the real window through its buttons and reads the outcome back from its pixels and widget
 * positions. The constructor shows the form; finishConstruction and startAndStep click it forward,
 * after which litBlock, litLine, ballText and the arrow readers sample what was painted. The
 * readers change nothing, so they can be called in any order between clicks.
 */
#include "support/form_fixture.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "modes/pointer_arrow.h"
#include "platform/announcer.h"
#include "support/pixels.h"

QPoint blockProbe(int block)
{
    static const QPoint probes[] = {{60, 47},   {60, 144},  {60, 228},  {60, 300},  {180, 48}, {180, 144},
                                    {180, 226}, {180, 312}, {180, 396}, {180, 480}, {180, 551}};
    return probes[block - 1];
}

// The form is built from time's scheduler and random, so both members must stay declared ahead of
// form.
FormFixture::FormFixture() : form(std::make_unique<TForm1>(time.scheduler(), random)) { form->show(); }

int FormFixture::litBlock(Lit how) const
{
    const QImage &image = form->Image1->picture();
    if (image.isNull())
        return 0;
    const Grid grid = form->state.grid();
    int found = 0;
    for (int block = 1; block <= kBlockCount; ++block) {
        const Cell c = blockCell(block);
        const QPoint centre = grid.centre(c.col, c.row);
        const bool lit = how == Lit::ByFill
            ? colorAt(image, blockProbe(block).x(), blockProbe(block).y()) == clYellow
            : countColor(image, clYellow, QRect(centre.x() - 36, centre.y() - 24, 73, 49)) > 0;
        // A second hit turns found into -1, which is non-zero and so stays -1 for further hits:
        // lit blocks 3, 5 and 8 give 3, -1, -1.
        if (lit)
            found = found ? -1 : block;
    }
    return found;
}

int FormFixture::litLine(Lit how) const
{
    const QImage &image = form->Image1->picture();
    if (image.isNull())
        return 0;
    const int width = how == Lit::ByFill ? 2 : 190;
    int found = 0;
    for (int k = 1; k <= kListingLineCount; ++k)
        if (countColor(image, clYellow, QRect(kListingLeft, listingLineTop(k), width, 12)) > 0)
            found = found ? -1 : k;
    return found;
}

int FormFixture::maxBallRow() const
{
    // Rows are 40 pixels apart: a ball 80 pixels below the track bar's top is on row 80 / 40 + 1 =
    // 3.
    return (form->Balls[BallColumn::kMax]->y() - form->TrackBar1->y()) / 40 + 1;
}

int FormFixture::arrowOnRow(int row) const
{
    const QImage &canvas = form->canvasBitmap();
    // The middle of the shaft and the tip.
    const TColor fill = colorAt(canvas, kArrowLeft + 10, arrowTop(row) + 6);
    // For row 3 arrowTop is 114, so both samples lie at y = 120. Without a black tip there is no
    // arrow, whatever the fill sample shows.
    if (colorAt(canvas, kArrowLeft + 29, arrowTop(row) + 6) != clBlack)
        return -1;
    return fill == clRed ? 1 : fill == clWhite ? 0 : -1;
}

bool FormFixture::pointerStripIsEmpty() const
{
    return allColor(form->canvasBitmap(), clBtnFace, kPointerStrip);
}

QString FormFixture::ballText(int ball) const
{
    const QImage &picture = form->Balls[size_t(ball)]->picture();
    for (int v = 99; v >= 0; --v) // two digits first: "7" is the start of "75"
        if (textAt(picture, 7, 5, QString::number(v), rgbColor(230, 240, 240)))
            return QString::number(v);
    return {};
}

void FormFixture::finishConstruction()
{
    form->Button1->click();
    while (form->Button6->isEnabled())
        form->Button6->click();
}

void FormFixture::startAndStep(int presentation, int steps)
{
    QPushButton *start[] = {form->Button1, form->Button2, form->Button3};
    QPushButton *step[] = {form->Button6, form->Button5, form->Button4};
    // presentation indexes both tables unchecked. click() does nothing on a disabled button, so
    // surplus steps have no effect.
    start[presentation]->click();
    for (int k = 0; k < steps; ++k)
        step[presentation]->click();
}

QString FormFixture::announced() const
{
    // Announcer has no meta-object of its own, so findChild cannot tell it.
    for (QObject *child : form->children())
        if (const auto *a = dynamic_cast<const Announcer *>(child))
            return a->text();
    return {};
}
