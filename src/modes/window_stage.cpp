/*
 * Makes the presentations' buttons and timers, passes ball changes to the column and to the screen
 * readers' hook, and turns the look of the stage into a StageView and back. makeButtons has to run
 * before any lookup by presentation, and it fixes the order in which a view lists the step
 * buttons. A view also carries the block and line marks from the program state, so showing it
 * changes that state along with the controls.
 */
#include "modes/window_stage.h"

namespace {

QPushButton *makeButton(QWidget *parent, const QString &caption, int left, int top, int width)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(left, top, width, 25);
    // In a QDialog, Enter would press an auto-default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void WindowStage::makeButtons(QWidget *parent, Scheduler &scheduler, const std::vector<Row> &rows,
                              const Handlers &handlers)
{
    for (const Row &row : rows) {
        const PresentationId id = row.presentation->id();
        Buttons b;
        b.start = makeButton(parent, row.presentation->name(), 615, row.top, 107);
        //: fixed: 54 px
        b.step = makeButton(parent, tr("Krok dál"), 728, row.top, 56);
        b.timer = std::make_unique<Timer>(scheduler, row.interval, false);
        // The lambdas copy the handler and the id, so neither rows nor handlers need outlive this
        // call.
        QObject::connect(b.start, &QPushButton::clicked, parent, [start = handlers.start, id] { start(id); });
        QObject::connect(b.step, &QPushButton::clicked, parent, [step = handlers.step, id] { step(id); });
        b.timer->OnTimer = [tick = handlers.tick, id] { tick(id); };
        buttons_.push_back(std::move(b));
    }
}

void WindowStage::retranslateButtons(const std::vector<Presentation *> &presentations)
{
    for (const Presentation *p : presentations) {
        startButton(p->id())->setText(p->name());
        stepButton(p->id())->setText(tr("Krok dál"));
        startButton(p->id())->setAccessibleDescription(p->startDescription());
        stepButton(p->id())->setAccessibleDescription(p->stepDescription());
    }
}

void WindowStage::resetBalls()
{
    c_.balls->reset();
    // The hook must be set by now: calling an empty std::function throws.
    onBallsWritten(std::nullopt, 0);
}

void WindowStage::writeOnBall(int ball, int value)
{
    c_.balls->write(ball, value);
    onBallsWritten(ball, value);
}

StageView WindowStage::view() const
{
    StageView v = viewWithoutStrip();
    c_.arrow->saveTo(v, true);
    return v;
}

StageView WindowStage::viewWithoutStrip() const
{
    StageView v;
    v.image = c_.image->picture();
    v.imageShapes = c_.image->shapes().shapes();
    c_.balls->saveTo(v);
    // isHidden gives the caption's own setting; isVisible would also be false while the window
    // itself is not shown.
    v.maxCaptionVisible = !c_.keptCaption->isHidden();
    v.result = c_.result->text();
    v.resultColor = controlColor(c_.result);
    c_.arrow->saveTo(v, false);
    for (const Buttons &b : buttons_)
        v.stepButtons.push_back(b.step->isEnabled());
    v.blockMarks = state_.BlockMarks;
    v.lineMarks = state_.LineMarks;
    return v;
}

void WindowStage::showView(const StageView &v)
{
    c_.image->setPicture(v.image, v.imageShapes);
    c_.balls->restoreFrom(v);
    c_.keptCaption->setVisible(v.maxCaptionVisible);
    c_.result->setText(v.result);
    setControlColor(c_.result, v.resultColor);
    // The view filled above holds no CurrentIndex, so the program state must already be at the
    // step shown.
    c_.arrow->restoreFrom(v, c_.balls->arrowTop(state_.CurrentIndex));
    for (size_t k = 0; k < buttons_.size() && k < v.stepButtons.size(); ++k)
        buttons_[k].step->setEnabled(v.stepButtons[k]);
    state_.BlockMarks = v.blockMarks;
    state_.LineMarks = v.lineMarks;
}
