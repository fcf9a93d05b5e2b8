#pragma once

#include "platform/scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class SteadyClock : public Clock
{
public:
    SteadyClock() { elapsed_.start(); }
    std::int64_t nowMs() const override { return elapsed_.elapsed(); }

private:
    QElapsedTimer elapsed_;
};

// Runs a scheduler from real time through Qt's event loop: one single-shot
// Qt timer is always set for the earliest deadline, so ticks arrive as
// events and never interrupt a handler.
class RealTimeDriver : public QObject
{
public:
    RealTimeDriver();
    ~RealTimeDriver() override;

    Scheduler &scheduler() { return scheduler_; }

private:
    void rearm();
    void fire();

    SteadyClock clock_;
    Scheduler scheduler_;
    QTimer wake_;
};
