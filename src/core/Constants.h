#pragma once

#include <QString>

inline const QString AppName = QStringLiteral("QMX8134x Control Software");
inline const QString AppVersion = QStringLiteral("1.1");
inline const QString AppBuild = QStringLiteral("0115");
inline const QString AppDate = QStringLiteral("Aug. 18, 2005");

// The chip's device address, as every register access hands it to the adapter.
constexpr qint16 EvmAddress = 0x90;

constexpr int kRegisterCount = 13;

// Register numbers.
enum Reg : qint16 {
    VERSION = 0,
    PGOODZ = 1,
    MASK = 2,
    REG_CTRL = 3,
    CON_CTRL = 4,
    CON_CTRL2 = 5,
    DEFCORE = 6,
    DEFSLEW = 7,
    LDO_CTRL = 8,
    LED1_ON = 9,
    LED1_PER = 10,
    LED2_ON = 11,
    LED2_PER = 12,
};
