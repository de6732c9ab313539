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

// Each test builds its own panel, so no stored value carries over and UpdatingPanel need not be
// reset at the end.
class TestPanelRefresh : public QObject {
    Q_OBJECT
private slots:
    void refreshFromPowerOnDefaults();
    void togglesFollowStoredBits();
    void listBeyondItsItemsKeepsSelection();
    void refreshSendsNothingOfNoValue_data();
    void refreshSendsNothingOfNoValue();
    void ledModeListsWriteOutsideReadAll();
    void lamps_data();
    void lamps();
    void gpio3FollowingLed1Timers_data();
    void gpio3FollowingLed1Timers();
    void gpio3LevelOutput_data();
    void gpio3LevelOutput();
};

namespace {

QList<CommandButton3D *> writeButtons(frmDisplay &d)
{
    return {d.cmdWriteDCDC2, d.cmdWriteDCDC3, d.cmdWriteLDO1,
            d.cmdWriteLDO2,  d.cmdWriteLED1,  d.cmdWriteLED2};
}

} // namespace

// The refresh as Read All runs it, with the power-on values stored and the
// start-up's two battery masks down.
void TestPanelRefresh::refreshFromPowerOnDefaults()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    f.app.core.Regs[CON_CTRL2].Value = 0x00;
    f.app.core.Regs[MASK].Value = 0x00;
    // The refresh leaves the two battery masks alone: MASK is 0 here, yet both must still read ON
    // afterwards, while the other five mask toggles show OFF.
    d.togMaskLowBatt->setValue(true);
    d.togMaskLowBatt->setCaption(QStringLiteral("ON"));
    d.togMaskPwrFail->setValue(true);
    d.togMaskPwrFail->setCaption(QStringLiteral("ON"));
    for (CommandButton3D *b : writeButtons(d))
        b->setForeColor(Colors::Red);
    f.app.UpdatingPanel = true;

    d.UpdateControls();

    // Each selection is a bit field of its register: B0h starts with the pairs 10 and 11, so the
    // Mem phase is 2 and the Core phase 3; 23h gives LDO1 its low digit 3 and LDO2 its high digit
    // 2.
    QCOMPARE(d.cboCorePhase->ListIndex(), 3);
    QCOMPARE(d.cboMemPhase->ListIndex(), 2);
    QCOMPARE(d.cboCoreV->ListIndex(), 0);
    QCOMPARE(d.cboCoreSlew->ListIndex(), 6);
    QCOMPARE(d.cboLDO1->ListIndex(), 3);
    QCOMPARE(d.cboLDO2->ListIndex(), 2);

    // The lists send their fields back as stored; CON_CTRL2 gains bit 7.
    // GPIO3 follows LED1, so LED1's mode goes out too.
    const Transfers expected = writes(CON_CTRL, {0xB0, 0xB0, 0xB0, 0xB0})
                               + writes(DEFCORE, {0, 0, 0, 0, 0}) + writes(CON_CTRL2, {0x80})
                               + writes(DEFSLEW, {6, 6, 6}) + writes(CON_CTRL2, {0x80})
                               + writes(LDO_CTRL, {0x23, 0x23, 0x23, 0x23, 0x23, 0x23})
                               + writes(LED1_PER, {0}) + writes(LED1_ON, {0});
    // A list sends its field bit by bit, so the counts are field widths: 4 for the two phases, 5
    // for the core voltage, 3 for the slew rate, 6 for the two LDOs. The voltage and slew lists
    // each add a CON_CTRL2 write that sets bit 7, which makes 20 before the LED1 pair.
    QCOMPARE(f.ts.evm.transfers, expected);
    QCOMPARE(f.stored(CON_CTRL2), 0x80);
    QCOMPARE(f.ts.evm.chip[CON_CTRL2], 0x80);
    // The register row still shows 0 while the stored value and the chip hold 80h: the bit 7 write
    // does not redraw it.
    QCOMPARE(f.regs().txtReg[CON_CTRL2]->text(), QStringLiteral("0"));

    for (CommandButton3D *b : writeButtons(d))
        QCOMPARE(b->foreColor(), Colors::Black);

    for (ToggleButton *t : {d.togMaskDCDC1, d.togMaskDCDC2, d.togMaskDCDC3, d.togMaskLDO1, d.togMaskLDO2}) {
        QVERIFY(!t->value());
        QCOMPARE(t->text(), QStringLiteral("OFF"));
    }
    for (ToggleButton *t : {d.togMaskLowBatt, d.togMaskPwrFail}) {
        QVERIFY(t->value());
        QCOMPARE(t->text(), QStringLiteral("ON"));
    }

    QCOMPARE(d.sldLED1on->value(), 0);
    QCOMPARE(d.sldLED1period->value(), 0);
    QCOMPARE(d.txtLED1on->text(), QStringLiteral("0 ms"));
    QCOMPARE(d.txtLED1period->text(), QStringLiteral("0 ms"));
    QCOMPARE(d.LED1OnTime, 0.0);
    QCOMPARE(d.LED1Period, 0.0);
    QCOMPARE(d.txtLED1Rate->text(), QStringLiteral("0.000"));
    QCOMPARE(f.newLogLines().value(0), level3(QStringLiteral("Updating controls...")));
}

