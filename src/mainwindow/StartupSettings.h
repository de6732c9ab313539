#pragma once

#include <QString>
#include <QVariant>

// The debug level from its setting: 3 when the setting is absent, the value
// as a 16-bit integer when it is one, and 0 (only level-0 lines) when it is
// not a number or out of range.
qint16 debugLevelFromSetting(const QVariant &value);

// True when the command line after the program name is the switch that
// skips the board and EVM check: the one word, any case, blanks around it.
bool isDisableEvmCheckSwitch(const QString &commandLine);
