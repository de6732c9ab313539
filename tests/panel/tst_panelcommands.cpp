/*
 * Drives the panel's command buttons and its polling tick against a simulated EVM and checks the
 * traffic, the stored register values, the register rows, the lamps and the log that result. A
 * test builds a StartedPanel, sets what the chip or the Regs table holds, scripts the message
 * boxes it expects, presses a button or calls Timer1_Timer, and then compares the recorded
 * transfers with a list. Boxes and failures have to be scripted before the action, because the
 * action runs to its end inside the press. A stored -1 means that a register has no value, and
 * several tests look at how a command behaves when it meets one.
 */
#include "ExpectedBoxes.h"
#include "PanelTraffic.h"
#include "platform/Lamp.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name without that ending, and is not run as a test itself.
// The class has no members, so the tests share no state: each makes its own StartedPanel.
class TestPanelCommands : public QObject {
    Q_OBJECT
private slots:
    void readAllReadsEveryRegister();
    void readAllStopsAtRegisterWithoutValue();
    void readAllWithoutEvm();
    void writeAllPressesLed1First();
    void writeAllAfterReadAllEnablesBlinkTiming();
    void writeAllSkipsNoValue_data();
    void writeAllSkipsNoValue();
    void blockWriteButtons_data();
    void blockWriteButtons();
    void blockReadButtons_data();
    void blockReadButtons();
    void pollTick_data();
    void pollTick();
    void pollTickReadsQuietly();
    void failedAccessShowsPollingOff_data();
    void failedAccessShowsPollingOff();
    void pollingTimerRunsTheTick();
};

namespace {

// Chip values that differ from the power-on values in every register the
// panel reads.
void distinctChip(SimulatedEvm &evm)
{
    // Bit 5 alone is set in MASK, and bits 5 and 3 in REG_CTRL, so that a refresh has to turn some
    // lamps and switches on and leave others off.
    evm.chip[MASK] = 0x20;
    evm.chip[REG_CTRL] = 0x28;
    // 65h is 0110 0101: bits 7..6 are 01, memory phase 1, and bits 5..4 are 10, core phase 2.
    evm.chip[CON_CTRL] = 0x65;
    evm.chip[CON_CTRL2] = 0x09; // GPIO3 a level output
    evm.chip[DEFCORE] = 0x0B;
    evm.chip[DEFSLEW] = 0x03;
    // LDO2 sits in bits 6..4 and LDO1 in bits 2..0, so 46h selects index 4 for LDO2 and 6 for
    // LDO1.
    evm.chip[LDO_CTRL] = 0x46;
    // Bit 7 is clear in both LED1 registers, which gives mode index 0. The lower bits give the
    // on-time, 14h = 20 on the slider, and the period, 05h shown as 500 ms.
    evm.chip[LED1_ON] = 0x14;
    evm.chip[LED1_PER] = 0x05;
    evm.chip[LED2_ON] = 0x22;
    evm.chip[LED2_PER] = 0x33;
}

// Both ends are included: range(0, 12) has 13 entries. With from above to, the list is empty.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r.append(i);
    return r;
}

} // namespace

