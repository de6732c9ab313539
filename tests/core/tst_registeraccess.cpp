/*
 * Checks how register reads and writes travel between EvmCore's register table and a simulated
 * EVM, through success, retries, failure and switched-off communications. A test sets up table
 * values, chip bytes and failures, queues the message boxes it expects, makes one or more
 * accesses, then compares the transfers recorded by the simulator with the log, the table and the
 * hooks. Expectations have to be queued before the access, because the boxes come up inside the
 * call. The value -1 runs through all of this as the mark of a register that holds no value, and
 * five failed attempts are what turns an access into a failure.
 */
#include "CoreFixture.h"
#include "ExpectedBoxes.h"

#include <QTest>

using Transfer = SimulatedEvm::Transfer;

using namespace ExpectedBoxes;

namespace {

// Builds the record of repeated identical read attempts. A failed attempt is recorded with data -1
// and status 1, a good one with the byte and status 0, so reads(REG_CTRL, 5, -1, 1) stands for one
// read given up after five tries.
QList<Transfer> reads(qint16 reg, int count, qint16 data, qint32 status)
{
    return QList<Transfer>(count, Transfer{I2CAdapter::ModeRead, reg, data, status});
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, and once if there is
// none. The tests share no members: the core and simulator are locals of the test, so a row starts
// from power-on values whatever ran before it.
class TestRegisterAccess : public QObject {
    Q_OBJECT
private slots:
    void registerTableAfterInit();
    void rowLabelsAndTooltips();
    void readBit_data();
    void readBit();
    void readSucceedsFirstTime();
    void readSucceedsAtThirdAttempt();
    void failureWithPollingOffReportsNothing();
    void fiveFailedReads_data();
    void fiveFailedReads();
    void communicationDialog_data();
    void communicationDialog();
    void retryMakesTheAccessAgain_data();
    void retryMakesTheAccessAgain();
    void badRegister_data();
    void badRegister();
    void switchedOff_data();
    void switchedOff();
    void writeSendsStoredValue();
    void noValueIsNotWritten_data();
    void noValueIsNotWritten();
};

// Pins the table that the other tests start from: they rely on these power-on values without
// setting them, as switchedOff does when it expects MASK to stay at 192.
void TestRegisterAccess::registerTableAfterInit()
{
    CoreFixture f;
    const std::array<qint16, 13> defaults = {0, 255, 192, 255, 176, 0, 0, 6, 35, 0, 0, 0, 0};
    const QStringList names = {"VERSION",  "PGOODZ",  "MASK",     "REG_CTRL", "CON_CTRL",
                               "CON_CTRL2", "DEFCORE", "DEFSLEW", "LDO_CTRL", "LED1_ON",
                               "LED1_PER", "LED2_ON", "LED2_PER"};
    // Value has to equal Default here, since no transfer has yet replaced it.
    for (size_t r = 0; r < 13; ++r) {
        QCOMPARE(f.core.Regs[r].Name, names[qsizetype(r)]);
        QCOMPARE(f.core.Regs[r].Default, defaults[r]);
        QCOMPARE(f.core.Regs[r].Value, defaults[r]);
    }
    // Samples of bit names from both ends of the table. Register 0 shows the plain form, the
    // letter B and the bit number.
    QCOMPARE(f.core.Regs[1].BitName[7], QStringLiteral("Pwr Fail"));
    QCOMPARE(f.core.Regs[4].BitName[3], QStringLiteral("LO RIPPLE"));
    QCOMPARE(f.core.Regs[5].BitName[6], QStringLiteral("CORE ADJ ALLOWED"));
    QCOMPARE(f.core.Regs[8].BitName[0], QStringLiteral("LDO1_0"));
    QCOMPARE(f.core.Regs[9].BitName[0], QStringLiteral("LED1 ON0"));
    QCOMPARE(f.core.Regs[12].BitName[7], QStringLiteral("LED2_2"));
    QCOMPARE(f.core.Regs[0].BitName[0], QStringLiteral("B0"));
}

// Builds the core by hand, because the recording hooks have to be attached before
// InitRegisterTable runs: the labels, tooltips and rows checked here are sent during that call.
void TestRegisterAccess::rowLabelsAndTooltips()
{
    TestServices ts;
    EvmCore core(ts.services());
    RecordingHooks hooks(ts.exit);
    core.setHooks(&hooks);
    core.InitRegisterTable();

    // A label carries the register address as two upper-case hex digits and an h, so register 10
    // reads 0Ah and not 10h.
    QCOMPARE(hooks.labels.value(0), QStringLiteral("VERSION - 00h"));
    QCOMPARE(hooks.labels.value(1), QStringLiteral("PGOODZ - 01h"));
    QCOMPARE(hooks.labels.value(10), QStringLiteral("LED1_PER - 0Ah"));
    QCOMPARE(hooks.labels.value(12), QStringLiteral("LED2_PER - 0Ch"));
    // Tooltips are keyed by row * 8 + bit: bit 7 of PGOODZ, row 1, has key 15.
    QCOMPARE(hooks.tooltips.value(1 * 8 + 7), QStringLiteral("Pwr Fail"));
    QCOMPARE(hooks.tooltips.value(0 * 8 + 0), QStringLiteral("B0"));
    // Bit by bit, and within each bit row by row.
    QCOMPARE(hooks.tooltipOrder.size(), 104);
    // Keys 0, 8 and 16 are bit 0 of rows 0, 1 and 2. With 13 rows, positions 0 to 12 belong to bit
    // 0, so position 13 starts bit 1 at row 0, key 1; 13 rows of 8 bits make the 104 calls.
    QCOMPARE(hooks.tooltipOrder.mid(0, 3), (QList<int>{0, 8, 16}));
    QCOMPARE(hooks.tooltipOrder.at(13), 1);
    // Each row shows its power-on value, whole, in register order.
    QCOMPARE(hooks.rows.size(), 13);
    QCOMPARE(hooks.rows.at(2), (RecordingHooks::RowWrite{2, 192, 0, 0}));
    QCOMPARE(hooks.rows.at(12), (RecordingHooks::RowWrite{12, 0, 0, 0}));
}

// The valid range is register 0 to 12 and bit 0 to 7. Outside it the result is -1 together with a
// message, which tells it apart from a clear bit.
void TestRegisterAccess::readBit_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("message");
    QTest::newRow("set bit") << 1 << 7 << 255 << 1 << false;
    QTest::newRow("clear bit") << 2 << 0 << 192 << 0 << false;
    // As a 16-bit number -1 has all its bits set, so a register without a value reads as 1 at bit
    // 4.
    QTest::newRow("no value reads 1") << 3 << 4 << -1 << 1 << false;
    QTest::newRow("bit 8") << 3 << 8 << 0 << -1 << true;
    QTest::newRow("register 13") << 13 << 0 << 0 << -1 << true;
    QTest::newRow("negative bit") << 3 << -1 << 0 << -1 << true;
}

void TestRegisterAccess::readBit()
{
    QFETCH(int, reg);
    QFETCH(int, bit);
    QFETCH(int, stored);
    QFETCH(int, result);
    QFETCH(bool, message);
    CoreFixture f;
    // The row for register 13 must not store anything: the table ends at index 12, and the store
    // would go past it before ReadBit is even called.
    if (reg < 13)
        f.core.Regs[size_t(reg)].Value = qint16(stored);
    if (message)
        f.ts.boxes.expect(QStringLiteral("Invalid entry in ReadBit Function."));
    QCOMPARE(int(f.core.ReadBit(qint16(reg), qint16(bit))), result);
    QVERIFY(f.ts.boxes.allShown());
}

// The simplest path: one attempt, the byte 16 taken into the table, one log line, and polling left
// running.
void TestRegisterAccess::readSucceedsFirstTime()
{
    CoreFixture f;
    f.ts.evm.chip[DEFCORE] = 16;
    f.core.ReadEVM(DEFCORE, false);
    QCOMPARE(f.core.Regs[DEFCORE].Value, qint16(16));
    QCOMPARE(f.ts.evm.transfers, reads(DEFCORE, 1, 16, 0));
    QCOMPARE(f.newLogLines(), QStringList{QStringLiteral("         Reading EVM Reg 6 = 16 after read# 1")});
    QVERIFY(f.hooks.timerEnabled);
}

void TestRegisterAccess::readSucceedsAtThirdAttempt()
{
    CoreFixture f;
    f.ts.evm.chip[DEFSLEW] = 5;
    // The first two attempts fail and the third gives 5. The failed attempts leave no log lines of
    // their own; the single line names the attempt that succeeded.
    f.ts.evm.failNextTransfers(2);
    f.core.ReadEVM(DEFSLEW, false);
    QCOMPARE(f.core.Regs[DEFSLEW].Value, qint16(5));
    QCOMPARE(f.ts.evm.transfers.size(), 3);
    QCOMPARE(f.newLogLines(), QStringList{QStringLiteral("         Reading EVM Reg 7 = 5 after read# 3")});
    // Switched off at the first failure; a later success does not restore
    // it, and the panel is told that polling stopped.
    QVERIFY(!f.hooks.timerEnabled);
    QCOMPARE(f.hooks.pollingStops, 1);
    // A read that recovers within its attempts does not count as a lost connection, so
    // communications stay on.
    QVERIFY(!f.core.NoEVM);
}

// A timer someone else stopped (the test window while it is open) is no
// polling stopped by a failure.
void TestRegisterAccess::failureWithPollingOffReportsNothing()
{
    CoreFixture f;
    f.hooks.timerEnabled = false;
    f.ts.evm.failRegister(REG_CTRL);
    // Quiet, and PGOODZ has not been read from the chip, so this failure brings up no box and the
    // test can go straight on to the second read.
    f.core.ReadEVM(REG_CTRL, true);
    f.ts.evm.failNextTransfers(1);
    f.core.ReadEVM(CON_CTRL, true);
    // Five failed attempts on REG_CTRL, then one failed and one good on CON_CTRL: 5 + 2 = 7. Both
    // a read that gives up and one that recovers are thus covered.
    QCOMPARE(f.ts.evm.transfers.size(), 7);
    QCOMPARE(f.hooks.pollingStops, 0);
}

// What PGOODZ holds when the read fails: the power-on default, a byte the
// chip gave (through ReadEVM or the register window's single read), maybe
// followed by a failed read of it, another reading or a value put there by
// something else, such as a configuration load.
enum class Pgoodz {
    Default,
    ChipGood,
    ChipFail,
    RowReadFail,
    ChipFailThenFF,
    ChipGoodThen80,
    ChipFailThenNoRead,
    ChipFailThenGood,
    Put80,
};

// What ends the failed read: the low-input-voltage notice, nothing (a quiet
// read), or the communication-error dialog with its answer. After Retry
// the chip answers again.
enum class Ending { Notice, Quiet, Ignore, Retry };

// The rows cross the failing register (3 is REG_CTRL, 1 is PGOODZ) with the history of PGOODZ.
// Most pairs differ in one condition, so a wrong ending points to the rule that was broken.
void TestRegisterAccess::fiveFailedReads_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<Pgoodz>("pgoodz");
    QTest::addColumn<Ending>("ending");
    // Streams the values in the order of the addColumn calls above, which Qt Test requires; the
    // typed parameters catch a swapped flag and enum at compile time.
    const auto row = [](const char *name, int failing, bool quiet, bool loading, Pgoodz pgoodz,
                        Ending ending) {
        QTest::newRow(name) << failing << quiet << loading << pgoodz << ending;
    };
    using enum Pgoodz;
    using enum Ending;
    // The table holds 255 here, whose bit 7 means power failure, yet no notice may come: that
    // value is the default and not a byte from the chip.
    row("REG_CTRL quiet, PGOODZ never read", 3, true, false, Default, Quiet);
    row("REG_CTRL quiet, power good read", 3, true, false, ChipGood, Quiet);
    row("REG_CTRL quiet, power fail read", 3, true, false, ChipFail, Notice);
    row("REG_CTRL loud, power fail read", 3, false, false, ChipFail, Notice);
    // While a configuration loads the notice is held back, even though the chip did report a power
    // failure.
    row("REG_CTRL quiet, power fail read, loading", 3, true, true, ChipFail, Quiet);
    row("REG_CTRL quiet, power fail by row Read", 3, true, false, RowReadFail, Notice);
    row("REG_CTRL quiet, power fail read, then FF put", 3, true, false, ChipFailThenFF, Notice);
    // The reverse of the row above: the table says power failure, but the chip's own last byte was
    // good, so the table value must not bring up the notice.
    row("REG_CTRL quiet, power good read, then 80 put", 3, true, false, ChipGoodThen80, Quiet);
    row("REG_CTRL quiet, power fail read, then row Read failed", 3, true, false,
        ChipFailThenNoRead, Notice);
    row("REG_CTRL quiet, power fail read, then power good read", 3, true, false,
        ChipFailThenGood, Quiet);
    row("REG_CTRL quiet, 80 put, never read", 3, true, false, Put80, Quiet);
    row("REG_CTRL loud, 80 put, never read, Ignore", 3, false, false, Put80, Ignore);
    row("REG_CTRL loud, power good read, Retry", 3, false, false, ChipGood, Retry);
    row("PGOODZ quiet, never read", 1, true, false, Default, Quiet);
    row("PGOODZ quiet, power good read", 1, true, false, ChipGood, Quiet);
    // PGOODZ itself fails here, so the table entry turns to -1; the notice can then rest only on
    // the byte read earlier.
    row("PGOODZ quiet, power fail read (brown-out)", 1, true, false, ChipFail, Notice);
    row("PGOODZ loud, power fail read (brown-out)", 1, false, false, ChipFail, Notice);
    row("PGOODZ quiet, power fail read, loading", 1, true, true, ChipFail, Quiet);
    row("PGOODZ loud, never read, Ignore", 1, false, false, Default, Ignore);
    row("PGOODZ loud, power good read, Retry", 1, false, false, ChipGood, Retry);
}

