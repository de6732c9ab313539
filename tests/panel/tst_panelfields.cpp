/*
 * Works the panel's lists, toggles and LED1 buttons as a user would and compares the recorded
 * transfers with the exact sequence expected. The voltage, phase, slew and LDO lists start from
 * the stored copy and write one bit at a time, highest first, while a toggle reads its register
 * from the chip and changes its bit in what came back. After the traffic come the Regs table, the
 * register rows, captions, lamps and the marks on the Write buttons. The failure tests script
 * their boxes first and rest on one rule: a register stored as -1 has no value, so nothing is
 * merged into it and nothing of it is sent.
 */
#include "ExpectedBoxes.h"
#include "PanelFixture.h"
#include "RetryScript.h"
#include "platform/I2CAdapter.h"
#include "platform/Lamp.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <QLineEdit>
#include <QTest>

using Transfer = SimulatedEvm::Transfer;
using Transfers = QList<Transfer>;
// Lets QTest::addColumn and QFETCH carry lists of transfers. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Transfer)

namespace {

constexpr qint32 W = I2CAdapter::ModeWrite;
constexpr qint32 R = I2CAdapter::ModeRead;

// Expected writes to one register in the order given, each with status 0, that is, successful at
// the first try. Failed tries carry another status and are written out where they are expected.
Transfers writes(qint16 reg, std::initializer_list<int> values)
{
    Transfers t;
    for (int v : values)
        t.append({W, reg, qint16(v), 0});
    return t;
}

// A user's pick in a closed list: the selection changes, then the list
// reports the choice.
void choose(ListBox *list, int index)
{
    list->setCurrentIndex(index);
    // The signal is sent even when index was already the current one, as when a user picks the
    // same entry again.
    emit list->activated(index);
}

// A panel with its start values, shown and connected, whose transfer record is still empty when
// the test begins. Tests can therefore compare the whole record without clearing it first, unless
// their own preparation causes traffic.
struct Started : PanelFixture {
    Started()
    {
        startValues();
        panel().show();
        connectEvm();
    }
};

} // namespace

// Each test builds its own Started, so neither register values nor scripted boxes carry over from
// one test or table row to the next.
class TestPanelFields : public QObject {
    Q_OBJECT
private slots:
    void coreVoltageWritesBitByBit();
    void slewSetToItsOwnIndexFromCode();
    void listFields_data();
    void listFields();
    void maskToggleReadsChipFirst();
    void toggleWriteRetried_data();
    void toggleWriteRetried();
    void enableToggleCopiesIntoPgoodz();
    void enableBitIntoPgoodzAfterPoll_data();
    void enableBitIntoPgoodzAfterPoll();
    void toggles_data();
    void toggles();
    void startUpPressesMaskToggles();
    void writeFailureInsideListChoice();
    void actionMeetsNoValue_data();
    void actionMeetsNoValue();
    void wheelOverUnfocusedListChoosesNothing();
};

void TestPanelFields::coreVoltageWritesBitByBit()
{
    Started f;
    frmDisplay &d = f.panel();
    // AFh. The upper three bits do not belong to the voltage and must come through each of the
    // five writes unchanged.
    f.app.core.Regs[DEFCORE].Value = 0xA0 | 15; // bits 7..5 hold something
    d.cboCoreV->setCurrentIndex(15);
    d.cmdWriteDCDC3->setForeColor(Colors::Black);
    // Drops whatever the preparation above has sent, so that the comparison starts with the key
    // press.
    f.ts.evm.clearRecord();

    QTest::keyClick(d.cboCoreV, Qt::Key_Down); // 15 -> 16, as the user does

    QCOMPARE(d.cboCoreV->ListIndex(), 16);
    // From 01111 to 10000, bit 4 first: setting it gives 11111 = 31, then clearing bits 3 to 0
    // gives 23, 19, 17 and 16. The chip passes through these voltages on the way, so the order is
    // part of what is checked.
    Transfers expected = writes(DEFCORE, {0xA0 | 31, 0xA0 | 23, 0xA0 | 19, 0xA0 | 17, 0xA0 | 16});
    expected += writes(CON_CTRL2, {0x80});
    QCOMPARE(f.ts.evm.transfers, expected);
    // A0h | 10h = B0h, the same in table, chip and row.
    QCOMPARE(f.stored(DEFCORE), 0xB0);
    QCOMPARE(f.ts.evm.chip[DEFCORE], 0xB0);
    QCOMPARE(f.regs().txtReg[DEFCORE]->text(), QStringLiteral("B0"));
    QCOMPARE(f.regs().txtReg[CON_CTRL2]->text(), QStringLiteral("0")); // not shown again
    QCOMPARE(d.cmdWriteDCDC3->foreColor(), Colors::Red);
}

