/*
 * Builds the texts of the panel's lists, by formula where the steps are regular and from a table
 * per device for the LDOs. An item's position is its register code, so inserting, removing or
 * sorting items would change what gets written.
 */
#include "panel/ValueLists.h"

#include "core/Conversions.h"

#include <cmath>
#include <initializer_list>

namespace {

QStringList voltItems(std::initializer_list<double> volts)
{
    QStringList items;
    for (double v : volts)
        items << formatNumber(v, QStringLiteral("0.00")) + QLatin1Char('V');
    return items;
}

} // namespace

namespace ValueLists {

QString phaseItem(int i)
{
    return formatNumber(0.25 * i, QStringLiteral("0.00")) + QStringLiteral(" Cycle");
}

QStringList coreVoltageItems()
{
    QStringList items;
    // Codes 0 to 30 run from 0.800V to 1.550V; the next step would be 1.575V.
    for (int i = 0; i <= 30; ++i)
        items << formatNumber(0.8 + 0.025 * i, QStringLiteral("0.000")) + QLatin1Char('V');
    // The top code is 1.6 V, not the next 25 mV step.
    items << formatNumber(1.6, QStringLiteral("0.000")) + QLatin1Char('V');
    return items;
}

QStringList slewItems()
{
    QStringList items;
    // The rate doubles with each code, from 0.15 at code 0 to 0.15 * 64 = 9.60 at code 6.
    for (int i = 0; i <= 6; ++i)
        items << formatNumber(0.15 * std::pow(2.0, i), QStringLiteral("0.00")) + QStringLiteral("mV/us");
    items << QStringLiteral("None");
    return items;
}

QStringList ldo1Items(const QString &device)
{
    if (device == QLatin1String("QMX81340"))
        return voltItems({1.00, 1.05, 1.10, 1.30, 1.80, 2.50, 3.00, 3.30});
    if (device == QLatin1String("QMX81341"))
        return voltItems({1.00, 1.10, 1.35, 1.50, 2.20, 2.60, 2.85, 3.15});
    return {};
}

// The QMX81340 has the same table for both LDOs, while the QMX81341 has a different one for each.
QStringList ldo2Items(const QString &device)
{
    if (device == QLatin1String("QMX81340"))
        return voltItems({1.00, 1.05, 1.10, 1.30, 1.80, 2.50, 3.00, 3.30});
    if (device == QLatin1String("QMX81341"))
        return voltItems({1.05, 1.20, 1.30, 1.80, 2.50, 2.80, 3.00, 3.30});
    return {};
}

QStringList ledModeItems()
{
    // The two off entries are separate codes, so both are needed to keep "Blink" at 2 and "On" at
    // 3.
    return {QStringLiteral("Off(00)"), QStringLiteral("Off(01)"), QStringLiteral("Blink"),
            QStringLiteral("On")};
}

} // namespace ValueLists