// The low-input-voltage notice follows the last PGOODZ byte that the chip
// itself gave, kept through failed reads (of PGOODZ too); a lost connection
// after a good reading, or a value put there, ends as any other failed read.
void TestRegisterAccess::fiveFailedReads()
{
    QFETCH(int, failing);
    QFETCH(bool, quiet);
    QFETCH(bool, loading);
    QFETCH(Pgoodz, pgoodz);
    QFETCH(Ending, ending);
    CoreFixture f;
    using enum Pgoodz;
    // True as well for the cases in which the chip is not read during the setup. It doubles as the
    // expected state of bit 7 in the table: 255 for Default and 128 for Put80 are both at least
    // 0x80.
    const bool chipFails = pgoodz != ChipGood && pgoodz != ChipGoodThen80;
    f.ts.evm.powerFail = chipFails;
    switch (pgoodz) {
    case Default:
        break;
    case Put80:
        f.core.Regs[PGOODZ].Value = 0x80;
        break;
    case RowReadFail:
        // readRegisterOnce returns 0 when the read succeeded and another value when it failed,
        // which the ChipFailThenNoRead step relies on.
        QCOMPARE(f.core.readRegisterOnce(PGOODZ), 0);
        break;
    default:
        f.core.ReadEVM(PGOODZ, true);
        break;
    }
    // Checks the starting point before the second steps below change it; otherwise a wrong setup
    // could let a row pass for the wrong reason.
    QCOMPARE(f.core.Regs[PGOODZ].Value >= 0x80, chipFails);
    if (pgoodz == ChipFailThenFF)
        f.core.Regs[PGOODZ].Value = 0xFF;
    if (pgoodz == ChipGoodThen80)
        f.core.Regs[PGOODZ].Value = 0x80;
    if (pgoodz == ChipFailThenNoRead) {
        // One failure is enough, because this read makes a single attempt; ReadEVM would recover
        // at its second.
        f.ts.evm.failNextTransfers(1);
        QVERIFY(f.core.readRegisterOnce(PGOODZ) != 0);
    }
    if (pgoodz == ChipFailThenGood) {
        f.ts.evm.powerFail = false;
        f.core.ReadEVM(PGOODZ, true);
    }
    // Set after the setup reads, so that it bears on the read under test alone. The transfer
    // record and the log start are reset here too, to keep the setup out of the comparisons below.
    f.core.Loading = loading;
    f.ts.evm.clearRecord();
    f.ts.evm.failRegister(failing);
    f.headerLines = f.ts.logLines().size();
    if (ending == Ending::Notice)
        f.ts.boxes.expect(kLowVin);
    if (ending == Ending::Ignore)
        expectCommunicationError(f.ts.boxes, true, failing, MsgAnswer::Ignore);
    if (ending == Ending::Retry) {
        expectCommunicationError(f.ts.boxes, true, failing, MsgAnswer::Retry);
        // The failures end while the box is open, after the five attempts are spent and before the
        // answer takes effect, so both the detection and the repeated read succeed.
        f.ts.boxes.whileShown = [&](const ScriptedMessageBoxes::Box &) { f.ts.evm.clearFailures(); };
    }

    f.core.ReadEVM(qint16(failing), quiet);

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QList<Transfer> expectedTransfers = reads(qint16(failing), 5, -1, 1);
    // What the chip gives once it answers again: the simulator works out PGOODZ from its power
    // state, while REG_CTRL still holds its default FFh.
    const qint16 answered = failing == PGOODZ ? qint16(f.ts.evm.pgoodz()) : qint16(0xFF);
    if (ending == Ending::Retry) // the detection reads REG_CTRL, then the read is made again
        expectedTransfers << Transfer{I2CAdapter::ModeRead, REG_CTRL, 255, 0}
                          << Transfer{I2CAdapter::ModeRead, qint16(failing), answered, 0};
    QCOMPARE(f.ts.evm.transfers, expectedTransfers);
    // A read that failed leaves -1 in the table and not the old value, so a stale byte cannot pass
    // for a fresh one.
    QCOMPARE(f.core.Regs[size_t(failing)].Value, ending == Ending::Retry ? answered : qint16(-1));
    const QString failureLine = QStringLiteral("      Register ") + QString::number(failing)
                                + QStringLiteral(" reading error.");
    const QString closingLine = QStringLiteral("         Reading EVM Reg ")
                                + QString::number(failing) + QStringLiteral(" = -1 after read# 5");
    QStringList expectedLog;
    // Notice logs the closing line alone, Quiet the failure line and then the closing line, Ignore
    // and Retry the failure line alone before the dialog.
    if (ending != Ending::Notice)
        expectedLog << failureLine;
    if (ending == Ending::Notice || ending == Ending::Quiet)
        expectedLog << closingLine;
    // Compares just the start of the log, since Retry adds further lines; the last of those is
    // checked below and counts its attempts from 1 again.
    QCOMPARE(f.newLogLines().mid(0, expectedLog.size()), expectedLog);
    if (ending == Ending::Retry)
        QCOMPARE(f.newLogLines().last(), QStringLiteral("         Reading EVM Reg ")
                                             + QString::number(failing) + QStringLiteral(" = ")
                                             + QString::number(answered)
                                             + QStringLiteral(" after read# 1"));
    // Of these endings Ignore alone gives up the hardware: it sets NoEVM and leaves the adapter
    // closed. After a notice or a quiet failure the next access may still go out.
    QCOMPARE(f.core.NoEVM, ending == Ending::Ignore);
    QCOMPARE(f.ts.evm.isOpen(), ending != Ending::Ignore);
    // Polling stays stopped, and the panel is told so, unless Retry put it back.
    QCOMPARE(f.hooks.timerEnabled, ending == Ending::Retry);
    QCOMPARE(f.hooks.pollingStops, ending == Ending::Retry ? 0 : 1);
}

