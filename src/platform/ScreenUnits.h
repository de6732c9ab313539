#pragma once

#include <QColor>

// The screen units the program's design is written in.

// 24-bit colour values with red in the low byte: 255 red, 65280 green,
// 16711680 blue.
QColor colorFromValue(int value);
int valueFromColor(const QColor &color);

namespace Colors {
constexpr int Black = 0;
constexpr int Red = 255;
constexpr int Green = 65280;
constexpr int Blue = 16711680;
constexpr int White = 16777215;
} // namespace Colors

// Twips: 1440 to the inch, 15 to a pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(double twips)
{
    return int(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5));
}
inline double pixelsToTwips(int pixels)
{
    return pixels * double(kTwipsPerPixel);
}
