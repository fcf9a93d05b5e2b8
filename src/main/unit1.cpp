#include "main/unit1.h"

#include "flowchart/flowchart.h"
#include "listing/listing.h"
#include "main/icon.h"
#include "platform/fonts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

template <typename Control> Control *place(Control *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QPushButton *makeButton(QWidget *parent, const QString &caption, int left, int top, int width)
{
    auto *button = place(new QPushButton(caption, parent), left, top, width, 25);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TForm1::TForm1(Scheduler &scheduler, Random &random)
    : random_(random), formBitmap_(792, 566, QImage::Format_RGB32), canvas_(*this)
{
    formBitmap_.fill(toQRgb(clBtnFace));
    formShapes_.setBounds(formBitmap_.rect());
    canvas_.brush.color = clBtnFace;

    setWindowTitle(QStringLiteral("Algoritmus hledání maxima"));
    setWindowIcon(makeProgramIcon());
    setFont(platformFont(QStringLiteral("Tahoma"), kUiFontPoints));
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(clBtnFace));
    p.setColor(QPalette::Button, toQColor(clBtnFace));
    p.setColor(QPalette::WindowText, toQColor(clWindowText));
    setPalette(p);
    resize(792, 566);
    move(0, 0);

    createControls(scheduler);
    FormCreate();
    installImageAccessibility();
    Image1->accessibleParts = [this] { return imageParts(); };
    nameForScreenReaders();
    lesson.onChanged = [this] {
        updateTrace();
        // A screen reader says each step as it is shown, back steps too.
        announcer_->announce(describeImage());
    };
    // Keys act wherever the focus is, except those the focused control uses.
    installEventFilter(this);
    for (QWidget *control : std::initializer_list<QWidget *>{Button1, Button2, TrackBar1, Edit1, Button3, Button4,
                                                             Button5, Button6, Memo1, CheckBox1})
        control->installEventFilter(this);
}

TForm1::~TForm1()
{
    // Out of the scaled view while the window is still whole.
    scaled_.reset();
}

void TForm1::createControls(Scheduler &scheduler)
{
    Image1 = place(new ImageControl(this), 8, 8, 393, 553);
    Image1->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    Image1->onMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };

    Label1 = place(new Label(this), 481, 8, 31, 13);
    Label2 = place(new Label(this), 481, 344, 31, 13);
    Label3 = place(new Label(this), 481, 380, 31, 13);
    Label4 = place(new Label(this), 554, 440, 72, 13);
    Label4->setAutoSize(false);
    Label4->setWordWrap(true);
    // "Prozatimní" is 53 pixels in the stand-in font; a hair tighter it fits
    // the caption's fixed 50 pixels instead of losing its last letter.
    QFont tight = platformFont(QStringLiteral("Tahoma"), kUiFontPoints);
    tight.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    Label4->setFont(tight);

    Button1 = makeButton(this, QStringLiteral("Tvorba algoritmu"), 615, 459, 107);
    Button2 = makeButton(this, QStringLiteral("Program v Delphi"), 615, 490, 107);

    TrackBar1 = place(new QSlider(Qt::Vertical, this), 487, 27, 25, 311);
    TrackBar1->setRange(0, 10);
    TrackBar1->setValue(0);
    // Minimum at the top, and the down arrow moves towards the maximum.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setTickInterval(1);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);

    Edit1 = place(new QLineEdit(this), 481, 399, 31, 21);
    setControlColor(Edit1, clWindow);
    setControlFontColor(Edit1, clWindowText);

    Button3 = makeButton(this, QStringLiteral("Animovaný výpočet"), 615, 519, 107);
    Button4 = makeButton(this, QStringLiteral("Krok dál"), 728, 519, 56);
    Button5 = makeButton(this, QStringLiteral("Krok dál"), 728, 490, 56);
    Button6 = makeButton(this, QStringLiteral("Krok dál"), 728, 459, 56);

    Memo1 = place(new QPlainTextEdit(this), 640, 8, 137, 412);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    setControlColor(Memo1, clWindow);
    setControlFontColor(Memo1, clWindowText);

    CheckBox1 = place(new QCheckBox(QStringLiteral("Rychlá animace"), this), 503, 523, 97, 17);

    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, TrackBar1);
    QWidget::setTabOrder(TrackBar1, Edit1);
    QWidget::setTabOrder(Edit1, Button3);
    QWidget::setTabOrder(Button3, Button4);
    QWidget::setTabOrder(Button4, Button5);
    QWidget::setTabOrder(Button5, Button6);
    QWidget::setTabOrder(Button6, Memo1);
    QWidget::setTabOrder(Memo1, CheckBox1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    Timer2 = std::make_unique<Timer>(scheduler, 15000, false);
    Timer3 = std::make_unique<Timer>(scheduler, 15000, false);
    Timer4 = std::make_unique<Timer>(scheduler, 250, false);
    Timer5 = std::make_unique<Timer>(scheduler, 1500, true);
    Timer6 = std::make_unique<Timer>(scheduler, 1000, false);
    Timer7 = std::make_unique<Timer>(scheduler, 100, true);
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    Timer4->OnTimer = [this] { Timer4Timer(); };
    Timer5->OnTimer = [this] { Timer5Timer(); };
    Timer6->OnTimer = [this] { Timer6Timer(); };
    Timer7->OnTimer = [this] { Timer7Timer(); };
    arrow = std::make_unique<PointerArrow>(canvas_, *Timer4);
}

