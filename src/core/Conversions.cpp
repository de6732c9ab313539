/*
 * Turns numbers, dates and times into display text, taking separators and formats from the system
 * locale.
 */
#include "core/Conversions.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cmath>

QString hexText(qint16 value)
{
    // Through quint16, -1 becomes 65535 and so four digits, FFFF.
    return QString::number(quint16(value), 16).toUpper();
}

QString formatNumber(double value, const QString &pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    // "0.00" has its point at 1 and size 4, giving 2 decimals.
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // Round the decimal text the user sees, not the binary fraction: 0.125
    // shows as 0.13. The small nudge absorbs representation error.
    const double scaled = value * scale;
    // 1.005 times 100 falls just under 100.5; the nudge lifts it, so it shows as 1.01.
    const double rounded = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9)) / scale;
    QString text = QString::number(rounded, 'f', decimals);
    if (decimals > 0)
        text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    return text;
}

QString shortDateText(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString timeText(const QTime &time)
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Dropping the zone letter can leave a blank at the end, hence the trim.
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(time, format.trimmed());
}
