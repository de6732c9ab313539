#pragma once

#include <QList>
#include <QString>
#include <utility>

class App;
class QDate;
class QTime;
class QWidget;
class ReportPrinter;
struct PrintOutcome;

// Prints the register status report on the printer chosen in Set up, or
// else the print system's default: the values the register table holds,
// not what the register window's rows show. A report that does not reach
// the printer says why in one box.
void PrintRegisterStatus(App &app);

// Print > Set up: the user chooses the printer the report goes to for the
// rest of the run. Without printers to choose from, a box says why.
void SetUpPrinter(App &app, QWidget *parent);

// The report's lines, without a printer. A line is a list of texts, each at
// its tab column (counted from 1).
namespace RegisterReport {

using Line = QList<std::pair<int, QString>>;

Line titleLine();
Line headingLine();
// Register Reg holding Value: number, eight bits (bit 7 first), hex, decimal.
// A register without value (-1) shows eight ones, FFFF and -1.
Line registerLine(qint16 Reg, qint16 Value);
Line nameLine(const QString &configFileName);
Line dateLine(const QDate &date);
// 12-hour clock with two-digit fields and the host's designators.
Line timeLine(const QTime &time, const QString &amText, const QString &pmText);
Line softwareLine();

// The whole page on a printer, with the table values given; how the
// document ended.
PrintOutcome print(ReportPrinter &printer, const QList<qint16> &values,
                   const QString &configFileName, const QDate &date, const QTime &time);

} // namespace RegisterReport