void TestPanelFields::slewSetToItsOwnIndexFromCode()
{
    Started f;
    frmDisplay &d = f.panel();
    // A value with bit 0 set, to see that the list adds bit 7 and keeps the rest: 01h becomes 81h.
    f.app.core.Regs[CON_CTRL2].Value = 0x01;
    QCOMPARE(d.cboCoreSlew->ListIndex(), 6);

    d.cboCoreSlew->setListIndex(6);

    // Setting the index the list already has still runs the handler: three writes of the unchanged
    // 6, then CON_CTRL2. The refresh after a read counts on this, for it sets lists whether or not
    // their index changes.
    QCOMPARE(f.ts.evm.transfers, writes(DEFSLEW, {6, 6, 6}) + writes(CON_CTRL2, {0x81}));
    QCOMPARE(f.stored(CON_CTRL2), 0x81);
}

// A field of n bits gives n writes, also where a bit already has its value. The voltage and slew
// lists then write CON_CTRL2 with bit 7 set.
void TestPanelFields::listFields_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<Transfers>("expected");
    QTest::addColumn<QString>("marked");

    // From the power-on values: CON_CTRL B0h, DEFCORE 00h, DEFSLEW 06h,
    // LDO_CTRL 23h, CON_CTRL2 80h after the start values.
    QTest::newRow("core phase 1") << "cboCorePhase" << 1 << writes(CON_CTRL, {0x90, 0x90})
                                  << "cmdWriteDCDC3";
    // B0h has 10 in bits 7..6. For 01, bit 7 is cleared first, giving 30h, and then bit 6 is set,
    // giving 70h.
    QTest::newRow("memory phase 1") << "cboMemPhase" << 1 << writes(CON_CTRL, {0x30, 0x70})
                                    << "cmdWriteDCDC2";
    // 21 is 10101. Starting from 0, bit 4 gives 10h, bit 3 leaves it, bit 2 gives 14h, bit 1
    // leaves it and bit 0 gives 15h.
    QTest::newRow("core voltage 21") << "cboCoreV" << 21
                                     << writes(DEFCORE, {0x10, 0x10, 0x14, 0x14, 0x15})
                                            + writes(CON_CTRL2, {0x80})
                                     << "cmdWriteDCDC3";
    QTest::newRow("slew none") << "cboCoreSlew" << 7
                               << writes(DEFSLEW, {6, 6, 7}) + writes(CON_CTRL2, {0x80})
                               << "cmdWriteDCDC3";
    // 23h has 011 in bits 2..0. For 101, bit 2 gives 27h, bit 1 gives 25h, and bit 0 is already
    // set.
    QTest::newRow("ldo1 5") << "cboLDO1" << 5 << writes(LDO_CTRL, {0x27, 0x25, 0x25}) << "cmdWriteLDO1";
    // The same field width in bits 6..4: 23h becomes 63h, 43h and then 53h, and LDO1's low bits
    // stay 3.
    QTest::newRow("ldo2 5") << "cboLDO2" << 5 << writes(LDO_CTRL, {0x63, 0x43, 0x53}) << "cmdWriteLDO2";
}

void TestPanelFields::listFields()
{
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(Transfers, expected);
    QFETCH(QString, marked);

    Started f;
    frmDisplay &d = f.panel();
    const QHash<QString, ListBox *> lists = {{"cboCorePhase", d.cboCorePhase}, {"cboMemPhase", d.cboMemPhase},
                                             {"cboCoreV", d.cboCoreV},         {"cboCoreSlew", d.cboCoreSlew},
                                             {"cboLDO1", d.cboLDO1},           {"cboLDO2", d.cboLDO2}};
    const QHash<QString, CommandButton3D *> buttons = {{"cmdWriteDCDC2", d.cmdWriteDCDC2},
                                                       {"cmdWriteDCDC3", d.cmdWriteDCDC3},
                                                       {"cmdWriteLDO1", d.cmdWriteLDO1},
                                                       {"cmdWriteLDO2", d.cmdWriteLDO2}};
    for (CommandButton3D *b : buttons)
        b->setForeColor(Colors::Black);

    choose(lists.value(list), index);

    QCOMPARE(f.ts.evm.transfers, expected);
    // The list's own register is the one written first. A CON_CTRL2 write at the end has to be
    // left out, or its value would be taken for the field's result.
    const qint16 reg = expected.first().reg;
    const Transfers ofReg = [&] {
        Transfers t;
        for (const Transfer &x : expected)
            if (x.reg == reg)
                t.append(x);
        return t;
    }();
    QCOMPARE(f.stored(reg), ofReg.last().data);
    QCOMPARE(f.regs().txtReg[size_t(reg)]->text(), hexText(f.stored(reg)));
    // The choice marks the Write button of its own block; the other three must stay black.
    for (auto it = buttons.begin(); it != buttons.end(); ++it)
        QCOMPARE(it.value()->foreColor(), it.key() == marked ? Colors::Red : Colors::Black);
}

