#pragma once

#include "platform/ReportPrinter.h"

#include <QStringList>

// A printer that writes down what it is asked to do, one text per
// operation: "font arial", "size 18", "bold on", "bold off", "empty",
// "line 13: 0|30:00100011|..." (column and text, joined by "|"), "end",
// "printers" (the list of printers asked for).
class RecordingReportPrinter : public ReportPrinter {
public:
    void setFontName(const QString &face) override { ops << QStringLiteral("font ") + face; }
    void setFontSize(double points) override { ops << QStringLiteral("size ") + QString::number(points); }
    void setBold(bool bold) override { ops << (bold ? QStringLiteral("bold on") : QStringLiteral("bold off")); }
    void printEmptyLine() override { ops << QStringLiteral("empty"); }
    void printLine(const QList<std::pair<int, QString>> &columns) override
    {
        QStringList parts;
        for (const auto &[tab, text] : columns)
            parts << QString::number(tab) + QLatin1Char(':') + text;
        ops << QStringLiteral("line ") + parts.join(QLatin1Char('|'));
    }
    PrintOutcome endDocument() override
    {
        ops << QStringLiteral("end");
        return outcome;
    }

    PrinterList printers() override
    {
        ops << QStringLiteral("printers");
        return offered;
    }
    void setPrinterName(const QString &name) override { printerName_ = name; }
    QString printerName() const override { return printerName_; }

    // The printed lines only (empty lines as ""), in order.
    QStringList lines() const
    {
        QStringList out;
        for (const QString &op : ops) {
            if (op == QLatin1String("empty"))
                out << QString();
            else if (op.startsWith(QLatin1String("line ")))
                out << op.mid(5);
        }
        return out;
    }

    QStringList ops;
    PrintOutcome outcome; // what each document's end answers
    PrinterList offered;  // what the print system offers

private:
    QString printerName_;
};
