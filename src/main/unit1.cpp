#include "main/unit1.h"

#include "classroom/key_router.h"
#include "classroom/teacher_dialogs.h"
#include "flowchart/flowchart.h"
#include "input/limits.h"
#include "listing/listing.h"
#include "desktop/icon.h"
#include "language/language.h"
#include "narration/narration.h"
#include "platform/fonts.h"
#include "platform/notice.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <utility>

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

} // namespace

TForm1::TForm1(Scheduler &scheduler, Random &random)
    : stage_(state, random), random_(random), formBitmap_(792, 566, QImage::Format_RGB32), canvas_(*this)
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
    announcer_ = new Announcer(this);
    startView_ = stage_.viewWithoutStrip();
    prediction_ = std::make_unique<Prediction>(stage_, computation, random_);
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
    commentary_ = std::make_unique<StepCommentary>(*this, state, lesson, *prediction_, computation, *exercises_, notes,
                                                   *Image1, *announcer_);
    nameForScreenReaders();
    panels_ = std::make_unique<ExercisePanels>(*this, *keys_, *exercises_, *this);
    // Over the notes box; the puzzle's lines where the listing's lines 4 … 13 stand.
    panels_->setPlaces(Memo1->geometry(),
                       QRect(Image1->geometry().topLeft() + QPoint(kListingLeft - 3, listingLineTop(4) - 3),
                             QSize(Image1->width() - kListingLeft, 300)));
    panels_->dialogParent = [this] { return dialogParent(); };
    // The current numbers' row tells what the program writes: not while
    // the class is asked to predict it.
    panels_->trialNumbers = [this] {
        return prediction_->question() ? std::vector<int>{} : classroom_->currentNumbers();
    };
    panels_->runOn = [this](const std::vector<int> &numbers) {
        // The lesson's fixed numbers stay; a hunt still runs the sets
        // that show faults, as the lesson's numbers may show nothing.
        if (classroom_->isLocked(KeyAction::OwnNumbers) && !exercises_->faultHunt())
            return;
        useOwnNumbers(numbers);
        Button3Click();
    };
    // A question asked before a step is shown by the lesson's own call once
    // the step is settled (Prediction::beforeStep tells nothing).
    prediction_->onChanged = [this] { showLessonState(); };
    results_ = std::make_unique<ResultsSession>(*this, Memo1->geometry(), *announcer_);
    connect(results_.get(), &ResultsSession::pupilStarted, this, [this](ResultsRecorder *recorder) {
        exercises_->setRecorder(recorder);
        say(classroom_->whatToDoFirst());
    });
    prediction_->onRecorded = [this](const Question &q, int step, int choice) { recordAnswer(q, step, choice); };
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

    // Each presentation's start button, "Krok dál" and step timer; each goes
    // to its presentation through the lesson.
    std::vector<WindowStage::Row> rows;
    for (const PresentationRow &row : presentationRows())
        rows.push_back(row.row);
    stage_.makeButtons(this, scheduler, rows,
                       {.start = [this](PresentationId p) { lesson.start(p); },
                        .step = [this](PresentationId p) { stepPressed(p); },
                        .tick = [this](PresentationId p) { lesson.step(p); }});
    // The designed names of the three.
    Button1 = startButton(construction.id());
    Button6 = stepButton(construction.id());
    Timer2 = &stage_.stepTimer(construction.id());
    Button2 = startButton(walkthrough.id());
    Button5 = stepButton(walkthrough.id());
    Timer6 = &stage_.stepTimer(walkthrough.id());
    Button3 = startButton(computation.id());
    Button4 = stepButton(computation.id());
    Timer3 = &stage_.stepTimer(computation.id());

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

    QWidget *before = Button1;
    for (QWidget *control :
         std::initializer_list<QWidget *>{Button2, TrackBar1, Edit1, Button3, Button4, Button5, Button6, Memo1, CheckBox1})
        QWidget::setTabOrder(std::exchange(before, control), control);

    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    Timer4 = std::make_unique<Timer>(scheduler, 250, false);
    Timer5 = std::make_unique<Timer>(scheduler, 1500, true);
    Timer7 = std::make_unique<Timer>(scheduler, 100, true);
    Timer4->OnTimer = [this] { Timer4Timer(); };
    Timer5->OnTimer = [this] { Timer5Timer(); };
    Timer7->OnTimer = [this] { Timer7Timer(); };
    arrow = std::make_unique<PointerArrow>(canvas_, *this, *Timer4);
    stage_.setControls({.image = Image1, .balls = &Balls, .keptCaption = Label4, .result = Edit1, .notes = Memo1,
                        .count = TrackBar1, .arrow = arrow.get()});
    stage_.onBallsWritten = [this](std::optional<int> ball, int value) {
        narration::nameBalls(Balls, state.task(), ball, value);
    };
    stage_.onLoadBlockNotes = [this] { notes.LoadBlockNotes(); };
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
    narration::nameBalls(Balls, state.task());
    notes.taskChanged();
    showExercises();
    updateBallLabels();
}

void TForm1::updateBallLabels()
{
    // k as the step shown left it: the trace's value, none before it is set.
    const TraceRow *row = lesson.rowShown();
    ballLabels_.show(*this, Balls, state.program.keepsPosition(), row ? row->k : -1);
}

void TForm1::showLessonState()
{
    if (ChangePanel *panel = panels_->changePanel())
        panel->setListingShown(listingShown());
    commentary_->update();
    updateBallLabels();
    panels_->updateTrial();
}

bool TForm1::showsSomething() const { return lesson.current() || Image1->hasPicture(); }

void TForm1::showStart()
{
    prediction_->reset();
    arrow->stop();
    stage_.showView(startView_);
    lesson.stopAll();
}

void TForm1::nameForScreenReaders()
{
    // Names and descriptions only a screen reader reads; nothing visible changes.
    TrackBar1->setAccessibleName(tr("Počet čísel"));
    Edit1->setAccessibleName(taskResultName(state.task()));
    Memo1->setAccessibleName(tr("Poznámky"));
    Image1->setAccessibleName(tr("Vývojový diagram a program"));
    stage_.retranslateButtons(lesson.presentations());
    CheckBox1->setAccessibleDescription(tr("Kroky výpočtu po třech sekundách místo deseti"));
    narration::nameBalls(Balls, state.task());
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
        list.push_back(row.row.presentation);
    return list;
}

void TForm1::pressStart(KeyAction startKey)
{
    for (const PresentationRow &row : presentationRows())
        if (row.startKey == startKey)
            startButton(row.row.presentation->id())->click();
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