// Read All goes through registers 0 to 12 once in ascending order, and then refreshes the controls
// and the lamps from what it read.
void TestPanelCommands::readAllReadsEveryRegister()
{
    StartedPanel f;
    // Sets the point from which newLogLines() counts. Without it log.first() below would find a
    // line from the start-up.
    f.markLog();
    frmDisplay &d = f.panel();
    distinctChip(f.ts.evm);

    d.cmdReadAll->press();

    // The refresh sets six lists, and these write their fields bit by bit: 2 + 2 writes for the
    // phases, 5 + 1 for the core voltage, 3 + 1 for the slew (the + 1 is bit 7 of CON_CTRL2) and 3
    // + 3 for the LDOs. That makes the 20 writes expected below.
    const Transfers sent = f.ts.evm.transfers;
    QCOMPARE(readRegisters(sent), range(0, 12));
    // Two rows are special. CON_CTRL2 still shows the 9 that was read, because the bit 7 added by
    // the refresh is stored without showing the row again. PGOODZ is worked out by the simulator
    // from its state, so it is compared with pgoodz() and not with the chip array.
    for (int r = 0; r < 13; ++r)
        QCOMPARE(f.regs().txtReg[size_t(r)]->text(),
                 r == CON_CTRL2 ? QStringLiteral("9")
                 : r == PGOODZ  ? hexText(f.ts.evm.pgoodz())
                                : hexText(f.ts.evm.chip[size_t(r)]));
    // The refresh ran with the LED lists held: only the 20 list writes.
    QCOMPARE(writesOnly(sent).size(), 20);
    QCOMPARE(d.cboCoreV->ListIndex(), 11);
    QCOMPARE(d.cboCoreSlew->ListIndex(), 3);
    QCOMPARE(d.cboCorePhase->ListIndex(), 2);
    QCOMPARE(d.cboMemPhase->ListIndex(), 1);
    QCOMPARE(d.cboLDO1->ListIndex(), 6);
    QCOMPARE(d.cboLDO2->ListIndex(), 4);
    QCOMPARE(d.sldLED1on->value(), 20);
    QCOMPARE(d.cboLED1->ListIndex(), 0);
    QCOMPARE(d.txtLED1period->text(), QStringLiteral("500 ms"));
    // 09h as read, with bit 7 set by the voltage and slew lists: 09h | 80h = 89h.
    QCOMPARE(f.stored(CON_CTRL2), 0x89);
    // The flag holds the LED mode handler during the refresh. If it stayed set, the user's next
    // choice in that list would be held as well.
    QVERIFY(!f.app.UpdatingPanel);
    // The lamps were drawn from the values read.
    QVERIFY(d.ImgRedLED1->isLit());
    QVERIFY(!d.ImgRedLED6->isLit());
    QVERIFY(d.ImgGrnLED1->isLit()); // DCDC1 enabled and good
    QVERIFY(!d.ImgGrnLED4->isLit());

    const QStringList log = f.newLogLines();
    QCOMPARE(log.first(), level3(QStringLiteral("ReadAll initiated...")));
    QCOMPARE(log.count(level3(QStringLiteral("Updating controls..."))), 1);
    QCOMPARE(log.mid(log.size() - 2), (QStringList{level3(QStringLiteral("ReadAll complete...")), level3(QString())}));
}

// A register that yields no value (here after Ignore) ends Read All at once.
void TestPanelCommands::readAllStopsAtRegisterWithoutValue()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    distinctChip(f.ts.evm);
    // The simulated register refuses each try, and the program makes five before it asks the user.
    f.ts.evm.failRegister(CON_CTRL2);
    // The box has to be scripted before the press. The second argument is true for a failed read;
    // writeFailureInsideListChoice passes false for a failed write.
    ExpectedBoxes::expectCommunicationError(f.ts.boxes, true, CON_CTRL2, MsgAnswer::Ignore);

    d.cmdReadAll->press();

    QVERIFY(f.ts.boxes.failures.isEmpty());
    QVERIFY(f.ts.boxes.allShown());
    // One read each for registers 0 to 4, then the five tries at register 5. Nothing from register
    // 6 on may appear.
    QCOMPARE(readRegisters(f.ts.evm.transfers), range(0, 4) + QList<int>(5, CON_CTRL2));
    QVERIFY(writesOnly(f.ts.evm.transfers).isEmpty());
    // Rows are filled while the reads go on, so CON_CTRL already shows its new 65h. The lists wait
    // for the refresh, which does not come: the core phase stays at 3, although 65h would make it
    // 2.
    QCOMPARE(f.regs().txtReg[CON_CTRL]->text(), QStringLiteral("65"));
    QCOMPARE(f.regs().txtReg[CON_CTRL2]->text(), QStringLiteral("0")); // not shown
    QCOMPARE(f.stored(CON_CTRL2), -1);
    QCOMPARE(d.cboCorePhase->ListIndex(), 3); // no refresh
    QVERIFY(!d.ImgRedLED1->isLit());          // no lamps
    const QStringList log = f.newLogLines();
    QVERIFY(!log.contains(level3(QStringLiteral("Updating controls..."))));
    QVERIFY(!log.contains(level3(QStringLiteral("ReadAll complete..."))));
    QVERIFY(!f.app.UpdatingPanel);
}

