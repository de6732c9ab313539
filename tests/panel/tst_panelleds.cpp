#include "PanelTraffic.h"
#include "panel/LedTiming.h"
#include "platform/Lamp.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include "ExpectedBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestPanelLeds : public QObject {
    Q_OBJECT
private slots:
    void sliderCoupling_data();
    void sliderCoupling();
    void readouts_data();
    void readouts();
    void dutyButtonTwiceRestores();
    void modeEnablesTimingControls_data();
    void modeEnablesTimingControls();
    void modeIgnoredWhileUpdatingPanel();
    void blinkWrite_data();
    void blinkWrite();
    void off01WriteKeepsTimingBits();
    void writeButtonWritesOnce();
    void gpio3LampFollowsMode_data();
    void gpio3LampFollowsMode();
    void lampTimerTicks_data();
    void lampTimerTicks();
    void lampFlashesWithLed1();
    void ledRead_data();
    void ledRead();
    void gpio3ControlDown();
    void gpio3ControlUp();
    void gpio3LevelToggle();
    void controlsWithoutValueSetNothing_data();
    void controlsWithoutValueSetNothing();
};

namespace {

// A user's move of a slider (the handler runs; a value set from code would
// not run it).
void move(Slider *slider, int value)
{
    slider->setValue(value);
}

void choose(ListBox *list, int index)
{
    // A Qt combo box emits activated() for a user's choice, not for setCurrentIndex(), so the
    // signal is sent by hand. The index goes first because the handlers must find the new one.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// One LED section's controls and timing values, so that one table drives
// both flashers.
struct Led {
    // The pointers lead into the panel given to section(), so a Led must not outlive its fixture.
    // The last two reach the panel's own numbers, so they show what a handler has just left there.
    qint16 onReg;
    qint16 perReg;
    ListBox *mode;
    Slider *on;
    Slider *period;
    QLineEdit *onText;
    QLineEdit *periodText;
    QLineEdit *rate;
    QPushButton *duty;
    CommandButton3D *read;
    CommandButton3D *write;
    double *onTime;
    double *periodSeconds;
};

// LED2's inputs are usable on the QMX81341 only.
QString deviceFor(int led)
{
    // click() does nothing on a disabled QPushButton, so a LED2 test that presses the Duty/Rate
    // button needs this device. Tests that only move sliders or emit a list signal can use the
    // default panel.
    return led == 1 ? QStringLiteral("QMX81340") : QStringLiteral("QMX81341");
}

Led section(frmDisplay &d, int led)
{
    // The values are filled in by position, so their order must match the fields of Led. Anything
    // but 1 gives LED2, and a test names the other section as 3 - led: 3 - 1 = 2, 3 - 2 = 1.
    if (led == 1)
        return {LED1_ON,       LED1_PER,      d.cboLED1,    d.sldLED1on, d.sldLED1period,
                d.txtLED1on,   d.txtLED1period, d.txtLED1Rate, d.cmdDuty1, d.cmdReadLED1,
                d.cmdWriteLED1, &d.LED1OnTime, &d.LED1Period};
    return {LED2_ON,       LED2_PER,      d.cboLED2,    d.sldLED2on, d.sldLED2period,
            d.txtLED2on,   d.txtLED2period, d.txtLED2Rate, d.cmdDuty2, d.cmdReadLED2,
            d.cmdWriteLED2, &d.LED2OnTime, &d.LED2Period};
}

// The battery indicators drawn opposite to what PGOODZ 40h gives (Low Batt
// red, Pwr Fail green), and whether they now show what it gives.
void drawBatteryOpposite(frmDisplay &d)
{
    // Picture 1 of a lamp is its lit one. 40h has bit 6 (Low Batt) set and bit 7 (Pwr Fail) clear.
    // Starting from the reverse, all four pictures have to change, so a handler that leaves out
    // the redraw cannot pass.
    d.ImgRedLED9->image(1)->setVisible(false);
    d.ImgGrnLED7->image(1)->setVisible(true);
    d.ImgRedLED8->image(1)->setVisible(true);
    d.ImgGrnLED8->image(1)->setVisible(false);
}

bool batteryShowsLowBattOnly(frmDisplay &d)
{
    // isHidden() tells what the picture itself was told; isVisible() would also be false whenever
    // the window around it is not shown.
    return !d.ImgRedLED9->image(1)->isHidden() && d.ImgGrnLED7->image(1)->isHidden()
           && d.ImgRedLED8->image(1)->isHidden() && !d.ImgGrnLED8->image(1)->isHidden();
}

QList<QWidget *> timingControls(frmDisplay &d, int led)
{
    if (led == 1)
        return {d.txtLED1on, d.txtLED1period, d.sldLED1on, d.sldLED1period, d.txtLED1Rate};
    return {d.txtLED2on, d.txtLED2period, d.sldLED2on, d.sldLED2period, d.txtLED2Rate};
}

} // namespace

void TestPanelLeds::sliderCoupling_data()
{
    QTest::addColumn<int>("led");
    QTest::addColumn<bool>("movePeriod");
    QTest::addColumn<int>("onBefore");
    QTest::addColumn<int>("periodBefore");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<int>("onAfter");
    QTest::addColumn<int>("periodAfter");

    // The on-time may not exceed the period. 127 steps are 1270 ms, so the period rises to 13
    // (1300 ms), the first step that holds it; a period cut to 2 (200 ms) pulls an on-time of 50
    // down to 20. At 10 and 1 both are 100 ms and nothing gives way.
    for (int led : {1, 2}) {
        QTest::addRow("LED%d on-time up to 127", led) << led << false << 1 << 1 << 127 << 127 << 13;
        QTest::addRow("LED%d period down to 2", led) << led << true << 50 << 5 << 2 << 20 << 2;
        QTest::addRow("LED%d equal times", led) << led << false << 5 << 1 << 10 << 10 << 1;
        QTest::addRow("LED%d period down to 0", led) << led << true << 3 << 1 << 0 << 0 << 0;
    }
}

// The slider moved keeps its value, the other gives way; nothing goes to
// the chip and the section is marked.
void TestPanelLeds::sliderCoupling()
{
    QFETCH(int, led);
    QFETCH(bool, movePeriod);
    QFETCH(int, onBefore);
    QFETCH(int, periodBefore);
    QFETCH(int, moveTo);
    QFETCH(int, onAfter);
    QFETCH(int, periodAfter);

    StartedPanel f(deviceFor(led));
    frmDisplay &d = f.panel();
    const Led x = section(d, led);
    const Led other = section(d, 3 - led);
    x.on->setValueFromCode(onBefore);
    x.period->setValueFromCode(periodBefore);

    move(movePeriod ? x.period : x.on, moveTo);

    QCOMPARE(x.on->value(), onAfter);
    QCOMPARE(x.period->value(), periodAfter);
    QCOMPARE(x.onText->text(), QStringLiteral("%1 ms").arg(onAfter * 10));
    QCOMPARE(x.periodText->text(), QStringLiteral("%1 ms").arg(periodAfter * 100));
    QCOMPARE(*x.onTime, onAfter * 10.0);
    QCOMPARE(*x.periodSeconds, LedTiming::periodValue(periodAfter));
    QCOMPARE(x.write->foreColor(), Colors::Red);
    QVERIFY(f.ts.evm.transfers.isEmpty());
    // The other section keeps its start values.
    QCOMPARE(other.on->value(), 1);
    QCOMPARE(other.period->value(), 1);
    QCOMPARE(other.onText->text(), QStringLiteral("10 ms"));
    QCOMPARE(other.periodText->text(), QStringLiteral("100 ms"));
    QCOMPARE(*other.onTime, 10.0);
    QCOMPARE(*other.periodSeconds, LedTiming::periodValue(1));
    QCOMPARE(other.write->foreColor(), -1);
}

void TestPanelLeds::readouts_data()
{
    QTest::addColumn<int>("led");
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("duty");
    QTest::addColumn<QString>("rate");

    for (int led : {1, 2}) {
        // Duty is on-time over period, rate is one over the period: 1270 / 1300 ms is 0.977 and 1
        // / 1.3 s is 0.77 Hz. With both sliders at zero there is nothing to divide by, and the
        // fixed read-outs 0.000 and 1.00 Hz are expected.
        QTest::addRow("LED%d 127 by 13", led) << led << 127 << 13 << "0.977" << "0.77 Hz";
        QTest::addRow("LED%d period 3", led) << led << 10 << 3 << "0.333" << "3.33 Hz";
        QTest::addRow("LED%d period 127", led) << led << 10 << 127 << "0.008" << "0.08 Hz";
        QTest::addRow("LED%d both zero", led) << led << 0 << 0 << "0.000" << "1.00 Hz";
    }
}

// The read-out after a move, as duty cycle and, after the Duty/Rate button,
// as rate.
void TestPanelLeds::readouts()
{
    QFETCH(int, led);
    QFETCH(int, on);
    QFETCH(int, period);
    QFETCH(QString, duty);
    QFETCH(QString, rate);

    StartedPanel f(deviceFor(led));
    frmDisplay &d = f.panel();
    const Led x = section(d, led);
    const Led other = section(d, 3 - led);
    x.on->setValueFromCode(on);
    move(x.period, period);
    QCOMPARE(x.rate->text(), duty);
    QCOMPARE(x.rate->toolTip(), QStringLiteral("Duty cycle."));

    x.duty->click();
    QCOMPARE(x.duty->text(), QStringLiteral("Rate"));
    QCOMPARE(x.duty->toolTip(), QStringLiteral("Click here to change to duty cycle."));
    QCOMPARE(x.rate->text(), rate);
    QCOMPARE(x.rate->toolTip(), QStringLiteral("Flashes per second (Frequency)."));

    // A move while the button reads "Rate" shows the rate.
    move(x.on, on == 0 ? 0 : on - 1);
    // Stepping down and back makes this a real change of value, and one step down cannot pass the
    // period and pull it along. At 0 there is no lower step, so both moves set 0.
    move(x.on, on);
    QCOMPARE(x.rate->text(), rate);
    // The other section untouched.
    QCOMPARE(other.duty->text(), QStringLiteral("Duty"));
    QCOMPARE(other.rate->text(), QStringLiteral("0.100"));
    QCOMPARE(other.rate->toolTip(), QStringLiteral("Duty cycle."));
}

void TestPanelLeds::dutyButtonTwiceRestores()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    d.cmdDuty1->click();
    d.cmdDuty1->click();
    QCOMPARE(d.cmdDuty1->text(), QStringLiteral("Duty"));
    QCOMPARE(d.cmdDuty1->toolTip(), QStringLiteral("Click here to change to rate in Hertz."));
    QCOMPARE(d.txtLED1Rate->text(), QStringLiteral("0.100"));
    QCOMPARE(d.txtLED1Rate->toolTip(), QStringLiteral("Duty cycle."));
}

