/*
 * Writes the test log and supplies its fixed texts. open() ties the object to one file, and
 * writeLine() encodes, writes and flushes a line at a time until close(). header() and
 * resultText() only build text, which their caller has to pass to writeLine().
 */
#include "auxiliary/TestLog.h"

#include "core/Constants.h"

#include <array>

bool TestLog::open(const QString &path, Mode mode)
{
    // A QFile must not be renamed while it is open, so an earlier log is closed first.
    close();
    file_.setFileName(path);
    const QIODevice::OpenMode how = QIODevice::WriteOnly
                                    | (mode == Mode::Append ? QIODevice::Append
                                                            : QIODevice::Truncate);
    return file_.open(how);
}

void TestLog::writeLine(const QString &text)
{
    if (!file_.isOpen())
        return;
    QByteArray line;
    line.reserve(text.size() + 2);
    // Each UTF-16 unit becomes one byte: a micro sign (U+00B5) is kept as B5, while an ohm sign
    // (U+2126) turns into "?".
    for (QChar c : text)
        line += c.unicode() < 256 ? char(c.unicode()) : '?';
    line += "\r\n";
    file_.write(line);
    // Hands the line to the operating system at once, so it is not lost if the program ends
    // abruptly.
    file_.flush();
}

void TestLog::close()
{
    if (file_.isOpen())
        file_.close();
}

QStringList TestLog::header(const QString &appTitle, const QString &date, const QString &time)
{
    const QString rule(59, QLatin1Char('='));
    return {
        QString(),
        QString(),
        rule,
        QStringLiteral("|  ") + appTitle + QStringLiteral(" Test Log File"),
        QStringLiteral("|  Ver. ") + AppVersion + QLatin1Char('.') + AppBuild,
        QStringLiteral("|  ") + date + QLatin1Char(' ') + time,
        rule,
        QString(),
    };
}

QString TestLog::resultText(qint16 step)
{
    static const std::array<const char *, 16> failures = {
        "(Section 7.2.1), Output Ripple. ",      "(Section 7.3.1), Charger Function. ",
        "(Section 7.3.2), Charger Function. ",   "(Section 7.4.1), Reset Function. ",
        "(Section 7.4.2), Reset Function. ",     "(Section 7.4.3), Reset Function. ",
        "(Section 7.5.1), Low Power Function. ", "(Section 7.6.1), PB_ONOFF Function. ",
        "(Section 7.7.1), /Hot_Rst Function. ",  "(Section 7.8.1), LED1/2 Function. ",
        "(Section 7.8.2), LED1/2 Function. ",    "(Section 7.9.1), GPIO Function. ",
        "(Section 7.9.2), GPIO Function. ",      "(Section 7.9.2), GPIO Function. ",
        "(Section 7.10.1), VIB Function. ",      "(Section 7.10.2), VIB Function. ",
    };
    if (step >= 17)
        return QStringLiteral("EVM test completed, status = PASS. ");
    // Steps 1 to 16 map to entries 0 to 15, so the table needs exactly one entry for each step
    // below 17. Steps of 0 or less fall through to the empty text.
    if (step >= 1)
        return QStringLiteral("EVM test completed, status = FAIL ")
               + QLatin1String(failures[size_t(step - 1)]);
    return QString();
}
