#pragma once

#include "platform/PrintSystem.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class QPaintDevice;
class QPainter;
class QPrinter;
class QTemporaryDir;

// How a document ended: handed to the printer, or the reason it was not.
struct PrintOutcome {
    bool printed = true;
    QString reason;
};

// The printer the report goes to, with the few operations the printed
// report needs. Tab columns count from 1 at the left edge of the printable
// area, one column being the average character width of the font in use.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual void setFontName(const QString &face) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void printEmptyLine() = 0;
    // One line of texts, each starting at its tab column.
    virtual void printLine(const QList<std::pair<int, QString>> &columns) = 0;
    virtual PrintOutcome endDocument() = 0;

    // What the print system offers to choose from.
    virtual PrinterList printers() = 0;
    // The printer the following documents go to; empty for the print
    // system's default. Kept for the run only.
    virtual void setPrinterName(const QString &name) = 0;
    virtual QString printerName() const = 0;
};

// Prints through the print system (CUPS): each document is painted with
// QPainter into a PDF file, on the page of the printer it goes to, and at
// its end handed to that printer. A document that cannot start or that the
// print system refuses ends with the reason; its lines are skipped.
class QtReportPrinter : public ReportPrinter {
public:
    // The device a document is painted on; nullptr when there is none.
    using DeviceOpener = std::function<QPaintDevice *()>;

    QtReportPrinter();
    // Paints each document on the device given and hands it to nobody:
    // for looking at the page.
    explicit QtReportPrinter(DeviceOpener openDevice);
    ~QtReportPrinter() override;

    void setFontName(const QString &face) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    void printEmptyLine() override;
    void printLine(const QList<std::pair<int, QString>> &columns) override;
    PrintOutcome endDocument() override;

    PrinterList printers() override;
    void setPrinterName(const QString &name) override;
    QString printerName() const override;

private:
    QPaintDevice *openPdf();
    bool started();
    PrintOutcome finish();

    DeviceOpener openDevice_;
    QString printerName_;
    std::unique_ptr<QTemporaryDir> pdfFolder_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double y_ = 0;    // top of the next line, in device pixels
    QString failure_; // why this document could not start
};
