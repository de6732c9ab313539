#pragma once

#include "platform/i2cdev/I2cSystem.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The kernel's side of /dev/i2c-N for tests: each node behaves as told, and
// every call is written down in words, e.g.
//   "open /dev/i2c-7 rdwr|cloexec", "flock /dev/i2c-7 ex|nb",
//   "ioctl /dev/i2c-7 I2C_FUNCS", "ioctl /dev/i2c-7 I2C_SLAVE 0x48",
//   "ioctl /dev/i2c-7 I2C_SMBUS read reg 3 byte-data",
//   "ioctl /dev/i2c-7 I2C_SMBUS write reg 6 byte-data 0x1f", "close /dev/i2c-7".
// Flags or sizes other than the expected ones are written as numbers, so a
// wrong value shows in the comparison.
class FakeI2cSystem : public I2cSystem {
public:
    struct Node {
        int openError = 0;         // errno of open, e.g. EACCES
        int lockError = 0;         // EWOULDBLOCK: another running copy holds it
        int funcsError = 0;        // errno of I2C_FUNCS
        unsigned long functions;   // what I2C_FUNCS reports
        int slaveError = 0;        // errno of I2C_SLAVE, e.g. EBUSY
        QList<int> transferErrors; // errno of the next transfers, in order
        int chipError = 0;         // errno of every transfer after those (ENXIO: no chip)
        QHash<int, int> registers; // what the chip holds; absent reads 0
        Node();
    };

    QHash<QString, Node> nodes; // an unknown path gives ENOENT
    QStringList calls;
    int badCloses = 0;

    int openDescriptors() const { return int(open_.size()); }
    QStringList ioctls() const;
    int transfers() const;

    int open(const char *path, int flags) override;
    int ioctl(int fd, unsigned long request, unsigned long arg) override;
    int flock(int fd, int operation) override;
    int close(int fd) override;

private:
    int slave(const QString &node, unsigned long address);
    int smbus(const QString &node, unsigned long arg);

    QHash<int, QString> open_; // descriptor -> node
    QHash<QString, int> lockedBy_;
    int nextFd_ = 3;
};
