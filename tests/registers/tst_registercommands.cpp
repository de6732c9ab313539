/*
 * Drives the register window by mouse and keyboard against a simulated EVM and checks that four
 * places agree or differ as they should: the row (box, bit buttons, colour of its Write), the
 * register table, the chip and the list of bus transfers. A bit click or typing changes only the
 * row; a row's Read and Write and the two All commands carry values between row, table and chip.
 * Message boxes have to be announced before the action that raises them, and are checked
 * afterwards through allShown and failures. Tests that need the control panel ask the fixture for
 * it, since the panel's refresh adds bus traffic and log lines. A table value of -1 means a
 * register without value and shows as FFFF in the box, with all bits set.
 */
#include "ExpectedBoxes.h"
#include "RegisterWindowFixture.h"
#include "TextRecorder.h"
#include "platform/Lamp.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"
#include "registers/RegisterCommands.h"

#include <QApplication>
#include <QTimer>

namespace {

using Transfer = SimulatedEvm::Transfer;

// Builds the record expected for one write, to be compared with what the simulated EVM noted.
// Status 0 is a transfer that succeeded; the failure tests pass 1.
Transfer written(int reg, int data, int status = 0)
{
    return {I2CAdapter::ModeWrite, qint16(reg), qint16(data), status};
}

// The counterpart for reads. A failed read is expected as data -1 with status 1, as in
// read(DEFSLEW, -1, 1).
Transfer read(int reg, int data, int status = 0)
{
    return {I2CAdapter::ModeRead, qint16(reg), qint16(data), status};
}

} // namespace

// Qt Test runs the private slots; one ending in _data supplies the rows for the test of the same
// name, which then runs once for each row. Every test builds its own RegisterWindowFixture, so no
// edit, chip content or expected box carries over to the next.
class TestRegisterCommands : public QObject {
    Q_OBJECT
private slots:
    void readOnlyRows_data();
    void readOnlyRows();
    void maskBits_data();
    void maskBits();
    void bitClickTwiceRestores();
    void typingLeavesMarkAlone();
    void rowWrite_data();
    void rowWrite();
    void decimalBitClickThenWrite();
    void rowWriteRefusesNonBytes_data();
    void rowWriteRefusesNonBytes();
    void rowRead();
    void rowReadFailureLeavesNoValue();
    void pgoodzFromTheRowIsAReading_data();
    void pgoodzFromTheRowIsAReading();
    void withoutEvm_data();
    void withoutEvm();
    void readAllShowsTable();
    void writeAllSendsRows();
    void writeAllStopsAtFirstFailure();
    void writeAllSkipsUneditedRowWithoutValue_data();
    void writeAllSkipsUneditedRowWithoutValue();
    void writeAllSendsEditOrValue_data();
    void writeAllSendsEditOrValue();
    void disabledRowsLookDisabled_data();
    void disabledRowsLookDisabled();
    void closeThenShowKeepsEdits();
    void commandsRefreshPanel_data();
    void commandsRefreshPanel();
    void ledPeriodWriteSurvivesRefresh();
};

void TestRegisterCommands::readOnlyRows_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("bit");
    // The lowest and the highest bit of VERSION and one from the middle of PGOODZ: the refusal
    // goes by row, whichever bit is clicked.
    QTest::newRow("VERSION bit 0") << 0 << 0;
    QTest::newRow("VERSION bit 7") << 0 << 7;
    QTest::newRow("PGOODZ bit 3") << 1 << 3;
}

void TestRegisterCommands::readOnlyRows()
{
    QFETCH(int, reg);
    QFETCH(int, bit);
    RegisterWindowFixture f;
    f.show();
    // The state is taken before the click and compared afterwards, so the test does not depend on
    // what these rows show at the start.
    const int bitsBefore = f.shownBits(reg);
    const QString boxBefore = f.box(reg);
    const int markBefore = f.writeColor(reg);
    f.ts.boxes.expect(QStringLiteral("This register is read only."));

    f.clickBit(reg, bit);

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QCOMPARE(f.shownBits(reg), bitsBefore);
    QCOMPARE(f.box(reg), boxBefore);
    QCOMPARE(f.writeColor(reg), markBefore);
    QVERIFY(f.transfers().isEmpty());
}

void TestRegisterCommands::maskBits_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("reacts");
    // Bits 1 to 5 can be edited; bits 0, 6 and 7 must ignore the click.
    for (int bit = 0; bit < 8; ++bit)
        QTest::addRow("bit %d", bit) << bit << (bit >= 1 && bit <= 5);
}

void TestRegisterCommands::maskBits()
{
    QFETCH(int, bit);
    QFETCH(bool, reacts);
    RegisterWindowFixture f;
    f.show();
    const int before = f.shownBits(MASK); // C0 at power-on
    const int markBefore = f.writeColor(MASK);

    f.clickBit(MASK, bit);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // XOR flips just the clicked bit: bit 1 turns C0 into C2 and bit 5 turns it into E0. For bit
    // 6, which does not react, C0 stays, and the mark stays with it.
    const int expected = reacts ? before ^ (1 << bit) : before;
    QCOMPARE(f.shownBits(MASK), expected);
    QCOMPARE(f.box(MASK), hexText(qint16(expected)));
    QCOMPARE(f.writeColor(MASK), reacts ? Colors::Red : markBefore);
    // The table keeps C0 even when the row shows an edit: a click changes the row alone until
    // something is written.
    QCOMPARE(f.stored(MASK), qint16(0xC0));
}

