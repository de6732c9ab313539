#pragma once

#include <QString>
#include <QStringList>
#include <utility>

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

class QtReportPrinter : public ReportPrinter {
public:
    void setFontName(const QString &face) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    void printEmptyLine() override;
    void printLine(const QList<std::pair<int, QString>> &columns) override;
    void endDocument() override;
};