// Without communications the stored values are shown and the panel is
// refreshed from them; a stored -1 still ends the command.
void TestPanelCommands::readAllWithoutEvm()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    // With NoEVM set, a read makes no transfer and yields what Regs holds.
    f.app.core.NoEVM = true;
    f.app.core.Regs[DEFCORE].Value = 0x05;

    d.cmdReadAll->press();

    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(d.cboCoreV->ListIndex(), 5);
    QCOMPARE(f.regs().txtReg[DEFCORE]->text(), QStringLiteral("5"));
    QVERIFY(f.newLogLines().contains(level3(QStringLiteral("ReadAll complete..."))));

    // LDO_CTRL is register 8 and DEFCORE register 6, so the new 07h is passed before the -1 ends
    // the command. The voltage list still has to stay at 5, since the refresh does not begin until
    // the reads are through.
    f.app.core.Regs[LDO_CTRL].Value = -1;
    f.app.core.Regs[DEFCORE].Value = 0x07;
    // newLogLines() still holds the completion line of the first Read All, so the count below has
    // to start behind it.
    const qsizetype before = f.newLogLines().size();
    d.cmdReadAll->press();
    QCOMPARE(d.cboCoreV->ListIndex(), 5);
    QCOMPARE(f.newLogLines().mid(before).count(level3(QStringLiteral("ReadAll complete..."))), 0);
}

// Write All first presses LED1 Write, which puts the mode chosen in the list into the stored
// registers, and then sends registers 0 to 12 from the table. LED1_PER and LED1_ON therefore go
// out twice.
void TestPanelCommands::writeAllPressesLed1First()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    auto &regs = f.app.core.Regs;
    // Register r gets 10h + r, DEFCORE for instance 16h. The values differ from each other, so a
    // value sent to the wrong register shows up in the comparison.
    for (int r = 0; r < 13; ++r)
        regs[size_t(r)].Value = qint16(0x10 + r);
    // 12h from the loop has bit 5 clear. With 20h that bit is set, and ImgRedLED1 must light once
    // the lamps are drawn.
    regs[MASK].Value = 0x20;
    // A mark set beforehand, to see that Write All leaves the buttons' colours alone.
    d.cmdWriteDCDC3->setForeColor(Colors::Red);

    d.cmdWriteAll->press();

    // LED1 in "Off(00)": its two mode bits, then every register as stored.
    Transfers expected = writes(LED1_PER, {0x1A}) + writes(LED1_ON, {0x19});
    // LED1_ON holds 10h + 9 = 19h and LED1_PER 10h + 10 = 1Ah. Bit 7 is already clear in both, so
    // the mode bits of "Off" change neither value.
    for (int r = 0; r < 13; ++r)
        expected += writes(qint16(r), {r == LED1_ON ? 0x19 : r == LED1_PER ? 0x1A : r == MASK ? 0x20 : 0x10 + r});
    QCOMPARE(f.ts.evm.transfers, expected);
    QCOMPARE(f.ts.evm.chip[DEFCORE], 0x16);
    for (int r = 0; r < 13; ++r)
        QCOMPARE(f.regs().txtReg[size_t(r)]->text(), hexText(regs[size_t(r)].Value));
    QVERIFY(d.ImgRedLED1->isLit());
    QCOMPARE(d.cmdWriteDCDC3->foreColor(), Colors::Red); // no refresh
    const QStringList log = f.newLogLines();
    QCOMPARE(log.first(), level3(QStringLiteral("WriteAll initiated...")));
    QVERIFY(!log.contains(level3(QStringLiteral("Updating controls..."))));
    QCOMPARE(log.mid(log.size() - 2), (QStringList{level3(QStringLiteral("WriteAll complete...")), level3(QString())}));
}

// Read All sets LED1's mode list while the mode handler is held, so the
// timing inputs keep their state; the LED1 Write that Write All presses
// applies the mode read.
void TestPanelCommands::writeAllAfterReadAllEnablesBlinkTiming()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    // Bit 7 of LED1_PER is the high bit of the mode and bit 7 of LED1_ON the low one. 94h has it
    // set and 05h has it clear, which gives binary 10, index 2.
    f.ts.evm.chip[LED1_ON] = 0x05;
    f.ts.evm.chip[LED1_PER] = 0x94; // "Blink"
    const QList<QWidget *> timing = {d.txtLED1on, d.txtLED1period, d.sldLED1on, d.sldLED1period,
                                     d.txtLED1Rate};

    d.cmdReadAll->press();
    QCOMPARE(d.cboLED1->ListIndex(), 2);
    for (QWidget *w : timing)
        QVERIFY(!w->isEnabled());

    d.cmdWriteAll->press();
    for (QWidget *w : timing)
        QVERIFY(w->isEnabled());
    QCOMPARE(d.cmdWriteLED1->foreColor(), Colors::Black);
}