void TestPanelLeds::modeEnablesTimingControls_data()
{
    QTest::addColumn<int>("led");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("enabled");

    for (int led : {1, 2}) {
        // The index is the mode as two binary digits, 00, 01, 10 and 11, so "Blink" is 2 and "On"
        // is 3. Only "Blink" uses the times.
        QTest::addRow("LED%d Off(00)", led) << led << 0 << false;
        QTest::addRow("LED%d Off(01)", led) << led << 1 << false;
        QTest::addRow("LED%d Blink", led) << led << 2 << true;
        QTest::addRow("LED%d On", led) << led << 3 << false;
    }
}

void TestPanelLeds::modeEnablesTimingControls()
{
    QFETCH(int, led);
    QFETCH(int, index);
    QFETCH(bool, enabled);

    StartedPanel f;
    frmDisplay &d = f.panel();
    ListBox *list = led == 1 ? d.cboLED1 : d.cboLED2;
    // "Blink" first enables the timing controls, so the other modes have to disable them and
    // cannot pass by doing nothing.
    choose(list, 2);
    choose(list, index);

    for (QWidget *w : timingControls(d, led))
        QCOMPARE(w->isEnabled(), enabled);
    // The choice is written at once, so the mark ends black.
    QCOMPARE((led == 1 ? d.cmdWriteLED1 : d.cmdWriteLED2)->foreColor(), Colors::Black);
}

