#include "mainwindow/cSystemInfo.h"

cSystemInfo::cSystemInfo()
{
    // This host reports no Windows version: the query's failure rule gives
    // major, minor and build 0.
    winName_ = winNameFor(0, 0);
    winVersion_ = winVersionText(0, 0, 0);
    cpuVersion_ = cpuNameFor(0);
}

QString cSystemInfo::GetOpSystem() const
{
    return winName_.trimmed() + QStringLiteral(", ") + winVersion_.trimmed();
}

QString cSystemInfo::winNameFor(int major, int minor)
{
    switch (major) {
    case 3:
        return minor == 5 ? QStringLiteral("Windows NT ") : QStringLiteral("Windows ");
    case 4:
        if (minor == 0)
            return QStringLiteral("Windows NT ");
        if (minor == 1 || minor == 10)
            return QStringLiteral("Windows 98 ");
        if (minor == 90)
            return QStringLiteral("Windows ME ");
        return QString();
    case 5:
        return minor == 1 ? QStringLiteral("Windows XP ") : QStringLiteral("Windows 2000 ");
    default:
        return QStringLiteral("Windows Unknown Version");
    }
}

QString cSystemInfo::winVersionText(int major, int minor, int build)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor)
           + QStringLiteral(" (Build ") + QString::number(build & 0xFFFF) + QLatin1Char(')');
}

QString cSystemInfo::cpuNameFor(int processorType)
{
    switch (processorType) {
    case 386:
        return QStringLiteral("Intel 386");
    case 486:
        return QStringLiteral("Intel 486");
    case 586:
        return QStringLiteral("Intel Pentium");
    case 4000:
        return QStringLiteral("MIPS R4000");
    case 21064:
        return QStringLiteral("DEC Alpha 21064");
    default:
        return QStringLiteral("(unknown)");
    }
}