// The rows differ in how the -1 comes about: a quiet read in the tick, a read that ends in the
// low-voltage notice, or a value stored directly. In each of them communications stay on, so Write
// All still has a chip to send the other registers to.
void TestPanelCommands::writeAllSkipsNoValue_data()
{
    QTest::addColumn<QString>("how");          // how the registers came to hold no value
    QTest::addColumn<QList<int>>("noValue");
    QTest::addColumn<QString>("notice");

    QTest::newRow("polling tick, REG_CTRL, quiet read")
        << "polling tick" << QList<int>{REG_CTRL} << ExpectedBoxes::noValueNotice("03h (REG_CTRL)");
    QTest::newRow("LDO1 Read, LDO_CTRL, low-voltage notice")
        << "LDO1 Read, low-voltage notice" << QList<int>{LDO_CTRL}
        << ExpectedBoxes::noValueNotice("08h (LDO_CTRL)");
    QTest::newRow("stored so, CON_CTRL2 and DEFCORE")
        << "stored" << QList<int>{CON_CTRL2, DEFCORE}
        << ExpectedBoxes::noValueNoticeOfSeveral("05h (CON_CTRL2) and 06h (DEFCORE)");
    // LED1 Write, which Write All presses first, meets it too: still one box.
    QTest::newRow("stored so, LED1_ON")
        << "stored" << QList<int>{LED1_ON} << ExpectedBoxes::noValueNotice("09h (LED1_ON)");
}

// Write All sends every register that has a value and skips the others;
// one box at the end names those skipped.
void TestPanelCommands::writeAllSkipsNoValue()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, noValue);
    QFETCH(QString, notice);

    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    SimulatedEvm &evm = f.ts.evm;
    auto &regs = f.app.core.Regs;
    // Registers 0 and 1 keep their values from the start. The chip is cleared so that it differs
    // from the table from MASK on.
    for (int r = MASK; r < 13; ++r) {
        regs[size_t(r)].Value = qint16(0x10 + r);
        evm.chip[size_t(r)] = 0;
    }
    evm.chip[REG_CTRL] = 0xFF;
    if (how == QLatin1String("LDO1 Read, low-voltage notice")) {
        // A read failing after the chip reported a power failure: the notice,
        // with traffic left on.
        evm.powerFail = true;
        // The program learns of the power failure by reading PGOODZ. After that, a failing read
        // shows the low-voltage notice in place of the communication error box.
        f.app.core.ReadEVM(PGOODZ, true);
        f.ts.boxes.expect(ExpectedBoxes::kLowVin);
    }
    for (int r : noValue)
        evm.failRegister(r);
    if (how == QLatin1String("polling tick")) {
        // The tick reads PGOODZ and REG_CTRL quietly, so the failing register ends up as -1
        // without a box.
        d.Timer1_Timer();
    } else if (how == QLatin1String("LDO1 Read, low-voltage notice")) {
        d.cmdReadLDO1->click();
    } else {
        for (int r : noValue)
            regs[size_t(r)].Value = -1;
    }
    // The chip accepts everything again before Write All runs. A register missing from the traffic
    // was therefore skipped by the program and not refused by the chip.
    evm.clearFailures();
    QVERIFY(f.ts.boxes.allShown());
    // regs refers to the live table, so the values to compare with are copied before Write All
    // runs.
    const auto stored = regs;
    const std::array<quint8, 13> chipBefore = evm.chip;
    evm.clearRecord();
    f.ts.boxes.expect(notice);
    bool completeBeforeBox = false;
    // Runs while a scripted box is open and notes whether the completion line is in the log by
    // then. It holds references to f and completeBeforeBox, which outlive the press.
    f.ts.boxes.whileShown = [&](const ScriptedMessageBoxes::Box &) {
        const QString complete = level3(QStringLiteral("WriteAll complete..."));
        completeBeforeBox = f.newLogLines().contains(complete);
    };

    d.cmdWriteAll->press();

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    QVERIFY(completeBeforeBox);
    // After LED1's Write, every register in order, those without value left out.
    Transfers expected;
    // The stored LED1 values serve here unchanged: 19h and 1Ah have bit 7 clear, and LED1's Write
    // in "Off" leaves them so.
    for (int r = 0; r < 13; ++r) {
        if (!noValue.contains(r))
            expected += writes(qint16(r), {stored[size_t(r)].Value});
    }
    const Transfers sent = writesOnly(evm.transfers);
    // The end of the record is compared, because the writes of LED1's Write come first.
    QCOMPARE(sent.mid(sent.size() - expected.size()), expected);
    for (int r : noValue) {
        // This looks through the whole record, so LED1's Write must not have sent a skipped
        // register either.
        for (const Transfer &t : sent)
            QVERIFY(t.reg != r);
        QCOMPARE(evm.chip[size_t(r)], chipBefore[size_t(r)]);
        QCOMPARE(f.stored(r), -1);
        QCOMPARE(f.regs().txtReg[size_t(r)]->text(), QStringLiteral("FFFF"));
    }
    QVERIFY(!f.app.core.NoEVM);
}

