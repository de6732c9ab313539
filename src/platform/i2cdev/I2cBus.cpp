/*
 * Finds the i2c-dev buses that sysfs lists and tells which of them hang below a USB device.
 * scanI2cBuses() passes each folder entry to readBus(), which drops entries not named like a bus
 * and collects number, node, name and USB placement for the others. busesNamed() then filters such
 * a list by node or adapter name.
 */
#ifdef __linux__

#include "platform/i2cdev/I2cBus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

const QString kDevFolder = QStringLiteral("/dev/");

// A name that cannot be read comes back empty, and the bus is still listed. Trimming removes the
// newline that ends a sysfs attribute, which would defeat the comparison in busesNamed().
QString readName(const QString &busFolder)
{
    QFile file(busFolder + QStringLiteral("/name"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The bus's place in the device tree, relative to the sysfs root; empty when
// the link leads somewhere else.
QString devicePath(const QString &sysfsRoot, const QString &busFolder)
{
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    const QString resolved = QFileInfo(busFolder).canonicalFilePath();
    // The added slash makes the match end at a folder boundary: with the root "/sys", "/system/x"
    // is not below it.
    if (root.isEmpty() || !resolved.startsWith(root + QLatin1Char('/')))
        return {};
    return resolved.mid(root.size() + 1);
}

std::optional<I2cBus> readBus(const QString &sysfsRoot, const QString &classFolder,
                              const QString &entry)
{
    static const QRegularExpression busEntry(QStringLiteral("^i2c-(\\d+)$"));
    const QRegularExpressionMatch match = busEntry.match(entry);
    bool ok = false;
    const int number = match.hasMatch() ? match.captured(1).toInt(&ok) : -1;
    // Also rejects a number too large for an int, since toInt() then clears ok.
    if (!ok)
        return std::nullopt;
    const QString folder = classFolder + QLatin1Char('/') + entry;
    return I2cBus{number, kDevFolder + entry, readName(folder),
                  isBelowUsbDevice(devicePath(sysfsRoot, folder))};
}

} // namespace

QList<I2cBus> scanI2cBuses(const QString &sysfsRoot)
{
    const QString classFolder = sysfsRoot + QStringLiteral("/class/i2c-dev");
    const QStringList entries =
        QDir(classFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    QList<I2cBus> buses;
    for (const QString &entry : entries) {
        if (const std::optional<I2cBus> bus = readBus(sysfsRoot, classFolder, entry))
            buses.append(*bus);
    }
    // Sorting by number puts i2c-2 before i2c-10, which an order by name would reverse.
    std::sort(buses.begin(), buses.end(),
              [](const I2cBus &a, const I2cBus &b) { return a.number < b.number; });
    return buses;
}

bool isBelowUsbDevice(const QString &devicePath)
{
    static const QRegularExpression usbBus(QStringLiteral("^usb\\d+$"));
    static const QRegularExpression portDevice(QStringLiteral("^\\d+-\\d+(\\.\\d+)*$"));
    const QStringList parts = devicePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.value(0) != QLatin1String("devices"))
        return false;
    // The two patterns must match neighbouring parts. In
    // "devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/i2c-7" the pair "usb1", "1-1" matches; a
    // bus folder with no port device after it does not count.
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        if (usbBus.match(parts[i]).hasMatch() && portDevice.match(parts[i + 1]).hasMatch())
            return true;
    }
    return false;
}

QList<I2cBus> busesNamed(const QList<I2cBus> &buses, const QString &device)
{
    QList<I2cBus> named;
    for (const I2cBus &bus : buses) {
        if (bus.node == device || bus.name == device)
            named.append(bus);
    }
    return named;
}

#endif
