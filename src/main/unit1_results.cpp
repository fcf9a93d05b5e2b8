// Class results as the window shows them: the pupil's session records the
// answers to the questions, and "Výsledky třídy" opens beside the window.

#include "lessons/lesson_file.h"
#include "main/unit1.h"
#include "platform/window_place.h"
#include "results/class_results_window.h"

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

void TForm1::showClassResults()
{
    if (!classResults_) {
        classResults_ = new ClassResultsWindow(nullptr);
        classResults_->setAttribute(Qt::WA_DeleteOnClose);
        classResults_->setFolder(results_->folder());
        ::keepBeside(*this, *classResults_);
    }
    classResults_->show();
    classResults_->raise();
    classResults_->activateWindow();
}
