/*
 * Shows a modal print dialog on a QPrinter local to the call.
 */
#include "platform/PrinterDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

void QtPrinterDialogs::showPrinterSetup(QWidget *parent)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    dialog.exec();
}
