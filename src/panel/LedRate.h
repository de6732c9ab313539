#pragma once

#include <QString>

// What an LED section's rate read-out shows: the flash rate in hertz when
// the Duty/Rate button reads "Rate", else the duty cycle as a fraction.
// Period in seconds (a period of 0 or less counts as one second), on-time in
// milliseconds.
struct LedReadout {
    QString text;
    QString toolTip;
};
LedReadout ledRateReadout(const QString &mode, double period, double onTime);
