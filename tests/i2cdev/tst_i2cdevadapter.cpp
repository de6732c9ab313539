/*
 * Drives the adapter against a fake kernel that logs its system calls and a sysfs tree built on
 * disk, so no hardware is needed. Each test builds its own machine, scripts errors or register
 * values into a node, calls the adapter and compares the results with the log. The first tests
 * cover listing and opening, the middle ones single byte transfers and closing. The last three put
 * the adapter under EvmCore and follow hardware detection through its message boxes, its flags and
 * the reads that reach the bus.
 */
#include "ExpectedBoxes.h"
#include "FakeI2cSystem.h"
#include "SysfsTree.h"
#include "TestServices.h"
#include "core/EvmCore.h"
#include "platform/i2cdev/I2cDevAdapter.h"

#include <QTest>
#include <cerrno>
#include <linux/i2c.h>

namespace {

// These paths must agree with the bus numbers that Pc adds, since the fake kernel finds its nodes
// by path.
const QString kBridge = QStringLiteral("/dev/i2c-7");
const QString kSecondBridge = QStringLiteral("/dev/i2c-12");
const QString kMainBoard = QStringLiteral("/dev/i2c-0");
const QString kGraphics = QStringLiteral("/dev/i2c-3");
// The address in its 8-bit form, with the read/write bit lowest. The kernel takes the 7-bit form,
// so the logs show 0x90 >> 1 = 0x48.
constexpr qint16 kEvm = 0x90;

using ExpectedBoxes::kBoardQuestion;
using ExpectedBoxes::kEvmQuestion;
const QString kWarning = QStringLiteral("Warning...");

// A PC with a main-board SMBus, a graphics DDC bus and two USB bridges, each
// of whose nodes opens, as sysfs and the kernel show them.
struct Pc {
    // Tests declare the Pc before the adapter. Locals are destroyed in reverse order, so the
    // kernel is still there when the adapter's destructor closes its descriptor.
    SysfsTree sysfs;
    FakeI2cSystem kernel;

    Pc()
    {
        addBus(0, "SMBus I801 adapter at efa0", SysfsTree::kMainBoardSmbus);
        addBus(3, "i915 gmbus dpb", SysfsTree::kGraphicsDdc);
        addBus(7, "i2c-tiny-usb at bus 001 device 004", SysfsTree::kUsbBridge);
        addBus(12, "CP2112 SMBus Bridge on hidraw2", SysfsTree::kUsbBehindHub);
    }
    void addBus(int number, const QString &name, const QString &parent)
    {
        // qFail records the failure but does not leave the function, so the node is still inserted
        // and the test runs on, already marked as failed.
        if (!sysfs.addBus(number, name, parent))
            QTest::qFail("cannot build the sysfs tree", __FILE__, __LINE__);
        kernel.nodes.insert(QStringLiteral("/dev/i2c-%1").arg(number), {});
    }
    // An empty device means no setting, in which case only USB buses are offered.
    I2cDevOptions options(const QString &device = {}) const { return {sysfs.root(), device}; }
};

// Starts at -1 so that a result the adapter never wrote cannot pass for status 0 or for an empty
// list with count 0.
struct FreeList {
    qint32 status = -1;
    qint32 count = -1;
    QString names;
};

FreeList freeAdapters(I2CAdapter &adapter)
{
    FreeList list;
    list.status = adapter.AdapterListFree(1, list.count, list.names);
    return list;
}

} // namespace

class TestI2cDevAdapter : public QObject {
    Q_OBJECT
private slots:
    void listFree_data();
    void listFree();
    void listFreeProbesOnlyUsbBusesWithTheLock();
    void listFreeLeavesOutTheBusItHoldsOpen();

    void openSelectsTheChip();
    void openFails_data();
    void openFails();
    void openAgainReplacesTheOpenBus();

    void read();
    void write_data();
    void write();
    void failedTransfer_data();
    void failedTransfer();
    void refusedTransfer_data();
    void refusedTransfer();
    void otherAddressReselects();
    void failedReselectSendsNothing();

    void closeTwice();
    void destructionCloses();

    void detectionWithoutUsbBus_data();
    void detectionWithoutUsbBus();
    void detectionWithSilentChip();
    void detectionWithAnsweringChip();
};