void TestPanelFields::maskToggleReadsChipFirst()
{
    Started f;
    frmDisplay &d = f.panel();
    QCOMPARE(f.stored(MASK), 0xC0);
    // Bit 2 is set in the chip but not in the stored C0h. A toggle working from the stored copy
    // would write E0h and lose that bit. Reading first gives C4h | 20h = E4h.
    f.ts.evm.chip[MASK] = 0xC4;

    QTest::mouseClick(d.togMaskDCDC1, Qt::LeftButton);

    QCOMPARE(f.ts.evm.transfers, (Transfers{{R, MASK, 0xC4, 0}, {W, MASK, 0xE4, 0}}));
    QVERIFY(d.togMaskDCDC1->value());
    QCOMPARE(d.togMaskDCDC1->text(), QStringLiteral("ON"));
    QCOMPARE(f.stored(MASK), 0xE4);
    QCOMPARE(f.regs().txtReg[MASK]->text(), QStringLiteral("E4"));
}

void TestPanelFields::toggleWriteRetried_data()
{
    QTest::addColumn<bool>("evmAnswers"); // to the detection that Retry runs
    QTest::newRow("detection finds the EVM") << true;
    QTest::newRow("detection finds no EVM, go on without") << false;
}

// MASK D2h to D0h: the write fails five times, Retry. The write is made
// again once the EVM answers, and the chip, the table, the toggle and the
// register row agree; without the EVM the table says it does not know.
void TestPanelFields::toggleWriteRetried()
{
    QFETCH(bool, evmAnswers);
    Started f;
    frmDisplay &d = f.panel();
    f.ts.evm.chip[MASK] = 0xD2;
    // Puts the toggle down without running its handler, so that the click below releases it and
    // clears bit 1: D2h becomes D0h.
    d.togMaskLDO1->setValue(true);
    d.togMaskLDO1->setCaption(QStringLiteral("ON"));
    // Scripts the box and the simulator's failures together. evmAnswers decides whether the
    // detection run by Retry gets a reply.
    scriptRetryAfterFiveFailedWrites(f.ts.boxes, f.ts.evm, MASK, evmAnswers);

    QTest::mouseClick(d.togMaskLDO1, Qt::LeftButton); // release

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    // One read that succeeds, then five tries of the same write, each with status 1.
    Transfers expected = Transfers{{R, MASK, 0xD2, 0}} + Transfers(5, {W, MASK, 0xD0, 1});
    if (evmAnswers)
        expected << Transfer{R, REG_CTRL, 0xFF, 0} << Transfer{W, MASK, 0xD0, 0};
    else
        expected << Transfers(5, {R, REG_CTRL, -1, 1}) << Transfers(5, {R, CON_CTRL, -1, 1});
    QCOMPARE(f.ts.evm.transfers, expected);
    // The chip keeps D2h when the write never got through. The table then holds -1 and not the
    // intended D0h, as nothing confirms what the chip has.
    QCOMPARE(f.ts.evm.chip[MASK], quint8(evmAnswers ? 0xD0 : 0xD2));
    QCOMPARE(f.stored(MASK), evmAnswers ? 0xD0 : -1);
    QCOMPARE(f.regs().txtReg[MASK]->text(), evmAnswers ? QStringLiteral("D0") : QStringLiteral("FFFF"));
    QCOMPARE(d.togMaskLDO1->text(), QStringLiteral("OFF"));
    QCOMPARE(f.app.core.NoEVM, !evmAnswers);
}

void TestPanelFields::enableToggleCopiesIntoPgoodz()
{
    Started f;
    frmDisplay &d = f.panel();
    // The switch is only brought into line with the chip's FFh here; the empty record two lines
    // below confirms that no handler ran.
    d.togCoreEnable->setValue(true); // from code: runs nothing
    d.togCoreEnable->setCaption(QStringLiteral("ON"));
    QVERIFY(f.ts.evm.transfers.isEmpty());

    QTest::mouseClick(d.togCoreEnable, Qt::LeftButton); // release
    QCOMPARE(f.ts.evm.transfers, (Transfers{{R, REG_CTRL, 0xFF, 0}, {W, REG_CTRL, 0xF7, 0}}));
    QCOMPARE(d.togCoreEnable->text(), QStringLiteral("OFF"));
    // Releasing clears bit 3 of REG_CTRL, FFh to F7h, and the same bit is then copied into the
    // stored PGOODZ. That copy makes no transfer.
    QCOMPARE(f.stored(PGOODZ), 0xF7);
    // The single-bit cell shows a 0 in red and a 1 in green.
    QCOMPARE(f.regs().Reg01[3]->backColor(), Colors::Red);
    QCOMPARE(f.regs().txtReg[PGOODZ]->text(), QStringLiteral("F7"));
    QCOMPARE(f.regs().txtReg[REG_CTRL]->text(), QStringLiteral("F7"));

    f.ts.evm.clearRecord();
    // changeValue() runs the handler, unlike setValue().
    d.togCoreEnable->changeValue(true); // pressed again, from code as the user would
    QCOMPARE(f.ts.evm.transfers, (Transfers{{R, REG_CTRL, 0xF7, 0}, {W, REG_CTRL, 0xFF, 0}}));
    QCOMPARE(d.togCoreEnable->text(), QStringLiteral("ON"));
    QCOMPARE(f.stored(PGOODZ), 0xFF);
    QCOMPARE(f.regs().Reg01[3]->backColor(), Colors::Green);
}

