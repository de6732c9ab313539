#pragma once

#include <QTimer>

// The panel's timers keep the rule that a timer with an interval of 0 gives
// no ticks (a running QTimer with interval 0 would fire at every pass of the
// event loop).

inline void enableTimer(QTimer &timer)
{
    if (timer.interval() > 0)
        timer.start();
    else
        timer.stop();
}

inline void setTimerInterval(QTimer &timer, int ms)
{
    if (ms <= 0) {
        timer.stop();
        timer.setInterval(0);
        return;
    }
    timer.setInterval(ms);
}