// Each row breaks at most one node. The device column is the user's setting, and expected holds
// the paths in the order the adapter must list them.
void TestI2cDevAdapter::listFree_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("brokenNode");
    QTest::addColumn<int>("openError");
    QTest::addColumn<int>("lockError");
    QTest::addColumn<QStringList>("expected");

    const QStringList both{kBridge, kSecondBridge};
    QTest::newRow("USB buses in bus order") << ""
                                            << "" << 0 << 0 << both;
    QTest::newRow("unreadable node") << "" << kBridge << EACCES << 0 << QStringList{kSecondBridge};
    QTest::newRow("node missing") << "" << kSecondBridge << ENOENT << 0 << QStringList{kBridge};
    QTest::newRow("held by another running copy")
        << "" << kBridge << 0 << EWOULDBLOCK << QStringList{kSecondBridge};
    // A setting lifts the USB-only rule: the main-board bus is offered, and the two bridges drop
    // out of the list.
    QTest::newRow("setting names a main-board bus by node")
        << kMainBoard << "" << 0 << 0 << QStringList{kMainBoard};
    QTest::newRow("setting names a bus by adapter name") << "i915 gmbus dpb"
                                                         << "" << 0 << 0 << QStringList{kGraphics};
    QTest::newRow("setting names the second bridge") << "CP2112 SMBus Bridge on hidraw2"
                                                     << "" << 0 << 0 << QStringList{kSecondBridge};
    // A setting that matches nothing gives an empty list. The adapter does not fall back to the
    // USB buses, and the status is still 0.
    QTest::newRow("setting names no bus") << "/dev/i2c-99"
                                          << "" << 0 << 0 << QStringList{};
    QTest::newRow("named bus unreadable")
        << kMainBoard << kMainBoard << EACCES << 0 << QStringList{};
}

void TestI2cDevAdapter::listFree()
{
    QFETCH(QString, device);
    QFETCH(QString, brokenNode);
    QFETCH(int, openError);
    QFETCH(int, lockError);
    QFETCH(QStringList, expected);

    Pc pc;
    if (!brokenNode.isEmpty()) {
        pc.kernel.nodes[brokenNode].openError = openError;
        pc.kernel.nodes[brokenNode].lockError = lockError;
        // A missing node is made by removing it from the kernel while sysfs goes on listing the
        // bus, so the adapter meets a bus whose device file is absent.
        if (openError == ENOENT)
            pc.kernel.nodes.remove(brokenNode);
    }
    I2cDevAdapter adapter(pc.kernel, pc.options(device));

    const FreeList list = freeAdapters(adapter);
    // Broken or locked buses are left out without an error, so the status is 0 in every row and
    // only the count tells an empty list.
    QCOMPARE(list.status, 0);
    QCOMPARE(list.count, expected.size());
    // The names come back as one string with commas between them and none at the end, for example
    // "/dev/i2c-7,/dev/i2c-12". An empty list gives an empty string.
    QCOMPARE(list.names, expected.join(QLatin1Char(',')));
    QCOMPARE(pc.kernel.ioctls(), QStringList{}); // listing sends nothing on any bus
    // Probing opens nodes for a moment, and each descriptor must be closed again on the failing
    // paths too.
    QCOMPARE(pc.kernel.openDescriptors(), 0);
}

// Compares the whole log, which also proves that buses 0 and 3 were not even opened. The lock
// request is non-blocking, so a bus held by another process cannot stall the listing, and the
// close gives the lock back before the next bus is tried.
void TestI2cDevAdapter::listFreeProbesOnlyUsbBusesWithTheLock()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    freeAdapters(adapter);
    const QStringList expected{
        "open /dev/i2c-7 rdwr|cloexec",  "flock /dev/i2c-7 ex|nb",  "close /dev/i2c-7",
        "open /dev/i2c-12 rdwr|cloexec", "flock /dev/i2c-12 ex|nb", "close /dev/i2c-12",
    };
    QCOMPARE(pc.kernel.calls, expected);
}

// Free means free for a new user, so the adapter's own open bus is missing from its list: one name
// is left of two. The final check makes sure that listing did not close the held bus.
void TestI2cDevAdapter::listFreeLeavesOutTheBusItHoldsOpen()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);

    const FreeList list = freeAdapters(adapter);
    QCOMPARE(list.count, 1);
    QCOMPARE(list.names, kSecondBridge);
    QVERIFY(adapter.isOpen());
}