void TestPanelFields::enableBitIntoPgoodzAfterPoll_data()
{
    QTest::addColumn<bool>("pgoodzRead"); // the tick's PGOODZ read got through
    QTest::newRow("PGOODZ read") << true;
    QTest::newRow("PGOODZ read failed") << false;
}

// The enable bit goes into PGOODZ's row and value only where PGOODZ holds
// one: a bit copied into a register without value leaves it without, and
// nothing of it goes out with Write All.
void TestPanelFields::enableBitIntoPgoodzAfterPoll()
{
    QFETCH(bool, pgoodzRead);
    Started f;
    frmDisplay &d = f.panel();
    d.togCoreEnable->setValue(true);
    // The tick reads nothing while the Polling switch is up, so it is put down first.
    d.togPolling->setValue(true);
    if (!pgoodzRead)
        f.ts.evm.failRegister(PGOODZ);
    d.Timer1_Timer();
    f.ts.evm.clearFailures();
    // REG_CTRL holds FFh, so no output is off and PGOODZ reads 00h. A failed quiet read leaves -1.
    QCOMPARE(f.stored(PGOODZ), pgoodzRead ? qint16(0x00) : qint16(-1)); // all on: power good

    QTest::mouseClick(d.togCoreEnable, Qt::LeftButton); // release: DCDC3 off

    QCOMPARE(f.ts.evm.chip[REG_CTRL], quint8(0xF7));
    // A 0 copied into bit 3 of 00h changes nothing. Copied into -1 it would give FFF7h, which
    // looks like a value; the register must stay at -1 instead.
    QCOMPARE(f.stored(PGOODZ), pgoodzRead ? qint16(0x00) : qint16(-1));
    QCOMPARE(f.regs().txtReg[PGOODZ]->text(), pgoodzRead ? QStringLiteral("0") : QStringLiteral("FFFF"));
    // The colour of the cell tells whether the copy took place: red for the 0 just copied, green
    // where the cell was left as it was.
    QCOMPARE(f.regs().Reg01[3]->backColor(), pgoodzRead ? Colors::Red : Colors::Green);

    f.ts.evm.clearRecord();
    if (!pgoodzRead)
        f.ts.boxes.expect(ExpectedBoxes::noValueNotice(QStringLiteral("01h (PGOODZ)")));
    // The proof that no bit was merged: Write All sends PGOODZ when it holds a value, and
    // otherwise skips it and names it in the box.
    QTest::mouseClick(f.regs().cmdWriteAll, Qt::LeftButton);
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    bool pgoodzSent = false;
    for (const Transfer &t : f.ts.evm.transfers)
        pgoodzSent = pgoodzSent || (t.mode == W && t.reg == PGOODZ);
    QCOMPARE(pgoodzSent, pgoodzRead);
}

// reg and bit give the place the toggle writes to, down and up its captions. pgoodCopy marks the
// five output enables, whose bit is also copied into PGOODZ. emptyLine says whether the handler
// closes its log with an empty line.
void TestPanelFields::toggles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("up");
    QTest::addColumn<bool>("pgoodCopy");
    QTest::addColumn<bool>("emptyLine");
    QTest::addColumn<QString>("lamp"); // redrawn after the change; none when empty

    QTest::newRow("togMaskLDO1") << "togMaskLDO1" << 2 << 1 << "ON" << "OFF" << false << false << "ImgRedLED4";
    QTest::newRow("togMaskLDO2") << "togMaskLDO2" << 2 << 2 << "ON" << "OFF" << false << false << "ImgRedLED5";
    QTest::newRow("togMaskDCDC3") << "togMaskDCDC3" << 2 << 3 << "ON" << "OFF" << false << false << "ImgRedLED3";
    QTest::newRow("togMaskDCDC2") << "togMaskDCDC2" << 2 << 4 << "ON" << "OFF" << false << false << "ImgRedLED2";
    QTest::newRow("togMaskDCDC1") << "togMaskDCDC1" << 2 << 5 << "ON" << "OFF" << false << true << "ImgRedLED1";
    QTest::newRow("togMaskLowBatt") << "togMaskLowBatt" << 2 << 6 << "ON" << "OFF" << false << true << "ImgRedLED6";
    QTest::newRow("togMaskPwrFail") << "togMaskPwrFail" << 2 << 7 << "ON" << "OFF" << false << true << "ImgRedLED7";
    QTest::newRow("togLDOSS") << "togLDOSS" << 3 << 0 << "ON" << "OFF" << false << true << "";
    QTest::newRow("togLDO1Enable") << "togLDO1Enable" << 3 << 1 << "ON" << "OFF" << true << true << "ImgGrnLED4";
    QTest::newRow("togLDO2Enable") << "togLDO2Enable" << 3 << 2 << "ON" << "OFF" << true << true << "ImgGrnLED5";
    QTest::newRow("togCoreEnable") << "togCoreEnable" << 3 << 3 << "ON" << "OFF" << true << true << "ImgGrnLED3";
    QTest::newRow("togMemEnable") << "togMemEnable" << 3 << 4 << "ON" << "OFF" << true << true << "ImgGrnLED2";
    QTest::newRow("togSysEnable") << "togSysEnable" << 3 << 5 << "ON" << "OFF" << true << true << "ImgGrnLED1";
    QTest::newRow("togCoreMode") << "togCoreMode" << 4 << 0 << "PWM" << "PFM" << false << true << "";
    QTest::newRow("togSysMode") << "togSysMode" << 4 << 1 << "PWM" << "PFM" << false << true << "";
    QTest::newRow("togMemMode") << "togMemMode" << 4 << 2 << "PWM" << "PFM" << false << true << "";
    QTest::newRow("togLowRipple") << "togLowRipple" << 4 << 3 << "ON" << "OFF" << false << true << "";
    QTest::newRow("togCoreDischg") << "togCoreDischg" << 5 << 0 << "ON" << "OFF" << false << true << "";
    QTest::newRow("togSysDischg") << "togSysDischg" << 5 << 1 << "ON" << "OFF" << false << true << "";
    QTest::newRow("togMemDischg") << "togMemDischg" << 5 << 2 << "ON" << "OFF" << false << true << "";
    QTest::newRow("togCoreVset") << "togCoreVset" << 5 << 6 << "EXT" << "INT" << false << true << "";
}