void TestPanelLeds::modeIgnoredWhileUpdatingPanel()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    // With this flag set a mode list must neither write, enable controls nor mark its button.
    // Without it setListIndex() does run the handler, which is where the write-back in ledRead()
    // comes from.
    f.app.UpdatingPanel = true;

    d.cboLED1->setListIndex(2);
    d.cboLED2->setListIndex(2);

    QVERIFY(f.ts.evm.transfers.isEmpty());
    QVERIFY(!d.sldLED1on->isEnabled());
    QVERIFY(!d.txtLED2Rate->isEnabled());
    QCOMPARE(d.cmdWriteLED1->foreColor(), -1);
    QCOMPARE(d.cmdWriteLED2->foreColor(), -1);
}

void TestPanelLeds::blinkWrite_data()
{
    QTest::addColumn<int>("led");
    QTest::newRow("LED1") << 1;
    QTest::newRow("LED2") << 2;
}

// "Blink" with on-time 5 and period 20: bit by bit, on-time first, then the
// mode digits.
void TestPanelLeds::blinkWrite()
{
    QFETCH(int, led);

    StartedPanel f;
    frmDisplay &d = f.panel();
    const bool one = led == 1;
    const qint16 on = one ? LED1_ON : LED2_ON;
    const qint16 per = one ? LED1_PER : LED2_PER;
    move(one ? d.sldLED1period : d.sldLED2period, 20);
    move(one ? d.sldLED1on : d.sldLED2on, 5);
    f.markLog();

    choose(one ? d.cboLED1 : d.cboLED2, 2);

    // Seven writes send the timing from bit 6 down to bit 0, each holding the bits so far: 5 is
    // 0000101, so 04h appears at bit 2 and 05h at bit 0; 20 is 0010100, giving 10h, then 14h. Mode
    // 2 is binary 10: the 1 goes to bit 7 of the period (94h), the 0 to bit 7 of the on-time
    // (05h).
    const Transfers expected = writes(on, {0, 0, 0, 0, 0x04, 0x04, 0x05})
                               + writes(per, {0, 0, 0x10, 0x10, 0x14, 0x14, 0x14})
                               + writes(per, {0x94}) + writes(on, {0x05});
    QCOMPARE(f.ts.evm.transfers, expected);
    QCOMPARE(f.stored(on), 0x05);
    QCOMPARE(f.stored(per), 0x94);
    QCOMPARE(f.regs().txtReg[size_t(on)]->text(), QStringLiteral("5"));
    QCOMPARE(f.regs().txtReg[size_t(per)]->text(), QStringLiteral("94"));
    // The rows shown: LED1 on-time then period, LED2 period then on-time.
    QStringList shown;
    // The log has one row per register with the final value in decimal (94h is 148), not the
    // single steps. Its order differs between the LEDs although their transfers run in the same
    // order.
    for (const QString &line : f.newLogLines())
        if (line.startsWith(level3(QStringLiteral("   Writing Prg Reg "))))
            shown << line;
    const QString onRow = level3(QStringLiteral("   Writing Prg Reg %1 = 5").arg(on));
    const QString perRow = level3(QStringLiteral("   Writing Prg Reg %1 = 148").arg(per));
    QCOMPARE(shown, one ? (QStringList{onRow, perRow}) : (QStringList{perRow, onRow}));
    QCOMPARE((one ? d.cmdWriteLED1 : d.cmdWriteLED2)->foreColor(), Colors::Black);
    for (QWidget *w : timingControls(d, led))
        QVERIFY(w->isEnabled());
    // Only LED1 drives the GPIO3 lamp.
    QCOMPARE(d.Timer2->isActive(), one);
    if (one) {
        QCOMPARE(d.Timer2->interval(), 2000);
        QCOMPARE(d.Timer3->interval(), 50);
    }
}

