#pragma once

#include "main/program_state.h"
#include "modes/computation.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "notes/block_notes.h"
#include "ticker/credit_ticker.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/deferred_update.h"
#include "platform/image_control.h"
#include "platform/random.h"
#include "platform/scheduler.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include <array>
#include <memory>

// The program's one window. It owns every control and the shared state and
// routes each event to its handler; its own canvas is painted beneath the
// child controls and is erased when the window is resized.
class TForm1 : public QWidget, public CanvasSurface
{
public:
    TForm1(Scheduler &scheduler, Random &random);
    ~TForm1() override;

    static constexpr int kBallCount = 11;
    static constexpr size_t kMaxBall = 11;

    ImageControl *Image1;
    Label *Label1;
    Label *Label2;
    Label *Label3;
    Label *Label4;
    QPushButton *Button1;
    QPushButton *Button2;
    QSlider *TrackBar1;
    QLineEdit *Edit1;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button6;
    QPlainTextEdit *Memo1;
    QCheckBox *CheckBox1;
    std::unique_ptr<Timer> Timer2;
    std::unique_ptr<Timer> Timer3;
    std::unique_ptr<Timer> Timer4;
    std::unique_ptr<Timer> Timer5;
    std::unique_ptr<Timer> Timer6;
    std::unique_ptr<Timer> Timer7;
    std::array<ImageControl *, kBallCount + 1> Balls{}; // 1 … 11; ball 11 stands for max

    ProgramState state;
    AlgorithmConstruction construction{*this};
    ProgramWalkthrough walkthrough{*this};
    AnimatedComputation computation{*this};
    BlockNotes notes{*this};
    CreditTicker ticker;
    bool ArrowLit = false; // the blink phase of the pointer arrow

    Random &random() { return random_; }
    // The top of ball row i (1 … 10), beside the track bar.
    int ballRowTop(int row) const { return TrackBar1->y() + 40 * (row - 1); }
    void moveMaxBallToRow(int row);
    // Hides balls 1 … n, then the maximum ball; balls above n keep their state.
    void hideBalls(int n);
    // Stops the blinking and wipes the arrow's strip at once.
    void stopPointerArrow();

    // The window's own canvas, in client coordinates.
    Canvas &canvas() { return canvas_; }
    const QImage &canvasBitmap() const { return formBitmap_; }

    void FormCreate();
    void TrackBar1Change();
    void ResetBalls();
    // The chart and the listing on Image1, with n read from the track bar now.
    void DrawFlowchart(int litBlock);
    void DrawListing(int litLine);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void CheckBox1Click();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);

    QImage &surfaceBitmap() override { return formBitmap_; }
    void surfaceChanged(const QRect &area) override { repaint_.add(area); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls(Scheduler &scheduler);
    void drawBlankBall(ImageControl *ball);

    Random &random_;
    QImage formBitmap_;
    Canvas canvas_;
    DeferredUpdate repaint_{this};
};