// Each toggle: pressed writes 1 into its bit of what the chip holds,
// released writes 0, with its captions and its follow-up.
void TestPanelFields::toggles()
{
    QFETCH(QString, name);
    QFETCH(int, reg);
    QFETCH(int, bit);
    QFETCH(QString, down);
    QFETCH(QString, up);
    QFETCH(bool, pgoodCopy);
    QFETCH(bool, emptyLine);
    QFETCH(QString, lamp);

    Started f;
    f.openLog();
    frmDisplay &d = f.panel();
    const QHash<QString, ToggleButton *> all = {
            {"togMaskLDO1", d.togMaskLDO1},       {"togMaskLDO2", d.togMaskLDO2},
            {"togMaskDCDC3", d.togMaskDCDC3},     {"togMaskDCDC2", d.togMaskDCDC2},
            {"togMaskDCDC1", d.togMaskDCDC1},     {"togMaskLowBatt", d.togMaskLowBatt},
            {"togMaskPwrFail", d.togMaskPwrFail}, {"togLDOSS", d.togLDOSS},
            {"togLDO1Enable", d.togLDO1Enable},   {"togLDO2Enable", d.togLDO2Enable},
            {"togCoreEnable", d.togCoreEnable},   {"togMemEnable", d.togMemEnable},
            {"togSysEnable", d.togSysEnable},     {"togCoreMode", d.togCoreMode},
            {"togSysMode", d.togSysMode},         {"togMemMode", d.togMemMode},
            {"togLowRipple", d.togLowRipple},     {"togCoreDischg", d.togCoreDischg},
            {"togSysDischg", d.togSysDischg},     {"togMemDischg", d.togMemDischg},
            {"togCoreVset", d.togCoreVset}};
    // value() gives null for a name that is not in the hash, so a misspelled row fails at the
    // check below and not in a null access.
    ToggleButton *t = all.value(name);
    QVERIFY(t);
    const QHash<QString, Lamp *> lamps = {
            {"ImgRedLED1", d.ImgRedLED1}, {"ImgRedLED2", d.ImgRedLED2}, {"ImgRedLED3", d.ImgRedLED3},
            {"ImgRedLED4", d.ImgRedLED4}, {"ImgRedLED5", d.ImgRedLED5}, {"ImgRedLED6", d.ImgRedLED6},
            {"ImgRedLED7", d.ImgRedLED7}, {"ImgGrnLED1", d.ImgGrnLED1}, {"ImgGrnLED2", d.ImgGrnLED2},
            {"ImgGrnLED3", d.ImgGrnLED3}, {"ImgGrnLED4", d.ImgGrnLED4}, {"ImgGrnLED5", d.ImgGrnLED5}};
    // Rows without a lamp leave l null, and the lamp checks are skipped. A name that is given but
    // not found fails the next check.
    Lamp *l = lamps.value(lamp);
    QVERIFY(lamp.isEmpty() || l);
    // Every output reported good, so that an enable lamp lights with its
    // enable bit until PGOODZ gets the copy of it.
    f.app.core.Regs[PGOODZ].Value = 0x00;
    if (l)
        l->setLit(false);

    // The chip holds the other bits differently from the stored copy.
    const quint8 chipBefore = quint8((f.ts.evm.chip[size_t(reg)] ^ 0x0C) & ~(1 << bit));
    // Bits 2 and 3 are flipped against the stored copy and the toggle's own bit is cleared. With
    // MASK at C0h and bit 1, the chip gets CCh and the press must write CEh. A handler that used
    // the stored copy would write C2h.
    f.ts.evm.chip[size_t(reg)] = chipBefore;

    QTest::mouseClick(t, Qt::LeftButton); // press
    const qint16 pressed = qint16(chipBefore | (1 << bit));
    QCOMPARE(t->text(), down);
    QCOMPARE(f.ts.evm.transfers, (Transfers{{R, qint16(reg), chipBefore, 0}, {W, qint16(reg), pressed, 0}}));
    QCOMPARE(f.stored(reg), pressed);
    QCOMPARE(f.regs().txtReg[size_t(reg)]->text(), hexText(pressed));
    // The press sets the enable bit, so the copy in PGOODZ goes from the 0 set above to 1.
    if (pgoodCopy)
        QCOMPARE((f.stored(PGOODZ) >> bit) & 1, 1);
    // An enable lamp was drawn before the copy, from the good state it had.
    if (l)
        QVERIFY(l->isLit());

    QStringList log = f.ts.logLines();
    // Where an empty line closes the log, the line before it must be an indented entry. Otherwise
    // the write itself is the last entry, with its value in decimal: CEh appears as 206.
    if (emptyLine) {
        QCOMPARE(log.last(), level3(QString()));
        QVERIFY(log[log.size() - 2].startsWith(level3(QStringLiteral("   "))));
    } else {
        QCOMPARE(log.last(), level3(QStringLiteral("   Writing Prg Reg %1 = %2").arg(reg).arg(pressed)));
    }

    // The release is compared on its own, so the transfers of the press are dropped.
    f.ts.evm.clearRecord();
    if (l)
        l->setLit(true);
    QTest::mouseClick(t, Qt::LeftButton); // release
    QCOMPARE(t->text(), up);
    if (l)
        QVERIFY(!l->isLit());
    // The release reads back what the press wrote and clears just the one bit, so the chip ends
    // where it began.
    QCOMPARE(f.ts.evm.transfers, (Transfers{{R, qint16(reg), pressed, 0}, {W, qint16(reg), chipBefore, 0}}));
    QCOMPARE(f.stored(reg), qint16(chipBefore));
    // The copy into PGOODZ is logged like a read of register 1, though no transfer belongs to it.
    // It is the last entry before the closing empty line.
    if (pgoodCopy) {
        QCOMPARE((f.stored(PGOODZ) >> bit) & 1, 0);
        log = f.ts.logLines();
        QCOMPARE(log[log.size() - 2],
                 level3(QStringLiteral("   Reading Prg Reg 1 = %1").arg(f.stored(PGOODZ))));
    }
}

