#pragma once

#include <QStringList>

// The items of the panel's value lists. The selected index of each list is
// the value its field takes, so the order is the chip's coding. Numbers show
// the user's decimal separator.
namespace ValueLists {

// One phase-delay item, for i = 0..3 ("0.50 Cycle").
QString phaseItem(int i);
QStringList coreVoltageItems(); // DCDC3 output voltage, 32 items
QStringList slewItems();        // DCDC3 slew rate, 8 items ending "None"
// LDO voltages of the device; empty for a device the program has no table for.
QStringList ldo1Items(const QString &device);
QStringList ldo2Items(const QString &device);
QStringList ledModeItems(); // "Off(00)", "Off(01)", "Blink", "On"

} // namespace ValueLists