// Each toggle takes its stored bit with its own captions; nothing is sent
// for them.
void TestPanelRefresh::togglesFollowStoredBits()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    auto &regs = f.app.core.Regs;
    // 2Ah and 15h have alternate bits set, so a toggle tied to a neighbouring bit would show the
    // wrong caption.
    regs[MASK].Value = 0x2A;      // DCDC1, DCDC3, LDO1 masked
    regs[REG_CTRL].Value = 0x15;  // soft start, LDO2, DCDC2
    regs[CON_CTRL].Value = 0xBA;  // DCDC1 PWM, low ripple; phases as at power-on
    regs[CON_CTRL2].Value = 0x48; // external Vset; GPIO3 a level output
    f.app.UpdatingPanel = true;

    d.UpdateControls();

    const QList<std::pair<ToggleButton *, QString>> expected = {
        {d.togMaskDCDC1, "ON"},   {d.togMaskDCDC2, "OFF"},  {d.togMaskDCDC3, "ON"},
        {d.togMaskLDO1, "ON"},    {d.togMaskLDO2, "OFF"},   {d.togLDOSS, "ON"},
        {d.togLDO1Enable, "OFF"}, {d.togLDO2Enable, "ON"},  {d.togCoreEnable, "OFF"},
        {d.togMemEnable, "ON"},   {d.togSysEnable, "OFF"},  {d.togCoreMode, "PFM"},
        {d.togSysMode, "PWM"},    {d.togMemMode, "PFM"},    {d.togLowRipple, "ON"},
        {d.togCoreDischg, "OFF"}, {d.togSysDischg, "OFF"},  {d.togMemDischg, "OFF"},
        {d.togCoreVset, "EXT"},   {d.togGPIO3Cntl, "LEVEL"}, {d.togGPIO3Status, "OFF"},
    };
    for (const auto &[toggle, caption] : expected) {
        QCOMPARE(toggle->text(), caption);
        // ON, PWM, EXT and LEVEL are the captions of a toggle that is down, OFF and PFM of one
        // that is up, so the expected state follows from the caption.
        QCOMPARE(toggle->value(), caption == "ON" || caption == "PWM" || caption == "EXT" || caption == "LEVEL");
    }
    // The two battery masks were not touched.
    QCOMPARE(d.togMaskLowBatt->text(), QStringLiteral("OFF"));
    QCOMPARE(d.togMaskPwrFail->text(), QStringLiteral("OFF"));

    // Only the list fields went out: 20 writes, none of MASK or REG_CTRL.
    const Transfers sent = f.ts.evm.transfers;
    // GPIO3 is a level output here, so no LED1 pair is added to the 20. The stored CON_CTRL2 still
    // gains bit 7 below: 48h becomes C8h.
    QCOMPARE(sent.size(), 20);
    for (const Transfer &t : sent) {
        QCOMPARE(t.mode, kWrite);
        QVERIFY(t.reg != MASK && t.reg != REG_CTRL);
    }
    QCOMPARE(f.stored(CON_CTRL2), 0xC8);
}

