#pragma once

#include <QString>

// Number texts. Some of the program's texts show a non-negative number with
// a leading blank where the sign would stand, others without.
inline QString plainNumber(qint64 n)
{
    return QString::number(n);
}
inline QString signedNumber(qint64 n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

// Upper-case hexadecimal without leading zeros; a negative 16-bit value shows
// its two's complement ("FFFF" for -1).
QString hexText(qint16 value);

// A register's number as the windows write it: "00h" ... "0Ch".
inline QString registerNumberText(qint16 reg)
{
    return QStringLiteral("0") + QString::number(reg, 16).toUpper() + QLatin1Char('h');
}

// A number in a pattern such as "0", "0.00" or "0.000", with the user's
// decimal separator. Halves round away from zero.
QString formatNumber(double value, const QString &pattern);

// IIfValue: a copy of `a` when the condition holds, else of `b`; both are
// evaluated by the caller.
template <typename T> T IIfValue(bool cond, const T &a, const T &b)
{
    return cond ? a : b;
}

class QDate;
class QTime;
// The host's short date format, and its time format with seconds (the
// system's long time format less any time-zone name).
QString shortDateText(const QDate &date);
QString timeText(const QTime &time);
