#pragma once

#ifdef __linux__

#include <QList>
#include <QString>

// One bus of the kernel's i2c-dev interface as sysfs describes it.
struct I2cBus {
    int number = -1;
    QString node;       // the device node, "/dev/i2c-7"
    QString name;       // the adapter's name, stable across restarts
    bool onUsb = false; // the adapter hangs below a USB device
    bool operator==(const I2cBus &) const = default;
};

// The buses listed in <sysfsRoot>/class/i2c-dev, in bus-number order. Reads
// the folder only; an absent folder gives no buses.
QList<I2cBus> scanI2cBuses(const QString &sysfsRoot);

// Whether a device path, relative to the sysfs root ("devices/pci0000:00/
// 0000:00:14.0/usb1/1-1/1-1:1.0/i2c-7/..."), lies below a USB device: a USB
// bus ("usb1") followed by a device on one of its ports ("1-1", "1-1.4").
bool isBelowUsbDevice(const QString &devicePath);

// The bus that a configured device names: its node ("/dev/i2c-7") or its
// adapter name. Several buses can share a name (two bridges of one kind);
// all of them are returned, in bus order.
QList<I2cBus> busesNamed(const QList<I2cBus> &buses, const QString &device);

#endif