// Without a device's voltages the LDO lists are empty: they keep their
// (empty) selection, their handlers do not run and the refresh goes on.
void TestPanelRefresh::listBeyondItsItemsKeepsSelection()
{
    PanelFixture f(QStringLiteral("OTHER"));
    f.startValues();
    f.connectEvm();
    frmDisplay &d = f.panel();
    QCOMPARE(d.cboLDO1->ListCount(), 0);

    d.UpdateControls();

    // Any index lies past the end of an empty list, so the selection stays -1 and, as no handler
    // runs, nothing goes to LDO_CTRL.
    QCOMPARE(d.cboLDO1->ListIndex(), -1);
    QVERIFY(f.ts.boxes.failures.isEmpty());
    for (const Transfer &t : f.ts.evm.transfers)
        QVERIFY(t.reg != LDO_CTRL);
    // The LED section is refreshed after the LDO lists, so its black button shows that the refresh
    // did not stop at them.
    QCOMPARE(d.cmdWriteLED1->foreColor(), Colors::Black);
}

namespace {

// What the panel shows of one register: its toggles (state and caption) and
// lists (selection).
QStringList controlsOf(frmDisplay &d, int reg)
{
    // A control missing from these lists goes unchecked in refreshSendsNothingOfNoValue(), and a
    // register without a case gives an empty result that compares equal whatever happened. The
    // battery masks are not listed, as the refresh does not set them.
    QList<ToggleButton *> toggles;
    QList<ListBox *> lists;
    switch (reg) {
    case MASK:
        toggles = {d.togMaskLDO1, d.togMaskLDO2, d.togMaskDCDC3, d.togMaskDCDC2, d.togMaskDCDC1};
        break;
    case CON_CTRL:
        toggles = {d.togCoreMode, d.togSysMode, d.togMemMode, d.togLowRipple};
        lists = {d.cboCorePhase, d.cboMemPhase};
        break;
    case CON_CTRL2:
        toggles = {d.togCoreDischg, d.togSysDischg, d.togMemDischg, d.togCoreVset,
                   d.togGPIO3Cntl,  d.togGPIO3Status};
        break;
    case DEFCORE:
        lists = {d.cboCoreV};
        break;
    case DEFSLEW:
        lists = {d.cboCoreSlew};
        break;
    case LDO_CTRL:
        lists = {d.cboLDO1, d.cboLDO2};
        break;
    default:
        break;
    }
    QStringList shown;
    for (ToggleButton *t : toggles)
        shown << QStringLiteral("%1 %2 %3").arg(t->text()).arg(t->value()).arg(t->isEnabled());
    for (ListBox *l : lists)
        shown << QString::number(l->ListIndex());
    return shown;
}

} // namespace

void TestPanelRefresh::refreshSendsNothingOfNoValue_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("reg");       // the register whose read fails
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("listWrites"); // of the 20, those of registers with a value

    QTest::newRow("DCDC3 Read, DEFCORE, low-voltage notice")
        << "DCDC3 Read" << int(DEFCORE) << "low-voltage notice" << 14;
    QTest::newRow("DCDC2 Read, CON_CTRL2, low-voltage notice")
        << "DCDC2 Read" << int(CON_CTRL2) << "low-voltage notice" << 18;
    QTest::newRow("LDO1 Read, LDO_CTRL, low-voltage notice")
        << "LDO1 Read" << int(LDO_CTRL) << "low-voltage notice" << 14;
    QTest::newRow("row Read, MASK") << "row Read" << int(MASK) << "single attempt" << 20;
    QTest::newRow("row Read, CON_CTRL") << "row Read" << int(CON_CTRL) << "single attempt" << 16;
    QTest::newRow("row Read, CON_CTRL2") << "row Read" << int(CON_CTRL2) << "single attempt" << 18;
    QTest::newRow("row Read, DEFCORE") << "row Read" << int(DEFCORE) << "single attempt" << 14;
    QTest::newRow("row Read, DEFSLEW") << "row Read" << int(DEFSLEW) << "single attempt" << 16;
}

