/*
 * Drives SimulatedEvm through listing, opening, byte transfers and closing. A test builds its own
 * board object, usually opens it with openBoard, then uses readReg and writeReg, where a status of
 * 0 means success. Public switches such as boardPresent, chipPresent and the fail functions change
 * the simulated hardware between calls, and the transfers list keeps what was attempted.
 */
#include "platform/SimulatedEvm.h"

#include <QTest>

namespace {

qint16 readReg(SimulatedEvm &evm, qint16 reg, qint32 *status = nullptr)
{
    // Starts at 0, so the -1 that the tests expect from a failed read has to come from
    // AdapterI2CByte itself.
    qint16 data = 0;
    const qint32 s = evm.AdapterI2CByte(I2CAdapter::ModeRead, 0x90, reg, data);
    if (status)
        *status = s;
    return data;
}

qint32 writeReg(SimulatedEvm &evm, qint16 reg, qint16 data)
{
    return evm.AdapterI2CByte(I2CAdapter::ModeWrite, 0x90, reg, data);
}

void openBoard(SimulatedEvm &evm)
{
    qint32 count = 0;
    QString names;
    evm.AdapterListFree(1, count, names);
    QCOMPARE(count, 1);
    QCOMPARE(evm.AdapterOpen(names), 0);
}

} // namespace

class TestSimulatedEvm : public QObject {
    Q_OBJECT
private slots:
    void listAndOpen();
    void pgoodzFollowsEnables_data();
    void pgoodzFollowsEnables();
    void readOnlyRegisters();
    void failureSwitches();
    void refusesDataOutsideAByte();
};

void TestSimulatedEvm::listAndOpen()
{
    SimulatedEvm evm;
    qint32 count = -1;
    QString names;
    evm.boardPresent = false;
    evm.AdapterListFree(1, count, names);
    QCOMPARE(count, 0);
    QCOMPARE(evm.AdapterOpen(SimulatedEvm::kBoardName), 1);

    evm.boardPresent = true;
    openBoard(evm);
    QVERIFY(evm.isOpen());
    // An open board is no longer free.
    evm.AdapterListFree(1, count, names);
    QCOMPARE(count, 0);
    evm.AdapterClose();
    // The second close checks that closing a closed board is accepted; the read below then has to
    // fail.
    evm.AdapterClose();
    QVERIFY(!evm.isOpen());
    qint32 status = 0;
    QCOMPARE(readReg(evm, 3, &status), qint16(-1));
    QVERIFY(status != 0);
}

void TestSimulatedEvm::pgoodzFollowsEnables_data()
{
    QTest::addColumn<int>("regCtrl");
    QTest::addColumn<bool>("lowBattery");
    QTest::addColumn<bool>("powerFail");
    QTest::addColumn<int>("pgoodz");
    // Reg 1 shows bits 1 to 5 of reg 3 inverted, plus 0x40 for a low battery and 0x80 for a power
    // fail. In the third row 0xF7 has bit 3 clear, so 0x08 + 0x40 gives 0x48.
    QTest::newRow("all enabled") << 0xFF << false << false << 0x00;
    QTest::newRow("all disabled") << 0x00 << false << false << 0x3E;
    QTest::newRow("DCDC3 off, low battery") << 0xF7 << true << false << 0x48;
    QTest::newRow("power fail") << 0x3E << false << true << 0x80;
}

void TestSimulatedEvm::pgoodzFollowsEnables()
{
    QFETCH(int, regCtrl);
    QFETCH(bool, lowBattery);
    QFETCH(bool, powerFail);
    QFETCH(int, pgoodz);
    SimulatedEvm evm;
    openBoard(evm);
    evm.lowBattery = lowBattery;
    evm.powerFail = powerFail;
    QCOMPARE(writeReg(evm, 3, qint16(regCtrl)), 0);
    QCOMPARE(int(readReg(evm, 1)), pgoodz);
}

void TestSimulatedEvm::readOnlyRegisters()
{
    SimulatedEvm evm;
    openBoard(evm);
    // Writes to regs 0 and 1 report success but change nothing; reg 7 below shows that a write
    // elsewhere does stick.
    QCOMPARE(writeReg(evm, 0, 0x55), 0);
    QCOMPARE(writeReg(evm, 1, 0x55), 0);
    QCOMPARE(readReg(evm, 0), qint16(0));
    QCOMPARE(readReg(evm, 1), qint16(0));
    QCOMPARE(writeReg(evm, 7, 0x03), 0);
    QCOMPARE(readReg(evm, 7), qint16(3));
}

void TestSimulatedEvm::failureSwitches()
{
    SimulatedEvm evm;
    openBoard(evm);
    qint32 status = 0;
    evm.failNextTransfers(2);
    readReg(evm, 4, &status);
    QVERIFY(status != 0);
    QVERIFY(writeReg(evm, 4, 1) != 0);
    // The two announced failures are used up, and the failed write of 1 never reached reg 4.
    QCOMPARE(readReg(evm, 4, &status), qint16(0xB0));
    QCOMPARE(status, 0);

    evm.failRegister(6);
    QCOMPARE(readReg(evm, 6), qint16(-1));
    QCOMPARE(readReg(evm, 7), qint16(6));

    evm.failFromNow();
    QVERIFY(writeReg(evm, 7, 1) != 0);
    evm.clearFailures();
    QCOMPARE(writeReg(evm, 7, 1), 0);

    evm.chipPresent = false;
    QCOMPARE(readReg(evm, 7), qint16(-1));
    // Failed transfers are logged too, listing and opening are not: three on reg 4, one on reg 6
    // and four on reg 7 make 8.
    QCOMPARE(evm.transfers.size(), 8);
    QCOMPARE(evm.transfers.first(), (SimulatedEvm::Transfer{I2CAdapter::ModeRead, 4, -1, 1}));
}

void TestSimulatedEvm::refusesDataOutsideAByte()
{
    SimulatedEvm evm;
    openBoard(evm);
    // Cut to a byte, 300 would be stored as 44 and -1 as 255; the final read of 0 shows that
    // neither got through.
    QVERIFY(writeReg(evm, 5, 300) != 0);
    QVERIFY(writeReg(evm, 5, -1) != 0);
    QCOMPARE(readReg(evm, 5), qint16(0));
}

QTEST_MAIN(TestSimulatedEvm)
#include "tst_simulatedevm.moc"
