/*
 * Formats timing values and keeps an on-time within its period by stepping whichever code the user
 * did not move.
 */
#include "panel/LedTiming.h"

#include "core/Conversions.h"

#include <cmath>

namespace LedTiming {

QString msText(int ms)
{
    return formatNumber(ms, QStringLiteral("0")) + QStringLiteral(" ms");
}

// On-time code 25 (250 ms) raises period code 1 to 3 (300 ms).
int periodAfterOnTimeMove(int onCode, int periodCode)
{
    while (onTimeMs(onCode) > periodMs(periodCode) && periodCode < kMaxCode)
        ++periodCode;
    return periodCode;
}

// Period code 2 (200 ms) lowers on-time code 25 to 20; equal times may stand.
int onTimeAfterPeriodMove(int onCode, int periodCode)
{
    while (onTimeMs(onCode) > periodMs(periodCode) && onCode > 0)
        --onCode;
    return onCode;
}

int wholeMs(double ms)
{
    return int(std::lround(ms));
}

} // namespace LedTiming