// A read that leaves a register without value, then the refresh that
// follows it: that register's controls stay as they were and nothing of it
// goes to the chip (not even CON_CTRL2 bit 7); the others refresh as ever,
// and nothing is shown for it.
void TestPanelRefresh::refreshSendsNothingOfNoValue()
{
    QFETCH(QString, command);
    QFETCH(int, reg);
    QFETCH(QString, answer);
    QFETCH(int, listWrites);

    StartedPanel f;
    frmDisplay &d = f.panel();
    SimulatedEvm &evm = f.ts.evm;
    evm.chip[MASK] = 0x20;
    evm.chip[REG_CTRL] = 0x28;
    evm.chip[CON_CTRL] = 0x65;
    evm.chip[CON_CTRL2] = 0x00; // GPIO3 follows LED1, every discharge off
    evm.chip[DEFCORE] = 0x04;   // 0.900 V
    evm.chip[DEFSLEW] = 0x03;
    evm.chip[LDO_CTRL] = 0x46;
    evm.powerFail = answer == QLatin1String("low-voltage notice");
    d.cmdReadAll->press();
    const QStringList before = controlsOf(d, reg);
    const quint8 chipBefore = evm.chip[size_t(reg)];
    evm.failRegister(reg);
    evm.clearRecord();
    if (answer == QLatin1String("low-voltage notice"))
        f.ts.boxes.expect(ExpectedBoxes::kLowVin);

    if (command == QLatin1String("DCDC3 Read"))
        d.cmdReadDCDC3->click();
    else if (command == QLatin1String("DCDC2 Read"))
        d.cmdReadDCDC2->click();
    else if (command == QLatin1String("LDO1 Read"))
        d.cmdReadLDO1->click();
    else
        f.regs().cmdRead[size_t(reg)]->click();

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    QCOMPARE(f.stored(reg), -1);
    QCOMPARE(f.regs().txtReg[size_t(reg)]->text(), QStringLiteral("FFFF"));
    QCOMPARE(controlsOf(d, reg), before);
    int lists = 0;
    for (const Transfer &t : writesOnly(evm.transfers)) {
        QVERIFY(t.reg != reg);
        if (t.reg >= CON_CTRL && t.reg <= LDO_CTRL)
            ++lists;
    }
    QCOMPARE(lists, listWrites);
    QCOMPARE(evm.chip[size_t(reg)], chipBefore);
}

// Outside Read All the LED mode lists act on the refresh: each presses its
// Write button, which sends the stored on-time and period, as the refresh
// sets both sliders before the mode list.
void TestPanelRefresh::ledModeListsWriteOutsideReadAll()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    auto &regs = f.app.core.Regs;
    // UpdatingPanel is left false, so the LED lists do write. Bit 3 of 88h keeps GPIO3 from adding
    // another LED1 pair.
    regs[CON_CTRL2].Value = 0x88; // level output: no LED1 press from GPIO3
    regs[LED1_ON].Value = 0x14;   // on-time 20
    regs[LED1_PER].Value = 0x85;  // "Blink", period 5
    regs[LED2_ON].Value = 0x80;   // "Off(01)"
    QCOMPARE(d.sldLED1period->value(), 1);

    d.UpdateControls();

    const Transfers sent = writesOnly(f.ts.evm.transfers).mid(20);
    // "Blink" sends seven timing bits per register, here without any change because the sliders
    // already hold the stored times. Had the period slider still stood at 1, bit 2 would have been
    // cleared and the register left at 81h. LED2 is in mode 01, so only its two mode bits go out.
    const Transfers expected = writes(LED1_ON, {0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14})
                               + writes(LED1_PER, {0x85, 0x85, 0x85, 0x85, 0x85, 0x85, 0x85})
                               + writes(LED1_PER, {0x85}) + writes(LED1_ON, {0x14})
                               + writes(LED2_PER, {0}) + writes(LED2_ON, {0x80});
    QCOMPARE(sent, expected);
    QCOMPARE(f.ts.evm.chip[LED1_PER], 0x85);
    QCOMPARE(d.sldLED1on->value(), 20);
    QCOMPARE(d.sldLED1period->value(), 5);
    QCOMPARE(d.txtLED1period->text(), QStringLiteral("500 ms"));
    QVERIFY(d.sldLED1on->isEnabled());
    QCOMPARE(d.cboLED1->ListIndex(), 2);
    QCOMPARE(d.cboLED2->ListIndex(), 1);
    QCOMPARE(d.cmdWriteLED1->foreColor(), Colors::Black);
    QCOMPARE(d.cmdWriteLED2->foreColor(), Colors::Black);
}