void TForm1::FormCreate()
{
    // The random generator seeded itself from the high-resolution clock.
    state.setGrid(Grid{});
    Memo1->setPlainText(QStringLiteral("POZNÁMKY"));

    Image1->resize(490, 572);

    Label1->move(Image1->width() + 10, 3);
    Label1->resize(25, 23);
    Label1->setWordWrap(true);
    Label1->setCaption(QStringLiteral("Počet čísel"));

    TrackBar1->move(Image1->width() + 10, Label1->y() + 25);
    TrackBar1->setOrientation(Qt::Vertical);
    TrackBar1->setMinimum(1);
    TrackBar1->setMaximum(10);
    TrackBar1->setValue(7);
    state.ElementCount = TrackBar1->value();
    TrackBar1->resize(TrackBar1->width(), 385);

    const int below = TrackBar1->y() + TrackBar1->height();
    Label2->setGeometry(Image1->width() + 10, below + 3, 25, 23);
    Label2->setCaption(QStringLiteral("n = %1").arg(TrackBar1->value()));
    Label3->setGeometry(Image1->width() + 10, below + 28, 25, 23);
    Label3->setCaption(QStringLiteral("Vypočtená hodnota maxima"));
    Edit1->setGeometry(Image1->width() + 10, below + 45, 25, 23);
    Edit1->clear();

    Balls.create(this, TrackBar1->pos());

    Label4->setGeometry(Image1->width() + 92, Balls[BallColumn::kMax]->y() - 26, 50, 26);
    Label4->setCaption(QStringLiteral("Prozatimní  max"));
    Label4->hide();
}

void TForm1::TrackBar1Change()
{
    if (TrackBar1->value() < 2)
        TrackBar1->setValue(2);
    Label2->setCaption(QStringLiteral("n = %1").arg(TrackBar1->value()));
    state.ElementCount = TrackBar1->value();
}

void TForm1::ResetBalls() { Balls.reset(); }

void TForm1::resetBalls()
{
    ResetBalls();
    for (int k = 1; k <= BallColumn::kCount; ++k)
        Balls[size_t(k)]->setAccessibleName(ballName(k));
}

void TForm1::writeOnBall(int ball, int value)
{
    Balls.write(ball, value);
    Balls[size_t(ball)]->setAccessibleName(ballName(ball, QString::number(value)));
}

QString TForm1::ballName(int k, const QString &number) const
{
    const QString ball = k == BallColumn::kMax ? QStringLiteral("míček max") : QStringLiteral("míček %1").arg(k);
    return number.isEmpty() ? ball : ball + QStringLiteral(": ") + number;
}

std::vector<AccessiblePart> TForm1::imageParts() const
{
    if (!Image1->hasPicture())
        return {};
    int litBlock = 0, litLine = 0;
    switch (lesson.history().presentation().value_or(Presentation::Computation)) {
    case Presentation::Computation:
        if (lesson.history().presentation()) {
            litBlock = computation.state().litBlock;
            litLine = computation.state().litLine;
        }
        break;
    case Presentation::Construction:
        litBlock = construction.BuildStep;
        break;
    case Presentation::Walkthrough:
        litLine = walkthrough.ListingStep;
        break;
    }
    static const char *const kinds[] = {"začátek", "podprogram Načti hodnoty pole_cisel", "přiřazení max := p[1]",
                                        "spojka 1", "spojka 1", "začátek cyklu", "rozhodování p[i] > max",
                                        "přiřazení max := p[i]", "konec cyklu", "výpis max", "konec"};
    std::vector<AccessiblePart> parts;
    const Grid grid = state.grid();
    for (int b = 1; b <= kBlockCount; ++b) {
        const Cell c = blockCell(b);
        QString name = QStringLiteral("blok %1: %2").arg(b).arg(QString::fromUtf8(kinds[b - 1]));
        if (b == 6)
            name += QStringLiteral(" i := 2 to %1").arg(TrackBar1->value());
        parts.push_back({name, grid.box(c.col, c.row), b == litBlock});
    }
    for (int k = 1; k <= kListingLineCount; ++k) {
        const QString line = ListingLine(k, TrackBar1->value());
        parts.push_back({QStringLiteral("řádek %1: %2").arg(k).arg(line.trimmed()),
                         QRect(kListingLeft, listingLineTop(k), 190, 12), k == litLine});
    }
    return parts;
}

