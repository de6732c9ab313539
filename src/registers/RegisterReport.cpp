#include "registers/RegisterReport.h"

#include "app/App.h"
#include "core/Conversions.h"
#include "platform/PrinterDialogs.h"
#include "platform/ReportPrinter.h"

#include <QDateTime>
#include <QLocale>

namespace RegisterReport {

namespace {

constexpr int kFooterColumn = 10;

QString bitDigits(qint16 value)
{
    // Only the low eight bits are written: 5 gives 00000101, and 256 gives eight zeros.
    QString digits;
    for (int b = 7; b >= 0; --b)
        digits += ((value >> b) & 1) != 0 ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

// A number text as the report writes numbers: a blank where the sign of a
// non-negative value would stand.
QString numberWithSign(double value)
{
    // QString::number drops trailing zeros, so a version text "1.20" prints as " 1.2"; a text that
    // is no number arrives here as 0.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

Line titleLine()
{
    return {{20, QStringLiteral("QMX81340EVM Register Status")}};
}

Line headingLine()
{
    return {{9, QStringLiteral("Register")},
            {27, QStringLiteral("Value(Bits)")},
            {46, QStringLiteral("Value(Hex)")},
            {64, QStringLiteral("Value(Decimal)")}};
}

Line registerLine(qint16 Reg, qint16 Value)
{
    return {{13, signedNumber(Reg)},
            {30, bitDigits(Value)},
            {55, hexText(Value)},
            {77, plainNumber(Value)}};
}

Line nameLine(const QString &configFileName)
{
    return {{kFooterColumn, QStringLiteral("Name: ") + configFileName.trimmed()}};
}

Line dateLine(const QDate &date)
{
    return {{kFooterColumn, QStringLiteral("Date: ") + shortDateText(date)}};
}

Line timeLine(const QTime &time, const QString &amText, const QString &pmText)
{
    // Hours 0 and 12 both leave remainder 0 and must read 12: 00:05:09 becomes 12:05:09 with the
    // morning designator, 13:00:00 becomes 01:00:00 with the other.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString designator = time.hour() < 12 ? amText : pmText;
    return {{kFooterColumn, QStringLiteral("Time: ") + twoDigits(hour12) + QLatin1Char(':')
                                + twoDigits(time.minute()) + QLatin1Char(':')
                                + twoDigits(time.second()) + QLatin1Char(' ') + designator}};
}

Line softwareLine()
{
    return {{kFooterColumn, QStringLiteral("S/W: Ver.") + numberWithSign(AppVersion.toDouble())
                                + QStringLiteral(", Build ") + numberWithSign(AppBuild.toDouble())}};
}

PrintOutcome print(ReportPrinter &printer, const QList<qint16> &values,
                   const QString &configFileName, const QDate &date, const QTime &time)
{
    const QLocale host = QLocale::system();
    printer.setFontName(QStringLiteral("arial"));
    for (int i = 0; i < 4; ++i)
        printer.printEmptyLine();
    printer.setBold(true);
    printer.setFontSize(18);
    printer.printLine(titleLine());
    printer.printEmptyLine();
    printer.setFontSize(12);
    printer.printLine(headingLine());
    printer.setBold(false);
    for (qsizetype r = 0; r < values.size(); ++r)
        printer.printLine(registerLine(qint16(r), values[r]));
    printer.printEmptyLine();
    printer.printEmptyLine();
    printer.printLine(nameLine(configFileName));
    printer.printLine(dateLine(date));
    printer.printLine(timeLine(time, host.amText(), host.pmText()));
    printer.printLine(softwareLine());
    return printer.endDocument();
}

} // namespace RegisterReport

void PrintRegisterStatus(App &app)
{
    ReportPrinter *printer = app.services().printer;
    if (!printer)
        return;
    QList<qint16> values;
    for (const RegRecord &reg : app.core.Regs)
        values.append(reg.Value);
    const QDateTime now = QDateTime::currentDateTime();
    const PrintOutcome outcome =
        RegisterReport::print(*printer, values, app.ConfigFileName, now.date(), now.time());
    if (!outcome.printed)
        app.core.box(QStringLiteral("The register report could not be printed.\r")
                     + outcome.reason);
}

void SetUpPrinter(App &app, QWidget *parent)
{
    ReportPrinter *printer = app.services().printer;
    PrinterDialogs *dialogs = app.services().printerDialogs;
    if (!printer || !dialogs)
        return;
    const PrinterList printers = printer->printers();
    if (printers.names.isEmpty()) {
        app.core.box(QStringLiteral("There is no printer to choose.\r") + printers.failure);
        return;
    }
    if (const std::optional<QString> chosen =
            dialogs->choosePrinter(parent, printers, printer->printerName()))
        printer->setPrinterName(*chosen);
}
