#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Timer;

// The time every timer counts in, in milliseconds.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// A clock that only moves when told to; tests and benchmarks use it.
class VirtualClock : public Clock
{
public:
    std::int64_t nowMs() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

// Runs the ticks of all timers, one at a time, earliest deadline first.
// Whoever owns the scheduler decides when time passes: the program's
// event loop from real time, tests in virtual time.
class Scheduler
{
public:
    explicit Scheduler(const Clock &clock) : clock_(clock) {}
    Scheduler(const Scheduler &) = delete;
    Scheduler &operator=(const Scheduler &) = delete;

    std::int64_t nowMs() const { return clock_.nowMs(); }
    std::optional<std::int64_t> nextDeadline() const;

    // Fires every tick that is due by now, in deadline order (ties in the
    // order the timers were created). A handler never runs inside another.
    void runDue();

    // Called whenever a timer's countdown starts, restarts or stops.
    std::function<void()> onScheduleChanged;

private:
    friend class Timer;
    void attach(Timer *timer);
    void detach(Timer *timer);
    void scheduleChanged();

    const Clock &clock_;
    std::vector<Timer *> timers_;
    bool running_ = false;
};

// Drives a scheduler over a virtual clock: advancing runs each tick at its
// own deadline, so every handler sees the exact time it was due.
class VirtualTime
{
public:
    VirtualTime() : scheduler_(clock_) {}

    Scheduler &scheduler() { return scheduler_; }
    std::int64_t nowMs() const { return clock_.nowMs(); }
    void advanceBy(std::int64_t ms) { advanceTo(clock_.nowMs() + ms); }
    void advanceTo(std::int64_t ms);

private:
    VirtualClock clock_;
    Scheduler scheduler_;
};

// A timer with the classic rules: switching it on, or giving a running timer
// a different interval, restarts its countdown; setting the value it already
// has changes nothing; an interval of 0 gives no ticks.
class Timer
{
public:
    Timer(Scheduler &scheduler, int intervalMs, bool enabled);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms);

    std::function<void()> OnTimer;

    std::optional<std::int64_t> deadline() const { return deadline_; }

private:
    friend class Scheduler;
    void restartCountdown();

    Scheduler &scheduler_;
    int interval_;
    bool enabled_;
    std::optional<std::int64_t> deadline_;
};
