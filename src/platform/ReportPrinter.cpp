#include "platform/ReportPrinter.h"

// Not built yet: the report's own work fills these in.

void QtReportPrinter::setFontName(const QString &)
{
}

void QtReportPrinter::setFontSize(double)
{
}

void QtReportPrinter::setBold(bool)
{
}

void QtReportPrinter::printEmptyLine()
{
}

void QtReportPrinter::printLine(const QList<std::pair<int, QString>> &)
{
}

void QtReportPrinter::endDocument()
{
}