void TestRegisterAccess::communicationDialog_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<int>("answer");
    for (bool reading : {true, false}) {
        const char *what = reading ? "read" : "write";
        QTest::addRow("%s, Abort", what) << reading << int(MsgAnswer::Abort);
        QTest::addRow("%s, Retry", what) << reading << int(MsgAnswer::Retry);
        QTest::addRow("%s, Ignore", what) << reading << int(MsgAnswer::Ignore);
    }
}

// Runs one failing access through each answer. Abort ends the program, Retry detects the hardware
// and repeats the access, Ignore goes on with communications off.
void TestRegisterAccess::communicationDialog()
{
    QFETCH(bool, reading);
    QFETCH(int, answer);
    CoreFixture f;
    f.core.Regs[PGOODZ].Value = 0; // no low-input-voltage notice
    f.core.Regs[CON_CTRL2].Value = 0x41;
    f.core.Regs[REG_CTRL].Value = 0x2A; // the chip holds FFh
    // Starts opposite to the state the answer should lead to: visible for Retry, which must hide
    // the label, and hidden for Ignore, which must show it.
    f.hooks.statusLabelVisible = answer == int(MsgAnswer::Retry);
    // Exactly the five attempts of one access, so that whatever follows a Retry finds a working
    // bus.
    f.ts.evm.failNextTransfers(5);
    expectCommunicationError(f.ts.boxes, reading, CON_CTRL2, MsgAnswer(answer));
    // The polling timer is off before the box can let a tick in.
    bool timerOffWhileShown = false;
    f.ts.boxes.whileShown = [&](const ScriptedMessageBoxes::Box &) {
        timerOffWhileShown = !f.hooks.timerEnabled;
    };

    bool ended = false;
    // Abort surfaces as a ProgramEnded exception, which lets the test check the state left behind
    // in place of ending with the program.
    try {
        if (reading)
            f.core.ReadEVM(CON_CTRL2, false);
        else
            f.core.WriteEVM(CON_CTRL2);
    } catch (const ProgramEnded &) {
        ended = true;
    }

    QVERIFY(f.ts.boxes.allShown());
    // The adapter is closed once whatever the answer; with Retry the detection opens it again.
    QCOMPARE(f.ts.evm.closeCalls, 1);
    const QString failureLine = reading ? QStringLiteral("      Register 5 reading error.")
                                        : QStringLiteral("      Error writing to register  5.");
    QVERIFY(timerOffWhileShown);
    QCOMPARE(f.newLogLines().value(0), failureLine);
    if (answer != int(MsgAnswer::Retry)) // no closing line follows the dialog
        QCOMPARE(f.newLogLines(), QStringList{failureLine});
    switch (MsgAnswer(answer)) {
    case MsgAnswer::Abort:
        QVERIFY(ended);
        QCOMPARE(f.hooks.endProgramCalls, 1);
        QVERIFY(f.core.NoEVM);
        QCOMPARE(f.hooks.pollingStops, 0);
        break;
    case MsgAnswer::Retry: {
        QVERIFY(!ended);
        // The detection ran again: the adapter is open and REG_CTRL was read,
        // into no register of the table; then the access was made again.
        QVERIFY(!f.core.NoEVM);
        QVERIFY(!f.hooks.statusLabelVisible);
        QVERIFY(f.hooks.timerEnabled);
        QCOMPARE(f.hooks.pollingStops, 0);
        QVERIFY(f.ts.evm.isOpen());
        // Five failed attempts, one detection read of REG_CTRL and one repeat of the access: 5 + 1
        // + 1 = 7.
        QCOMPARE(f.ts.evm.transfers.size(), 7);
        QCOMPARE(f.ts.evm.transfers.at(5), (Transfer{I2CAdapter::ModeRead, REG_CTRL, 255, 0}));
        // A repeated read brings the chip's 00h into the table, while a repeated write still sends
        // 41h: the failure must not have replaced the value waiting to go out.
        QCOMPARE(f.ts.evm.transfers.at(6),
                 (Transfer{reading ? I2CAdapter::ModeRead : I2CAdapter::ModeWrite, CON_CTRL2,
                           qint16(reading ? 0x00 : 0x41), 0}));
        QCOMPARE(f.core.Regs[CON_CTRL2].Value, qint16(reading ? 0x00 : 0x41));
        QCOMPARE(f.core.Regs[REG_CTRL].Value, qint16(0x2A));
        QCOMPARE(f.ts.evm.chip[CON_CTRL2], quint8(reading ? 0x00 : 0x41));
        break;
    }
    default:
        QVERIFY(!ended);
        QVERIFY(f.core.NoEVM);
        QVERIFY(f.hooks.statusLabelVisible);
        // After Ignore a failed write drops the stored 41h as well, since it is not known what the
        // chip holds.
        QCOMPARE(f.core.Regs[CON_CTRL2].Value, qint16(-1));
        QVERIFY(!f.hooks.timerEnabled);
        QCOMPARE(f.hooks.pollingStops, 1);
        // Communications are off from now on.
        f.ts.evm.clearRecord();
        // Even a loud read stays silent now: with NoEVM set, neither call reaches the adapter or
        // opens a box.
        f.core.ReadEVM(REG_CTRL, false);
        f.core.WriteEVM(REG_CTRL);
        QVERIFY(f.ts.evm.transfers.isEmpty());
        break;
    }
}