// The order matters. The lock comes before any request to the bus, so a second copy is turned away
// before it can disturb the first, and the functions are checked before the address is selected.
// Opening transfers no data, so it succeeds even if no chip answers.
void TestI2cDevAdapter::openSelectsTheChip()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());

    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    const QStringList expected{
        "open /dev/i2c-7 rdwr|cloexec",
        "flock /dev/i2c-7 ex|nb",
        "ioctl /dev/i2c-7 I2C_FUNCS",
        "ioctl /dev/i2c-7 I2C_SLAVE 0x48",
    };
    QCOMPARE(pc.kernel.calls, expected);
    QVERIFY(adapter.isOpen());
    QCOMPARE(pc.kernel.openDescriptors(), 1);
}

// One failing step per row, in the order in which opening takes them. The status is the positive
// errno value, and opens counts the open calls: 1 when the node was tried, 0 when the name was
// turned down beforehand.
void TestI2cDevAdapter::openFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("openError");
    QTest::addColumn<int>("lockError");
    QTest::addColumn<int>("funcsError");
    QTest::addColumn<qulonglong>("functions");
    QTest::addColumn<int>("slaveError");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("opens");

    // I2C_FUNC_SMBUS_BYTE_DATA joins the read and the write bit, and the adapter needs both. The
    // two rows that lack one of them end in EOPNOTSUPP.
    const qulonglong all = I2C_FUNC_I2C | I2C_FUNC_SMBUS_BYTE_DATA;
    QTest::newRow("unreadable node") << kBridge << EACCES << 0 << 0 << all << 0 << EACCES << 1;
    QTest::newRow("held by another running copy")
        << kBridge << 0 << EWOULDBLOCK << 0 << all << 0 << EWOULDBLOCK << 1;
    QTest::newRow("functions unknown") << kBridge << 0 << 0 << ENOTTY << all << 0 << ENOTTY << 1;
    // Plain I2C support does not make up for the missing read bit.
    QTest::newRow("no byte-data read")
        << kBridge << 0 << 0 << 0 << qulonglong(I2C_FUNC_I2C | I2C_FUNC_SMBUS_WRITE_BYTE_DATA) << 0
        << EOPNOTSUPP << 1;
    QTest::newRow("no byte-data write")
        << kBridge << 0 << 0 << 0 << qulonglong(I2C_FUNC_SMBUS_READ_BYTE_DATA) << 0 << EOPNOTSUPP
        << 1;
    QTest::newRow("address owned by a kernel driver")
        << kBridge << 0 << 0 << 0 << all << EBUSY << EBUSY << 1;
    // This node would open without an error, so ENODEV with no open call shows that the bus was
    // refused for its kind.
    QTest::newRow("main-board bus not offered")
        << kMainBoard << 0 << 0 << 0 << all << 0 << ENODEV << 0;
    QTest::newRow("graphics bus not offered")
        << kGraphics << 0 << 0 << 0 << all << 0 << ENODEV << 0;
    QTest::newRow("simulator's name") << "JX5810-SIM" << 0 << 0 << 0 << all << 0 << ENODEV << 0;
}

void TestI2cDevAdapter::openFails()
{
    QFETCH(QString, name);
    QFETCH(int, openError);
    QFETCH(int, lockError);
    QFETCH(int, funcsError);
    QFETCH(qulonglong, functions);
    QFETCH(int, slaveError);
    QFETCH(int, status);
    QFETCH(int, opens);

    Pc pc;
    // Indexing adds a node for a name that is not there yet. The simulator's name therefore has a
    // node that would open, and its ENODEV cannot come from a missing file.
    FakeI2cSystem::Node &node = pc.kernel.nodes[name];
    node.openError = openError;
    node.lockError = lockError;
    node.funcsError = funcsError;
    node.functions = functions;
    node.slaveError = slaveError;
    I2cDevAdapter adapter(pc.kernel, pc.options());

    QCOMPARE(adapter.AdapterOpen(name), status);
    QVERIFY(!adapter.isOpen());
    // Whichever step fails, the descriptor opened before it must be closed, which also drops the
    // lock.
    QCOMPARE(pc.kernel.openDescriptors(), 0);
    // The cast gives both sides the same type, which QCOMPARE requires; the type of size() differs
    // between Qt versions.
    QCOMPARE(int(pc.kernel.calls.filter(QStringLiteral("open ")).size()), opens);

    qint16 reg = 3;
    qint16 data = 0x55;
    // After a failed open a read must fail by itself, replace the old 0x55 with -1 and leave the
    // kernel alone.
    QVERIFY(adapter.AdapterI2CByte(I2CAdapter::ModeRead, kEvm, reg, data) != 0);
    QCOMPARE(data, qint16(-1));
    QCOMPARE(pc.kernel.transfers(), 0);
}