void TestPanelFields::startUpPressesMaskToggles()
{
    Started f;
    frmDisplay &d = f.panel();
    f.ts.evm.chip[MASK] = 0x00;
    // Each press reads the chip again, so the second one finds the first one's 40h and adds bit 7
    // to it: C0h. Had both started from the same value, one bit would be lost.
    d.togMaskLowBatt->changeValue(true);
    d.togMaskPwrFail->changeValue(true);
    QCOMPARE(f.ts.evm.transfers, (Transfers{{R, MASK, 0x00, 0}, {W, MASK, 0x40, 0},
                                            {R, MASK, 0x40, 0}, {W, MASK, 0xC0, 0}}));
    QCOMPARE(d.togMaskLowBatt->text(), QStringLiteral("ON"));
    QCOMPARE(d.togMaskPwrFail->text(), QStringLiteral("ON"));
}

void TestPanelFields::writeFailureInsideListChoice()
{
    Started f;
    frmDisplay &d = f.panel();
    f.ts.evm.failRegister(DEFCORE);
    // The boxes are scripted in the order they must appear: first the failed write, answered with
    // Ignore, then a single notice about the register left without value.
    ExpectedBoxes::expectCommunicationError(f.ts.boxes, false, DEFCORE, MsgAnswer::Ignore);
    f.ts.boxes.expect(ExpectedBoxes::noValueNotice(QStringLiteral("06h (DEFCORE)")));

    choose(d.cboCoreV, 16); // 10000: the first bit fails, the others find no value

    QVERIFY(f.ts.boxes.failures.isEmpty());
    QVERIFY(f.ts.boxes.allShown());
    // These are the five tries at the first bit. The other four bits are not sent, and after
    // Ignore the CON_CTRL2 change goes into the table without a transfer.
    QCOMPARE(f.ts.evm.transfers.size(), 5);
    for (const Transfer &t : f.ts.evm.transfers) {
        QCOMPARE(t.reg, qint16(DEFCORE));
        QCOMPARE(t.data, qint16(0x10));
        QVERIFY(t.status != 0);
    }
    QVERIFY(f.app.core.NoEVM);
    // -1 after Ignore stays: nothing is merged into it. CON_CTRL2 has a
    // value, so its bit 7 is stored.
    QCOMPARE(f.stored(DEFCORE), -1);
    QCOMPARE(f.stored(CON_CTRL2), 0x80);
    QCOMPARE(f.regs().txtReg[DEFCORE]->text(), QStringLiteral("FFFF"));
    QVERIFY(!d.lblNoEvm->isHidden());
    QCOMPARE(d.cmdWriteDCDC3->foreColor(), Colors::Red);
}

