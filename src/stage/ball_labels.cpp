/*
 * Puts an index under each of balls 1 to 10 and the value of k under the max ball. The first call
 * with positions set makes the labels, and a non-null k_ marks them as made; later calls only
 * place, fill and show or hide them.
 */
#include "stage/ball_labels.h"

void BallLabels::show(QWidget &window, const BallColumn &balls, bool positions, int k)
{
    if (!positions && !k_)
        return;
    if (!k_) {
        const auto small = [&window] {
            auto *label = new QLabel(&window);
            QFont font = label->font();
            font.setPixelSize(10);
            label->setFont(font);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            return label;
        };
        for (int b = 1; b < BallColumn::kMax; ++b) {
            indices_[size_t(b)] = small();
            indices_[size_t(b)]->setText(QString::number(b));
        }
        k_ = small();
    }
    const auto under = [](QLabel *label, const QWidget *ball) {
        label->setGeometry(ball->x() - 10, ball->y() + ball->height() + 1, ball->width() + 20, 12);
    };
    for (int b = 1; b < BallColumn::kMax; ++b) {
        under(indices_[size_t(b)], balls[size_t(b)]);
        // isVisibleTo() disregards whether the window itself is shown, so labels set before it
        // opens come out right.
        indices_[size_t(b)]->setVisible(positions && balls[size_t(b)]->isVisibleTo(&window));
    }
    under(k_, balls[BallColumn::kMax]);
    k_->setText(QStringLiteral("k = %1").arg(k));
    k_->setVisible(positions && k >= 0 && balls[BallColumn::kMax]->isVisibleTo(&window));
}
