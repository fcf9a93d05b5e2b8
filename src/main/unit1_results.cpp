// Class results as the window shows them: the pupil's session records the
// answers to the questions.

#include "lessons/lesson_file.h"
#include "main/unit1.h"

void TForm1::startResults(const std::optional<QString> &folder)
{
    results_->start(folder, [this] { return lessonJson(classroom_->lessonSettings({})); });
}

void TForm1::recordAnswer(const Question &q, int step, int choice)
{
    ResultsRecorder *recorder = results_->recorder();
    if (!recorder)
        return;
    const bool revealed = choice < 0;
    recorder->recordPrediction(q.text, step, q.answers.value(q.right), revealed ? QString() : q.answers.value(choice),
                               choice == q.right, revealed, revealed ? QString() : q.mistakes.value(choice));
}