void TestPanelRefresh::lamps_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("regCtrl");
    QTest::addColumn<int>("pgoodz");
    QTest::addColumn<QString>("maskLamps");  // ImgRedLED1..7, 1 = lit
    QTest::addColumn<QString>("pgoodLamps"); // ImgGrnLED1..5
    QTest::addColumn<bool>("lowBattRed");
    QTest::addColumn<bool>("pwrFailRed");

    // Mask lamps 1 to 5 stand for bits 5 down to 1: 16h has bits 4, 2 and 1 set, so 2, 4 and 5 are
    // red. A green lamp needs its REG_CTRL bit set and its PGOODZ bit clear: 2Ah enables 1, 3 and
    // 5, but bit 1 of 82h puts out lamp 5, leaving 10100.
    QTest::newRow("power-on values") << 0xC0 << 0xFF << 0xFF << "0000011" << "00000" << true << true;
    QTest::newRow("all good") << 0x00 << 0x3E << 0x00 << "0000000" << "11111" << false << false;
    QTest::newRow("single bits") << 0x16 << 0x2A << 0x82 << "0101100" << "10100" << false << true;
    // -1 has all bits set, so registers without value draw every mask lamp red, no green lamp, and
    // both battery indicators red.
    QTest::newRow("no values") << -1 << -1 << -1 << "1111111" << "00000" << true << true;
}

void TestPanelRefresh::lamps()
{
    QFETCH(int, mask);
    QFETCH(int, regCtrl);
    QFETCH(int, pgoodz);
    QFETCH(QString, maskLamps);
    QFETCH(QString, pgoodLamps);
    QFETCH(bool, lowBattRed);
    QFETCH(bool, pwrFailRed);

    StartedPanel f;
    frmDisplay &d = f.panel();
    auto &regs = f.app.core.Regs;
    regs[MASK].Value = qint16(mask);
    regs[REG_CTRL].Value = qint16(regCtrl);
    regs[PGOODZ].Value = qint16(pgoodz);

    d.UpdateStatusLamps();

    const QList<Lamp *> red = {d.ImgRedLED1, d.ImgRedLED2, d.ImgRedLED3, d.ImgRedLED4,
                               d.ImgRedLED5, d.ImgRedLED6, d.ImgRedLED7};
    const QList<Lamp *> green = {d.ImgGrnLED1, d.ImgGrnLED2, d.ImgGrnLED3, d.ImgGrnLED4, d.ImgGrnLED5};
    for (qsizetype i = 0; i < red.size(); ++i) {
        QCOMPARE(red[i]->isLit(), maskLamps[i] == '1');
        QCOMPARE(red[i]->image(0)->isHidden(), maskLamps[i] == '1'); // one picture at a time
    }
    for (qsizetype i = 0; i < green.size(); ++i)
        QCOMPARE(green[i]->isLit(), pgoodLamps[i] == '1');

    // Each indicator is a red and a green lamp of which exactly one shows. Bit 6 of PGOODZ picks
    // within the first pair and bit 7 within the second, so 82h gives a good battery but a power
    // fail.
    QCOMPARE(!d.ImgRedLED9->image(1)->isHidden(), lowBattRed);
    QCOMPARE(!d.ImgGrnLED7->image(1)->isHidden(), !lowBattRed);
    QCOMPARE(!d.ImgRedLED8->image(1)->isHidden(), pwrFailRed);
    QCOMPARE(!d.ImgGrnLED8->image(1)->isHidden(), !pwrFailRed);
    // The indicators are lit pictures only.
    for (Lamp *l : {d.ImgRedLED9, d.ImgGrnLED7, d.ImgRedLED8, d.ImgGrnLED8})
        QVERIFY(l->image(0)->isHidden());
    QVERIFY(f.ts.evm.transfers.isEmpty());
}

void TestPanelRefresh::gpio3FollowingLed1Timers_data()
{
    QTest::addColumn<int>("ledOn");
    QTest::addColumn<int>("ledPer");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("onMs");

    // Bit 7 belongs to the mode and is left out of the times: 94h is 20 steps of 10 ms, so 200 ms,
    // and 83h is 3 steps of 100 ms, so 300 ms.
    QTest::newRow("no period") << 0x05 << 0x00 << 0 << 50;
    QTest::newRow("one second") << 0x05 << 0x0A << 1000 << 50;
    QTest::newRow("mode On") << 0x94 << 0x83 << 300 << 200;
}

