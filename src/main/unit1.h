#pragma once

#include "classroom/classroom.h"
#include "classroom/classroom_view.h"
#include "language/language.h"
#include "classroom/lesson.h"
#include "modes/computation.h"
#include "modes/construction.h"
#include "modes/walkthrough.h"
#include "modes/window_stage.h"
#include "narration/step_commentary.h"
#include "exercises/exercise_panels.h"
#include "exercises/exercises.h"
#include "exercises/exercises_view.h"
#include "notes/block_notes.h"
#include "predict/prediction.h"
#include "platform/announcer.h"
#include "platform/canvas.h"
#include "platform/deferred_update.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "projector/window_zoom.h"
#include "results/results_session.h"
#include "stage/ball_labels.h"
#include "ticker/credit_ticker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QWidget>

#include <memory>

class KeyRouter;
class Notice;
class TeacherDialogs;

// The program's one window. It owns every control and the shared state and
// routes each event to its handler; its own canvas is painted beneath the
// child controls and is erased when the window is resized.
class TForm1 : public QWidget, public CanvasSurface, public ClassroomView, public ExercisesView
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1(Scheduler &scheduler, Random &random);
    ~TForm1() override;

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
    Timer *Timer2; // the presentations' step timers, made from their list
    Timer *Timer3;
    std::unique_ptr<Timer> Timer4;
    std::unique_ptr<Timer> Timer5;
    Timer *Timer6;
    std::unique_ptr<Timer> Timer7;
    BallColumn Balls;

    ProgramState state;

private:
    // Before the presentations, which are made on it.
    WindowStage stage_;

public:
    // What the presentations and the notes draw on: the controls above.
    WindowStage &stage() { return stage_; }
    const WindowStage &stage() const { return stage_; }
    AlgorithmConstruction construction{stage_};
    ProgramWalkthrough walkthrough{stage_};
    AnimatedComputation computation{stage_};
    BlockNotes notes{stage_, construction};
    CreditTicker ticker;
    std::unique_ptr<PointerArrow> arrow;
    // The presentations, top to bottom as their start buttons stand, with
    // the key that starts each. Another presentation is its class and a
    // line here.
    struct PresentationRow
    {
        WindowStage::Row row;
        KeyAction startKey;
    };
    std::vector<PresentationRow> presentationRows()
    {
        return {{{&construction, 459, 15000}, KeyAction::StartConstruction},
                {{&walkthrough, 490, 1000}, KeyAction::StartWalkthrough},
                {{&computation, 519, 15000}, KeyAction::StartComputation}};
    }
    std::vector<Presentation *> presentationList();
    Lesson lesson{stage_, presentationList(), computation};

    // The teacher's side: keys and menu, lessons and their locks, handouts.
    Classroom &classroom() { return *classroom_; }
    const Classroom &classroom() const { return *classroom_; }

    // From now on every computation runs on these numbers (2 … 10 of them,
    // 0 … 99); the track bar is set to their count.
    void useOwnNumbers(const std::vector<int> &values) override;
    void useRandomNumbers() override { computation.OwnNumbers.clear(); }
    // n, as the track bar sets it (2 … 10).
    void setCount(int n) override { TrackBar1->setValue(n); }
    // What the algorithm finds. Another task stops the presentations and
    // puts the window back as it starts, with the task's words.
    void setTask(Task task) { exercises_->setTask(task); }
    Task task() const override { return state.task(); }
    // The program the presentations show and run: a task's, or one changed.
    // Another program stops the presentations like another task.
    void setProgram(const Algorithm &program) override;
    const Algorithm &program() const override { return state.program; }

    // "Změnit program", "Najdi chybu", "Slož program", "Doplň diagram":
    // what runs and its verdicts, and the panels that show them.
    Exercises &exercises() { return *exercises_; }
    const Exercises &exercises() const { return *exercises_; }
    ExercisePanels &panels() { return *panels_; }
    const ExercisePanels &panels() const { return *panels_; }

    // Class results (unit1_results.cpp): the pupil's session, and
    // "Výsledky třídy", the overview of a results folder.
    ResultsSession &results() { return *results_; }
    void setLessonIdentity(const QString &lessonPath, const QByteArray &bytes) override
    {
        results_->setLessonIdentity(lessonPath, bytes);
    }
    void showClassResults() override { results_->showClassResults(); }
    // "Komentář ke krokům": the sentence of each computation step in the notes box.
    void setCommenting(bool on) override { commentary_->setCommenting(on); }
    bool commenting() const override { return commentary_->commenting(); }
    // Under ball k (1 … 10) its index, and "k = 3" under the max ball, while
    // a task keeps a position; null until one has.
    QLabel *ballIndexLabel(int k) const { return ballLabels_.index(k); }
    QLabel *positionLabel() const { return ballLabels_.position(); }
    // Runs the animated computation one step as "Krok dál" does; false once it has ended.
    bool stepComputation();

    // Pupils' predictions before the computation's decisions (off until asked for).
    Prediction &prediction() { return *prediction_; }
    const Prediction &prediction() const { return *prediction_; }
    // The zoom and the projector view (made when first asked for).
    ScaledWindow &scaledWindow() { return zoom_.scaled(); }
    // The window's content as shown now, drawn at scale (the zoom as a
    // factor); at 1 exactly what the screen shows.
    QImage windowPicture(qreal scale) { return zoom_.picture(scale); }
    bool highContrast() const override { return stage_.highContrast(); }
    void setHighContrast(bool on) override;

    // The window's own canvas, in client coordinates.
    Canvas &canvas() { return canvas_; }
    const QImage &canvasBitmap() const { return formBitmap_; }

    void FormCreate();
    void TrackBar1Change();
    void ResetBalls();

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
    void surfaceChanged(const QRect &area) override;
    DisplayList *displayList() override { return &formShapes_; }

