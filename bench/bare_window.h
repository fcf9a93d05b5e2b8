#pragma once

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

// The baseline: a plain Qt window of the same size with the same widgets in
// the same places, and none of the program's own layers.
class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        resize(792, 566);
        setWindowTitle("bare");
        new QWidget(this); // where the image would be
        for (auto [text, x, y] : {std::tuple{"Počet čísel", 500, 3}, {"n = 7", 500, 416}, {"Vypočtená hodnota maxima", 500, 441}})
            (new QLabel(text, this))->move(x, y);
        auto *slider = new QSlider(Qt::Vertical, this);
        slider->setGeometry(500, 28, 25, 385);
        slider->setRange(1, 10);
        slider->setTickPosition(QSlider::TicksRight);
        (new QLineEdit(this))->setGeometry(500, 458, 25, 23);
        (new QPlainTextEdit("POZNÁMKY", this))->setGeometry(640, 8, 137, 412);
        const std::tuple<const char *, int, int, int> buttons[] = {
            {"Tvorba algoritmu", 615, 459, 107}, {"Krok dál", 728, 459, 56}, {"Program v Delphi", 615, 490, 107},
            {"Krok dál", 728, 490, 56}, {"Animovaný výpočet", 615, 519, 107}, {"Krok dál", 728, 519, 56}};
        for (auto [text, x, y, w] : buttons)
            (new QPushButton(text, this))->setGeometry(x, y, w, 25);
        (new QCheckBox("Rychlá animace", this))->setGeometry(503, 523, 97, 17);
        for (int k = 1; k <= 11; ++k) {
            auto *ball = new QWidget(this);
            ball->setGeometry(k <= 10 ? 535 : 595, k <= 10 ? 40 * k - 12 : 28, 25, 25);
            ball->hide();
        }
        canvas_ = QImage(size(), QImage::Format_RGB32);
        canvas_.fill(QColor(240, 240, 240));
    }

    // One character drawn on the window's own picture, as a credit line would.
    void drawCharacter(int k)
    {
        QPainter p(&canvas_);
        const QRect box(600 + 8 * (k % 20), 518, 8, 12);
        p.fillRect(box, QColor(240, 240, 240));
        p.drawText(box, QString(QChar(u'A' + k % 20)));
        p.end();
        update(box);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, canvas_);
    }

private:
    QImage canvas_;
};