// In the LDO rows the log line must come first, ahead of what the read-back logs. The DCDC rows
// pass an empty string, which turns that check off.
void TestPanelCommands::blockWriteButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("reads");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("DCDC2") << "cmdWriteDCDC2" << QList<int>{CON_CTRL} << QString();
    QTest::newRow("DCDC3") << "cmdWriteDCDC3" << QList<int>{CON_CTRL, DEFCORE, DEFSLEW} << QString();
    QTest::newRow("LDO1") << "cmdWriteLDO1" << QList<int>{LDO_CTRL} << "Changing LDO 1 voltage to 1.30V";
    QTest::newRow("LDO2") << "cmdWriteLDO2" << QList<int>{LDO_CTRL} << "Changing LDO 2 voltage to 1.10V";
}

// The Write buttons write nothing: they read the block back, show it and
// clear their own mark only.
void TestPanelCommands::blockWriteButtons()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, reads);
    QFETCH(QString, logLine);

    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    distinctChip(f.ts.evm);
    const QHash<QString, CommandButton3D *> buttons = {{"cmdWriteDCDC2", d.cmdWriteDCDC2},
                                                       {"cmdWriteDCDC3", d.cmdWriteDCDC3},
                                                       {"cmdWriteLDO1", d.cmdWriteLDO1},
                                                       {"cmdWriteLDO2", d.cmdWriteLDO2}};
    // With all four buttons red beforehand, the loop below can tell the one that was cleared from
    // the three that must keep their mark.
    for (CommandButton3D *b : buttons)
        b->setForeColor(Colors::Red);

    QTest::mouseClick(buttons.value(button), Qt::LeftButton);

    QCOMPARE(readRegisters(f.ts.evm.transfers), reads);
    QVERIFY(writesOnly(f.ts.evm.transfers).isEmpty());
    for (int r : reads)
        QCOMPARE(f.regs().txtReg[size_t(r)]->text(), hexText(f.ts.evm.chip[size_t(r)]));
    for (auto it = buttons.begin(); it != buttons.end(); ++it)
        QCOMPARE(it.value()->foreColor(), it.key() == button ? Colors::Black : Colors::Red);
    QCOMPARE(d.cboCoreV->ListIndex(), 0); // no refresh
    const QStringList log = f.newLogLines();
    if (!logLine.isEmpty())
        QCOMPARE(log.first(), level3(logLine));
    QVERIFY(!log.contains(level3(QStringLiteral("Updating controls..."))));
}

// CON_CTRL is listed twice because the DCDC buttons read it before and after CON_CTRL2. The
// comparison keeps order and duplicates.
void TestPanelCommands::blockReadButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("reads");

    QTest::newRow("DCDC2") << "cmdReadDCDC2" << QList<int>{REG_CTRL, CON_CTRL, CON_CTRL2, CON_CTRL};
    QTest::newRow("DCDC3") << "cmdReadDCDC3"
                           << QList<int>{REG_CTRL, CON_CTRL, CON_CTRL2, CON_CTRL, DEFCORE, DEFSLEW};
    QTest::newRow("LDO1") << "cmdReadLDO1" << QList<int>{REG_CTRL, LDO_CTRL};
    QTest::newRow("LDO2") << "cmdReadLDO2" << QList<int>{REG_CTRL, LDO_CTRL};
}

