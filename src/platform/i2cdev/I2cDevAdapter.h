#pragma once

#ifdef __linux__

#include "platform/I2CAdapter.h"
#include "platform/i2cdev/I2cBus.h"

#include <QList>
#include <QString>

class I2cSystem;

// Where the adapter finds its buses and which of them it may use.
struct I2cDevOptions {
    QString sysfsRoot = QStringLiteral("/sys");
    // One bus chosen by the engineer, by node ("/dev/i2c-7") or by adapter
    // name. Empty: every bus below a USB device.
    QString device;
};

// The adapter contract on the kernel's i2c-dev interface, for USB-to-I2C
// bridges that have a kernel driver.
//
// Only buses below a USB device are offered, unless the engineer names one:
// the chip's address is a common temperature-sensor address on main-board
// and graphics buses, and a write there must never happen by accident. An
// open bus carries an advisory lock, so that a second running copy of the
// program does not drive the same EVM.
//
// Each byte access is one SMBus byte-data transfer; the statuses are 0 for
// done and the errno value (or EINVAL, EBADF, EOPNOTSUPP for what the
// adapter refuses itself) otherwise.
class I2cDevAdapter : public I2CAdapter {
public:
    I2cDevAdapter(I2cSystem &system, I2cDevOptions options);
    ~I2cDevAdapter() override;
    I2cDevAdapter(const I2cDevAdapter &) = delete;
    I2cDevAdapter &operator=(const I2cDevAdapter &) = delete;

    qint32 AdapterListFree(qint32 flag, qint32 &count, QString &names) override;
    qint32 AdapterOpen(const QString &name) override;
    qint32 AdapterClose() override;
    qint32 AdapterI2CByte(qint32 mode, qint16 deviceAddress, qint16 &reg, qint16 &data) override;

    bool isOpen() const { return fd_ >= 0; }
    const I2cDevOptions &options() const { return options_; }

private:
    QList<I2cBus> usableBuses() const;
    bool isFree(const I2cBus &bus);
    int openAndLock(const QString &node, int &fd);
    int prepare(int fd);
    int select(int address);
    int transfer(quint8 readWrite, quint8 command, quint8 &byte);

    I2cSystem &system_;
    I2cDevOptions options_;
    int fd_ = -1;
    int selected_ = -1; // the 7-bit address the bus is set to talk to
};

#endif
