/*
 * Builds one fake bus under the temporary root: device folder and name file first, class link
 * last, so a failure on the way leaves no link.
 */
#include "SysfsTree.h"

#include <QDir>
#include <QFile>

bool SysfsTree::addBus(int number, const QString &name, const QString &parentDevice)
{
    const QString bus = QStringLiteral("i2c-%1").arg(number);
    const QString device = QStringLiteral("devices/%1/%2/i2c-dev/%2").arg(parentDevice, bus);
    QDir root(dir_.path());
    if (!root.mkpath(device) || !root.mkpath(QStringLiteral("class/i2c-dev")))
        return false;
    QFile nameFile(root.filePath(device + QStringLiteral("/name")));
    if (!nameFile.open(QIODevice::WriteOnly))
        return false;
    // Sysfs ends a name with a newline, so readers have to strip it.
    nameFile.write(name.toUtf8() + '\n');
    nameFile.close();
    return QFile::link(root.filePath(device),
                       root.filePath(QStringLiteral("class/i2c-dev/") + bus));
}
