#include "main/unit1.h"

#include "flowchart/flowchart.h"
#include "input/limits.h"
#include "listing/listing.h"
#include "desktop/icon.h"
#include "language/language.h"
#include "narration/narration.h"
#include "platform/fonts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

// "Prozatimní  max" over the kept ball; the label wraps at the two blanks.
QString keptCaption(Task task)
{
    //: fixed: two lines of 50 px; keep the two blanks, the label wraps there
    return TForm1::tr("Prozatimní  %1").arg(taskWords(task).kept);
}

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

    setWindowTitle(windowTitleText());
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
    Image1->accessibleParts = [this] {
        if (!Image1->hasPicture())
            return std::vector<AccessiblePart>{};
        const std::optional<PresentationId> shown = lesson.history().presentation();
        const Presentation *p = shown ? &lesson.presentation(*shown) : nullptr;
        return narration::chartParts(state.grid(), TrackBar1->value(), p ? p->litBlock() : 0, p ? p->litLine() : 0,
                                     state.program, exercises_->current() == Exercise::Change);
    };
    announcer_ = new Announcer(this);
    startView_ = viewWithoutStrip();
    prediction_ = std::make_unique<Prediction>(*this, computation, random_);
    exercises_ = std::make_unique<Exercises>(*this, random_);
    dialogs_ = std::make_unique<TeacherDialogs>(*this, [this] { return dialogParent(); });
    classroom_ = std::make_unique<Classroom>(*this, *dialogs_, *exercises_, lesson, *prediction_, random_);
    // Keys act wherever the focus is, except those the focused control uses.
    keys_ = new KeyRouter(*this, *classroom_);
    keys_->setTextBoxes({Memo1, Edit1});
    keys_->setTrackBar(TrackBar1);
    keys_->onKey = [this] {
        if (notice_)
            notice_->hide();
    };
    keys_->onMenu = [this](QPoint at) { openContextMenu(at); };
    commentary_ = std::make_unique<StepCommentary>(*this, state, lesson, *prediction_, computation, notes, *Image1,
                                                   *announcer_);
    commentary_->traceNote = [this] {
        const FaultHunt *hunt = exercises_->faultHunt();
        return hunt ? tr("Najdi chybu: %1").arg(hunt->outcome()) : QString();
    };
    nameForScreenReaders();
    panels_ = std::make_unique<ExercisePanels>(*this, *keys_, *exercises_, *this);
    // Over the notes box; the puzzle's lines where the listing's lines 4 … 13 stand.
    panels_->setPlaces(Memo1->geometry(),
                       QRect(Image1->geometry().topLeft() + QPoint(kListingLeft - 3, listingLineTop(4) - 3),
                             QSize(Image1->width() - kListingLeft, 300)));
    panels_->onTrial = [this] { showTrial(); };
    // A question asked before a step is shown by the lesson's own call once
    // the step is settled (Prediction::beforeStep tells nothing).
    prediction_->onChanged = [this] { showLessonState(); };
    results_ = std::make_unique<ResultsSession>(*this, Memo1->geometry(), *announcer_);
    connect(results_.get(), &ResultsSession::pupilStarted, this, [this](ResultsRecorder *recorder) {
        exercises_->setRecorder(recorder);
        say(whatToDoNext());
    });
    prediction_->onRecorded = [this](const Question &q, int step, int choice) { recordAnswer(q, step, choice); };
    lesson.beforeStep = [this](PresentationId p, int index) { return prediction_->beforeStep(p, index); };
    lesson.onStarted = [this](PresentationId) { prediction_->reset(); };
    lesson.onMoving = [this] { prediction_->close(); };
    lesson.onChanged = [this] { showLessonState(); };
}

TForm1::~TForm1()
{
    // Out of the scaled view while the window is still whole.
    zoom_.putBack();
}