void TForm1::nameForScreenReaders()
{
    // Names and descriptions only a screen reader reads; nothing visible changes.
    announcer_ = new Announcer(this);
    TrackBar1->setAccessibleName(QStringLiteral("Počet čísel"));
    Edit1->setAccessibleName(QStringLiteral("Vypočtená hodnota maxima"));
    Memo1->setAccessibleName(QStringLiteral("Poznámky"));
    Image1->setAccessibleName(QStringLiteral("Vývojový diagram a program"));
    Button1->setAccessibleDescription(QStringLiteral("Spustí ukázku tvorby algoritmu"));
    Button2->setAccessibleDescription(QStringLiteral("Spustí procházení programu řádek po řádku"));
    Button3->setAccessibleDescription(QStringLiteral("Spustí animovaný výpočet"));
    Button6->setAccessibleDescription(QStringLiteral("Další krok tvorby algoritmu"));
    Button5->setAccessibleDescription(QStringLiteral("Další krok programu v Delphi"));
    Button4->setAccessibleDescription(QStringLiteral("Další krok animovaného výpočtu"));
    CheckBox1->setAccessibleDescription(QStringLiteral("Kroky výpočtu po třech sekundách místo deseti"));
    for (int k = 1; k <= BallColumn::kCount; ++k)
        Balls[size_t(k)]->setAccessibleName(ballName(k));
    describeImage();
}

QString TForm1::describeImage()
{
    const auto name = [](Presentation p) {
        switch (p) {
        case Presentation::Construction: return QStringLiteral("Tvorba algoritmu");
        case Presentation::Walkthrough: return QStringLiteral("Program v Delphi");
        case Presentation::Computation: return QStringLiteral("Animovaný výpočet");
        }
        return QString();
    };
    QString text = QStringLiteral("Žádná ukázka neběží.");
    if (const std::optional<Presentation> p = lesson.current()) {
        text = name(*p);
        if (lesson.history().presentation() == p && lesson.history().position() >= 0)
            text += QStringLiteral(", krok %1").arg(lesson.history().position() + 1);
        if (*p == Presentation::Computation && !lesson.trace().empty()
            && lesson.history().presentation() == Presentation::Computation)
            text += QStringLiteral(": ") + lesson.trace()[size_t(lesson.history().position())].sentence;
        else
            text += QLatin1Char('.');
    }
    Image1->setAccessibleDescription(text);
    return text;
}

void TForm1::useOwnNumbers(const std::vector<int> &values)
{
    computation.OwnNumbers = values;
    TrackBar1->setValue(int(values.size()));
}

// Each step goes through the lesson, which keeps what it showed so that the
// teacher can step back; a step button also makes its presentation current.
void TForm1::Button1Click() { lesson.start(Presentation::Construction); }
void TForm1::Button6Click()
{
    lesson.makeCurrent(Presentation::Construction);
    Timer2Timer();
}
void TForm1::Timer2Timer() { lesson.step(Presentation::Construction); }

void TForm1::Button2Click() { lesson.start(Presentation::Walkthrough); }
void TForm1::Button5Click()
{
    lesson.makeCurrent(Presentation::Walkthrough);
    Timer6Timer();
}
void TForm1::Timer6Timer() { lesson.step(Presentation::Walkthrough); }

void TForm1::Button3Click() { lesson.start(Presentation::Computation); }
void TForm1::Button4Click()
{
    lesson.makeCurrent(Presentation::Computation);
    Timer3Timer();
}
void TForm1::Timer3Timer() { lesson.step(Presentation::Computation); }
void TForm1::CheckBox1Click() { computation.CheckBox1Click(CheckBox1->isChecked()); }

void TForm1::Timer4Timer() { arrow->Timer4Timer(Balls.arrowTop(state.CurrentIndex)); }
void TForm1::Timer5Timer() { arrow->Timer5Timer(); }
void TForm1::Timer7Timer()
{
    // Shown scaled the window has no frame of its own: the line stays where
    // the frame put it.
    ticker.DrawCreditTick(canvas_, scaled_ ? scaled_->outerSize() : frameGeometry().size(), random_);
}

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y) { notes.Image1MouseDown(button, x, y); }
void TForm1::Image1MouseMove(int x, int y) { notes.Image1MouseMove(x, y); }