// How the detection that Retry runs ends, and how the access then fares.
enum class Redetection { Answers, RegCtrlFails, EvmSilent, NoBoard };
// None goes with the two detections that end without hardware: the access is then not repeated at
// all.
enum class SecondRound { Succeeds, FailsIgnore, None };

void TestRegisterAccess::retryMakesTheAccessAgain_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<Redetection>("detection");
    QTest::addColumn<SecondRound>("second");
    using enum Redetection;
    using enum SecondRound;
    for (const bool reading : {true, false}) {
        const char *what = reading ? "read" : "write";
        QTest::addRow("%s, EVM answers, access done", what) << reading << Answers << Succeeds;
        QTest::addRow("%s, REG_CTRL silent, CON_CTRL answers, access done", what)
            << reading << RegCtrlFails << Succeeds;
        QTest::addRow("%s, EVM answers, access fails again, Ignore", what)
            << reading << Answers << FailsIgnore;
        QTest::addRow("%s, EVM silent, go on without it", what) << reading << EvmSilent << None;
        QTest::addRow("%s, no board, go on without it", what) << reading << NoBoard << None;
    }
}

// After Retry the detection looks for the board and the EVM, leaving the
// register table as it found it, and the access that failed is made again
// with its five attempts; where the engineer chose to go on without the
// hardware, the command goes on as after Ignore.
void TestRegisterAccess::retryMakesTheAccessAgain()
{
    QFETCH(bool, reading);
    QFETCH(Redetection, detection);
    QFETCH(SecondRound, second);
    CoreFixture f;
    f.core.Regs[REG_CTRL].Value = 0x2A; // values waiting to go out: the chip holds FFh, B0h
    f.core.Regs[CON_CTRL].Value = 0x9A;
    f.core.Regs[CON_CTRL2].Value = 0x41;
    f.ts.evm.chip[CON_CTRL2] = 0x00;
    const qint32 mode = reading ? I2CAdapter::ModeRead : I2CAdapter::ModeWrite;
    // A failed read is recorded with -1, as no byte came back, but a failed write with the byte it
    // tried to send.
    const qint16 sent = reading ? qint16(-1) : qint16(0x41);
    f.ts.evm.failNextTransfers(5);
    expectCommunicationError(f.ts.boxes, reading, CON_CTRL2, MsgAnswer::Retry);
    int boxesShown = 0;
    f.ts.boxes.whileShown = [&](const ScriptedMessageBoxes::Box &) {
        // Acts on the first box alone. The same handler runs for the question and for the second
        // dialog, where queuing more failures would upset the transfers counted below.
        if (boxesShown++ > 0)
            return;
        switch (detection) {
        case Redetection::Answers:
            break;
        case Redetection::RegCtrlFails:
            // Uses up the five attempts on REG_CTRL, so the detection turns to CON_CTRL, which
            // answers B0h.
            f.ts.evm.failNextTransfers(5);
            break;
        case Redetection::EvmSilent:
            // Five attempts on REG_CTRL and five on CON_CTRL: both have to fail before the
            // question about the EVM is asked.
            f.ts.evm.failNextTransfers(10);
            break;
        case Redetection::NoBoard:
            f.ts.evm.boardPresent = false;
            break;
        }
        // Ties the failure to CON_CTRL2, so that the detection's read of REG_CTRL still succeeds
        // and the repeated access fails.
        if (second == SecondRound::FailsIgnore)
            f.ts.evm.failRegister(CON_CTRL2);
    };
    if (detection == Redetection::EvmSilent)
        f.ts.boxes.expect(kEvmQuestion, MsgAnswer::Yes, MsgButtons::YesNo, kWarningTitle);
    if (detection == Redetection::NoBoard)
        f.ts.boxes.expect(kBoardQuestion, MsgAnswer::Yes, MsgButtons::YesNo, kWarningTitle);
    if (second == SecondRound::FailsIgnore)
        expectCommunicationError(f.ts.boxes, reading, CON_CTRL2, MsgAnswer::Ignore);

    if (reading)
        f.core.ReadEVM(CON_CTRL2, false);
    else
        f.core.WriteEVM(CON_CTRL2);

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // The list grows in the order of the traffic: failed access, detection, repeated access. With
    // REG_CTRL silent and the access done that is 5 + 5 + 1 + 1 = 12 transfers; with no board the
    // first 5 are all.
    QList<Transfer> expected(5, Transfer{mode, CON_CTRL2, sent, 1});
    if (detection == Redetection::RegCtrlFails || detection == Redetection::EvmSilent)
        expected << reads(REG_CTRL, 5, -1, 1);
    if (detection == Redetection::EvmSilent)
        expected << reads(CON_CTRL, 5, -1, 1);
    if (detection == Redetection::Answers)
        expected << Transfer{I2CAdapter::ModeRead, REG_CTRL, 0xFF, 0};
    if (detection == Redetection::RegCtrlFails)
        expected << Transfer{I2CAdapter::ModeRead, CON_CTRL, 0xB0, 0};
    if (second == SecondRound::Succeeds)
        expected << Transfer{mode, CON_CTRL2, qint16(reading ? 0x00 : 0x41), 0};
    if (second == SecondRound::FailsIgnore)
        expected << QList<Transfer>(5, Transfer{mode, CON_CTRL2, sent, 1});
    QCOMPARE(f.ts.evm.transfers, expected);

    // The detection's reads took nothing into the table.
    QCOMPARE(f.core.Regs[REG_CTRL].Value, qint16(0x2A));
    QCOMPARE(f.core.Regs[CON_CTRL].Value, qint16(0x9A));
    const bool done = second == SecondRound::Succeeds;
    QCOMPARE(f.core.Regs[CON_CTRL2].Value, done ? qint16(reading ? 0x00 : 0x41) : qint16(-1));
    // The chip changes only where a repeated write got through; in the other rows it keeps the 00h
    // set at the start.
    QCOMPARE(f.ts.evm.chip[CON_CTRL2], quint8(done && !reading ? 0x41 : 0x00));
    QCOMPARE(f.core.NoEVM, !done);
    QCOMPARE(f.hooks.statusLabelVisible, !done);
    // The timer went back on with Retry; a later failure stops it again, and
    // going on without the hardware leaves it off as Ignore does. The panel
    // hears of every stop.
    QCOMPARE(f.hooks.timerEnabled, done && detection == Redetection::Answers);
    QCOMPARE(f.hooks.pollingStops > 0, !f.hooks.timerEnabled);
}