void TestRegisterCommands::bitClickTwiceRestores()
{
    RegisterWindowFixture f;
    f.show();
    // A click must not write to the log, so its length now is compared with the length after both
    // clicks.
    const qsizetype logBefore = f.ts.logLines().size();
    f.clickBit(REG_CTRL, 3);
    // The row starts at FF; clearing bit 3 (value 08) leaves F7, and the box follows the buttons
    // at once.
    QCOMPARE(f.shownBits(REG_CTRL), 0xF7);
    QCOMPARE(f.box(REG_CTRL), QStringLiteral("F7"));
    f.clickBit(REG_CTRL, 3);
    QCOMPARE(f.shownBits(REG_CTRL), 0xFF);
    QCOMPARE(f.box(REG_CTRL), QStringLiteral("FF"));
    // The mark stays red although the row is back at the stored FF: it records that bits were
    // clicked, not that the row differs from the table.
    QCOMPARE(f.writeColor(REG_CTRL), Colors::Red);
    QCOMPARE(f.stored(REG_CTRL), qint16(0xFF));
    QVERIFY(f.transfers().isEmpty());
    QCOMPARE(f.ts.logLines().size(), logBefore);
}

void TestRegisterCommands::typingLeavesMarkAlone()
{
    RegisterWindowFixture f;
    f.show();
    const int before = f.writeColor(DEFCORE);
    f.type(DEFCORE, QStringLiteral("1F"));
    QCOMPARE(f.writeColor(DEFCORE), before);
    // The second half goes the other way: on a row already marked by a click, typing must not
    // clear the mark.
    f.clickBit(DEFSLEW, 0);
    f.type(DEFSLEW, QStringLiteral("2"));
    QCOMPARE(f.writeColor(DEFSLEW), Colors::Red);
}

void TestRegisterCommands::rowWrite_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sent");
    // With 300 zeros in front the text is far longer than any byte, but its value is still in
    // range. A check by length, or a conversion that gives up on long text, would refuse it.
    const QString zeros(300, QLatin1Char('0'));
    QTest::newRow("hex C0") << true << "C0" << 192;
    QTest::newRow("hex lower c0") << true << "c0" << 192;
    QTest::newRow("hex lower 1f") << true << "1f" << 31;
    QTest::newRow("hex lower e0") << true << "e0" << 0xE0;
    QTest::newRow("hex mixed eF") << true << "eF" << 0xEF;
    QTest::newRow("hex 300 leading zeros, FF") << true << zeros + "FF" << 255;
    QTest::newRow("hex 300 zeros") << true << zeros << 0;
    // Blanks around the number are accepted; the refusal test below has a blank inside the number,
    // which is not.
    QTest::newRow("hex blanks around") << true << " 3c " << 0x3C;
    QTest::newRow("decimal blanks") << false << " 42 " << 42;
    QTest::newRow("decimal 300 leading zeros, 192") << false << zeros + "192" << 192;
    QTest::newRow("decimal 0") << false << "0" << 0;
    QTest::newRow("decimal 255") << false << "255" << 255;
}

void TestRegisterCommands::rowWrite()
{
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(int, sent);
    RegisterWindowFixture f;
    f.show();
    if (!hex)
        f.chooseDecimal();
    // The table and the row are set separately, since assigning to Regs draws nothing. Both hold
    // 1A before the edit that follows.
    f.app.core.Regs[DEFCORE].Value = 0x1A;
    f.w().WritePrgReg(DEFCORE, 0x1A, 0, 0);
    f.clickBit(DEFCORE, 7); // an edit, so that the mark has something to clear
    // Bit 7 on top of 1A makes 9A. The typed text then replaces only what the click had put in the
    // box, so box and buttons disagree when Write is pressed.
    const int bitsBefore = f.shownBits(DEFCORE);
    f.type(DEFCORE, typed);

    f.click(f.w().cmdWrite[DEFCORE]);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // One transfer with the typed value shows that the row's Write takes the box and not the bit
    // buttons, which still stand at 9A.
    QCOMPARE(f.transfers(), QList<Transfer>{written(DEFCORE, sent)});
    QCOMPARE(f.stored(DEFCORE), qint16(sent));
    QCOMPARE(f.ts.evm.chip[DEFCORE], quint8(sent));
    QCOMPARE(f.writeColor(DEFCORE), Colors::Black);
    QCOMPARE(f.shownBits(DEFCORE), bitsBefore); // the Write does not redraw the row
    QVERIFY(f.ts.logLines().contains(QString(6, ' ') + QStringLiteral("Writing EVM Reg 6")));
}

void TestRegisterCommands::decimalBitClickThenWrite()
{
    RegisterWindowFixture f;
    f.show();
    f.chooseDecimal();
    f.app.core.Regs[DEFCORE].Value = 192;
    f.w().WritePrgReg(DEFCORE, 192, 0, 0);
    f.clickBit(DEFCORE, 0);
    // In decimal a bit click puts a blank before the number: 192 with bit 0 set becomes " 193".
    // The Write that follows has to accept the text in just this form.
    QCOMPARE(f.box(DEFCORE), QStringLiteral(" 193"));
    f.click(f.w().cmdWrite[DEFCORE]);
    QCOMPARE(f.transfers(), QList<Transfer>{written(DEFCORE, 193)});
}

