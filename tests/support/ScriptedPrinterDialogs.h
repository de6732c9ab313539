#pragma once

#include "platform/PrinterDialogs.h"

#include <QList>
#include <QStringList>

// Printer set-up dialogs for tests: each takes the next scripted answer (a
// printer name, or nothing for Cancel; Cancel once the script is used up)
// and records what it was offered.
class ScriptedPrinterDialogs : public PrinterDialogs {
public:
    std::optional<QString> choosePrinter(QWidget *, const PrinterList &printers,
                                         const QString &current) override
    {
        offered.append(printers);
        currents.append(current);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    QList<std::optional<QString>> answers;
    QList<PrinterList> offered;
    QStringList currents;
};
