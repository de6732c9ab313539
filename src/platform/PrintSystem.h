#pragma once

#include <QString>
#include <QStringList>

// The printers the print system offers, or why it offers none.
struct PrinterList {
    QStringList names;   // as the print system names them ("queue" or "queue/instance")
    QString defaultName; // empty when the print system names no default
    QString failure;     // why `names` is empty
};

// The print system (CUPS), asked directly: Qt's own CUPS engine hands a job
// over without looking at the answer, so a refused job would go unnoticed.
// Every call opens its own connection to the server CUPS is set up for
// (CUPS_SERVER, client.conf), so the answers are those of that moment.
namespace PrintSystem {

PrinterList printers();

// Hands the PDF file at `path` to `printer` (empty: the print system's
// default) as a job named `title`. Empty when the print system took the job;
// otherwise the reason it gives.
QString submitPdf(const QString &printer, const QString &path, const QString &title);

} // namespace PrintSystem