protected:
    // A new language: every text the window shows is said again in it.
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void openContextMenu(const QPoint &globalPos);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The designed window's title; an open lesson's name goes before it.
    static QString windowTitleText() { return tr("Algoritmus hledání maxima"); }
    void retranslate();
    Language language_ = currentLanguage();
    void setLanguage(Language language) override { useLanguage(language); }
    QString lessonNameShown_;
    QString startNotes_;
    // The rest of the view the classroom drives (through ClassroomView).
    const std::vector<int> &ownNumbers() const override { return computation.OwnNumbers; }
    int count() const override { return TrackBar1->value(); }
    std::vector<int> computationNumbers() const override;
    QString resultsFolder() const override { return results_->folder(); }
    void startResults(const std::optional<QString> &folder) override;
    bool fast() const override { return CheckBox1->isChecked(); }
    void setFast(bool on) override;
    int zoom() const override { return zoom_.zoom(); }
    void setZoom(int percent) override { zoom_.setZoom(percent); }
    int zoomThatFits() const override { return zoom_.zoomThatFits(); }
    void zoomIn() override { scaledWindow().zoomIn(); }
    void zoomOut() override { scaledWindow().zoomOut(); }
    bool projectorView() const override { return zoom_.projectorView(); }
    void setProjectorView(bool on) override { scaledWindow().setProjectorView(on); }

    // The rest of the view the classroom drives.
    void pressStart(KeyAction startKey) override;
    void pressStep(PresentationId p) override { stepButton(p)->click(); }
    void showStart() override;
    bool showsSomething() const override;
    void showLocks() override;
    void showLessonName(const QString &name) override;
    void say(const QString &text) override;
    QImage picture() override;
    void focusWindow() override { setFocus(Qt::ShortcutFocusReason); }
    void showTrace() override;

    void createControls(Scheduler &scheduler);
    void nameForScreenReaders();
    QPushButton *startButton(PresentationId p) const { return stage_.startButton(p); }
    QPushButton *stepButton(PresentationId p) const { return stage_.stepButton(p); }
    // Everything beside the picture as the lesson and the prediction have it
    // now: the panels, the trace, the comment, the ball labels, what screen
    // readers hear, the comparison's current numbers.
    void showLessonState();
    // The exercises as the window shows them (unit1_exercises.cpp).
    bool presenting() const override { return lesson.current().has_value(); }
    void drawProgram() override;
    void showExercises(int selected = -1) override;
    void focusExercise() override { panels_->focus(); }
    void closeTrial() override { panels_->closeTrial(); }
    void announce(const QString &text) override { announcer_->announce(text); }
    void runComputation() override;
    void walkThrough() override { Button2Click(); }
    // "Změnit program" points at the listing only while it is on screen.
    bool listingShown() const;
    QWidget *dialogParent() { return zoom_.dialogParent(); }

    // A press of p's "Krok dál": p becomes current and steps.
    void stepPressed(PresentationId p);
    Random &random_;
    std::unique_ptr<Prediction> prediction_;
    std::unique_ptr<Classroom> classroom_;
    KeyRouter *keys_ = nullptr;
    // The question panel, the trace, the step's comment, what screen readers hear.
    std::unique_ptr<StepCommentary> commentary_;
    std::unique_ptr<Exercises> exercises_;
    std::unique_ptr<ExercisePanels> panels_;
    WindowZoom zoom_{*this};
    Announcer *announcer_ = nullptr;
    // The dialogs that ask the teacher.
    std::unique_ptr<TeacherDialogs> dialogs_;
    StageView startView_; // as the window starts: no picture, balls hidden
    std::unique_ptr<ResultsSession> results_;
    // What the notes box says, over a panel that covers it; the next key hides it.
    Notice *notice_ = nullptr;
    void showNotice(const QString &text);
    void recordAnswer(const Question &q, int step, int choice);
    // Under the balls while a task keeps a position: each ball's index, and k.
    BallLabels ballLabels_;
    void updateBallLabels();
    QImage formBitmap_;
    DisplayList formShapes_;
    SharpPicture sharp_;
    Canvas canvas_;
    DeferredUpdate repaint_{this};
};