void TestRegisterCommands::rowWriteRefusesNonBytes_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    const QString zeros(300, QLatin1Char('0'));
    // The last column is the table's value before the attempt, which has to survive the refusal.
    // 300 and 256 are numbers, but more than a byte holds.
    QTest::newRow("decimal 300") << false << "300" << 0x1A;
    QTest::newRow("decimal 256") << false << "256" << 0x1A;
    QTest::newRow("decimal -5") << false << "-5" << 0x1A;
    // In the table -1 means "no value", so it must not be possible to type it in as a number.
    QTest::newRow("decimal -1") << false << "-1" << 0x1A;
    QTest::newRow("decimal 1 and 300 zeros") << false << "1" + zeros << 0x1A;
    QTest::newRow("decimal empty") << false << "" << 0x1A;
    QTest::newRow("decimal letters") << false << "abc" << 0x1A;
    QTest::newRow("decimal 1.5") << false << "1.5" << 0x1A;
    QTest::newRow("decimal 12abc") << false << "12abc" << 0x1A;
    QTest::newRow("decimal hex digits") << false << "C0" << 0x1A;
    QTest::newRow("hex 12C") << true << "12C" << 0x1A;
    // 7FFF and 8000 lie on either side of the sign change of a 16-bit integer. A conversion that
    // wrapped would make 8000 negative, and a test for more than 255 alone would let it through.
    QTest::newRow("hex 7FFF") << true << "7FFF" << 0x1A;
    QTest::newRow("hex 8000") << true << "8000" << 0x1A;
    QTest::newRow("hex 1 and 300 zeros") << true << "1" + zeros << 0x1A;
    QTest::newRow("hex 300 F") << true << QString(300, QLatin1Char('F')) << 0x1A;
    QTest::newRow("hex empty") << true << "" << 0x1A;
    QTest::newRow("hex blanks only") << true << "  " << 0x1A;
    QTest::newRow("hex xyz") << true << "xyz" << 0x1A;
    QTest::newRow("hex 1G") << true << "1G" << 0x1A;
    QTest::newRow("hex blank inside") << true << "C 0" << 0x1A;
    QTest::newRow("hex -1") << true << "-1" << 0x1A;
    QTest::newRow("hex 0x prefix") << true << "0x1F" << 0x1A;
    QTest::newRow("hex &H prefix") << true << "&HFF" << 0x1A;
    // A register without value, and a box that gives nothing else to send.
    QTest::newRow("stored -1, hex FFFF") << true << "FFFF" << -1;
    QTest::newRow("stored -1, decimal empty") << false << "" << -1;
}

void TestRegisterCommands::rowWriteRefusesNonBytes()
{
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    RegisterWindowFixture f;
    f.show();
    if (!hex)
        f.chooseDecimal();
    // Only the table is set, not the row. The value serves to show that a refused Write leaves the
    // table alone, and -1 makes the register one without value.
    f.app.core.Regs[DEFCORE].Value = qint16(stored);
    const quint8 chipBefore = f.ts.evm.chip[DEFCORE];
    const int markBefore = f.writeColor(DEFCORE);
    // A register without value has no bits to click.
    if (stored == -1)
        f.ts.boxes.expect(ExpectedBoxes::noValueNotice(QStringLiteral("06h (DEFCORE)")));
    // The click comes before the typing because it rewrites the box; the other way round the text
    // under test would be lost.
    f.clickBit(DEFCORE, 7);
    f.type(DEFCORE, typed);
    f.ts.boxes.expect(RegisterCommands::kNotAByteText);

    f.click(f.w().cmdWrite[DEFCORE]);

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // A refused text must stop before the bus: no transfer, and so neither table nor chip changes.
    QVERIFY(f.transfers().isEmpty());
    QCOMPARE(f.stored(DEFCORE), qint16(stored));
    QCOMPARE(f.ts.evm.chip[DEFCORE], chipBefore);
    // The edit is still pending.
    QCOMPARE(f.writeColor(DEFCORE), stored == -1 ? markBefore : Colors::Red);
    // The refused text stays in the box as it was typed, so that it can be corrected.
    QCOMPARE(f.box(DEFCORE), typed);
}

void TestRegisterCommands::rowRead()
{
    RegisterWindowFixture f;
    f.show();
    // The chip is changed behind the table's back and the row gets an unsaved edit. The Read has
    // to replace both the stored value and the edit with 3C.
    f.ts.evm.chip[DEFCORE] = 0x3C;
    f.clickBit(DEFCORE, 0);

    f.click(f.w().cmdRead[DEFCORE]);

    QCOMPARE(f.transfers(), QList<Transfer>{read(DEFCORE, 0x3C)});
    QCOMPARE(f.stored(DEFCORE), qint16(0x3C));
    QCOMPARE(f.shownBits(DEFCORE), 0x3C);
    QCOMPARE(f.box(DEFCORE), QStringLiteral("3C"));
    QCOMPARE(f.writeColor(DEFCORE), Colors::Black);
    const QStringList log = f.ts.logLines();
    const qsizetype at = log.indexOf(QString(6, ' ') + QStringLiteral("Reading EVM Reg 6"));
    QVERIFY(at >= 0);
    // Comparing the whole rest of the log shows that nothing follows this one line; without a
    // panel there is no "Updating controls..." either. The log gives the value in decimal, 3C
    // being 60.
    QCOMPARE(log.mid(at + 1), QStringList{QString(6, ' ') + QStringLiteral("   Writing Prg Reg 6 = 60")});
}

void TestRegisterCommands::rowReadFailureLeavesNoValue()
{
    RegisterWindowFixture f;
    f.show();
    f.ts.evm.failRegister(DEFSLEW);

    f.click(f.w().cmdRead[DEFSLEW]);

    // One attempt, no box, and the register is left without value.
    QCOMPARE(f.transfers(), QList<Transfer>{read(DEFSLEW, -1, 1)});
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QCOMPARE(f.stored(DEFSLEW), qint16(-1));
    // The stored -1 has all its bits set, so the eight buttons show FF while the box shows the
    // full 16-bit FFFF.
    QCOMPARE(f.shownBits(DEFSLEW), 0xFF);
    QCOMPARE(f.box(DEFSLEW), QStringLiteral("FFFF"));
    // One failed row Read must not make the program carry on as if there were no EVM.
    QVERIFY(!f.app.core.NoEVM);
}

void TestRegisterCommands::pgoodzFromTheRowIsAReading_data()
{
    QTest::addColumn<QString>("row");     // what the PGOODZ row did
    QTest::addColumn<bool>("lowVinNotice"); // else the communication error
    QTest::newRow("Read, power fail") << "Read" << true;
    QTest::newRow("Read failed after a power-fail reading") << "failed Read" << true;
    QTest::newRow("Write of 80") << "Write 80" << false;
}

