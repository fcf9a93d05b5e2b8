#pragma once

#include "modes/computation.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "stage/handout_scene.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The program's window as a handout runs it: on a clock of the handout's,
// without being shown to anyone.
class HandoutWindow
{
public:
    virtual ~HandoutWindow() = default;

    virtual void useOwnNumbers(const std::vector<int> &values) = 0;
    virtual void setCount(int n) = 0;
    virtual void setProgram(const Algorithm &program) = 0;
    virtual int count() const = 0;
    virtual void startComputation() = 0;
    // One step as "Krok dál" takes it; false once the computation has ended.
    virtual bool stepComputation() = 0;
    virtual AnimatedComputation::State computationState() const = 0;
    virtual HandoutScene scene() const = 0;
    // The window's content, drawn at scale.
    virtual QImage picture(qreal scale) = 0;
};

// Makes the window on the given clock and random generator.
using HandoutWindowFactory = std::function<std::unique_ptr<HandoutWindow>(Scheduler &, Random &)>;
