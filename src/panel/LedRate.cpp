/*
 * Turns a flasher's period and on-time into a frequency or duty cycle: 10 ms in 0.1 s gives 10.00
 * Hz or 0.100.
 */
#include "panel/LedRate.h"

#include "core/Conversions.h"

LedReadout ledRateReadout(const QString &mode, double period, double onTime)
{
    // Keeps both divisions below from dividing by zero.
    if (period <= 0)
        period = 1;
    if (mode == QLatin1String("Rate"))
        return {formatNumber(1 / period, QStringLiteral("0.00")) + QStringLiteral(" Hz"),
                QStringLiteral("Flashes per second (Frequency).")};
    return {formatNumber(onTime / (1000 * period), QStringLiteral("0.000")),
            QStringLiteral("Duty cycle.")};
}
