/*
 * Paints a report line by line on a device that is opened only when the first line arrives. The
 * font setters only change font_, which each printLine then reads, so they may be called before
 * the document starts. y_ carries the vertical position from line to line, and endDocument
 * finishes the job and readies the object for another document.
 */
#include "platform/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QtReportPrinter::QtReportPrinter() : openDevice_([this] { return defaultPrinter(); })
{
}

QtReportPrinter::QtReportPrinter(DeviceOpener openDevice) : openDevice_(std::move(openDevice))
{
}

QtReportPrinter::~QtReportPrinter()
{
    endDocument();
}

QPaintDevice *QtReportPrinter::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return printer_.get();
}

// The painter on this document's device, opened at the first line. The
// painter's origin is the top left of the printable area.
bool QtReportPrinter::started()
{
    if (painter_)
        return true;
    if (failed_)
        return false;
    QPaintDevice *device = openDevice_();
    auto painter = std::make_unique<QPainter>();
    if (!device || !painter->begin(device)) {
        // Remembering the failure keeps later lines from trying the device again; endDocument
        // clears it.
        failed_ = true;
        printer_.reset();
        return false;
    }
    painter_ = std::move(painter);
    y_ = 0;
    return true;
}

void QtReportPrinter::setFontName(const QString &face)
{
    font_.setFamily(face);
}

void QtReportPrinter::setFontSize(double points)
{
    if (points > 0)
        font_.setPointSizeF(points);
}

void QtReportPrinter::setBold(bool bold)
{
    font_.setBold(bold);
}

void QtReportPrinter::printEmptyLine()
{
    printLine({});
}

void QtReportPrinter::printLine(const QList<std::pair<int, QString>> &columns)
{
    if (!started())
        return;
    const QFontMetricsF metrics(font_, painter_->device());
    const double column = metrics.averageCharWidth();
    painter_->setFont(font_);
    // drawText takes the baseline, hence the ascent. With an average character width of 20, tab 11
    // starts at x = 200.
    for (const auto &[tab, text] : columns)
        painter_->drawText(QPointF(column * (tab - 1), y_ + metrics.ascent()), text);
    y_ += metrics.lineSpacing();
}

void QtReportPrinter::endDocument()
{
    if (painter_)
        painter_->end();
    // The painter must go before the printer it paints on.
    painter_.reset();
    printer_.reset();
    failed_ = false;
}
