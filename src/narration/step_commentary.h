#pragma once

#include "classroom/lesson.h"
#include "exercises/exercises.h"
#include "modes/computation.h"
#include "notes/block_notes.h"
#include "platform/announcer.h"
#include "platform/image_control.h"
#include "predict/prediction.h"
#include "predict/question_panel.h"
#include "stage/program_state.h"
#include "trace/trace_window.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>

// What the window tells of the step shown, beside the picture: the question
// panel, "Průběh výpočtu", the step's sentence in the notes box with
// "Komentář ke krokům" on, and what screen readers hear. While a question
// waits, none of it tells the answer.
class StepCommentary
{
    Q_DECLARE_TR_FUNCTIONS(StepCommentary)

public:
    // The panel goes into window; the trace window is owned by it; the
    // trace lists the program of state and a hunt's outcome; screen readers
    // find the image's blocks and lines, and the points of a program being
    // changed.
    StepCommentary(QWidget &window, const ProgramState &state, Lesson &lesson, Prediction &prediction,
                   const AnimatedComputation &computation, const Exercises &exercises, BlockNotes &notes,
                   ImageControl &image, Announcer &announcer);

    // All of it as the lesson and the prediction have it now.
    void update();
    // Said again in a new language; screen readers hear nothing new.
    void retranslate();
    // "Průběh výpočtu" opened on the screen of screenOf, or raised.
    void showTrace(const QWidget &screenOf);
    void updateTrace();
    QuestionPanel *questionPanel() const { return questionPanel_; }

    bool commenting() const { return commenting_; }
    void setCommenting(bool on);
    // The computation's step is shown before a question about the next one
    // is answered: what the window says of it keeps the answer back.
    bool beforeQuestion() const;
    // What the image shows now, told to screen readers; returns it.
    QString describeImage();

private:
    void updateQuestionPanel();
    void showStepComment();
    // The question on screen with its answers, else what the image shows.
    void announceShown();

    QWidget &window_;
    const ProgramState &state_;
    Lesson &lesson_;
    Prediction &prediction_;
    const AnimatedComputation &computation_;
    const Exercises &exercises_;
    BlockNotes &notes_;
    ImageControl &image_;
    Announcer &announcer_;
    QuestionPanel *questionPanel_ = nullptr; // made when first needed
    QPointer<TraceWindow> traceWindow_;
    bool commenting_ = false;
};