void TForm1::createControls(Scheduler &scheduler)
{
    Image1 = place(new ImageControl(this), 8, 8, 393, 553);
    Image1->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };
    Image1->onMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
    Image1->onMouseUp = [this](Qt::MouseButton b, int x, int y) { panels_->release(b, x, y, state.grid()); };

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

    // Each presentation's start button, "Krok dál" and step timer, made
    // from the list; each goes to its presentation through the lesson.
    for (const PresentationRow &row : presentationRows()) {
        const PresentationId id = row.presentation->id();
        PresentationControls c;
        c.start = makeButton(this, row.presentation->name(), 615, row.top, 107);
        //: fixed: 54 px
        c.step = makeButton(this, tr("Krok dál"), 728, row.top, 56);
        c.timer = std::make_unique<Timer>(scheduler, row.interval, false);
        connect(c.start, &QPushButton::clicked, this, [this, id] { lesson.start(id); });
        connect(c.step, &QPushButton::clicked, this, [this, id] { stepPressed(id); });
        c.timer->OnTimer = [this, id] { lesson.step(id); };
        controls_.push_back(std::move(c));
    }
    // The designed names of the three.
    Button1 = startButton(construction.id());
    Button6 = stepButton(construction.id());
    Timer2 = &stepTimer(construction.id());
    Button2 = startButton(walkthrough.id());
    Button5 = stepButton(walkthrough.id());
    Timer6 = &stepTimer(walkthrough.id());
    Button3 = startButton(computation.id());
    Button4 = stepButton(computation.id());
    Timer3 = &stepTimer(computation.id());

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

    Memo1 = place(new QPlainTextEdit(this), 640, 8, 137, 412);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    setControlColor(Memo1, clWindow);
    setControlFontColor(Memo1, clWindowText);

    //: fixed: 77 px after the box
    CheckBox1 = place(new QCheckBox(tr("Rychlá animace"), this), 503, 523, 97, 17);
    // Screen readers list the controls in the order they were made: the
    // designed window's.
    for (QWidget *control : std::initializer_list<QWidget *>{Image1, Label1, Label2, Label3, Label4, Button1, Button2,
                                                               TrackBar1, Edit1, Button3, Button4, Button5, Button6,
                                                               Memo1, CheckBox1})
        control->raise();

    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, TrackBar1);
    QWidget::setTabOrder(TrackBar1, Edit1);
    QWidget::setTabOrder(Edit1, Button3);
    QWidget::setTabOrder(Button3, Button4);
    QWidget::setTabOrder(Button4, Button5);
    QWidget::setTabOrder(Button5, Button6);
    QWidget::setTabOrder(Button6, Memo1);
    QWidget::setTabOrder(Memo1, CheckBox1);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    Timer4 = std::make_unique<Timer>(scheduler, 250, false);
    Timer5 = std::make_unique<Timer>(scheduler, 1500, true);
    Timer7 = std::make_unique<Timer>(scheduler, 100, true);
    Timer4->OnTimer = [this] { Timer4Timer(); };
    Timer5->OnTimer = [this] { Timer5Timer(); };
    Timer7->OnTimer = [this] { Timer7Timer(); };
    arrow = std::make_unique<PointerArrow>(canvas_, *this, *Timer4);
}

void TForm1::FormCreate()
{
    // The random generator seeded itself from the high-resolution clock.
    state.setGrid(Grid{});
    startNotes_ = tr("POZNÁMKY");
    Memo1->setPlainText(startNotes_);

    Image1->resize(490, 572);

    Label1->move(Image1->width() + 10, 3);
    Label1->resize(25, 23);
    Label1->setWordWrap(true);
    //: fixed: one word a line, about 33 px
    Label1->setCaption(tr("Počet čísel"));

    TrackBar1->move(Image1->width() + 10, Label1->y() + 25);
    TrackBar1->setOrientation(Qt::Vertical);
    TrackBar1->setMinimum(1);
    TrackBar1->setMaximum(10);
    TrackBar1->setValue(kStartCount);
    state.ElementCount = TrackBar1->value();
    TrackBar1->resize(TrackBar1->width(), 385);

    const int below = TrackBar1->y() + TrackBar1->height();
    Label2->setGeometry(Image1->width() + 10, below + 3, 25, 23);
    Label2->setCaption(QStringLiteral("n = %1").arg(TrackBar1->value()));
    Label3->setGeometry(Image1->width() + 10, below + 28, 25, 23);
    Label3->setCaption(taskResultName(Task::Maximum));
    Edit1->setGeometry(Image1->width() + 10, below + 45, 25, 23);
    Edit1->clear();

    Balls.create(this, TrackBar1->pos());

    Label4->setGeometry(Image1->width() + 92, Balls[BallColumn::kMax]->y() - 26, 50, 26);
    Label4->setCaption(keptCaption(Task::Maximum));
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
    nameBlankBalls();
}