// The rows with noEvm set show that the register number is checked before the switch: the message
// comes even when no transfer could follow.
void TestRegisterAccess::badRegister_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<int>("reg");
    QTest::addColumn<bool>("noEvm");
    QTest::addColumn<QString>("message");
    const QString readMsg = QStringLiteral("Invalid register in ReadEVM function.");
    const QString writeMsg = QStringLiteral("Invalid register in WriteEVM function>");
    QTest::newRow("read 13") << true << 13 << false << readMsg;
    QTest::newRow("read 13 without EVM") << true << 13 << true << readMsg;
    QTest::newRow("read -1") << true << -1 << false << readMsg;
    QTest::newRow("write 13") << false << 13 << false << writeMsg;
    QTest::newRow("write -1 without EVM") << false << -1 << true << writeMsg;
}

void TestRegisterAccess::badRegister()
{
    QFETCH(bool, reading);
    QFETCH(int, reg);
    QFETCH(bool, noEvm);
    QFETCH(QString, message);
    CoreFixture f;
    f.core.NoEVM = noEvm;
    f.ts.boxes.expect(message);
    if (reading)
        f.core.ReadEVM(qint16(reg), false);
    else
        f.core.WriteEVM(qint16(reg));
    QVERIFY(f.ts.boxes.allShown());
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QVERIFY(f.newLogLines().isEmpty());
}

