#pragma once

#include <QWidget>

class I2CAdapter;
class QPushButton;

// The adapter's host window: loaded hidden at start-up and never shown. It
// carries the adapter control and the two routines the program uses of it.
class frmUSB : public QWidget {
    Q_OBJECT
public:
    explicit frmUSB(I2CAdapter &adapter, QWidget *parent = nullptr);

    // Opens the first free adapter; true when it opened. No retry inside.
    bool OpenFirstFreeDevice();
    void CloseDevice();

    I2CAdapter &Hk47mRW1;
    QPushButton *Command1 = nullptr;
};
