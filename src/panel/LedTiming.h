#pragma once

#include <QString>

// The arithmetic of the LED flashers: on-time codes count 10 ms steps,
// period codes 100 ms steps, both 0 to 127.
namespace LedTiming {

constexpr int kMaxCode = 127;

constexpr int onTimeMs(int code) { return code * 10; }
constexpr int periodMs(int code) { return code * 100; }
// The timing values the panel keeps: on-time in ms, period in seconds.
inline double onTimeValue(int code) { return code * 10.0; }
inline double periodValue(int code) { return code * 100 * 1e-3; }

// A read-out such as "10 ms".
QString msText(int ms);

// The period code after the on-time was moved to `onCode`: raised step by
// step until the period is not shorter than the on-time.
int periodAfterOnTimeMove(int onCode, int periodCode);
// The on-time code after the period was moved to `periodCode`: lowered step
// by step until the on-time no longer exceeds the period.
int onTimeAfterPeriodMove(int onCode, int periodCode);

// A timer interval in whole milliseconds from a timing value.
int wholeMs(double ms);

} // namespace LedTiming