void TestRegisterAccess::switchedOff_data()
{
    QTest::addColumn<bool>("noEvm");
    QTest::addColumn<bool>("disabled");
    QTest::newRow("no EVM") << true << false;
    QTest::newRow("command-line switch") << false << true;
}

// Either switch alone must stop both directions. The chip holds 12h, so a read that slipped
// through would show in MASK, which has to keep its 192.
void TestRegisterAccess::switchedOff()
{
    QFETCH(bool, noEvm);
    QFETCH(bool, disabled);
    CoreFixture f;
    f.core.NoEVM = noEvm;
    f.core.DisableEVMCheck = disabled;
    f.ts.evm.chip[MASK] = 0x12;
    f.core.ReadEVM(MASK, false);
    f.core.WriteEVM(MASK);
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(f.core.Regs[MASK].Value, qint16(192));
    QVERIFY(f.newLogLines().isEmpty());
}

// WriteEVM takes its value from the table, so callers store it first. The log shows it in decimal:
// 45h is 69.
void TestRegisterAccess::writeSendsStoredValue()
{
    CoreFixture f;
    f.core.Regs[LDO_CTRL].Value = 0x45;
    f.core.WriteEVM(LDO_CTRL);
    QCOMPARE(f.ts.evm.transfers, (QList<Transfer>{{I2CAdapter::ModeWrite, LDO_CTRL, 0x45, 0}}));
    QCOMPARE(f.ts.evm.chip[LDO_CTRL], quint8(0x45));
    QCOMPARE(f.newLogLines(), QStringList{QStringLiteral("         Writing EVM Reg 8 = 69")});
}

