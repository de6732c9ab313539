/*
 * Answers open, flock, ioctl and close from in-memory tables instead of the kernel. Each call is
 * logged whether or not it succeeds, and failures come back as negative errno values rather than
 * through errno. open hands out a descriptor, which the other three look up in open_ to find the
 * node. From there ioctl passes address selection to slave and transfers to smbus, which works on
 * the node's registers.
 */
#include "FakeI2cSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/file.h>

FakeI2cSystem::Node::Node() : functions(I2C_FUNC_I2C | I2C_FUNC_SMBUS_BYTE_DATA)
{
}

QStringList FakeI2cSystem::ioctls() const
{
    QStringList found;
    for (const QString &call : calls) {
        if (call.startsWith(QLatin1String("ioctl ")))
            found.append(call);
    }
    return found;
}

int FakeI2cSystem::transfers() const
{
    int count = 0;
    // Failed transfers count as well, since they are logged before they fail. One on a closed
    // descriptor is logged with a hex request number instead of the name and is not counted.
    for (const QString &call : calls)
        count += call.contains(QLatin1String(" I2C_SMBUS "));
    return count;
}

int FakeI2cSystem::open(const char *path, int flags)
{
    const QString node = QString::fromLocal8Bit(path);
    calls.append(QStringLiteral("open %1 %2")
                     .arg(node, flags == (O_RDWR | O_CLOEXEC) ? QStringLiteral("rdwr|cloexec")
                                                              : QString::number(flags, 16)));
    if (!nodes.contains(node))
        return -ENOENT;
    if (nodes[node].openError)
        return -nodes[node].openError;
    // Numbers are never reused, so a descriptor kept after close stays unknown and gives -EBADF
    // even when the node has been opened again.
    const int fd = nextFd_++;
    open_.insert(fd, node);
    return fd;
}

int FakeI2cSystem::flock(int fd, int operation)
{
    const QString node = open_.value(fd);
    calls.append(QStringLiteral("flock %1 %2")
                     .arg(node, operation == (LOCK_EX | LOCK_NB) ? QStringLiteral("ex|nb")
                                                                 : QString::number(operation)));
    if (!open_.contains(fd))
        return -EBADF;
    if (nodes[node].lockError)
        return -nodes[node].lockError;
    // The lock belongs to a descriptor, not to the process: while 3 holds the node, 4 gets
    // -EWOULDBLOCK, but 3 may lock again.
    if (lockedBy_.contains(node) && lockedBy_[node] != fd)
        return -EWOULDBLOCK;
    lockedBy_.insert(node, fd);
    return 0;
}

int FakeI2cSystem::close(int fd)
{
    if (!open_.contains(fd)) {
        ++badCloses;
        calls.append(QStringLiteral("close of a closed descriptor"));
        return -EBADF;
    }
    const QString node = open_.take(fd);
    calls.append(QStringLiteral("close %1").arg(node));
    // Closing a descriptor that did not get the lock must leave the holder's lock in place. The
    // default -1 matches no descriptor, as they start at 3.
    if (lockedBy_.value(node, -1) == fd)
        lockedBy_.remove(node);
    return 0;
}

int FakeI2cSystem::ioctl(int fd, unsigned long request, unsigned long arg)
{
    const QString node = open_.value(fd, QStringLiteral("<closed>"));
    if (!open_.contains(fd)) {
        calls.append(QStringLiteral("ioctl %1 %2").arg(node).arg(request, 0, 16));
        return -EBADF;
    }
    // arg is a pointer for I2C_FUNCS and I2C_SMBUS, but the plain address for I2C_SLAVE.
    switch (request) {
    case I2C_FUNCS:
        calls.append(QStringLiteral("ioctl %1 I2C_FUNCS").arg(node));
        if (nodes[node].funcsError)
            return -nodes[node].funcsError;
        *reinterpret_cast<unsigned long *>(arg) = nodes[node].functions;
        return 0;
    case I2C_SLAVE:
        return slave(node, arg);
    case I2C_SMBUS:
        return smbus(node, arg);
    default:
        calls.append(QStringLiteral("ioctl %1 0x%2 %3").arg(node).arg(request, 0, 16).arg(arg));
        return -ENOTTY;
    }
}

int FakeI2cSystem::slave(const QString &node, unsigned long address)
{
    calls.append(
        QStringLiteral("ioctl %1 I2C_SLAVE 0x%2").arg(node).arg(address, 2, 16, QLatin1Char('0')));
    // Addresses have 7 bits: 0x48 passes, 0x90 gives -EINVAL. The address is logged but not
    // stored, so transfers do not depend on it.
    if (address > 0x7F)
        return -EINVAL;
    return nodes[node].slaveError ? -nodes[node].slaveError : 0;
}

int FakeI2cSystem::smbus(const QString &node, unsigned long arg)
{
    auto *request = reinterpret_cast<i2c_smbus_ioctl_data *>(arg);
    const bool reading = request->read_write == I2C_SMBUS_READ;
    QString call = QStringLiteral("ioctl %1 I2C_SMBUS %2 reg %3 %4")
                       .arg(node, reading ? QStringLiteral("read")
                                  : request->read_write == I2C_SMBUS_WRITE
                                      ? QStringLiteral("write")
                                      : QString::number(request->read_write))
                       .arg(request->command)
                       .arg(request->size == I2C_SMBUS_BYTE_DATA ? QStringLiteral("byte-data")
                                                                 : QString::number(request->size));
    if (!reading)
        call += QStringLiteral(" 0x%1").arg(request->data->byte, 2, 16, QLatin1Char('0'));
    calls.append(call);

    // Has to be a reference, since takeFirst uses up a queued error. With transferErrors {EIO,
    // ENXIO} the first two transfers fail in that order; from the third on chipError decides. A
    // failed write leaves the registers unchanged.
    Node &state = nodes[node];
    if (!state.transferErrors.isEmpty())
        return -state.transferErrors.takeFirst();
    if (state.chipError)
        return -state.chipError;
    if (reading)
        request->data->byte = quint8(state.registers.value(request->command));
    else
        state.registers[request->command] = request->data->byte;
    return 0;
}
