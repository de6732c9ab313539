/*
 * Checks the steps that lead to a bus: isBelowUsbDevice judges a path, scanI2cBuses lists the
 * buses under a sysfs root, and busesNamed picks from such a list by node or adapter name. The
 * path and name tests work on plain values. The scan tests use a temporary SysfsTree, so the
 * machine's own buses play no part.
 */
#include "SysfsTree.h"
#include "platform/i2cdev/I2cBus.h"

#include <QTest>

class TestI2cBus : public QObject {
    Q_OBJECT
private slots:
    void belowUsbDevice_data();
    void belowUsbDevice();
    void scanInBusNumberOrder();
    void scanWithoutI2cDev();
    void busesNamed_data();
    void busesNamed();
};

void TestI2cBus::belowUsbDevice_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("usb");
    QTest::newRow("bridge on a root port")
        << "devices/" + SysfsTree::kUsbBridge + "/i2c-7/i2c-dev/i2c-7" << true;
    QTest::newRow("HID bridge behind a hub")
        << "devices/" + SysfsTree::kUsbBehindHub + "/i2c-9/i2c-dev/i2c-9" << true;
    QTest::newRow("main-board SMBus")
        << "devices/" + SysfsTree::kMainBoardSmbus + "/i2c-0/i2c-dev/i2c-0" << false;
    QTest::newRow("graphics DDC") << "devices/" + SysfsTree::kGraphicsDdc + "/i2c-3/i2c-dev/i2c-3"
                                  << false;
    // A usbN folder alone is not enough; a port device such as 1-1 or 3-2.4 has to follow. Here
    // 1-0:1.0 is an interface of the root hub itself, and the next row has no USB device below
    // usb1.
    QTest::newRow("root hub's own interface")
        << "devices/pci0000:00/0000:00:14.0/usb1/1-0:1.0/i2c-4/i2c-dev/i2c-4" << false;
    QTest::newRow("usb in a name, no port device")
        << "devices/platform/usb1/i2c-5/i2c-dev/i2c-5" << false;
    QTest::newRow("outside the device tree") << "class/usb1/1-1/i2c-6" << false;
    QTest::newRow("unresolved") << QString() << false;
}

void TestI2cBus::belowUsbDevice()
{
    QFETCH(QString, path);
    QFETCH(bool, usb);
    QCOMPARE(isBelowUsbDevice(path), usb);
}

void TestI2cBus::scanInBusNumberOrder()
{
    SysfsTree sysfs;
    // Added as 10, 2, 0, 9 but expected as 0, 2, 9, 10. Sorting by text would fail, as it puts
    // i2c-10 before i2c-2.
    QVERIFY(sysfs.addBus(10, "CP2112 SMBus Bridge on hidraw2", SysfsTree::kUsbBehindHub));
    QVERIFY(sysfs.addBus(2, "i2c-tiny-usb at bus 001 device 004", SysfsTree::kUsbBridge));
    QVERIFY(sysfs.addBus(0, "SMBus I801 adapter at efa0", SysfsTree::kMainBoardSmbus));
    QVERIFY(sysfs.addBus(9, "i915 gmbus dpb", SysfsTree::kGraphicsDdc));

    // Nodes are under /dev although the sysfs root is temporary, and names come without the
    // newline that addBus writes.
    const QList<I2cBus> expected{
        {0, "/dev/i2c-0", "SMBus I801 adapter at efa0", false},
        {2, "/dev/i2c-2", "i2c-tiny-usb at bus 001 device 004", true},
        {9, "/dev/i2c-9", "i915 gmbus dpb", false},
        {10, "/dev/i2c-10", "CP2112 SMBus Bridge on hidraw2", true},
    };
    QCOMPARE(scanI2cBuses(sysfs.root()), expected);
}

void TestI2cBus::scanWithoutI2cDev()
{
    SysfsTree sysfs; // i2c-dev not loaded: no class folder at all
    QVERIFY(scanI2cBuses(sysfs.root()).isEmpty());
}

void TestI2cBus::busesNamed_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("by node") << "/dev/i2c-2" << QList<int>{2};
    // Bus 0 is not a USB bus, yet it is found: the last field does not filter here.
    QTest::newRow("by name") << "SMBus I801 adapter at efa0" << QList<int>{0};
    // A name shared by several buses returns them all, in list order.
    QTest::newRow("two bridges of one kind") << "CP2112 SMBus Bridge" << QList<int>{5, 10};
    QTest::newRow("bus number alone is no node") << "2" << QList<int>{};
    QTest::newRow("name is matched whole") << "SMBus I801" << QList<int>{};
}

void TestI2cBus::busesNamed()
{
    QFETCH(QString, device);
    QFETCH(QList<int>, numbers);
    const QList<I2cBus> buses{
        {0, "/dev/i2c-0", "SMBus I801 adapter at efa0", false},
        {2, "/dev/i2c-2", "i2c-tiny-usb", true},
        {5, "/dev/i2c-5", "CP2112 SMBus Bridge", true},
        {10, "/dev/i2c-10", "CP2112 SMBus Bridge", true},
    };
    QList<int> found;
    // The leading :: is needed because the test slot of the same name hides the free function.
    for (const I2cBus &bus : ::busesNamed(buses, device))
        found.append(bus.number);
    QCOMPARE(found, numbers);
}

QTEST_GUILESS_MAIN(TestI2cBus)
#include "tst_i2cbus.moc"
