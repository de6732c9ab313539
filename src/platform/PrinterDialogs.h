/*
 * Puts the modal printer dialog behind an interface, so callers need not know Qt's print classes.
 */
#pragma once

class QWidget;

// The printer set-up dialog.
class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    virtual void showPrinterSetup(QWidget *parent) = 0;
};

class QtPrinterDialogs : public PrinterDialogs {
public:
    void showPrinterSetup(QWidget *parent) override;
};