// A PGOODZ byte that the row's single read got from the chip is a reading
// like any other: its power-fail bit explains a failed read that follows,
// and a failed row Read after it leaves it so. A value typed into the row
// is no reading.
void TestRegisterCommands::pgoodzFromTheRowIsAReading()
{
    QFETCH(QString, row);
    QFETCH(bool, lowVinNotice);
    // The panel is needed because its DCDC2 Read makes the failing access whose explanation is
    // under test.
    RegisterWindowFixture f(true);
    f.startPanel();
    f.show();
    f.ts.evm.powerFail = true;
    if (row == QLatin1String("Read")) {
        f.click(f.w().cmdRead[PGOODZ]);
    } else if (row == QLatin1String("failed Read")) {
        // First a good reading through the core with the power-fail bit set, then a row Read that
        // fails. One failure is enough for it, as the row's Read tries only once.
        f.app.core.ReadEVM(PGOODZ, true);
        f.ts.evm.failNextTransfers(1);
        f.click(f.w().cmdRead[PGOODZ]);
    } else {
        f.type(PGOODZ, QStringLiteral("80"));
        f.click(f.w().cmdWrite[PGOODZ]);
        // The table now holds 80 from the typed text, yet the communication error is expected
        // below. Looking at the stored value alone would not tell a reading from an entry.
        QCOMPARE(f.stored(PGOODZ), qint16(0x80));
    }
    f.ts.evm.failRegister(REG_CTRL);
    // Clears what the row's Read or Write has recorded, so that the list begins with the panel's
    // own transfers.
    f.ts.evm.clearRecord();
    if (lowVinNotice)
        f.ts.boxes.expect(ExpectedBoxes::kLowVin);
    else
        ExpectedBoxes::expectCommunicationError(f.ts.boxes, true, REG_CTRL, MsgAnswer::Ignore);

    f.app.frmDisplay->cmdReadDCDC2->press();

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // The panel's read goes through the core, which tries the failing register five times; the
    // row's own Read tries once.
    QCOMPARE(f.transfers().mid(0, 5), QList<Transfer>(5, read(REG_CTRL, -1, 1)));
    // With the low-voltage notice the EVM still counts as present. Answering the communication
    // error with Ignore sets NoEVM.
    QCOMPARE(f.app.core.NoEVM, !lowVinNotice);
}

void TestRegisterCommands::withoutEvm_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("NoEVM") << false;
    QTest::newRow("DisableEVMCheck") << true;
}

// The row Read and Write All go straight to the adapter; the row Write and
// Read All go through the core, which is silent without an EVM.
void TestRegisterCommands::withoutEvm()
{
    QFETCH(bool, commandLine);
    RegisterWindowFixture f;
    f.show();
    (commandLine ? f.app.core.DisableEVMCheck : f.app.core.NoEVM) = true;

    f.click(f.w().cmdRead[DEFCORE]);
    // The transfers are counted on from here without clearing: this Read makes the first, and the
    // count has to stay at 1 through the row Write and Read All.
    QCOMPARE(f.transfers().size(), 1);

    f.type(DEFCORE, QStringLiteral("12"));
    f.click(f.w().cmdWrite[DEFCORE]);
    QCOMPARE(f.transfers().size(), 1);
    QCOMPARE(f.stored(DEFCORE), qint16(0x12)); // stored, not sent

    f.click(f.w().cmdReadAll);
    QCOMPARE(f.transfers().size(), 1);

    f.click(f.w().cmdWriteAll);
    // The one row Read plus the 13 registers that Write All sends.
    QCOMPARE(f.transfers().size(), 14);
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
}

void TestRegisterCommands::readAllShowsTable()
{
    RegisterWindowFixture f;
    f.show();
    // Gives each register from 2 to 12 a value of its own, 10h plus its number, so that a value
    // landing in the wrong row shows. Register 4, CON_CTRL, gets 14h.
    for (int r = 2; r < 13; ++r)
        f.ts.evm.chip[size_t(r)] = quint8(0x10 + r);
    f.ts.evm.chip[REG_CTRL] = 0xFF; // PGOODZ reads 0 with every output on
    // An edit that is still open when Read All runs. The row must end up with the chip's 14h and a
    // black mark, so the edit is dropped.
    f.clickBit(CON_CTRL, 1);
    f.clickBit(LED1_ON, 1);

    f.click(f.w().cmdReadAll);

    QCOMPARE(f.transfers().size(), 13);
    for (int r = 0; r < 13; ++r) {
        // The position in the list has to equal the register number: Read All goes through the
        // registers once, in rising order.
        QCOMPARE(f.transfers()[r].mode, qint32(I2CAdapter::ModeRead));
        QCOMPARE(f.transfers()[r].reg, qint16(r));
        QCOMPARE(f.box(r), hexText(f.stored(r)));
        // The stored value is a signed 16-bit number while the buttons show eight bits, hence the
        // mask.
        QCOMPARE(f.shownBits(r), int(f.stored(r)) & 0xFF);
        QCOMPARE(f.writeColor(r), Colors::Black);
    }
    QCOMPARE(f.stored(CON_CTRL), qint16(0x14));
    QCOMPARE(f.stored(PGOODZ), qint16(0));
}

void TestRegisterCommands::writeAllSendsRows()
{
    RegisterWindowFixture f;
    f.show();
    f.app.core.Regs[VERSION].Value = 0x21; // read-only rows send what is stored
    f.app.core.Regs[PGOODZ].Value = 0x00;
    f.clickBit(DEFCORE, 4);               // 00 -> 10, not written
    f.type(DEFSLEW, QStringLiteral("7")); // typed only: the bits still show 6
    f.app.core.Regs[LED2_PER].Value = 0x80; // a disabled row still sends its register
    f.w().WritePrgReg(LED2_PER, 0x80, 0, 0);

    f.click(f.w().cmdWriteAll);

    // The index is the register number. Entry 6 is 10, the clicked bit 4 of DEFCORE; entry 7 is 06
    // and not the typed 7, because Write All does not take plain typing from a box; entry 12 is
    // the 80 put in the disabled row.
    const std::array<int, 13> sent = {0x21, 0x00, 0xC0, 0xFF, 0xB0, 0x00, 0x10, 0x06,
                                      0x23, 0x00, 0x00, 0x00, 0x80};
    QList<Transfer> expected;
    for (int r = 0; r < 13; ++r)
        expected << written(r, sent[size_t(r)]);
    QCOMPARE(f.transfers(), expected);
    for (int r = 0; r < 13; ++r) {
        QCOMPARE(f.stored(r), qint16(sent[size_t(r)]));
        // Write All also redraws the boxes: the 7 typed for DEFSLEW gives way to the 06 that was
        // sent.
        QCOMPARE(f.box(r), hexText(qint16(sent[size_t(r)])));
        QCOMPARE(f.writeColor(r), Colors::Black);
    }
}