// The Read buttons read their registers, show them and refresh the panel
// and the lamps from them.
void TestPanelCommands::blockReadButtons()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, reads);

    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    distinctChip(f.ts.evm);
    const QHash<QString, CommandButton3D *> buttons = {{"cmdReadDCDC2", d.cmdReadDCDC2},
                                                       {"cmdReadDCDC3", d.cmdReadDCDC3},
                                                       {"cmdReadLDO1", d.cmdReadLDO1},
                                                       {"cmdReadLDO2", d.cmdReadLDO2}};

    QTest::mouseClick(buttons.value(button), Qt::LeftButton);

    const Transfers sent = f.ts.evm.transfers;
    QCOMPARE(readRegisters(sent), reads);
    // If a write of the refresh slipped in among the reads, the first reads.size() transfers would
    // hold fewer reads, and the lists would differ.
    QCOMPARE(readRegisters(sent.mid(0, reads.size())), reads); // reads come first
    for (int r : reads)
        if (r != CON_CTRL2) // CON_CTRL2 gains bit 7 from the refresh
            QCOMPARE(f.regs().txtReg[size_t(r)]->text(), hexText(f.ts.evm.chip[size_t(r)]));
    QCOMPARE(f.newLogLines().count(level3(QStringLiteral("Updating controls..."))), 1);
    QCOMPARE(d.togCoreEnable->text(), QStringLiteral("ON")); // REG_CTRL 28h
    QCOMPARE(d.togLDO1Enable->text(), QStringLiteral("OFF"));
    // The refresh sets the same lists that mark these buttons red when the user chooses in them.
    // After a read the panel agrees with the chip, so no mark may be left.
    for (CommandButton3D *b : {d.cmdWriteDCDC2, d.cmdWriteDCDC3, d.cmdWriteLDO1, d.cmdWriteLDO2})
        QCOMPARE(b->foreColor(), Colors::Black);
}

void TestPanelCommands::pollTick_data()
{
    QTest::addColumn<bool>("pollingDown");
    QTest::addColumn<bool>("noEvm");
    QTest::addColumn<QList<int>>("reads");

    QTest::newRow("polling on") << true << false << QList<int>{PGOODZ, REG_CTRL};
    QTest::newRow("polling off") << false << false << QList<int>{};
    QTest::newRow("polling on, no EVM") << true << true << QList<int>{};
}

void TestPanelCommands::pollTick()
{
    QFETCH(bool, pollingDown);
    QFETCH(bool, noEvm);
    QFETCH(QList<int>, reads);

    StartedPanel f;
    frmDisplay &d = f.panel();
    f.ts.evm.chip[REG_CTRL] = 0x22; // DCDC1 and LDO1 enabled
    f.ts.evm.lowBattery = true;
    // Setting the switch from code does not run its handler, so the tick under test is the direct
    // call below.
    d.togPolling->setValue(pollingDown);
    f.app.core.NoEVM = noEvm;

    d.Timer1_Timer();

    QCOMPARE(readRegisters(f.ts.evm.transfers), reads);
    QVERIFY(writesOnly(f.ts.evm.transfers).isEmpty());
    // The two cases without reads differ in the lamps. With polling off the tick draws nothing.
    // Without an EVM it draws from the stored FFh, whose bit 6 brings up the low-battery picture.
    if (reads.isEmpty()) {
        QCOMPARE(f.stored(PGOODZ), 0xFF);
        QCOMPARE(f.regs().txtReg[PGOODZ]->text(), QStringLiteral("FF"));
        QCOMPARE(d.ImgGrnLED1->isLit(), false);
        // Without an EVM the lamps are still drawn from the stored values.
        QCOMPARE(!d.ImgRedLED9->image(1)->isHidden(), noEvm);
        return;
    }
    // With 22h in REG_CTRL, DCDC2, DCDC3 and LDO2 are off, bits 4, 3 and 2: 1Ch | 40h = 5Ch.
    const quint8 pgoodz = f.ts.evm.pgoodz(); // 0x40 | disabled outputs
    QCOMPARE(f.stored(PGOODZ), pgoodz);
    QCOMPARE(f.regs().txtReg[PGOODZ]->text(), hexText(pgoodz));
    QCOMPARE(f.regs().txtReg[REG_CTRL]->text(), QStringLiteral("22"));
    QVERIFY(d.ImgGrnLED1->isLit());
    QVERIFY(d.ImgGrnLED4->isLit());
    QVERIFY(!d.ImgGrnLED2->isLit());
    QVERIFY(!d.ImgGrnLED5->isLit());
    QVERIFY(!d.ImgRedLED9->image(1)->isHidden()); // low battery
    QVERIFY(!d.ImgGrnLED8->image(1)->isHidden()); // no power fail
}