void TForm1::nameBlankBalls()
{
    for (int k = 1; k <= BallColumn::kCount; ++k)
        Balls[size_t(k)]->setAccessibleName(narration::ballName(k, {}, state.task()));
}

void TForm1::writeOnBall(int ball, int value)
{
    Balls.write(ball, value);
    Balls[size_t(ball)]->setAccessibleName(narration::ballName(ball, QString::number(value), state.task()));
}

void TForm1::setProgram(const Algorithm &program)
{
    if (program == state.program)
        return;
    const Task task = program.task;
    state.program = program;
    showStart();
    Label3->setCaption(taskResultName(task));
    Edit1->setAccessibleName(taskResultName(task));
    Label4->setCaption(keptCaption(task));
    nameBlankBalls();
    notes.taskChanged();
    showExercises();
    updateBallLabels();
}

void TForm1::updateBallLabels()
{
    // k as the step shown left it: the trace's value, none before it is set.
    const StepHistory &history = lesson.history();
    const std::vector<TraceRow> &trace = lesson.trace();
    int k = -1;
    if (history.presentation() == computation.id() && history.position() >= 0
        && size_t(history.position()) < trace.size())
        k = trace[size_t(history.position())].k;
    ballLabels_.show(*this, Balls, state.program.keepsPosition(), k);
}

void TForm1::showLessonState()
{
    if (ChangePanel *panel = panels_->changePanel())
        panel->setListingShown(listingShown());
    commentary_->update();
    updateBallLabels();
    updateTrial();
}

bool TForm1::showsSomething() const { return lesson.current() || Image1->hasPicture(); }

void TForm1::showStart()
{
    prediction_->reset();
    arrow->stop();
    showView(startView_);
    lesson.stopAll();
}

void TForm1::nameForScreenReaders()
{
    // Names and descriptions only a screen reader reads; nothing visible changes.
    TrackBar1->setAccessibleName(tr("Počet čísel"));
    Edit1->setAccessibleName(taskResultName(state.task()));
    Memo1->setAccessibleName(tr("Poznámky"));
    Image1->setAccessibleName(tr("Vývojový diagram a program"));
    for (const Presentation *p : lesson.presentations()) {
        startButton(p->id())->setAccessibleDescription(p->startDescription());
        stepButton(p->id())->setAccessibleDescription(p->stepDescription());
    }
    CheckBox1->setAccessibleDescription(tr("Kroky výpočtu po třech sekundách místo deseti"));
    nameBlankBalls();
    commentary_->describeImage();
}