void TestPanelLeds::off01WriteKeepsTimingBits()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    choose(d.cboLED1, 2);
    // The sliders still stand at 1, so the times 14h and 05h in the writes below can only come
    // from the stored registers. Clearing the record drops the traffic of the "Blink" choice.
    f.app.core.Regs[LED1_ON].Value = 0x05;
    f.app.core.Regs[LED1_PER].Value = 0x94;
    f.ts.evm.clearRecord();

    choose(d.cboLED1, 1);

    // Mode 1 is binary 01: bit 7 of the period is cleared, 94h to 14h, and bit 7 of the on-time is
    // set, 05h to 85h. No timing bits are sent.
    QCOMPARE(f.ts.evm.transfers, writes(LED1_PER, {0x14}) + writes(LED1_ON, {0x85}));
    QCOMPARE(f.stored(LED1_ON), 0x85);
    QCOMPARE(f.stored(LED1_PER), 0x14);
    for (QWidget *w : timingControls(d, 1))
        QVERIFY(!w->isEnabled());
}

// The list handler that the Write runs presses the button again: that press
// does nothing.
void TestPanelLeds::writeButtonWritesOnce()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    d.cmdWriteLED1->setForeColor(Colors::Red);

    d.cmdWriteLED1->click();

    // Mode 00 sends just the two mode bits, though both sliders stand at 1. A second press let
    // through would repeat the pair.
    QCOMPARE(f.ts.evm.transfers, writes(LED1_PER, {0}) + writes(LED1_ON, {0}));
    QCOMPARE(d.cmdWriteLED1->foreColor(), Colors::Black);
}