// "quiet read" means that the register was lost before the action; "Ignore" and "low-voltage
// notice" mean that a read within the action fails. The columns sent and notice then state what
// may still go out and what the user is told.
void TestPanelFields::actionMeetsNoValue_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("noValue"); // the registers left without value
    QTest::addColumn<QString>("answer");     // how: "quiet read" before, or in the action
    QTest::addColumn<Transfers>("sent");     // every write the action makes
    QTest::addColumn<QString>("notice");     // the registers the one box names

    const QString con2 = QStringLiteral("05h (CON_CTRL2)");
    QTest::newRow("core voltage, DEFCORE, quiet read")
        << "core voltage 16" << QList<int>{DEFCORE} << "quiet read" << writes(CON_CTRL2, {0x80})
        << "06h (DEFCORE)";
    // From the 04h set in the test to 16: bit 4 gives 14h, bit 3 leaves it, bit 2 cleared gives
    // 10h, and the last two bits leave that. DEFCORE goes out in full although CON_CTRL2 cannot
    // follow.
    QTest::newRow("core voltage, CON_CTRL2, quiet read")
        << "core voltage 16" << QList<int>{CON_CTRL2} << "quiet read"
        << writes(DEFCORE, {0x14, 0x14, 0x10, 0x10, 0x10}) << con2;
    QTest::newRow("core voltage, both, quiet read")
        << "core voltage 16" << QList<int>{CON_CTRL2, DEFCORE} << "quiet read" << Transfers{}
        << "05h (CON_CTRL2) and 06h (DEFCORE)";
    QTest::newRow("discharge toggle, CON_CTRL2, Ignore")
        << "discharge toggle" << QList<int>{CON_CTRL2} << "Ignore" << Transfers{} << con2;
    QTest::newRow("discharge toggle, CON_CTRL2, low-voltage notice")
        << "discharge toggle" << QList<int>{CON_CTRL2} << "low-voltage notice" << Transfers{}
        << con2;
    QTest::newRow("enable toggle, REG_CTRL, low-voltage notice")
        << "enable toggle" << QList<int>{REG_CTRL} << "low-voltage notice" << Transfers{}
        << "03h (REG_CTRL)";
    QTest::newRow("GPIO3 control, CON_CTRL2, Ignore")
        << "GPIO3 control" << QList<int>{CON_CTRL2} << "Ignore" << Transfers{} << con2;
    // Half a mode is no mode: the list stays, and nothing is written back.
    QTest::newRow("LED1 Read, LED1_ON, low-voltage notice")
        << "LED1 Read" << QList<int>{LED1_ON} << "low-voltage notice" << Transfers{} << QString();
    // Seven time bits go out from bit 6 down, ending in 1, and then the mode's bit 7. Blink has
    // that bit clear in LED1_ON, so the last two writes are both 1; in LED1_PER it is set, which
    // gives 81h in the row below.
    QTest::newRow("LED1 Write in Blink, LED1_PER, quiet read")
        << "LED1 Write in Blink" << QList<int>{LED1_PER} << "quiet read"
        << writes(LED1_ON, {0, 0, 0, 0, 0, 0, 1, 1}) << "0Ah (LED1_PER)";
    // The mode list presses LED1 Write: still one box.
    QTest::newRow("LED1 mode Blink, LED1_ON, quiet read")
        << "LED1 mode Blink" << QList<int>{LED1_ON} << "quiet read"
        << writes(LED1_PER, {0, 0, 0, 0, 0, 0, 1, 0x81}) << "09h (LED1_ON)";
}