// The old bus has to be let go before the new one is opened. A flock belongs to one open of the
// file, so a second open of the same node would be refused by the adapter's own lock. One
// descriptor after each step shows that nothing is left behind.
void TestI2cDevAdapter::openAgainReplacesTheOpenBus()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    QCOMPARE(adapter.AdapterOpen(kBridge), 0); // its own lock must not stand in the way
    QCOMPARE(pc.kernel.openDescriptors(), 1);
    QCOMPARE(adapter.AdapterOpen(kSecondBridge), 0);
    QCOMPARE(pc.kernel.openDescriptors(), 1);
    QCOMPARE(pc.kernel.calls.last(), QStringLiteral("ioctl /dev/i2c-12 I2C_SLAVE 0x48"));
}

void TestI2cDevAdapter::read()
{
    Pc pc;
    // A value above 127 catches sign extension: 0xA5 must arrive as 165 and not as -91, or it
    // could be mixed up with the negative failure value.
    pc.kernel.nodes[kBridge].registers[3] = 0xA5;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    // Drops the calls made by opening, so the log below holds the transfer alone. It also shows
    // that the address selected at opening is not selected again.
    pc.kernel.calls.clear();

    qint16 reg = 3;
    qint16 data = -1;
    QCOMPARE(adapter.AdapterI2CByte(I2CAdapter::ModeRead, kEvm, reg, data), 0);
    QCOMPARE(data, qint16(0xA5));
    QCOMPARE(reg, qint16(3));
    QCOMPARE(pc.kernel.calls, QStringList{"ioctl /dev/i2c-7 I2C_SMBUS read reg 3 byte-data"});
}

// Covers both ends of the byte range, 0 and 255, with a value in between.
void TestI2cDevAdapter::write_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("call");
    QTest::newRow("field value") << 6 << 0x1F
                                 << "ioctl /dev/i2c-7 I2C_SMBUS write reg 6 byte-data 0x1f";
    QTest::newRow("zero") << 2 << 0 << "ioctl /dev/i2c-7 I2C_SMBUS write reg 2 byte-data 0x00";
    QTest::newRow("all bits") << 12 << 255
                              << "ioctl /dev/i2c-7 I2C_SMBUS write reg 12 byte-data 0xff";
}

void TestI2cDevAdapter::write()
{
    QFETCH(int, reg);
    QFETCH(int, value);
    QFETCH(QString, call);

    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    pc.kernel.calls.clear();

    qint16 r = qint16(reg);
    qint16 data = qint16(value);
    QCOMPARE(adapter.AdapterI2CByte(I2CAdapter::ModeWrite, kEvm, r, data), 0);
    QCOMPARE(pc.kernel.calls, QStringList{call});
    QCOMPARE(pc.kernel.nodes[kBridge].registers.value(reg), value);
    // The data argument is passed by reference, and a write must leave the caller's value as it
    // was.
    QCOMPARE(data, qint16(value));
}

// The errno values differ but the outcome is the same: a nonzero status after a single attempt.
// EAGAIN and EBUSY are in the list so that nobody adds a quiet retry for them inside the adapter.
void TestI2cDevAdapter::failedTransfer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("error");
    QTest::newRow("read, no acknowledge") << int(I2CAdapter::ModeRead) << ENXIO;
    QTest::newRow("read, no acknowledge (timed out)") << int(I2CAdapter::ModeRead) << ETIMEDOUT;
    QTest::newRow("read, bus error") << int(I2CAdapter::ModeRead) << EIO;
    QTest::newRow("read, arbitration lost") << int(I2CAdapter::ModeRead) << EAGAIN;
    QTest::newRow("read, bus busy") << int(I2CAdapter::ModeRead) << EBUSY;
    QTest::newRow("read, bridge unplugged") << int(I2CAdapter::ModeRead) << ENODEV;
    QTest::newRow("write, no acknowledge") << int(I2CAdapter::ModeWrite) << ENXIO;
    QTest::newRow("write, bus error") << int(I2CAdapter::ModeWrite) << EIO;
}