// GPIO3 following LED1: the lamp timers take LED1's timing whatever its
// mode; a period of 0 gives no ticks.
void TestPanelRefresh::gpio3FollowingLed1Timers()
{
    QFETCH(int, ledOn);
    QFETCH(int, ledPer);
    QFETCH(int, periodMs);
    QFETCH(int, onMs);

    StartedPanel f;
    frmDisplay &d = f.panel();
    auto &regs = f.app.core.Regs;
    regs[LED1_ON].Value = qint16(ledOn);
    regs[LED1_PER].Value = qint16(ledPer);
    // With bit 3 clear the level in bit 4 must be ignored. The level button is enabled beforehand,
    // so the refresh has to disable it. UpdatingPanel silences the LED1 list, so the write checked
    // below comes from the GPIO3 part of the refresh.
    regs[CON_CTRL2].Value = 0x10; // level bit set, but GPIO3 follows LED1
    d.togGPIO3Status->setEnabled(true);
    f.app.UpdatingPanel = true;

    d.UpdateControls();

    QCOMPARE(d.togGPIO3Cntl->text(), QStringLiteral("LED1"));
    QVERIFY(!d.togGPIO3Cntl->value());
    QVERIFY(!d.togGPIO3Status->isEnabled());
    QCOMPARE(d.togGPIO3Status->text(), QStringLiteral("OFF")); // left as it was
    QCOMPARE(d.Timer2->interval(), periodMs);
    QCOMPARE(d.Timer3->interval(), onMs);
    QCOMPARE(d.Timer2->isActive(), periodMs > 0);
    // The LED1 Write button was pressed: its two mode bits went out last.
    const Transfers sent = f.ts.evm.transfers;
    QCOMPARE(sent.mid(sent.size() - 2),
             writes(LED1_PER, {ledPer}) + writes(LED1_ON, {ledOn}));

    if (periodMs == 0) {
        // A running QTimer of interval 0 fires on each pass of the event loop. If Timer2 had been
        // started, the lamp would be lit by now and, with its 50 ms on-time, not yet dark again
        // after 30 ms.
        QTest::qWait(30);
        QVERIFY(!d.ImgGrnLED6->isLit());
        QVERIFY(!d.Timer3->isActive());
    }
}

void TestPanelRefresh::gpio3LevelOutput_data()
{
    QTest::addColumn<int>("conCtrl2");
    QTest::addColumn<QString>("levelCaption");

    // Bit 3 makes GPIO3 a level output and bit 4 is the level, so 08h is low and 18h high.
    QTest::newRow("level low") << 0x08 << "OFF";
    QTest::newRow("level high") << 0x18 << "ON";
}

void TestPanelRefresh::gpio3LevelOutput()
{
    QFETCH(int, conCtrl2);
    QFETCH(QString, levelCaption);

    StartedPanel f;
    frmDisplay &d = f.panel();
    f.app.core.Regs[CON_CTRL2].Value = qint16(conCtrl2);
    f.app.core.Regs[PGOODZ].Value = 0x00;
    // Both timers run beforehand, so the refresh has to stop them: as a level output GPIO3 no
    // longer flashes with LED1.
    d.Timer2->start(1000);
    d.Timer3->start(1000);
    f.app.UpdatingPanel = true;

    d.UpdateControls();

    QCOMPARE(d.togGPIO3Cntl->text(), QStringLiteral("LEVEL"));
    QVERIFY(d.togGPIO3Cntl->value());
    QVERIFY(d.togGPIO3Status->isEnabled());
    QCOMPARE(d.togGPIO3Status->text(), levelCaption);
    QCOMPARE(d.togGPIO3Status->value(), levelCaption == "ON");
    QVERIFY(!d.Timer2->isActive());
    QVERIFY(!d.Timer3->isActive());
    QVERIFY(!d.ImgGrnLED7->image(1)->isHidden()); // lamps drawn
    // A total of 22 would mean that LED1's pair went out although GPIO3 does not follow it.
    QCOMPARE(f.ts.evm.transfers.size(), 20);
}

QTEST_MAIN(TestPanelRefresh)
#include "tst_panelrefresh.moc"