QPushButton *TForm1::stepButton(Presentation p) const
{
    switch (p) {
    case Presentation::Construction: return Button6;
    case Presentation::Walkthrough: return Button5;
    case Presentation::Computation: return Button4;
    }
    return Button4;
}

Timer &TForm1::stepTimer(Presentation p)
{
    switch (p) {
    case Presentation::Construction: return *Timer2;
    case Presentation::Walkthrough: return *Timer6;
    case Presentation::Computation: return *Timer3;
    }
    return *Timer3;
}

bool TForm1::stepButtonEnabled(Presentation p) const { return stepButton(p)->isEnabled(); }
void TForm1::setStepButtonEnabled(Presentation p, bool enabled) { stepButton(p)->setEnabled(enabled); }

StageView TForm1::view() const
{
    StageView v = viewWithoutStrip();
    v.pointerStrip = formBitmap_.copy(kPointerStrip);
    v.pointerStripShapes = formShapes_.shapesWithin(kPointerStrip);
    return v;
}

StageView TForm1::viewWithoutStrip() const
{
    StageView v;
    v.image = Image1->picture();
    v.imageShapes = Image1->shapes().shapes();
    for (int k = 1; k <= BallColumn::kCount; ++k) {
        const ImageControl *ball = Balls[size_t(k)];
        v.balls[size_t(k)] = {!ball->isHidden(), ball->pos(), ball->picture(), ball->shapes().shapes()};
    }
    v.maxCaptionVisible = !Label4->isHidden();
    v.result = Edit1->text();
    v.resultColor = controlColor(Edit1);
    v.arrowBlinking = arrow->blinking();
    v.arrowLit = arrow->ArrowLit;
    for (Presentation p : {Presentation::Construction, Presentation::Walkthrough, Presentation::Computation})
        v.stepButtons[size_t(p)] = stepButton(p)->isEnabled();
    v.blockMarks = state.BlockMarks;
    v.lineMarks = state.LineMarks;
    return v;
}

void TForm1::showView(const StageView &v)
{
    Image1->setPicture(v.image, v.imageShapes);
    for (int k = 1; k <= BallColumn::kCount; ++k) {
        ImageControl *ball = Balls[size_t(k)];
        const StageView::Ball &b = v.balls[size_t(k)];
        ball->setPicture(b.picture, b.shapes);
        ball->move(b.pos);
        ball->setVisible(b.visible);
    }
    Label4->setVisible(v.maxCaptionVisible);
    Edit1->setText(v.result);
    setControlColor(Edit1, v.resultColor);
    arrow->setBlinking(v.arrowBlinking);
    arrow->ArrowLit = v.arrowLit;
    if (v.pointerStrip.size() == kPointerStrip.size()) {
        QPainter painter(&formBitmap_);
        painter.drawImage(kPointerStrip.topLeft(), v.pointerStrip);
        formShapes_.replaceWithin(kPointerStrip, v.pointerStripShapes);
        surfaceChanged(kPointerStrip);
    } else {
        // Brushes as the wipe and the blink leave them, for the credit line.
        ClearPointerStrip(canvas_);
        if (v.arrowBlinking)
            DrawPointerArrow(canvas_, kArrowLeft, Balls.arrowTop(state.CurrentIndex), v.arrowLit);
    }
    for (Presentation p : {Presentation::Construction, Presentation::Walkthrough, Presentation::Computation})
        stepButton(p)->setEnabled(v.stepButtons[size_t(p)]);
    state.BlockMarks = v.blockMarks;
    state.LineMarks = v.lineMarks;
}

void TForm1::surfaceChanged(const QRect &area)
{
    repaint_.add(area);
    sharp_.changed(area);
    if (arrow)
        arrow->canvasChanged(area);
}

void TForm1::paintEvent(QPaintEvent *event)
{
    repaint_.painted();
    // The bitmap always has the client area's size (a resize renews it).
    QPainter painter(this);
    sharp_.paint(painter, event->rect(), formBitmap_, formShapes_, toQRgb(clBtnFace));
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    // A resize repaints the whole client area, so what was drawn on the
    // window's own canvas is gone.
    formBitmap_ = QImage(event->size(), QImage::Format_RGB32);
    formBitmap_.fill(toQRgb(clBtnFace));
    formShapes_.clear();
    formShapes_.setBounds(formBitmap_.rect());
    sharp_.changedAll();
    if (arrow)
        arrow->stripCleared();
    QWidget::resizeEvent(event);
}