// A failing poll shows no box; the failure stops the polling timer, and
// the Polling switch shows it.
void TestPanelCommands::pollTickReadsQuietly()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    // The handler goes by the state of the switch, which is down after the start, so this call
    // starts the timer.
    d.togPolling_Click();
    QVERIFY(d.Timer1->isActive());
    f.ts.evm.failRegister(REG_CTRL);

    d.Timer1_Timer();

    QVERIFY(f.ts.boxes.failures.isEmpty());
    // PGOODZ answers at the first try; REG_CTRL takes its five tries and gives up.
    QCOMPARE(readRegisters(f.ts.evm.transfers), QList<int>() << PGOODZ << QList<int>(5, REG_CTRL));
    QVERIFY(!d.Timer1->isActive());
    QCOMPARE(d.togPolling->text(), QStringLiteral("OFF"));
}

namespace {

// Ways for the link to fail, by how long it lasts: for good, for one register, for one transfer,
// or for five, which is as many tries as one access makes.
enum class Failure { LinkLost, RegCtrl, Glitch, FiveAttempts };

void failAs(SimulatedEvm &evm, Failure failure)
{
    switch (failure) {
    case Failure::LinkLost:
        evm.failFromNow();
        break;
    case Failure::RegCtrl:
        evm.failRegister(REG_CTRL);
        break;
    case Failure::Glitch:
        evm.failNextTransfers(1);
        break;
    case Failure::FiveAttempts:
        evm.failNextTransfers(5);
        break;
    }
}

} // namespace

void TestPanelCommands::failedAccessShowsPollingOff_data()
{
    QTest::addColumn<bool>("tick"); // else the panel's Read DCDC2
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<bool>("powerFailRead"); // a tick read a power failure before
    QTest::addColumn<QString>("box"); // "notice", "two notices", "Ignore", "Retry" or none
    QTest::addColumn<QList<int>>("reads");
    QTest::addColumn<bool>("pollingLeftOn");

    const QList<int> fivePgoodz(5, PGOODZ);
    const QList<int> fiveRegCtrl(5, REG_CTRL);
    using enum Failure;
    QTest::newRow("tick, link lost") << true << LinkLost << false << QString()
                                     << fivePgoodz + fiveRegCtrl << false;
    // A brown-out: the chip reported a power failure, then stopped
    // answering. Each of the two reads gives the low-input-voltage notice.
    QTest::newRow("tick, link lost after a power-fail reading")
        << true << LinkLost << true << "two notices" << fivePgoodz + fiveRegCtrl << false;
    QTest::newRow("tick, REG_CTRL fails after a power-fail reading")
        << true << RegCtrl << true << "notice" << QList<int>{PGOODZ} + fiveRegCtrl << false;
    // A single failed try is enough to stop the polling, even though the second try succeeds and
    // the tick goes on to read REG_CTRL.
    QTest::newRow("tick, one glitch") << true << Glitch << false << QString()
                                      << QList<int>{PGOODZ, PGOODZ, REG_CTRL} << false;
    // The block's first read fails and Ignore switches communications off, so none of its other
    // reads reaches the chip.
    QTest::newRow("Read DCDC2, REG_CTRL fails, Ignore")
        << false << RegCtrl << false << "Ignore" << fiveRegCtrl << false;
    // The detection that Retry runs reads REG_CTRL, the failed read is made
    // again, and the block's reads follow.
    QTest::newRow("Read DCDC2, five failures, Retry")
        << false << FiveAttempts << false << "Retry"
        << fiveRegCtrl + QList<int>{REG_CTRL, REG_CTRL, CON_CTRL, CON_CTRL2, CON_CTRL} << true;
}

