#pragma once

#include "platform/canvas.h"

#include <QObject>

#include <memory>

// A test on a plain bitmap filled with a marker colour, so that what a
// routine paints (white included) stands out, and a fresh canvas on it
// for every test function.
class CanvasTest : public QObject
{
    Q_OBJECT

protected:
    CanvasTest(QSize size, TColor ground) : size_(size), ground_(ground) {}

    const QImage &image() const { return bitmap->image(); }
    void clearImage() { bitmap->surfaceBitmap().fill(toQRgb(ground_)); }

    // Runs after the canvas is made, for a test that starts from other colours.
    virtual void prepareCanvas() {}

    std::unique_ptr<Bitmap> bitmap;
    std::unique_ptr<Canvas> canvas;

private slots:
    void init()
    {
        bitmap = std::make_unique<Bitmap>(size_.width(), size_.height());
        clearImage();
        canvas = std::make_unique<Canvas>(*bitmap);
        prepareCanvas();
    }
    void cleanup()
    {
        canvas.reset();
        bitmap.reset();
    }

private:
    QSize size_;
    TColor ground_;
};
