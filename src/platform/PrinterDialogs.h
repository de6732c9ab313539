#pragma once

#include "platform/PrintSystem.h"

#include <QString>
#include <optional>

class QWidget;

// The printer set-up dialog: a choice of the printer the report goes to,
// among those the print system offers.
class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // `current` is selected at first, or else the default printer. The
    // chosen printer's name; nothing when the user cancels.
    virtual std::optional<QString> choosePrinter(QWidget *parent, const PrinterList &printers,
                                                 const QString &current) = 0;
};

class QtPrinterDialogs : public PrinterDialogs {
public:
    std::optional<QString> choosePrinter(QWidget *parent, const PrinterList &printers,
                                         const QString &current) override;
};
