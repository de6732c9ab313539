#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

class QPaintDevice;
class QPainter;
class QPrinter;

// The default printer, with the few operations the printed report needs.
// Tab columns count from 1 at the left edge of the printable area, one
// column being the average character width of the font in use.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual void setFontName(const QString &face) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void printEmptyLine() = 0;
    // One line of texts, each starting at its tab column.
    virtual void printLine(const QList<std::pair<int, QString>> &columns) = 0;
    virtual void endDocument() = 0;
};

// Prints on the system's default printer through QPainter. The document
// starts with its first line and goes to the printer at its end. Without a
// printer, or when the printer refuses the job, the steps are skipped
// silently: the report has nobody to tell.
class QtReportPrinter : public ReportPrinter {
public:
    // The device a document is painted on; nullptr when there is none.
    using DeviceOpener = std::function<QPaintDevice *()>;

    QtReportPrinter();
    explicit QtReportPrinter(DeviceOpener openDevice);
    ~QtReportPrinter() override;

    void setFontName(const QString &face) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    void printEmptyLine() override;
    void printLine(const QList<std::pair<int, QString>> &columns) override;
    void endDocument() override;

private:
    QPaintDevice *defaultPrinter();
    bool started();

    DeviceOpener openDevice_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double y_ = 0;        // top of the next line, in device pixels
    bool failed_ = false; // this document could not start
};