void TestPanelLeds::gpio3LampFollowsMode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("onTime");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("flashing");

    QTest::newRow("Off(00)") << 0 << 5 << false << false;
    QTest::newRow("Off(01)") << 1 << 5 << false << false;
    QTest::newRow("Blink") << 2 << 5 << true << true; // keeps its picture until a tick
    QTest::newRow("Blink, no on-time") << 2 << 0 << false << false;
    QTest::newRow("On") << 3 << 5 << true << false;
}

void TestPanelLeds::gpio3LampFollowsMode()
{
    QFETCH(int, index);
    QFETCH(int, onTime);
    QFETCH(bool, lit);
    QFETCH(bool, flashing);

    StartedPanel f;
    frmDisplay &d = f.panel();
    move(d.sldLED1on, onTime);
    // Lit and running beforehand, so the off rows have to darken the lamp and stop the timer. The
    // 5 s interval keeps a tick from coming before the choice.
    d.ImgGrnLED6->setLit(true);
    d.Timer2->start(5000);

    choose(d.cboLED1, index);

    QCOMPARE(d.ImgGrnLED6->isLit(), lit);
    QCOMPARE(d.Timer2->isActive(), flashing);
}

void TestPanelLeds::lampTimerTicks_data()
{
    QTest::addColumn<int>("onTime");
    // Long enough that no real tick comes between the steps on a busy machine.
    QTest::newRow("on-time 5 s") << 5000;
    QTest::newRow("no on-time") << 0;
}

// A period tick lights the lamp and starts the on-time, which ends it; an
// on-time of 0 gives no end tick.
void TestPanelLeds::lampTimerTicks()
{
    QFETCH(int, onTime);

    StartedPanel f;
    frmDisplay &d = f.panel();
    // The start-up left the lamp flashing with LED1; drive the ticks by hand.
    d.Timer2->stop();
    d.Timer3->stop();
    // With an on-time of 0 the period tick must leave Timer3 stopped, since a QTimer of interval 0
    // would fire as soon as the event loop is free. The end tick below is called by hand in both
    // rows.
    d.Timer3->setInterval(onTime);

    d.Timer2_Timer();
    QVERIFY(d.ImgGrnLED6->isLit());
    QCOMPARE(d.Timer3->isActive(), onTime > 0);

    d.Timer3_Timer();
    QVERIFY(!d.ImgGrnLED6->isLit());
    QVERIFY(!d.Timer3->isActive());
}

// "Blink" with on-time 20 and period 5: the lamp lights every 500 ms for
// 200 ms, by the timers alone.
void TestPanelLeds::lampFlashesWithLed1()
{
    StartedPanel f;
    frmDisplay &d = f.panel();
    move(d.sldLED1period, 5);
    move(d.sldLED1on, 20);
    choose(d.cboLED1, 2);
    QCOMPARE(d.Timer2->interval(), 500);
    QCOMPARE(d.Timer3->interval(), 200);
    QVERIFY(!d.ImgGrnLED6->isLit());

    // The macro runs the event loop while it waits; without that no timer would fire. 1500 ms
    // leaves room for three periods on a slow machine, 1000 ms for the 200 ms of light.
    QTRY_VERIFY_WITH_TIMEOUT(d.ImgGrnLED6->isLit(), 1500);
    QTRY_VERIFY_WITH_TIMEOUT(!d.ImgGrnLED6->isLit(), 1000);
}

