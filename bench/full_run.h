#pragma once

#include "main/unit1.h"

#include <QElapsedTimer>

// Times one full run with n = 10 on increasing values (the longest path) in
// virtual time, in a window of its own that is never shown; milliseconds.
inline double timeFullRun()
{
    VirtualTime time;
    Random random;
    TForm1 form(time.scheduler(), random);
    form.TrackBar1->setValue(10);
    random.feed(100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QElapsedTimer t;
    t.start();
    form.Button3Click();
    while (form.Timer3->enabled())
        time.advanceBy(form.Timer3->interval());
    return t.nsecsElapsed() / 1e6;
}
