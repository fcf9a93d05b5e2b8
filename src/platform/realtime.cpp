/*
 * Keeps one Qt timer set for the scheduler's next deadline.
 */
#include "platform/realtime.h"

#include <algorithm>

RealTimeDriver::RealTimeDriver() : scheduler_(clock_)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] { fire(); });
    scheduler_.onScheduleChanged = [this] { rearm(); };
}

RealTimeDriver::~RealTimeDriver() { scheduler_.onScheduleChanged = nullptr; }

void RealTimeDriver::rearm()
{
    const auto next = scheduler_.nextDeadline();
    if (!next) {
        wake_.stop();
        return;
    }
    // An overdue deadline gives 0, not a negative wait.
    wake_.start(int(std::max<std::int64_t>(0, *next - clock_.nowMs())));
}

void RealTimeDriver::fire()
{
    scheduler_.runDue();
    // runDue() moves deadlines without calling onScheduleChanged, so the timer is set again here.
    rearm();
}
