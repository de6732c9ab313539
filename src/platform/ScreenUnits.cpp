/*
 * Converts between QColor and 24-bit values by shifting bytes; alpha is dropped.
 */
#include "platform/ScreenUnits.h"

QColor colorFromValue(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int valueFromColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