void TestRegisterCommands::writeAllStopsAtFirstFailure()
{
    RegisterWindowFixture f(true); // with the panel, whose refresh must not run
    f.show();
    f.clickBit(CON_CTRL, 0);  // 04h: B0 -> B1, written before the failure
    f.clickBit(CON_CTRL2, 0); // 05h: the failing register
    f.clickBit(DEFCORE, 0);   // 06h: never reached
    // The failure sits in the middle of three edited rows, so one run shows a row before it, the
    // row itself and a row after it.
    f.ts.evm.failRegister(CON_CTRL2);
    f.ts.boxes.expect(QStringLiteral("Error writing to register  5"));
    const qsizetype logBefore = f.ts.logLines().size();

    f.click(f.w().cmdWriteAll);

    // On success this line marks the panel's refresh; its absence from the lines added since the
    // click shows that the refresh was left out.
    QVERIFY(!f.ts.logLines().mid(logBefore).contains(QString(6, ' ') + QStringLiteral("Updating controls...")));

    QVERIFY(f.ts.boxes.allShown());
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // Registers 0 to 4 and one attempt at 5. A repeated attempt, or going on to register 6, would
    // make the count larger.
    QCOMPARE(f.transfers().size(), 6);
    QCOMPARE(f.transfers().last(), written(CON_CTRL2, 1, 1));
    QCOMPARE(f.stored(CON_CTRL), qint16(0xB1));
    QCOMPARE(f.writeColor(CON_CTRL), Colors::Black);
    // The value that failed to go out is not stored: the table keeps 00, and the row stays red
    // with its edit, so Write All can be pressed again.
    QCOMPARE(f.stored(CON_CTRL2), qint16(0x00));
    QCOMPARE(f.stored(DEFCORE), qint16(0x00));
    QCOMPARE(f.writeColor(CON_CTRL2), Colors::Red);
    QCOMPARE(f.writeColor(DEFCORE), Colors::Red);
    QCOMPARE(f.shownBits(DEFCORE), 0x01);
}

void TestRegisterCommands::writeAllSkipsUneditedRowWithoutValue_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("how"); // how the row came to hold no value
    QTest::addColumn<bool>("clicked"); // a bit click after it
    QTest::addColumn<QString>("notice");

    QTest::newRow("DEFSLEW, row Read failed") << int(DEFSLEW) << "row Read" << false
                                              << ExpectedBoxes::noValueNotice("07h (DEFSLEW)");
    QTest::newRow("DEFSLEW, row Read failed, then clicked")
        << int(DEFSLEW) << "row Read" << true << ExpectedBoxes::noValueNotice("07h (DEFSLEW)");
    QTest::newRow("PGOODZ, stored so (a memory)") << int(PGOODZ) << "stored" << false
                                                  << ExpectedBoxes::noValueNotice("01h (PGOODZ)");
}

// A row without value has nothing to send: Write All skips it and names it
// in one box. Its bits take no click: all ones are no value to edit.
void TestRegisterCommands::writeAllSkipsUneditedRowWithoutValue()
{
    QFETCH(int, reg);
    QFETCH(QString, how);
    QFETCH(bool, clicked);
    QFETCH(QString, notice);
    RegisterWindowFixture f;
    f.show();
    // Gives PGOODZ a definite value, so that in the DEFSLEW cases the row under test is the only
    // one to be skipped. The PGOODZ case sets it back to -1 below.
    f.app.core.Regs[PGOODZ].Value = 0x00;
    f.ts.evm.chip[DEFSLEW] = 0x05;
    f.ts.evm.failRegister(reg);
    if (how == QLatin1String("row Read")) {
        f.click(f.w().cmdRead[size_t(reg)]);
    } else {
        // Table and row are both set by hand to the state a failed read would leave, this time
        // without a transfer.
        f.app.core.Regs[size_t(reg)].Value = -1;
        f.w().WritePrgReg(qint16(reg), -1, 0, 0);
    }
    // The failure has to be lifted before Write All. Otherwise a value sent by mistake would be
    // stopped by the simulated fault and the chip would look untouched.
    f.ts.evm.clearFailures();
    QCOMPARE(f.stored(reg), qint16(-1));
    const int markBefore = f.writeColor(reg);
    if (clicked) {
        // The notice is expected twice in the clicked case: once here for the refused click, and
        // once more for Write All.
        f.ts.boxes.expect(notice);
        f.clickBit(reg, 1);
        QVERIFY(f.ts.boxes.allShown());
        QCOMPARE(f.shownBits(reg), 0xFF);
        QCOMPARE(f.box(reg), QStringLiteral("FFFF"));
        QCOMPARE(f.writeColor(reg), markBefore);
    }
    f.ts.evm.clearRecord();
    f.ts.boxes.expect(notice);

    f.click(f.w().cmdWriteAll);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    QList<Transfer> expected;
    // All the other registers are expected in order, 12 writes in all: the skipped row leaves a
    // gap but does not end the run, unlike a failed write.
    for (int r = 0; r < 13; ++r) {
        if (r != reg)
            expected << written(r, int(f.stored(r)));
    }
    QCOMPARE(f.transfers(), expected);
    QCOMPARE(f.stored(reg), qint16(-1));
    if (reg == DEFSLEW) // the chip keeps PGOODZ to itself
        QCOMPARE(int(f.ts.evm.chip[DEFSLEW]), 0x05);
    QCOMPARE(f.box(reg), QStringLiteral("FFFF"));
    QCOMPARE(f.writeColor(reg), markBefore);
}