void TestRegisterAccess::noValueIsNotWritten_data()
{
    QTest::addColumn<QString>("before"); // how CON_CTRL2 came to hold no value
    QTest::newRow("quiet read failed") << "quiet read failed";
    QTest::newRow("read failed, low-voltage notice") << "read failed, low-voltage notice";
    QTest::newRow("stored so (a memory or file)") << "stored so";
}

// WriteEVM of a register holding no value: no attempt and no dialog (whose
// every answer would switch traffic off, though the bus is fine); -1 stays
// and one line says so.
void TestRegisterAccess::noValueIsNotWritten()
{
    QFETCH(QString, before);
    CoreFixture f;
    f.ts.evm.chip[CON_CTRL2] = 0x00;
    // The notice needs a power failure that the chip itself reported.
    f.ts.evm.powerFail = before.contains(QLatin1String("notice"));
    // Lets the core take a PGOODZ byte from the chip before CON_CTRL2 starts to fail, with bit 7
    // set in the notice row. That is why the loud read further down ends in the notice and not in
    // the dialog, which would set NoEVM.
    f.core.ReadEVM(PGOODZ, true);
    f.ts.evm.failRegister(CON_CTRL2);
    if (before == QLatin1String("quiet read failed")) {
        f.core.ReadEVM(CON_CTRL2, true);
    } else if (before.contains(QLatin1String("notice"))) {
        f.ts.boxes.expect(kLowVin);
        f.core.ReadEVM(CON_CTRL2, false);
    } else {
        f.core.Regs[CON_CTRL2].Value = -1;
    }
    QVERIFY(f.ts.boxes.allShown());
    QCOMPARE(f.core.Regs[CON_CTRL2].Value, qint16(-1));
    // From here a transfer would succeed, so an empty record shows that WriteEVM did not try, and
    // not that an attempt failed.
    f.ts.evm.clearFailures();
    f.ts.evm.clearRecord();
    const qsizetype logBefore = f.newLogLines().size();
    // Off after the two failed reads but still on in the third row, so the write is judged by
    // whether it changes the timer.
    const bool timerBefore = f.hooks.timerEnabled;

    f.core.WriteEVM(CON_CTRL2);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.evm.transfers.isEmpty());
    QCOMPARE(f.ts.evm.chip[CON_CTRL2], quint8(0x00));
    QCOMPARE(f.core.Regs[CON_CTRL2].Value, qint16(-1));
    QCOMPARE(f.newLogLines().mid(logBefore),
             QStringList{QStringLiteral("      Register 5 holds no value: not written.")});
    QVERIFY(!f.core.NoEVM);
    QVERIFY(f.ts.evm.isOpen());
    // Counts from the start of the test, so it also shows that the failed reads above left the
    // adapter open.
    QCOMPARE(f.ts.evm.closeCalls, 0);
    QCOMPARE(f.hooks.timerEnabled, timerBefore);
}

// The test class is declared in a source file and not in a header, so the moc output has to be
// included below it for Q_OBJECT to link.
QTEST_MAIN(TestRegisterAccess)
#include "tst_registeraccess.moc"