// A user's action that would send a register without value sends nothing
// of it and says so once; a toggle whose read left no value goes back.
void TestPanelFields::actionMeetsNoValue()
{
    QFETCH(QString, command);
    QFETCH(QList<int>, noValue);
    QFETCH(QString, answer);
    QFETCH(Transfers, sent);
    QFETCH(QString, notice);

    Started f;
    frmDisplay &d = f.panel();
    SimulatedEvm &evm = f.ts.evm;
    auto &regs = f.app.core.Regs;
    // Chip and table are set alike, because the voltage list works from the table and does not
    // read first.
    evm.chip[DEFCORE] = 0x04; // 0.900 V
    regs[DEFCORE].Value = 0x04;
    evm.chip[LED1_PER] = 0x0A;
    // The notice needs a power failure that the chip itself reported.
    evm.powerFail = answer == QLatin1String("low-voltage notice");
    // Reading PGOODZ tells the program of the power failure, if there is one, and gives the
    // register a value to compare with after the action.
    f.app.core.ReadEVM(PGOODZ, true);
    if (command == QLatin1String("LED1 Write in Blink")) {
        // Holds the mode handler while the list is put on Blink. Otherwise the choice itself would
        // press LED1 Write before the test does.
        f.app.UpdatingPanel = true;
        d.cboLED1->setListIndex(2);
        f.app.UpdatingPanel = false;
    }
    for (int r : noValue) {
        evm.failRegister(r);
        if (answer == QLatin1String("quiet read")) { // as the start-up's reads do
            f.app.core.ReadEVM(qint16(r), true);
            // Shows the -1 in the register's row, which a bare ReadEVM call leaves to its caller.
            f.regs().WritePrgReg(qint16(r), f.stored(r), 0, 0);
            // After a quiet read the chip answers again, so what is missing from the traffic was
            // held back by the program. In the other cases the failure stays on for the action
            // itself.
            evm.clearFailures();
        }
    }
    const std::array<quint8, 13> chipBefore = evm.chip;
    const qint16 pgoodzBefore = f.stored(PGOODZ);
    evm.clearRecord();
    // The box about the failed read comes before the notice about the missing value, so it is
    // scripted first.
    if (answer == QLatin1String("Ignore"))
        ExpectedBoxes::expectCommunicationError(f.ts.boxes, true, noValue.first(),
                                                MsgAnswer::Ignore);
    else if (answer == QLatin1String("low-voltage notice"))
        f.ts.boxes.expect(ExpectedBoxes::kLowVin);
    if (!notice.isEmpty())
        f.ts.boxes.expect(notice.contains(QLatin1String(" and "))
                              ? ExpectedBoxes::noValueNoticeOfSeveral(notice)
                              : ExpectedBoxes::noValueNotice(notice));

    // Null for the commands that work on a list or a button; the toggle checks further down depend
    // on it.
    ToggleButton *toggle = command == QLatin1String("discharge toggle") ? d.togCoreDischg
                           : command == QLatin1String("enable toggle")  ? d.togCoreEnable
                           : command == QLatin1String("GPIO3 control")  ? d.togGPIO3Cntl
                                                                        : nullptr;
    const int onSliderBefore = d.sldLED1on->value();
    const bool toggleBefore = toggle && toggle->value();
    const QString captionBefore = toggle ? toggle->text() : QString();
    if (toggle)
        QTest::mouseClick(toggle, Qt::LeftButton);
    else if (command == QLatin1String("core voltage 16"))
        choose(d.cboCoreV, 16);
    else if (command == QLatin1String("LED1 Read"))
        d.cmdReadLED1->click();
    else if (command == QLatin1String("LED1 Write in Blink"))
        d.cmdWriteLED1->click();
    else
        choose(d.cboLED1, 2);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    Transfers written;
    // Reads are left out here, because the toggles and LED1 Read try their register first. The
    // rule under test concerns what is written.
    for (const Transfer &t : evm.transfers)
        if (t.mode == W)
            written.append(t);
    QCOMPARE(written, sent);
    for (int r : noValue) {
        QCOMPARE(f.stored(r), -1);
        QCOMPARE(evm.chip[size_t(r)], chipBefore[size_t(r)]);
        QCOMPARE(f.regs().txtReg[size_t(r)]->text(), QStringLiteral("FFFF"));
    }
    if (toggle) {
        // A toggle that could not read its register goes back to its old position and caption, so
        // that the panel does not show a change the chip never got.
        QCOMPARE(toggle->value(), toggleBefore);
        QCOMPARE(toggle->text(), captionBefore);
        QCOMPARE(f.stored(PGOODZ), pgoodzBefore); // no enable bit copied from no value
    }
    if (command == QLatin1String("LED1 Read")) {
        QCOMPARE(d.sldLED1on->value(), onSliderBefore); // not 127 from the -1
        QCOMPARE(d.cboLED1->ListIndex(), 0);
    }
    // Ignore is the one answer that switches communications off; after a quiet read or the
    // low-voltage notice they stay on.
    QCOMPARE(f.app.core.NoEVM, answer == QLatin1String("Ignore"));
}

// A wheel turned while the pointer passes over a list the user is not
// working in must not change a register.
void TestPanelFields::wheelOverUnfocusedListChoosesNothing()
{
    Started f;
    frmDisplay &d = f.panel();
    d.cboCoreV->setListIndex(5);
    // Setting the index from code has written DEFCORE, so that traffic is dropped before the wheel
    // is turned.
    f.ts.evm.clearRecord();
    d.cboCoreV->clearFocus();
    QVERIFY(!d.cboCoreV->hasFocus());

    const QPointF at(d.cboCoreV->width() / 2.0, d.cboCoreV->height() / 2.0);
    // An angle of -120 is one notch of an ordinary wheel towards the user. The event goes straight
    // to the list, so it arrives although the list has no focus.
    QWheelEvent wheel(at, d.cboCoreV->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.cboCoreV, &wheel);

    QCOMPARE(d.cboCoreV->ListIndex(), 5);
    QVERIFY(f.ts.evm.transfers.isEmpty());
    // The stored voltage is still the one set from code, so the wheel changed neither the
    // selection nor the table.
    QCOMPARE(f.stored(DEFCORE), 5);
}

QTEST_MAIN(TestPanelFields)
#include "tst_panelfields.moc"