void TestRegisterCommands::writeAllSendsEditOrValue_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<QString>("path"); // what happened to the row after Read All drew it
    QTest::addColumn<int>("sent");     // what Write All sends there; -1 nothing
    QTest::addColumn<QString>("notice");

    const QString regCtrl = ExpectedBoxes::noValueNotice(QStringLiteral("03h (REG_CTRL)"));
    // The step "edit" clicks bit 2, and 29h with that bit flipped is 2D. The row Write steps type
    // 2D as well, so both ways lead to the same number.
    QTest::newRow("REG_CTRL edited") << int(REG_CTRL) << "edit" << 0x2D << QString();
    // The failed poll redraws the row with all ones and so wipes out the edit. Sending 2D now
    // would use an edit that is no longer shown.
    QTest::newRow("REG_CTRL edited, then a failed poll")
        << int(REG_CTRL) << "edit, failed poll" << -1 << regCtrl;
    // The row's Write leaves the buttons at 29, so sending what they show would undo the 2D just
    // written.
    QTest::newRow("REG_CTRL 2D written by the row")
        << int(REG_CTRL) << "row Write" << 0x2D << QString();
    QTest::newRow("REG_CTRL 2D written by the row, then a failed poll")
        << int(REG_CTRL) << "row Write, failed poll" << -1 << regCtrl;
    QTest::newRow("REG_CTRL failed poll, then 2D written by the row")
        << int(REG_CTRL) << "failed poll, row Write" << 0x2D << QString();
    // Neither text is a byte: xyz is no hex number and 1FF is 511. The switch to decimal leaves
    // them in the box, and Write All sends the stored 20h.
    QTest::newRow("MASK xyz, then decimal") << int(MASK) << "type xyz, decimal" << 0x20 << QString();
    QTest::newRow("MASK 1FF, then decimal") << int(MASK) << "type 1FF, decimal" << 0x20 << QString();
    // The row Write leaves bit 1 on the row (2Bh); bit 7 goes on the 2Dh sent.
    QTest::newRow("REG_CTRL bit 1, 2D written by the row, then bit 7")
        << int(REG_CTRL) << "bit 1, row Write, bit 7" << 0xAD << QString();
    QTest::newRow("REG_CTRL edited, then 2D written by the row")
        << int(REG_CTRL) << "edit, row Write" << 0x2D << QString();
    // 255 is what the row without value showed in its bits: typed, it is
    // the engineer's value all the same.
    QTest::newRow("REG_CTRL failed row Read, 255 typed in decimal, then hex")
        << int(REG_CTRL) << "failed row Read, decimal, type 255, hex" << 0xFF << QString();
    QTest::newRow("REG_CTRL failed row Read, 254 typed in decimal, then hex")
        << int(REG_CTRL) << "failed row Read, decimal, type 254, hex" << 0xFE << QString();
    // The read-out switch converts what Read All put in the box: no edit.
    QTest::newRow("REG_CTRL read out in decimal, then 2D stored without the row")
        << int(REG_CTRL) << "decimal, stored 2D" << 0x2D << QString();
}