void TForm1::changeEvent(QEvent *event)
{
    // Qt tells of every catalogue installed or removed; the window is made
    // in the language it starts in, and changes once per language.
    if (event->type() == QEvent::LanguageChange && currentLanguage() != language_) {
        language_ = currentLanguage();
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TForm1::retranslate()
{
    showLessonName(lessonNameShown_);
    for (const Presentation *p : lesson.presentations()) {
        startButton(p->id())->setText(p->name());
        stepButton(p->id())->setText(tr("Krok dál"));
    }
    CheckBox1->setText(tr("Rychlá animace"));
    Label1->setCaption(tr("Počet čísel"));
    Label3->setCaption(taskResultName(state.task()));
    Label4->setCaption(keptCaption(state.task()));
    // The notes box's first text, until something else is said there.
    if (Memo1->toPlainText() == startNotes_) {
        startNotes_ = tr("POZNÁMKY");
        Memo1->setPlainText(startNotes_);
    }
    nameForScreenReaders();
    notes.taskChanged();
    notes.retranslate();
    // What the presentation drew and said so far, said again; a program
    // shown without one (the chart being filled, a changed or hunted
    // program) is drawn again.
    if (lesson.history().presentation())
        lesson.retell();
    else if (exercises_->current() != Exercise::None)
        drawProgram();
    showExercises();
    commentary_->retranslate();
    results_->retranslate();
}

void TForm1::useOwnNumbers(const std::vector<int> &values)
{
    computation.OwnNumbers = values;
    TrackBar1->setValue(int(values.size()));
}

std::vector<Presentation *> TForm1::presentationList()
{
    std::vector<Presentation *> list;
    for (const PresentationRow &row : presentationRows())
        list.push_back(row.presentation);
    return list;
}

void TForm1::pressStart(KeyAction startKey)
{
    for (const PresentationRow &row : presentationRows())
        if (row.startKey == startKey)
            startButton(row.presentation->id())->click();
}

// Each step goes through the lesson, which keeps what it showed so that the
// teacher can step back; a step button also makes its presentation current.
void TForm1::stepPressed(PresentationId p)
{
    lesson.makeCurrent(p);
    lesson.step(p);
}

// The designed handlers of the three presentations' buttons and timers.
void TForm1::Button1Click() { lesson.start(construction.id()); }
void TForm1::Button6Click() { stepPressed(construction.id()); }
void TForm1::Timer2Timer() { lesson.step(construction.id()); }
void TForm1::Button2Click() { lesson.start(walkthrough.id()); }
void TForm1::Button5Click() { stepPressed(walkthrough.id()); }
void TForm1::Timer6Timer() { lesson.step(walkthrough.id()); }
void TForm1::Button3Click() { lesson.start(computation.id()); }
void TForm1::Button4Click() { stepPressed(computation.id()); }
void TForm1::Timer3Timer() { lesson.step(computation.id()); }
void TForm1::CheckBox1Click() { computation.setFast(CheckBox1->isChecked()); }

bool TForm1::stepComputation()
{
    if (!Button4->isEnabled())
        return false;
    Button4Click();
    return true;
}

void TForm1::Timer4Timer() { arrow->Timer4Timer(Balls.arrowTop(state.CurrentIndex)); }
void TForm1::Timer5Timer() { arrow->Timer5Timer(); }
void TForm1::Timer7Timer()
{
    // Shown scaled the window has no frame of its own: the line stays where
    // the frame put it.
    ticker.DrawCreditTick(canvas_, zoom_.outerSize(), random_);
}

void TForm1::Image1MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton && panels_->click(x, y, state.grid(), Image1->hasPicture()))
        return;
    notes.Image1MouseDown(button, x, y);
}
void TForm1::Image1MouseMove(int x, int y) { notes.Image1MouseMove(x, y); }

StageView TForm1::view() const
{
    StageView v = viewWithoutStrip();
    arrow->saveTo(v, true);
    return v;
}

StageView TForm1::viewWithoutStrip() const
{
    StageView v;
    v.image = Image1->picture();
    v.imageShapes = Image1->shapes().shapes();
    Balls.saveTo(v);
    v.maxCaptionVisible = !Label4->isHidden();
    v.result = Edit1->text();
    v.resultColor = controlColor(Edit1);
    arrow->saveTo(v, false);
    for (const PresentationControls &c : controls_)
        v.stepButtons.push_back(c.step->isEnabled());
    v.blockMarks = state.BlockMarks;
    v.lineMarks = state.LineMarks;
    return v;
}

void TForm1::showView(const StageView &v)
{
    Image1->setPicture(v.image, v.imageShapes);
    Balls.restoreFrom(v);
    Label4->setVisible(v.maxCaptionVisible);
    Edit1->setText(v.result);
    setControlColor(Edit1, v.resultColor);
    arrow->restoreFrom(v, Balls.arrowTop(state.CurrentIndex));
    for (size_t k = 0; k < controls_.size() && k < v.stepButtons.size(); ++k)
        controls_[k].step->setEnabled(v.stepButtons[k]);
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