void TestI2cDevAdapter::failedTransfer()
{
    QFETCH(int, mode);
    QFETCH(int, error);

    Pc pc;
    pc.kernel.nodes[kBridge].registers[4] = 0xB0;
    // The list holds one error, which the first transfer uses up; the second one then succeeds.
    pc.kernel.nodes[kBridge].transferErrors = {error};
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);

    qint16 reg = 4;
    qint16 data = 0x55;
    QVERIFY(adapter.AdapterI2CByte(mode, kEvm, reg, data) != 0);
    // Only a read marks its failure in data, with -1. A failed write keeps the caller's 0x55, so
    // the caller can send it again.
    QCOMPARE(data, qint16(mode == I2CAdapter::ModeRead ? -1 : 0x55));
    QCOMPARE(pc.kernel.transfers(), 1); // the retries are the caller's

    // Nothing lingers: the next call goes through.
    data = 0x55;
    QCOMPARE(adapter.AdapterI2CByte(mode, kEvm, reg, data), 0);
    QCOMPARE(data, qint16(mode == I2CAdapter::ModeRead ? 0xB0 : 0x55));
}

// Values that do not fit must be refused and not cut down to a byte. Cut down, 256 would be
// written as 0, 1000 as 0xE8 and -1 as 0xFF, register 256 would become register 0, and address
// 0x120 would become 0x20, which is another device.
void TestI2cDevAdapter::refusedTransfer_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("data");
    const int write = I2CAdapter::ModeWrite;
    const int read = I2CAdapter::ModeRead;
    QTest::newRow("write 256") << write << int(kEvm) << 3 << 256;
    QTest::newRow("write 1000") << write << int(kEvm) << 3 << 1000;
    QTest::newRow("write 32767") << write << int(kEvm) << 3 << 32767;
    QTest::newRow("write -1") << write << int(kEvm) << 3 << -1;
    QTest::newRow("read register 256") << read << int(kEvm) << 256 << 0;
    QTest::newRow("write register -1") << write << int(kEvm) << -1 << 0;
    QTest::newRow("read address above 8 bits") << read << 0x120 << 3 << 0;
    QTest::newRow("read negative address") << read << -2 << 3 << 0;
    QTest::newRow("mode 0") << 0 << int(kEvm) << 3 << 0;
}

void TestI2cDevAdapter::refusedTransfer()
{
    QFETCH(int, mode);
    QFETCH(int, address);
    QFETCH(int, reg);
    QFETCH(int, data);

    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    pc.kernel.calls.clear();

    qint16 r = qint16(reg);
    qint16 d = qint16(data);
    QVERIFY(adapter.AdapterI2CByte(mode, qint16(address), r, d) != 0);
    QCOMPARE(pc.kernel.calls, QStringList{}); // nothing sent, no address changed
    if (mode == I2CAdapter::ModeRead)
        QCOMPARE(d, qint16(-1));
    // The log check covers the calls; this one confirms that no register of the bridge was changed
    // either.
    QVERIFY(pc.kernel.nodes[kBridge].registers.isEmpty());
}

// The adapter remembers the selected address and asks for a new one only on a change. 0xA0 becomes
// 0x50, the return to 0x90 selects 0x48 again, and the third read needs no selection: five calls
// for three reads.
void TestI2cDevAdapter::otherAddressReselects()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    pc.kernel.calls.clear();

    qint16 reg = 0;
    qint16 data = 0;
    QCOMPARE(adapter.AdapterI2CByte(I2CAdapter::ModeRead, 0xA0, reg, data), 0);
    QCOMPARE(adapter.AdapterI2CByte(I2CAdapter::ModeRead, kEvm, reg, data), 0);
    QCOMPARE(adapter.AdapterI2CByte(I2CAdapter::ModeRead, kEvm, reg, data), 0);
    const QStringList expected{
        "ioctl /dev/i2c-7 I2C_SLAVE 0x50",
        "ioctl /dev/i2c-7 I2C_SMBUS read reg 0 byte-data",
        "ioctl /dev/i2c-7 I2C_SLAVE 0x48",
        "ioctl /dev/i2c-7 I2C_SMBUS read reg 0 byte-data",
        "ioctl /dev/i2c-7 I2C_SMBUS read reg 0 byte-data",
    };
    QCOMPARE(pc.kernel.calls, expected);
}

