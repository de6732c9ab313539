/*
 * Talks to the chip through Linux's i2c-dev nodes, using SMBus byte-data transfers.
 * AdapterListFree() and AdapterOpen() draw on the same usableBuses(), and both take an exclusive
 * lock through openAndLock(), so one bus serves one running copy at a time. AdapterOpen() must
 * succeed before AdapterI2CByte() can transfer. Calls on system_ report failure as a negative
 * errno value; the methods here turn it positive, with 0 for success.
 */
#ifdef __linux__

#include "platform/i2cdev/I2cDevAdapter.h"

#include "platform/i2cdev/I2cSystem.h"

#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/file.h>

namespace {

Q_LOGGING_CATEGORY(lcI2cDev, "qmx.i2cdev")

// The EVM's chip: 0x90 in the program's 8-bit form, which puts the
// read/write bit below the address. The kernel wants the 7-bit address.
constexpr int kChipAddress = 0x90 >> 1;
constexpr unsigned long kByteDataFunctions =
    I2C_FUNC_SMBUS_READ_BYTE_DATA | I2C_FUNC_SMBUS_WRITE_BYTE_DATA;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool isByte(qint32 value)
{
    return value >= 0 && value <= 0xFF;
}

} // namespace

I2cDevAdapter::I2cDevAdapter(I2cSystem &system, I2cDevOptions options)
    : system_(system), options_(std::move(options))
{
}

I2cDevAdapter::~I2cDevAdapter()
{
    AdapterClose();
}

// Each candidate is briefly opened and locked to test it. A flock lock belongs to one opening of
// the node, so the bus this adapter holds open itself fails the test and is not listed.
qint32 I2cDevAdapter::AdapterListFree(qint32, qint32 &count, QString &names)
{
    QStringList free;
    for (const I2cBus &bus : usableBuses()) {
        if (isFree(bus))
            free.append(bus.node);
    }
    count = qint32(free.size());
    names = free.join(QLatin1Char(','));
    return 0;
}

qint32 I2cDevAdapter::AdapterOpen(const QString &name)
{
    // Any earlier connection is given up first, even if the new name is then refused. Reopening
    // the same bus relies on this, as the old lock would block the new one.
    AdapterClose();
    const QList<I2cBus> usable = usableBuses();
    // Only the node, as AdapterListFree() reports it, is accepted here; an adapter name is not.
    const bool known = std::any_of(usable.begin(), usable.end(),
                                   [&](const I2cBus &bus) { return bus.node == name; });
    if (!known) {
        qCWarning(lcI2cDev) << name
                            << "is neither a USB bus nor the bus the setting Adapter/Device names";
        return ENODEV;
    }
    int fd = -1;
    if (const int error = openAndLock(name, fd))
        return error;
    if (const int error = prepare(fd)) {
        // fd_ is not set yet, so AdapterClose() would not release this descriptor.
        system_.close(fd);
        return error;
    }
    fd_ = fd;
    // prepare() has already selected this address, so the first transfer to the chip needs no
    // further selection.
    selected_ = kChipAddress;
    return 0;
}

qint32 I2cDevAdapter::AdapterClose()
{
    if (fd_ >= 0)
        system_.close(fd_); // closing also drops the lock
    fd_ = -1;
    // The selected address is a property of the descriptor. Keeping it would make select() skip
    // the call on the next one.
    selected_ = -1;
    return 0;
}

qint32 I2cDevAdapter::AdapterI2CByte(qint32 mode, qint16 deviceAddress, qint16 &reg, qint16 &data)
{
    const bool reading = mode == ModeRead;
    if (reading)
        data = -1; // whatever fails below leaves the mark of a failed read
    if (fd_ < 0)
        return EBADF;
    if ((mode != ModeRead && mode != ModeWrite) || !isByte(deviceAddress) || !isByte(reg))
        return EINVAL;
    // Checked before the cast to quint8, which would turn 256 into 0 and write that to the chip.
    if (!reading && !isByte(data))
        return EINVAL;
    // The caller's 8-bit address loses its read/write bit here: 0x90 becomes 0x48.
    if (const int error = select(deviceAddress >> 1))
        return error;
    quint8 byte = reading ? 0 : quint8(data);
    if (const int error = transfer(reading ? I2C_SMBUS_READ : I2C_SMBUS_WRITE, quint8(reg), byte))
        return error;
    if (reading)
        data = byte;
    return 0;
}