// Write All sends the bits the engineer clicked on a row since it was last
// drawn (or the byte typed there and converted by the read-out switch), or
// else the register's value, which the row shows unless something changed
// the table without drawing it: never bits that are only left over on the
// row, nor the all ones of a register without value.
void TestRegisterCommands::writeAllSendsEditOrValue()
{
    QFETCH(int, reg);
    QFETCH(QString, path);
    QFETCH(int, sent);
    QFETCH(QString, notice);
    RegisterWindowFixture f(true);
    f.startPanel();
    f.show();
    frmDisplay &d = *f.app.frmDisplay;
    // Setting the value and calling the click handler starts polling as a user would; stopping the
    // timer then leaves the tick made by failedPoll as the only one, so the order of the steps is
    // fixed.
    d.togPolling->setValue(true); // polling on; the test makes its ticks
    d.togPolling_Click();
    d.Timer1->stop();
    SimulatedEvm &evm = f.ts.evm;
    // The chip values are set before Read All, which brings table and rows to the same state, 20h
    // and 29h, for every path to start from.
    evm.chip[MASK] = 0x20;
    evm.chip[REG_CTRL] = 0x29;
    f.click(f.w().cmdReadAll);
    // A bit click touches neither the chip nor the log.
    const auto bitClick = [&](int bit) {
        const qsizetype transfersBefore = f.transfers().size();
        const qsizetype logBefore = f.ts.logLines().size();
        f.clickBit(reg, bit);
        QCOMPARE(f.transfers().size(), transfersBefore);
        QCOMPARE(f.ts.logLines().size(), logBefore);
        QCOMPARE(f.writeColor(reg), Colors::Red);
    };
    // The fault lasts for one tick only and is lifted at once, so that later steps and Write All
    // meet a working chip. What remains is the -1 in the table and FF on the row.
    const auto failedPoll = [&] {
        evm.failRegister(REG_CTRL);
        d.Timer1_Timer();
        evm.clearFailures();
        QCOMPARE(f.stored(REG_CTRL), qint16(-1));
        QCOMPARE(f.shownBits(REG_CTRL), 0xFF);
    };
    const auto failedRowRead = [&] {
        evm.failRegister(reg);
        f.click(f.w().cmdRead[size_t(reg)]);
        evm.clearFailures();
        QCOMPARE(f.stored(reg), qint16(-1));
        QCOMPARE(f.shownBits(reg), 0xFF);
    };
    // Types in hex, so it may only be used in a path that has not switched to decimal before.
    const auto rowWrite = [&] {
        f.type(REG_CTRL, QStringLiteral("2D"));
        f.click(f.w().cmdWrite[REG_CTRL]);
        QCOMPARE(evm.chip[REG_CTRL], quint8(0x2D));
    };
    // A switch converts a typed byte and leaves any other text as typed.
    QString typed;
    const auto readOut = [&](bool hex) {
        const int bitsBefore = f.shownBits(reg);
        if (hex)
            f.chooseHex();
        else
            f.chooseDecimal();
        bool ok = false;
        // Going to hex, the typed text is still decimal: "255" is read in base 10 and has to
        // appear as FF. With nothing typed neither branch below checks anything, since the box
        // then holds converted table content.
        const int number = typed.toInt(&ok, hex ? 10 : 16); // in the base left
        if (ok && number >= 0 && number <= 255) {
            QCOMPARE(f.box(reg), hex ? hexText(qint16(number)) : QString::number(number));
            QCOMPARE(f.shownBits(reg), number);
        } else if (!typed.isEmpty()) {
            QCOMPARE(f.box(reg), typed);
            QCOMPARE(f.shownBits(reg), bitsBefore);
        }
    };
    // A path is a list of step names separated by a comma and a blank, carried out from left to
    // right. Some carry their argument in the name: "bit 7" clicks bit 7, "stored 2D" puts 2Dh in
    // the table, and "type 254" also keeps the text for a later readOut.
    for (const QString &step : path.split(QStringLiteral(", "))) {
        if (step == QLatin1String("edit"))
            bitClick(2);
        else if (step.startsWith(QLatin1String("bit ")))
            bitClick(step.mid(4).toInt());
        else if (step == QLatin1String("row Write"))
            rowWrite();
        else if (step == QLatin1String("failed poll"))
            failedPoll();
        else if (step == QLatin1String("failed row Read"))
            failedRowRead();
        else if (step.startsWith(QLatin1String("stored "))) // the table, not the row
            f.app.core.Regs[size_t(reg)].Value = qint16(step.mid(7).toInt(nullptr, 16));
        else if (step.startsWith(QLatin1String("type ")))
            f.type(reg, typed = step.mid(5));
        else if (step == QLatin1String("decimal") || step == QLatin1String("hex"))
            readOut(step == QLatin1String("hex"));
        else
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
    // Taken after the path and just before Write All, so that the checks below see only what that
    // command and its refresh do.
    const quint8 chipBefore = evm.chip[size_t(reg)];
    evm.clearRecord();
    if (!notice.isEmpty())
        f.ts.boxes.expect(notice);

    f.click(f.w().cmdWriteAll);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    // Collects the writes to the row's register alone, in order. The panel's refresh may add
    // further ones after Write All's own.
    QList<Transfer> there;
    for (const Transfer &t : f.transfers())
        if (t.mode == I2CAdapter::ModeWrite && t.reg == reg)
            there << t;
    if (sent == -1) {
        // The row Write of WriteAll's own refresh may not send it either.
        QVERIFY(there.isEmpty());
        QCOMPARE(evm.chip[size_t(reg)], chipBefore);
        QCOMPARE(f.stored(reg), qint16(-1));
    } else {
        // Only the first write is compared as a transfer; value(0) gives an empty record instead
        // of failing when there is none. The chip, table and row checks then make sure that a
        // later write of the refresh has not changed the result.
        QCOMPARE(there.value(0), written(reg, sent));
        QCOMPARE(int(evm.chip[size_t(reg)]), sent);
        QCOMPARE(f.stored(reg), qint16(sent));
        QCOMPARE(f.shownBits(reg), sent);
    }
}

void TestRegisterCommands::disabledRowsLookDisabled_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ledRows"); // rows 08h-0Ch enabled
    QTest::newRow("QMX81340, Write All") << "QMX81340" << "Write All" << false;
    QTest::newRow("QMX81340, Read All") << "QMX81340" << "Read All" << false;
    QTest::newRow("QMX81341, Write All") << "QMX81341" << "Write All" << false;
    QTest::newRow("QMX81342, Write All") << "QMX81342" << "Write All" << true;
}

// Read All and Write All give every row's Write its black caption; on a
// disabled row it still looks disabled, as do the row's other buttons.
void TestRegisterCommands::disabledRowsLookDisabled()
{
    QFETCH(QString, device);
    QFETCH(QString, command);
    QFETCH(bool, ledRows);
    RegisterWindowFixture f(false, device);
    f.show();

    f.click(command == QLatin1String("Read All") ? f.w().cmdReadAll : f.w().cmdWriteAll);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    // The colour of disabled text is taken from the palette in use and not fixed, as it depends on
    // the style.
    const QColor disabled =
        QApplication::palette(f.w().cmdWrite[0]).color(QPalette::Disabled, QPalette::ButtonText);
    const QColor black = colorFromValue(Colors::Black);
    // If both colours were the same, the checks below could not tell an enabled button from a
    // disabled one.
    QVERIFY(disabled != black);
    // Looks at the colours actually painted, as foreColor reports black either way. The list must
    // not be empty: a button that painted no text would otherwise pass.
    const auto drawnIn = [](CommandButton3D *button, const QColor &color) {
        const QList<QColor> colors = paintedTextColors(button);
        return !colors.isEmpty() && colors == QList<QColor>(colors.size(), color);
    };
    for (int r = 0; r < 13; ++r) {
        // Rows 0 to 7 are enabled for each device tested here; rows 8 to 12 only where the data
        // row says so, for QMX81342.
        const bool enabled = r < 8 || ledRows;
        QCOMPARE(f.writeColor(r), Colors::Black);
        QVERIFY2(drawnIn(f.w().cmdWrite[size_t(r)], enabled ? black : disabled),
                 qPrintable(registerNumberText(qint16(r))));
        if (enabled)
            continue;
        QVERIFY(drawnIn(f.w().cmdRead[size_t(r)], disabled));
        for (CommandButton3D *bit : f.w().bitButtons(qint16(r)))
            QVERIFY2(drawnIn(bit, disabled), qPrintable(bit->text()));
    }
}