// The panel never shows a polling that a failure has stopped: the switch
// comes up captioned "OFF", and pressing it again restarts the polling.
void TestPanelCommands::failedAccessShowsPollingOff()
{
    QFETCH(bool, tick);
    QFETCH(Failure, failure);
    QFETCH(bool, powerFailRead);
    QFETCH(QString, box);
    QFETCH(QList<int>, reads);
    QFETCH(bool, pollingLeftOn);

    StartedPanel f;
    frmDisplay &d = f.panel();
    d.togPolling_Click();
    if (powerFailRead) {
        f.ts.evm.powerFail = true;
        d.Timer1_Timer();
        // Bit 7 of PGOODZ reports the power failure; the notices expected below depend on it
        // having been read.
        QVERIFY(f.stored(PGOODZ) & 0x80);
        // Keeps the two reads of this first tick out of the list compared below.
        f.ts.evm.clearRecord();
    }
    failAs(f.ts.evm, failure);
    if (box == QLatin1String("Retry") || box == QLatin1String("Ignore"))
        ExpectedBoxes::expectCommunicationError(f.ts.boxes, true, REG_CTRL,
                                                box == QLatin1String("Retry") ? MsgAnswer::Retry
                                                                              : MsgAnswer::Ignore);
    else if (!box.isEmpty())
        for (int n = box == QLatin1String("two notices") ? 2 : 1; n > 0; --n)
            f.ts.boxes.expect(ExpectedBoxes::kLowVin);

    if (tick)
        d.Timer1_Timer();
    else
        QTest::mouseClick(d.cmdReadDCDC2, Qt::LeftButton);

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QCOMPARE(readRegisters(f.ts.evm.transfers), reads);
    QCOMPARE(d.togPolling->value(), pollingLeftOn);
    QCOMPARE(d.togPolling->text(), pollingLeftOn ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QCOMPARE(d.Timer1->isActive(), pollingLeftOn);
    if (pollingLeftOn)
        return;

    // Switched on again, polling runs as before.
    f.ts.evm.clearFailures();
    f.ts.evm.clearRecord();
    // The failure has brought the switch up, so a real click puts it down again and runs the
    // handler.
    QTest::mouseClick(d.togPolling, Qt::LeftButton);
    QVERIFY(d.togPolling->value());
    QCOMPARE(d.togPolling->text(), QStringLiteral("ON"));
    QVERIFY(d.Timer1->isActive());
    d.Timer1_Timer();
    const bool noEvm = box == QLatin1String("Ignore"); // communications stay off
    // After Ignore the timer runs again, but the tick makes no transfer. In the other cases
    // communications were left on and both registers are read.
    const QList<int> tickReads = noEvm ? QList<int>() : QList<int>{PGOODZ, REG_CTRL};
    QCOMPARE(readRegisters(f.ts.evm.transfers), tickReads);
    if (!noEvm)
        QCOMPARE(f.stored(PGOODZ), qint16(f.ts.evm.pgoodz()));
}

void TestPanelCommands::pollingTimerRunsTheTick()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    QCOMPARE(d.Timer1->interval(), 1000);
    d.togPolling_Click();
    d.Timer1->setInterval(20); // not to wait a second

    // Runs the event loop until two reads are recorded, so the timer itself has to call the tick.
    // The macro gives up after its time limit.
    QTRY_VERIFY(readRegisters(f.ts.evm.transfers).size() >= 2);
    QCOMPARE(readRegisters(f.ts.evm.transfers).mid(0, 2), (QList<int>{PGOODZ, REG_CTRL}));

    d.togPolling->setValue(false);
    // setValue() does not run the handler, so the handler that stops the timer is called by hand.
    d.togPolling_Click();
    QCOMPARE(d.togPolling->text(), QStringLiteral("OFF"));
    // No event loop runs between stopping the timer and this count, so a late tick cannot be
    // counted in by mistake.
    const qsizetype count = f.ts.evm.transfers.size();
    // Three intervals of 20 ms, long enough for a timer still running to add transfers.
    QTest::qWait(60);
    QCOMPARE(f.ts.evm.transfers.size(), count);
}

QTEST_MAIN(TestPanelCommands)
#include "tst_panelcommands.moc"