void TestI2cDevAdapter::failedReselectSendsNothing()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    // Set after the open, so the first selection of 0x48 succeeds and only the change to 0x50
    // fails.
    pc.kernel.nodes[kBridge].slaveError = EBUSY; // a kernel driver owns 0x50

    qint16 reg = 0;
    qint16 data = 7;
    QVERIFY(adapter.AdapterI2CByte(I2CAdapter::ModeRead, 0xA0, reg, data) != 0);
    QCOMPARE(data, qint16(-1));
    // The kernel still has 0x48 selected at this point, so a transfer sent anyway would read from
    // the wrong chip.
    QCOMPARE(pc.kernel.transfers(), 0);

    // The chip's address is still selected.
    pc.kernel.calls.clear();
    // The slave error is still in place, so this read succeeds only if the adapter selects
    // nothing. It must therefore record a new address only after the kernel has accepted it.
    QCOMPARE(adapter.AdapterI2CByte(I2CAdapter::ModeRead, kEvm, reg, data), 0);
    QCOMPARE(pc.kernel.calls, QStringList{"ioctl /dev/i2c-7 I2C_SMBUS read reg 0 byte-data"});
}

// The second close reports success without a system call. Descriptor numbers are reused, so
// closing the old number again could hit a file opened since.
void TestI2cDevAdapter::closeTwice()
{
    Pc pc;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    pc.kernel.calls.clear();

    QCOMPARE(adapter.AdapterClose(), 0);
    QCOMPARE(adapter.AdapterClose(), 0);
    QCOMPARE(pc.kernel.calls, QStringList{"close /dev/i2c-7"});
    QCOMPARE(pc.kernel.badCloses, 0);
    QVERIFY(!adapter.isOpen());

    qint16 reg = 3;
    qint16 data = 9;
    QVERIFY(adapter.AdapterI2CByte(I2CAdapter::ModeRead, kEvm, reg, data) != 0);
    QCOMPARE(data, qint16(-1));
    data = 9;
    QVERIFY(adapter.AdapterI2CByte(I2CAdapter::ModeWrite, kEvm, reg, data) != 0);
    // The log still holds only the one close, so neither the read nor the write reached the
    // kernel.
    QCOMPARE(pc.kernel.calls, QStringList{"close /dev/i2c-7"});

    QCOMPARE(adapter.AdapterOpen(kBridge), 0); // the lock went with the close
}

void TestI2cDevAdapter::destructionCloses()
{
    Pc pc;
    {
        I2cDevAdapter adapter(pc.kernel, pc.options());
        QCOMPARE(adapter.AdapterOpen(kBridge), 0);
    }
    QCOMPARE(pc.kernel.openDescriptors(), 0);
    QCOMPARE(pc.kernel.badCloses, 0);
}

// Three ways to end up with no usable bus: no buses at all, buses of the wrong kind only, and a
// bridge whose lock is taken.
void TestI2cDevAdapter::detectionWithoutUsbBus_data()
{
    QTest::addColumn<bool>("pcBuses");
    QTest::addColumn<bool>("bridgeHeldElsewhere");
    QTest::newRow("no i2c-dev bus") << false << false;
    QTest::newRow("only main-board and graphics buses") << true << false;
    QTest::newRow("the bridge held by another running copy") << true << true;
}