void TestRegisterCommands::closeThenShowKeepsEdits()
{
    RegisterWindowFixture f;
    f.show();
    f.chooseDecimal();
    // Two kinds of unsaved work: a clicked bit, which marks its row red, and plain typing, which
    // leaves no mark. Both have to be there after the window is shown again.
    f.clickBit(DEFCORE, 2);
    f.type(DEFSLEW, QStringLiteral("99"));
    f.click(f.w().cmdClose);
    QVERIFY(!f.w().isVisible());

    f.show();
    QCOMPARE(f.shownBits(DEFCORE), 0x04);
    QCOMPARE(f.box(DEFCORE), QStringLiteral(" 4"));
    QCOMPARE(f.writeColor(DEFCORE), Colors::Red);
    QCOMPARE(f.box(DEFSLEW), QStringLiteral("99"));
    QVERIFY(f.w().optDecimal->value());
    // Closing must not store the edit either: the table still has 0 while the row shows 4.
    QCOMPARE(f.stored(DEFCORE), qint16(0));
}

void TestRegisterCommands::commandsRefreshPanel_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("row Read") << "row Read";
    QTest::newRow("row Write") << "row Write";
    QTest::newRow("Read All") << "Read All";
    QTest::newRow("Write All") << "Write All";
}

// After the window's reads and writes the panel's controls follow the
// register table, and its lamps are drawn from it.
void TestRegisterCommands::commandsRefreshPanel()
{
    QFETCH(QString, command);
    RegisterWindowFixture f(true);
    f.startPanel();
    f.show();
    frmDisplay &d = *f.app.frmDisplay;
    d.show();
    // DEFCORE 0Bh reaches the table by every command: from the chip, from
    // the row's box, from the bits clicked on the row.
    f.ts.evm.chip[DEFCORE] = 0x0B;
    // Bits 0, 1 and 3 are 1 + 2 + 8 = 0Bh. The clicks also fill the box, which is where the row's
    // Write takes its value from.
    for (int bit : {0, 1, 3})
        f.clickBit(DEFCORE, bit);
    // MASK-DCDC1 set, everywhere except in the panel.
    f.ts.evm.chip[MASK] = 0x20;
    // The row commands on DEFCORE do not touch MASK, so the panel can learn this bit only by going
    // through the whole table. The row is drawn as well, to agree with the table and the chip.
    f.app.core.Regs[MASK].Value = 0x20;
    f.w().WritePrgReg(MASK, 0x20, 0, 0);
    QCOMPARE(f.stored(DEFCORE), qint16(0));
    // The panel has to be out of date before the command, or the checks at the end would hold
    // without a refresh.
    QCOMPARE(d.cboCoreV->ListIndex(), 0);
    QVERIFY(!d.togMaskDCDC1->value());
    QVERIFY(!d.ImgRedLED1->isLit());
    const qsizetype logBefore = f.ts.logLines().size();

    if (command == QLatin1String("row Read"))
        f.click(f.w().cmdRead[DEFCORE]);
    else if (command == QLatin1String("row Write"))
        f.click(f.w().cmdWrite[DEFCORE]);
    else if (command == QLatin1String("Read All"))
        f.click(f.w().cmdReadAll);
    else
        f.click(f.w().cmdWriteAll);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QCOMPARE(f.stored(DEFCORE), qint16(0x0B));
    QVERIFY(f.ts.logLines().mid(logBefore).contains(QString(6, ' ') + QStringLiteral("Updating controls...")));
    // The list index equals the register value here, 0Bh being 11.
    QCOMPARE(d.cboCoreV->ListIndex(), 11);
    QVERIFY(d.togMaskDCDC1->value());
    QCOMPARE(d.togMaskDCDC1->text(), QStringLiteral("ON"));
    QVERIFY(d.ImgRedLED1->isLit());
}

// LED1 blinks with period 10 (8Ah) and the panel shows it. The row Write of
// 94h (Blink, period 20) is followed by the panel refresh, whose LED1 mode
// handler sends the sliders: both are set before the mode list, so every
// write of LED1_PER carries 94h and the chip ends with it.
void TestRegisterCommands::ledPeriodWriteSurvivesRefresh()
{
    RegisterWindowFixture f(true, QStringLiteral("QMX81342")); // LED rows enabled
    f.startPanel();
    f.show();
    frmDisplay &d = *f.app.frmDisplay;
    f.ts.evm.chip[LED1_ON] = 0x05;
    f.ts.evm.chip[LED1_PER] = 0x8A;
    // The panel's own Read All brings the chip's values into the table and the controls, so LED1
    // is blinking with period 10 before the row is written.
    f.click(d.cmdReadAll);
    QCOMPARE(d.sldLED1period->value(), 10);
    QCOMPARE(d.cboLED1->ListIndex(), 2);
    f.ts.evm.clearRecord();

    f.type(LED1_PER, QStringLiteral("94"));
    f.click(f.w().cmdWrite[LED1_PER]);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    int periodWrites = 0;
    for (const Transfer &t : f.transfers()) {
        if (t.mode == I2CAdapter::ModeWrite && t.reg == LED1_PER) {
            // Checks every write, not just the last: a refresh that sent the old period first and
            // corrected it later would leave the right value in the chip and still fail here.
            QCOMPARE(t.data, qint16(0x94));
            ++periodWrites;
        }
    }
    // Without this the loop would pass with the row's Write alone, and would say nothing about the
    // refresh.
    QVERIFY(periodWrites > 1); // the row Write and the refresh's LED1 Write
    QCOMPARE(f.ts.evm.chip[LED1_PER], quint8(0x94));
    QCOMPARE(f.stored(LED1_PER), qint16(0x94));
    // 94h less the 80h that 8Ah has too is 14h, or 20; the text shows 100 ms for each step.
    QCOMPARE(d.sldLED1period->value(), 20);
    QCOMPARE(d.txtLED1period->text(), QStringLiteral("2000 ms"));
    QCOMPARE(f.shownBits(LED1_PER), 0x94);
}

// Supplies main with the application object the widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRegisterCommands)
#include "tst_registercommands.moc"
