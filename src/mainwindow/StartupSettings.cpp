#include "mainwindow/StartupSettings.h"

#include <QLocale>

#include <cmath>

qint16 debugLevelFromSetting(const QVariant &value)
{
    if (!value.isValid())
        return 3;
    bool ok = false;
    const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return 0;
    // Halves go to the even neighbour, as an integer conversion of a
    // setting always did here.
    const double rounded = std::nearbyint(number);
    if (rounded < -32768 || rounded > 32767)
        return 0;
    return qint16(rounded);
}

bool isDisableEvmCheckSwitch(const QString &commandLine)
{
    return commandLine.trimmed().toLower() == QLatin1String("disableevmcheck");
}