void TestPanelLeds::ledRead_data()
{
    QTest::addColumn<int>("led");
    QTest::addColumn<int>("chipOn");
    QTest::addColumn<int>("chipPer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("onText");
    QTest::addColumn<QString>("periodText");
    QTest::addColumn<QString>("duty");

    for (int led : {1, 2}) {
        // 85h has bit 7 set and 0Ah has not, so the mode digits are 0 (period) and 1 (on-time),
        // index 1. The lower seven bits are the times: 5 is 50 ms, 10 is 1000 ms, and 50 / 1000 is
        // 0.050. In the second row 1270 / 100 gives 12.700.
        QTest::addRow("LED%d 85h/0Ah", led) << led << 0x85 << 0x0A << 1 << "50 ms" << "1000 ms" << "0.050";
        // Read as is: the on-time above the period stands.
        QTest::addRow("LED%d 7Fh/01h", led) << led << 0x7F << 0x01 << 0 << "1270 ms" << "100 ms" << "12.700";
    }
}

// The section from the chip; setting the mode list writes the mode back,
// period register first.
void TestPanelLeds::ledRead()
{
    QFETCH(int, led);
    QFETCH(int, chipOn);
    QFETCH(int, chipPer);
    QFETCH(int, mode);
    QFETCH(QString, onText);
    QFETCH(QString, periodText);
    QFETCH(QString, duty);

    StartedPanel f(deviceFor(led));
    frmDisplay &d = f.panel();
    const Led x = section(d, led);
    const Led other = section(d, 3 - led);
    choose(x.mode, 2); // timing controls enabled before the read
    move(x.on, 3);     // marked
    // Set after the choice above, which writes both registers and would overwrite these bytes.
    f.ts.evm.chip[size_t(x.onReg)] = quint8(chipOn);
    f.ts.evm.chip[size_t(x.perReg)] = quint8(chipPer);
    f.ts.evm.clearRecord();

    x.read->click();

    const Transfers expected = Transfers{{kRead, x.onReg, qint16(chipOn), 0},
                                         {kRead, x.perReg, qint16(chipPer), 0}}
                               + writes(x.perReg, {chipPer}) + writes(x.onReg, {chipOn});
    QCOMPARE(f.ts.evm.transfers, expected);
    QCOMPARE(x.on->value(), chipOn & 127);
    QCOMPARE(x.period->value(), chipPer & 127);
    QCOMPARE(x.mode->ListIndex(), mode);
    for (QWidget *w : timingControls(d, led))
        QVERIFY(!w->isEnabled());
    QCOMPARE(x.onText->text(), onText);
    QCOMPARE(x.periodText->text(), periodText);
    QCOMPARE(x.rate->text(), duty);
    QCOMPARE(*x.onTime, (chipOn & 127) * 10.0);
    QCOMPARE(*x.periodSeconds, LedTiming::periodValue(chipPer & 127));
    QCOMPARE(x.write->foreColor(), Colors::Black);
    QCOMPARE(f.regs().txtReg[size_t(x.onReg)]->text(), hexText(qint16(chipOn)));
    QCOMPARE(f.regs().txtReg[size_t(x.perReg)]->text(), hexText(qint16(chipPer)));
    QCOMPARE(other.on->value(), 1);
    QCOMPARE(other.onText->text(), QStringLiteral("10 ms"));
}

void TestPanelLeds::gpio3ControlDown()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    // Bit 3 makes GPIO3 a level output: C5h becomes CDh and the other bits stay. The register is
    // read first, so the new value builds on what the chip holds now.
    f.ts.evm.chip[CON_CTRL2] = 0xC5;
    f.app.core.Regs[PGOODZ].Value = 0x40;
    drawBatteryOpposite(d);
    d.ImgGrnLED6->setLit(true);
    d.Timer2->start(1000);
    d.Timer3->start(1000);

    QTest::mouseClick(d.togGPIO3Cntl, Qt::LeftButton);

    QCOMPARE(f.ts.evm.transfers, (Transfers{{kRead, CON_CTRL2, 0xC5, 0}, {kWrite, CON_CTRL2, 0xCD, 0}}));
    QCOMPARE(d.togGPIO3Cntl->text(), QStringLiteral("LEVEL"));
    QVERIFY(d.togGPIO3Status->isEnabled());
    QVERIFY(!d.Timer2->isActive());
    QVERIFY(!d.Timer3->isActive());
    QVERIFY(d.ImgGrnLED6->isLit()); // frozen
    QVERIFY(batteryShowsLowBattOnly(d)); // the status lamps redrawn
    QCOMPARE(f.regs().txtReg[CON_CTRL2]->text(), QStringLiteral("CD"));
    QCOMPARE(f.newLogLines().last(), level3(QString()));
}