void TestI2cDevAdapter::detectionWithoutUsbBus()
{
    QFETCH(bool, pcBuses);
    QFETCH(bool, bridgeHeldElsewhere);

    SysfsTree sysfs;
    FakeI2cSystem kernel;
    if (pcBuses) {
        QVERIFY(sysfs.addBus(0, "SMBus I801 adapter at efa0", SysfsTree::kMainBoardSmbus));
        QVERIFY(sysfs.addBus(3, "i915 gmbus dpb", SysfsTree::kGraphicsDdc));
        kernel.nodes.insert(kMainBoard, {});
        kernel.nodes.insert(kGraphics, {});
    }
    if (bridgeHeldElsewhere) {
        QVERIFY(sysfs.addBus(7, "i2c-tiny-usb", SysfsTree::kUsbBridge));
        // Indexing creates the node, which opens normally and fails only at the lock.
        kernel.nodes[kBridge].lockError = EWOULDBLOCK;
    }
    I2cDevAdapter adapter(kernel, {sysfs.root(), {}});
    TestServices ts;
    EvmCore core(Services{&ts.boxes, &ts.exit, &ts.settings, &adapter});
    core.ProgramFolder = ts.folder.path();
    core.InitRegisterTable();
    // Expected boxes are queued with their answers before detection starts, because the core asks
    // its question in the middle of DetectHardware.
    ts.boxes.expect(kBoardQuestion, MsgAnswer::Yes, MsgButtons::YesNo, kWarning);

    core.DetectHardware(3, 4);

    QCOMPARE(ts.boxes.failures, QStringList{});
    QVERIFY(ts.boxes.allShown());
    QVERIFY(core.NoEVM);
    QCOMPARE(kernel.ioctls(), QStringList{});
    // No call of any kind may name these nodes, not even an open that is closed again at once.
    QVERIFY(!kernel.calls.join(QLatin1Char('\n')).contains(kMainBoard));
    QVERIFY(!kernel.calls.join(QLatin1Char('\n')).contains(kGraphics));
}

void TestI2cDevAdapter::detectionWithSilentChip()
{
    Pc pc;
    // Unlike transferErrors, which is used up, this makes every transfer fail, while opening,
    // locking and selecting the address still work.
    pc.kernel.nodes[kBridge].chipError = ENXIO;
    I2cDevAdapter adapter(pc.kernel, pc.options());
    TestServices ts;
    EvmCore core(Services{&ts.boxes, &ts.exit, &ts.settings, &adapter});
    core.ProgramFolder = ts.folder.path();
    core.InitRegisterTable();
    core.Loading = true; // as at start-up, so no low-voltage notice comes first
    ts.boxes.expect(kEvmQuestion, MsgAnswer::Yes, MsgButtons::YesNo, kWarning);

    core.DetectHardware(3, 4);

    QCOMPARE(ts.boxes.failures, QStringList{});
    QVERIFY(ts.boxes.allShown());
    QVERIFY(core.NoEVM);
    // Going on without the board does not close the bus. The bridge itself was found; only the
    // chip was silent.
    QVERIFY(adapter.isOpen());
    QCOMPARE(core.Regs[3].Value, qint16(-1));
    QCOMPARE(core.Regs[4].Value, qint16(-1));
    QStringList expected;
    // Detection tries register 3 five times and then register 4 five times, ten reads in all. The
    // repeats come from the core, as the adapter sends each request once.
    for (int reg : {3, 4}) {
        for (int attempt = 0; attempt < 5; ++attempt)
            expected.append(
                QStringLiteral("ioctl /dev/i2c-7 I2C_SMBUS read reg %1 byte-data").arg(reg));
    }
    QCOMPARE(pc.kernel.ioctls().filter(QStringLiteral("I2C_SMBUS")), expected);
    QVERIFY(!pc.kernel.calls.join(QLatin1Char('\n')).contains(kMainBoard));
}

// The setting picks the second bridge although bus 7 comes first and would open. Register 3
// answers at the first attempt, so there are no retries, register 4 is not read and no box
// appears.
void TestI2cDevAdapter::detectionWithAnsweringChip()
{
    Pc pc;
    pc.kernel.nodes[kSecondBridge].registers[3] = 0x3E;
    I2cDevAdapter adapter(pc.kernel, pc.options(QStringLiteral("CP2112 SMBus Bridge on hidraw2")));
    TestServices ts;
    EvmCore core(Services{&ts.boxes, &ts.exit, &ts.settings, &adapter});
    core.ProgramFolder = ts.folder.path();
    core.InitRegisterTable();

    core.DetectHardware(3, 4);

    QCOMPARE(ts.boxes.failures, QStringList{});
    QVERIFY(ts.boxes.shown.isEmpty());
    QVERIFY(!core.NoEVM);
    QCOMPARE(core.Regs[3].Value, qint16(0x3E));
    QCOMPARE(pc.kernel.ioctls().filter(QStringLiteral("I2C_SMBUS")),
             QStringList{"ioctl /dev/i2c-12 I2C_SMBUS read reg 3 byte-data"});
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestI2cDevAdapter)
#include "tst_i2cdevadapter.moc"
