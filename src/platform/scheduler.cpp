/*
 * Keeps the deadlines of timers and runs their handlers as the clock reaches them. A timer
 * attaches itself when built and detaches when destroyed; switching it or changing its interval
 * goes through restartCountdown(), which reports the change. runDue() moves deadlines without
 * reporting it, so its caller asks nextDeadline() again afterwards.
 */
#include "platform/scheduler.h"

#include <algorithm>

std::optional<std::int64_t> Scheduler::nextDeadline() const
{
    std::optional<std::int64_t> next;
    for (const Timer *t : timers_)
        if (t->deadline_ && (!next || *t->deadline_ < *next))
            next = t->deadline_;
    return next;
}

void Scheduler::runDue()
{
    // For a handler that calls runDue() itself; the outer loop picks up what is due.
    if (running_)
        return;
    running_ = true;
    for (;;) {
        // Clock and timers are looked at anew each round, since a handler may take time or change
        // timers.
        const std::int64_t now = clock_.nowMs();
        Timer *due = nullptr;
        for (Timer *t : timers_)
            if (t->deadline_ && *t->deadline_ <= now && (!due || *t->deadline_ < *due->deadline_))
                due = t;
        if (!due)
            break;
        // The next countdown is set before the handler runs, so that a
        // handler that changes its own timer has the last word. A tick that
        // is late by more than a whole interval is not caught up.
        const std::int64_t next = *due->deadline_ + due->interval_;
        // Deadline 100, interval 50: run at 120, the next is 150; run at 170, 150 has passed, so
        // it is 220.
        due->deadline_ = next > now ? next : now + due->interval_;
        if (due->OnTimer)
            due->OnTimer();
    }
    running_ = false;
}

void Scheduler::attach(Timer *timer) { timers_.push_back(timer); }

void Scheduler::detach(Timer *timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
    scheduleChanged();
}

void Scheduler::scheduleChanged()
{
    if (onScheduleChanged)
        onScheduleChanged();
}

void VirtualTime::advanceTo(std::int64_t ms)
{
    for (auto next = scheduler_.nextDeadline(); next && *next <= ms; next = scheduler_.nextDeadline()) {
        // An overdue deadline must not turn the clock back.
        clock_.set(std::max(*next, clock_.nowMs()));
        scheduler_.runDue();
    }
    clock_.set(std::max(ms, clock_.nowMs()));
}

Timer::Timer(Scheduler &scheduler, int intervalMs, bool enabled)
    : scheduler_(scheduler), interval_(intervalMs), enabled_(enabled)
{
    scheduler_.attach(this);
    restartCountdown();
}

Timer::~Timer() { scheduler_.detach(this); }

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restartCountdown();
}

void Timer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    restartCountdown();
}

void Timer::restartCountdown()
{
    if (enabled_ && interval_ > 0)
        deadline_ = scheduler_.nowMs() + interval_;
    else
        deadline_.reset();
    scheduler_.scheduleChanged();
}
