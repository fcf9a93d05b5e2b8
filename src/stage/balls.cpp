/*
 * Creates, draws and moves the balls, and copies their state to and from a StageView. create()
 * must run first, as the other methods use the balls unchecked. writtenWidth_ has to match what is
 * drawn on each ball, because write() decides by it whether to blank.
 */
#include "stage/balls.h"

void BallColumn::create(QWidget *parent, QPoint anchor)
{
    top_ = anchor.y();
    for (int k = 1; k <= kCount; ++k)
        balls_[size_t(k)] = new ImageControl(parent);
    for (int k = 1; k <= kCount; ++k) {
        ImageControl *ball = balls_[size_t(k)];
        ball->hide();
        // Ball 11 first lands where a twelfth row would be, then goes to row 1.
        ball->setGeometry(anchor.x() + (k < kMax ? 35 : 95), rowTop(k), kSize, kSize);
        drawBlank(k);
    }
    moveMaxToRow(1);
}

void BallColumn::drawBlank(int k)
{
    ImageControl *ball = balls_.at(size_t(k));
    Canvas &c = ball->canvas();
    c.brush.color = clBtnFace;
    c.pen.color = clBtnFace;
    c.Rectangle(0, 0, ball->width(), ball->height());
    c.pen.color = clBlack;
    c.brush.color = kFill;
    c.Ellipse(0, 0, ball->width(), ball->height());
    c.pen.color = clBlue;
    writtenWidth_.at(size_t(k)) = 0;
}

void BallColumn::reset()
{
    for (int k = 1; k <= kCount; ++k)
        drawBlank(k);
}

void BallColumn::write(int k, int value)
{
    Canvas &c = balls_.at(size_t(k))->canvas();
    const QString text = QString::number(value);
    const int width = c.TextWidth(text);
    // A number at least as wide starts at the same origin and covers the old one, so it needs no
    // blanking.
    if (width < writtenWidth_.at(size_t(k)))
        drawBlank(k);
    c.TextOut(kTextOrigin.x(), kTextOrigin.y(), text);
    writtenWidth_[size_t(k)] = width;
}

void BallColumn::moveMaxToRow(int row)
{
    // Only the height changes: row 3 is 80 pixels below row 1.
    ImageControl *ball = balls_[kMax];
    ball->move(ball->x(), rowTop(row));
}

void BallColumn::saveTo(StageView &v) const
{
    for (int k = 1; k <= kCount; ++k) {
        const ImageControl *ball = balls_[size_t(k)];
        // isHidden() is the ball's own flag; isVisible() would be false for every ball while the
        // window is not shown.
        v.balls[size_t(k)] = {!ball->isHidden(), ball->pos(), ball->picture(), ball->shapes().shapes(),
                              writtenWidth_[size_t(k)]};
    }
}

void BallColumn::restoreFrom(const StageView &v)
{
    for (int k = 1; k <= kCount; ++k) {
        ImageControl *ball = balls_[size_t(k)];
        const StageView::Ball &b = v.balls[size_t(k)];
        ball->setPicture(b.picture, b.shapes);
        ball->move(b.pos);
        ball->setVisible(b.visible);
        // Goes back with the picture: a width left too small would let the next write() leave old
        // digits showing.
        writtenWidth_[size_t(k)] = b.textWidth;
    }
}