void TestPanelLeds::gpio3ControlUp()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    f.ts.evm.chip[CON_CTRL2] = 0x08;
    // The toggle starts down, so the click releases it and clears bit 3, 08h to 00h. This
    // preparation must send nothing, or it would show in the transfers below.
    d.togGPIO3Cntl->setValue(true);
    d.togGPIO3Status->setEnabled(true);
    d.ImgGrnLED6->setLit(true);

    QTest::mouseClick(d.togGPIO3Cntl, Qt::LeftButton);

    // Giving GPIO3 back to LED1 also writes LED1's mode, period register first; here that is 00,
    // which darkens the lamp.
    QCOMPARE(f.ts.evm.transfers, (Transfers{{kRead, CON_CTRL2, 0x08, 0}, {kWrite, CON_CTRL2, 0x00, 0}})
                                     + writes(LED1_PER, {0}) + writes(LED1_ON, {0}));
    QCOMPARE(d.togGPIO3Cntl->text(), QStringLiteral("LED1"));
    QVERIFY(!d.togGPIO3Status->isEnabled());
    QVERIFY(!d.ImgGrnLED6->isLit()); // LED1 is off
    QCOMPARE(f.newLogLines().last(), level3(QString()));
}

void TestPanelLeds::gpio3LevelToggle()
{
    StartedPanel f;
    f.markLog();
    frmDisplay &d = f.panel();
    f.ts.evm.chip[CON_CTRL2] = 0x08;
    // Qt passes no mouse clicks to a disabled widget, and this button is disabled while GPIO3
    // follows LED1.
    d.togGPIO3Status->setEnabled(true);
    f.app.core.Regs[PGOODZ].Value = 0x40;
    drawBatteryOpposite(d);

    QTest::mouseClick(d.togGPIO3Status, Qt::LeftButton);

    QVERIFY(batteryShowsLowBattOnly(d));
    // The level is bit 4, so 08h becomes 18h; bit 3 has to survive or GPIO3 would fall back to
    // LED1.
    QCOMPARE(f.ts.evm.transfers, (Transfers{{kRead, CON_CTRL2, 0x08, 0}, {kWrite, CON_CTRL2, 0x18, 0}}));
    QCOMPARE(d.togGPIO3Status->text(), QStringLiteral("ON"));
    QCOMPARE(f.newLogLines().last(), level3(QString()));
}

