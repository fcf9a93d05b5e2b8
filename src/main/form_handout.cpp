/*
 * Lets the handout code drive the real window through the HandoutWindow interface. Calls that set
 * numbers, count or program and run the computation go straight to an owned form; scene() then
 * reads the controls back as data to draw from.
 */
#include "main/form_handout.h"

#include "main/unit1.h"

namespace {

class FormHandoutWindow : public HandoutWindow
{
public:
    FormHandoutWindow(Scheduler &scheduler, Random &random) : form_(scheduler, random) { form_.show(); }

    void useOwnNumbers(const std::vector<int> &values) override { form_.useOwnNumbers(values); }
    void setCount(int n) override { form_.setCount(n); }
    void setProgram(const Algorithm &program) override { form_.setProgram(program); }
    int count() const override { return form_.TrackBar1->value(); }
    void startComputation() override { form_.Button3Click(); }
    // False once the step button is disabled, so a caller can step until then.
    bool stepComputation() override { return form_.stepComputation(); }
    AnimatedComputation::State computationState() const override { return form_.computation.state(); }
    QImage picture(qreal scale) override { return form_.windowPicture(scale); }

    HandoutScene scene() const override
    {
        HandoutScene s;
        s.image = form_.Image1->geometry();
        // Shapes and pictures are pointers into the live form, not copies: use the scene before
        // the form changes or goes.
        s.imageShapes = &form_.Image1->shapes();
        s.imagePicture = &form_.Image1->picture();
        for (int k = 1; k <= BallColumn::kCount; ++k) {
            const ImageControl *ball = form_.Balls[size_t(k)];
            if (!ball->isHidden())
                s.balls.push_back({ball->pos(), &ball->shapes(), &ball->picture()});
        }
        const auto label = [&s](const QLabel *l) {
            if (l && !l->isHidden())
                s.ballLabels.push_back({l->geometry(), l->text(), l->font()});
        };
        // Stops before kMax, the kept ball, which has Label4's caption instead of an index.
        for (int k = 1; k < BallColumn::kMax; ++k)
            label(form_.ballIndexLabel(k));
        label(form_.positionLabel());
        s.caption = form_.Label4->geometry();
        s.captionFont = form_.Label4->font();
        // The box and font are set even while the caption is hidden; only the text stays empty.
        if (!form_.Label4->isHidden())
            s.captionText = form_.Label4->text();
        // The running timer, not the pixels on the canvas, tells whether there is an arrow.
        if (form_.Timer4->enabled())
            s.arrow = QPoint(kArrowLeft, form_.Balls.arrowTop(form_.state.CurrentIndex));
        s.result = form_.Edit1->text();
        s.resultBox = form_.Edit1->geometry();
        s.task = form_.task();
        return s;
    }

private:
    TForm1 form_;
};

} // namespace

std::unique_ptr<HandoutWindow> makeFormHandoutWindow(Scheduler &scheduler, Random &random)
{
    return std::make_unique<FormHandoutWindow>(scheduler, random);
}
