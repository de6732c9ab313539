#pragma once

#include <QString>
#include <QTemporaryDir>

// A sysfs root for tests: class/i2c-dev/i2c-N entries that are symbolic
// links into devices/..., as the kernel lays them out.
class SysfsTree {
public:
    static inline const QString kUsbBridge =
        QStringLiteral("pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0");
    static inline const QString kUsbBehindHub =
        QStringLiteral("pci0000:00/0000:00:14.0/usb3/3-2/3-2.4/3-2.4:1.0/0003:10C4:EA90.0005");
    static inline const QString kMainBoardSmbus = QStringLiteral("pci0000:00/0000:00:1f.4");
    static inline const QString kGraphicsDdc =
        QStringLiteral("pci0000:00/0000:00:02.0/drm/card0/card0-DP-1");

    // Bus i2c-N with that adapter name, hanging below `parentDevice` (a
    // path below devices/).
    bool addBus(int number, const QString &name, const QString &parentDevice);
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