void TestPanelLeds::controlsWithoutValueSetNothing_data()
{
    QTest::addColumn<QString>("how");    // how the register came to hold no value
    QTest::addColumn<int>("noValue");    // that register
    QTest::addColumn<QString>("action"); // what then presses LED1's Write
    QTest::addColumn<bool>("modeChosen"); // the engineer chose LED1's mode before
    QTest::addColumn<Transfers>("ledWrites"); // what reaches LED1_ON and LED1_PER
    QTest::addColumn<QString>("notice");

    const QString both = ExpectedBoxes::noValueNotice(QStringLiteral("09h (LED1_ON)"))
                         + QStringLiteral("\rRegister 0Ah (LED1_PER) was not set from the panel: "
                                          "a control of it shows no value read from the chip.");
    const QString perMissing =
        ExpectedBoxes::noValueNotice(QStringLiteral("0Ah (LED1_PER)"))
        + QStringLiteral("\rRegister 09h (LED1_ON) was not set from the panel: a control of it "
                         "shows no value read from the chip.");
    // The memory's LED1_PER goes out as it is, not with the Off that the mode
    // list still showed.
    QTest::newRow("recall, LED1_ON without value, Write All")
        << "recall" << int(LED1_ON) << "Write All" << false << writes(LED1_PER, {0x85}) << both;
    QTest::newRow("recall, LED1_PER without value, Write All")
        << "recall" << int(LED1_PER) << "Write All" << false << writes(LED1_ON, {0x85})
        << perMissing;
    QTest::newRow("row Read failed, GPIO3 to LED1")
        << "row Read" << int(LED1_ON) << "GPIO3 to LED1" << false << Transfers{} << both;
    // Chosen by the engineer, the mode holds a value again: LED1_PER takes
    // it, with the period the table gave the slider.
    QTest::newRow("recall, LED1_ON without value, Blink chosen")
        << "recall" << int(LED1_ON) << "Write All" << true
        << writes(LED1_PER, {0x85, 0x85, 0x85, 0x85, 0x85, 0x85, 0x85, 0x85, 0x85})
        << ExpectedBoxes::noValueNotice(QStringLiteral("09h (LED1_ON)"));
}

// A control that a refresh left as it was for want of a value holds none
// either: LED1's Write takes no field from it, and says so in the action's
// one box, until the table or the engineer sets it.
void TestPanelLeds::controlsWithoutValueSetNothing()
{
    QFETCH(QString, how);
    QFETCH(int, noValue);
    QFETCH(QString, action);
    QFETCH(bool, modeChosen);
    QFETCH(Transfers, ledWrites);
    QFETCH(QString, notice);

    // A device whose LED rows the register window offers.
    StartedPanel f(QStringLiteral("QMX81342"));
    frmDisplay &d = f.panel();
    SimulatedEvm &evm = f.ts.evm;
    auto &regs = f.app.core.Regs;
    evm.chip[CON_CTRL2] = 0x08; // GPIO3 a level output
    d.cmdReadAll->press();      // LED1 Off, as the chip's zeros say
    QCOMPARE(d.cboLED1->ListIndex(), 0);
    if (how == QLatin1String("recall")) {
        // A memory saved while one LED1 register held no value; the other
        // says Blink.
        regs[LED1_ON].Value = 0x85;
        regs[LED1_PER].Value = 0x85;
        regs[size_t(noValue)].Value = -1;
        d.UpdateControls();
    } else {
        evm.chip[LED1_ON] = 0x05;
        evm.chip[LED1_PER] = 0x85;
        evm.failRegister(noValue);
        f.regs().cmdRead[size_t(noValue)]->click();
        evm.clearFailures();
    }
    QCOMPARE(f.stored(noValue), -1);
    if (modeChosen) {
        f.ts.boxes.expect(ExpectedBoxes::noValueNotice(QStringLiteral("09h (LED1_ON)")));
        choose(d.cboLED1, 2);
        QVERIFY(f.ts.boxes.allShown());
    }
    const std::array<quint8, 13> chipBefore = evm.chip;
    evm.clearRecord();
    f.ts.boxes.expect(notice);

    if (action == QLatin1String("Write All"))
        d.cmdWriteAll->press();
    else
        QTest::mouseClick(d.togGPIO3Cntl, Qt::LeftButton);

    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    Transfers led;
    for (const Transfer &t : writesOnly(evm.transfers))
        if (t.reg == LED1_ON || t.reg == LED1_PER)
            led.append(t);
    QCOMPARE(led, ledWrites);
    QCOMPARE(evm.chip[size_t(noValue)], chipBefore[size_t(noValue)]);
    QCOMPARE(f.stored(noValue), -1);
    if (how == QLatin1String("recall")) {
        const qint16 other = noValue == LED1_ON ? LED1_PER : LED1_ON;
        QCOMPARE(evm.chip[size_t(other)], quint8(0x85));
        QCOMPARE(f.stored(other), qint16(0x85));
    }
}

// QTEST_MAIN creates the application object that widgets need. The class is declared in a source
// file, so moc's code for it is included after it.
QTEST_MAIN(TestPanelLeds)
#include "tst_panelleds.moc"
