#include "platform/ReportPrinter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

namespace {

// The page of the printer a document goes to, its size and margins as
// Qt's print support knows them, so that the PDF looks as that printer's
// own page would; Qt's default page where it knows no such printer.
QPageLayout pageOf(const QString &printerName)
{
    const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                    : QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return QPrinter(QPrinter::HighResolution).pageLayout();
    return QPrinter(info, QPrinter::HighResolution).pageLayout();
}

} // namespace

QtReportPrinter::QtReportPrinter() = default;

QtReportPrinter::QtReportPrinter(DeviceOpener openDevice) : openDevice_(std::move(openDevice))
{
}

QtReportPrinter::~QtReportPrinter()
{
    endDocument();
}

QPaintDevice *QtReportPrinter::openPdf()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        failure_ = QStringLiteral("The page could not be prepared: ") + folder->errorString();
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(folder->filePath(QStringLiteral("report.pdf")));
    printer->setPageLayout(pageOf(printerName_));
    printer->setDocName(QCoreApplication::applicationName());
    pdfFolder_ = std::move(folder);
    printer_ = std::move(printer);
    return printer_.get();
}

// The painter on this document's device, opened at the first line. The
// painter's origin is the top left of the printable area.
bool QtReportPrinter::started()
{
    if (painter_)
        return true;
    if (!failure_.isEmpty())
        return false;
    QPaintDevice *device = openDevice_ ? openDevice_() : openPdf();
    auto painter = std::make_unique<QPainter>();
    if (!device || !painter->begin(device)) {
        if (failure_.isEmpty())
            failure_ = QStringLiteral("The page could not be prepared.");
        printer_.reset();
        pdfFolder_.reset();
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

PrintOutcome QtReportPrinter::finish()
{
    if (!failure_.isEmpty())
        return {false, failure_};
    if (!painter_)
        return {}; // no line, so nothing to hand over
    const bool written = painter_->end();
    if (!written)
        return {false, QStringLiteral("The page could not be written.")};
    if (!printer_)
        return {}; // painted on the device given, which is all there is to it
    const QString refused =
        PrintSystem::submitPdf(printerName_, printer_->outputFileName(), printer_->docName());
    if (!refused.isEmpty())
        return {false, refused};
    return {};
}

PrintOutcome QtReportPrinter::endDocument()
{
    const PrintOutcome outcome = finish();
    painter_.reset();
    printer_.reset();
    pdfFolder_.reset();
    failure_.clear();
    return outcome;
}

PrinterList QtReportPrinter::printers()
{
    return PrintSystem::printers();
}

void QtReportPrinter::setPrinterName(const QString &name)
{
    printerName_ = name;
}

QString QtReportPrinter::printerName() const
{
    return printerName_;
}