QList<I2cBus> I2cDevAdapter::usableBuses() const
{
    const QList<I2cBus> buses = scanI2cBuses(options_.sysfsRoot);
    // A configured device replaces the USB rule, so a bus that is not on USB can be used when it
    // is named. A setting that matches nothing gives no buses and does not fall back to the USB
    // ones.
    if (!options_.device.isEmpty()) {
        const QList<I2cBus> named = busesNamed(buses, options_.device);
        if (named.isEmpty())
            qCWarning(lcI2cDev) << "the setting Adapter/Device" << options_.device
                                << "names no i2c-dev bus";
        return named;
    }
    QList<I2cBus> usb;
    std::copy_if(buses.begin(), buses.end(), std::back_inserter(usb),
                 [](const I2cBus &bus) { return bus.onUsb; });
    return usb;
}

// A bus is free when it opens for reading and writing and no other running
// copy holds its lock. The test lock goes with the descriptor.
bool I2cDevAdapter::isFree(const I2cBus &bus)
{
    int fd = -1;
    if (openAndLock(bus.node, fd) != 0)
        return false;
    system_.close(fd);
    return true;
}

int I2cDevAdapter::openAndLock(const QString &node, int &fd)
{
    const QByteArray path = QFile::encodeName(node);
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, and with it
    // the lock.
    fd = system_.open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        qCDebug(lcI2cDev) << node << "does not open:" << errorText(-fd);
        return -fd;
    }
    // LOCK_NB makes a held lock fail at once; without it the call would wait until the other copy
    // closes the bus.
    if (const int result = system_.flock(fd, LOCK_EX | LOCK_NB); result < 0) {
        qCDebug(lcI2cDev) << node << "is in use by another running copy:" << errorText(-result);
        system_.close(fd);
        fd = -1;
        return -result;
    }
    return 0;
}

// The bus must do the two transfers the program makes, and the chip's
// address must not belong to a kernel driver (I2C_SLAVE answers EBUSY then;
// forcing it would fight the driver).
int I2cDevAdapter::prepare(int fd)
{
    unsigned long functions = 0;
    if (const int result =
            system_.ioctl(fd, I2C_FUNCS, reinterpret_cast<unsigned long>(&functions));
        result < 0) {
        qCWarning(lcI2cDev) << "I2C_FUNCS failed:" << errorText(-result);
        return -result;
    }
    // Comparing with the whole mask demands both functions; a bus that can only read would pass a
    // plain non-zero test.
    if ((functions & kByteDataFunctions) != kByteDataFunctions) {
        qCWarning(lcI2cDev) << "the bus cannot do SMBus byte-data reads and writes";
        return EOPNOTSUPP;
    }
    if (const int result = system_.ioctl(fd, I2C_SLAVE, kChipAddress); result < 0) {
        qCWarning(lcI2cDev) << "address" << Qt::hex << Qt::showbase << kChipAddress
                            << "cannot be selected:" << errorText(-result);
        return -result;
    }
    return 0;
}

int I2cDevAdapter::select(int address)
{
    if (address == selected_)
        return 0;
    if (const int result = system_.ioctl(fd_, I2C_SLAVE, static_cast<unsigned long>(address));
        result < 0)
        return -result;
    // Recorded only after success, so a failed selection is tried again on the next transfer.
    selected_ = address;
    return 0;
}

// byte carries the value in for a write and out for a read. The kernel stores what it read through
// request.data, and on failure byte keeps its old value.
int I2cDevAdapter::transfer(quint8 readWrite, quint8 command, quint8 &byte)
{
    i2c_smbus_data data{};
    data.byte = byte;
    i2c_smbus_ioctl_data request{};
    request.read_write = readWrite;
    request.command = command;
    request.size = I2C_SMBUS_BYTE_DATA;
    request.data = &data;
    if (const int result = system_.ioctl(fd_, I2C_SMBUS, reinterpret_cast<unsigned long>(&request));
        result < 0)
        return -result;
    byte = data.byte;
    return 0;
}

#endif
