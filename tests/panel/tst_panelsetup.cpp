/*
 * Builds the panel form through PanelFixture and checks what its controls hold as created, after
 * the start values are applied, and after clicks or a resize. Tests with many cases come in pairs:
 * a _data method fills a table, and the method of the same name runs once per row with a new
 * fixture. Rows name controls by string, because no form exists while a table is filled; a lookup
 * then finds the live widget. The start-value tests must call startValues() before reading
 * anything, while the creation tests leave that call out on purpose.
 */
#include "PanelFixture.h"
#include "panel/PanelDesign.h"
#include "platform/Lamp.h"
#include "platform/Resizer.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton3D.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// Turns the list name carried by a data row into the widget of the form under test. An unknown
// name yields a null pointer, so a list used in a row needs an entry here first.
ListBox *listNamed(frmDisplay &d, const QString &name)
{
    const QHash<QString, ListBox *> lists = {
        {"cboMemPhase", d.cboMemPhase}, {"cboCorePhase", d.cboCorePhase},
        {"cboCoreV", d.cboCoreV},       {"cboCoreSlew", d.cboCoreSlew},
        {"cboLDO1", d.cboLDO1},         {"cboLDO2", d.cboLDO2},
        {"cboLED1", d.cboLED1},         {"cboLED2", d.cboLED2}};
    return lists.value(name);
}

// Keeps the order of the entries, so comparing the result with an expected list checks positions
// as well as texts. An empty list gives an empty QStringList, which is what the "empty" rows
// expect.
QStringList itemsOf(const ListBox *list)
{
    QStringList items;
    for (int i = 0; i < list->ListCount(); ++i)
        items << list->List(i);
    return items;
}

// Shared by both LDO rows of the QMX81340. The two differ only in the start index: 3 is "1.30V"
// for cboLDO1 and 2 is "1.10V" for cboLDO2.
const QStringList kQmx81340Ldo = {"1.00V", "1.05V", "1.10V", "1.30V",
                                  "1.80V", "2.50V", "3.00V", "3.30V"};

} // namespace

// Qt Test runs the private slots in the order declared here and takes a slot ending in _data as
// the row source of its namesake. Each test builds its own fixture, so none depends on what an
// earlier one left behind.
class TestPanelSetup : public QObject {
    Q_OBJECT
private slots:
    void listItemsAndStart_data();
    void listItemsAndStart();
    void coreVoltageList();
    void ledSectionsByDevice_data();
    void ledSectionsByDevice();
    void startValuesWithoutEvm();
    void creationState_data();
    void creationState();
    void creationTooltips();
    void pollingSwitch();
    void resizeSplitsPanes_data();
    void resizeSplitsPanes();
};

// The index column is the zero-based entry selected after the start values are applied; -1 means
// that nothing is selected.
void TestPanelSetup::listItemsAndStart_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");

    // Both phase lists share these entries but start apart: index 2 is "0.50 Cycle" for the memory
    // list, index 3 is "0.75 Cycle" for the core list.
    const QStringList phases = {"0.00 Cycle", "0.25 Cycle", "0.50 Cycle", "0.75 Cycle"};
    // The expected start index 6 is "9.60mV/us", the last entry before "None".
    const QStringList slew = {"0.15mV/us", "0.30mV/us", "0.60mV/us", "1.20mV/us",
                              "2.40mV/us", "4.80mV/us", "9.60mV/us", "None"};
    const QStringList modes = {"Off(00)", "Off(01)", "Blink", "On"};
    // These five lists must come out the same for all three devices; just the LDO lists below
    // depend on the device.
    for (const QString device : {"QMX81340", "QMX81341", "QMX81342"}) {
        // newRow() takes a C string and copies it, so the joined temporary may end with the
        // statement. The device prefix keeps the row names distinct.
        const QByteArray d = device.toLatin1();
        QTest::newRow((d + " mem phase").constData()) << device << "cboMemPhase" << phases << 2;
        QTest::newRow((d + " core phase").constData()) << device << "cboCorePhase" << phases << 3;
        QTest::newRow((d + " slew").constData()) << device << "cboCoreSlew" << slew << 6;
        QTest::newRow((d + " led1").constData()) << device << "cboLED1" << modes << 0;
        QTest::newRow((d + " led2").constData()) << device << "cboLED2" << modes << 0;
    }
    QTest::newRow("QMX81340 ldo1") << "QMX81340" << "cboLDO1" << kQmx81340Ldo << 3;
    QTest::newRow("QMX81340 ldo2") << "QMX81340" << "cboLDO2" << kQmx81340Ldo << 2;
    // Index 3 selects "1.50V" here. Each LDO of this device has its own set of voltages, unlike
    // the QMX81340.
    QTest::newRow("QMX81341 ldo1") << "QMX81341" << "cboLDO1"
                                   << QStringList{"1.00V", "1.10V", "1.35V", "1.50V", "2.20V",
                                                  "2.60V", "2.85V", "3.15V"}
                                   << 3;
    QTest::newRow("QMX81341 ldo2") << "QMX81341" << "cboLDO2"
                                   << QStringList{"1.05V", "1.20V", "1.30V", "1.80V", "2.50V",
                                                  "2.80V", "3.00V", "3.30V"}
                                   << 2;
    // A device that is neither of the two above gets no LDO entries, so there is nothing to select
    // and the index stays -1.
    QTest::newRow("other ldo1 empty") << "QMX81342" << "cboLDO1" << QStringList{} << -1;
    QTest::newRow("other ldo2 empty") << "QMX81342" << "cboLDO2" << QStringList{} << -1;
}

void TestPanelSetup::listItemsAndStart()
{
    QFETCH(QString, device);
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    QFETCH(int, index);

    PanelFixture f(device);
    // The lists get their entries and selection here; on a new form they are still empty, as
    // creationTooltips() checks.
    f.startValues();
    ListBox *box = listNamed(f.panel(), list);
    QCOMPARE(itemsOf(box), items);
    QCOMPARE(box->ListIndex(), index);
}

// The list is regular except at its end: entries 0 to 30 rise by 25 mV from 0.800V to 1.550V, then
// entry 31 jumps 50 mV to 1.600V. The last entry is therefore compared by itself, outside the
// loop.
void TestPanelSetup::coreVoltageList()
{
    PanelFixture f;
    f.startValues();
    const QStringList items = itemsOf(f.panel().cboCoreV);
    QCOMPARE(items.size(), 32);
    for (int i = 0; i <= 30; ++i) {
        const int millivolts = 800 + 25 * i;
        // The remainder is padded to three digits. For i = 9 the sum is 1025 mV, which gives 1 and
        // "025", so "1.025V"; without the padding it would read "1.25V".
        QCOMPARE(items[i], QStringLiteral("%1.%2V").arg(millivolts / 1000).arg(millivolts % 1000, 3, 10,
                                                                                 QLatin1Char('0')));
    }
    QCOMPARE(items[30], QStringLiteral("1.550V"));
    QCOMPARE(items[31], QStringLiteral("1.600V"));
    QCOMPARE(f.panel().cboCoreV->ListIndex(), 0);
}

// The two flags are independent: the QMX81341 hides both LED frames yet leaves the LED2 controls
// enabled, while the QMX81340 hides the frames and disables those controls. The last row pins that
// the device name is matched with its case.
void TestPanelSetup::ledSectionsByDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("led2Usable");
    QTest::newRow("QMX81340") << "QMX81340" << false << false;
    QTest::newRow("QMX81341") << "QMX81341" << false << true;
    QTest::newRow("other device") << "QMX81342" << true << true;
    QTest::newRow("lower case is another device") << "qmx81340" << true << true;
}

void TestPanelSetup::ledSectionsByDevice()
{
    QFETCH(QString, device);
    QFETCH(bool, shown);
    QFETCH(bool, led2Usable);

    PanelFixture f(device);
    frmDisplay &d = f.panel();
    // isHidden() tells whether the frame itself was hidden, so the answer doesn't depend on the
    // form being on screen, as isVisible() would.
    QCOMPARE(!d.fraLED1->isHidden(), shown);
    QCOMPARE(!d.fraLED2->isHidden(), shown);
    const QList<QWidget *> led2 = {d.cboLED2,      d.cmdDuty2,      d.cmdReadLED2, d.cmdWriteLED2,
                                   d.sldLED2on,    d.sldLED2period, d.lblLED2[0],  d.lblLED2[1],
                                   d.lblLED2[2],   d.lblLED2[3]};
    for (QWidget *w : led2)
        QCOMPARE(w->isEnabled(), led2Usable);
    // The captions are compared in every row, so switching the controls off must not change their
    // texts.
    QCOMPARE(d.lblLED2[0]->text(), QStringLiteral("Per"));
    QCOMPARE(d.lblLED2[3]->text(), QStringLiteral("Period"));
    // LED1 is never touched by the device.
    QVERIFY(d.cboLED1->isEnabled());
    QVERIFY(d.cmdDuty1->isEnabled());
}

// Applies the start values after connectEvm() and checks that they reach the stored registers, the
// register window and the panel, while the list of EVM transfers stays empty.
void TestPanelSetup::startValuesWithoutEvm()
{
    PanelFixture f;
    f.connectEvm();
    // Both are set to values that differ from the expected result, so the checks at the end prove
    // that the start values reset them: entries 1 to 4 go from -1 to 0 and the busy flag goes back
    // to false.
    f.app.ConfigSaved = {0, -1, -1, -1, -1};
    f.app.ConfigClickBusy = true;
    f.startValues();
    frmDisplay &d = f.panel();

    // Registers 0 to 12 must hold their table default, with CON_CTRL2 as the one exception at
    // 0x80.
    for (int reg = 0; reg < 13; ++reg) {
        const qint16 expected = reg == CON_CTRL2 ? 0x80 : f.app.core.Regs[size_t(reg)].Default;
        QCOMPARE(f.stored(reg), expected);
    }
    // The loop compares against the register table itself, so a wrong default there would pass it.
    // These two literals pin the values independently.
    QCOMPARE(f.stored(CON_CTRL), 0xB0);
    QCOMPARE(f.stored(LDO_CTRL), 0x23);
    QVERIFY(f.ts.evm.transfers.isEmpty());

    // After the start values these four write buttons are marked red. The LED1 write button and
    // the DCDC3 read button must keep -1, so the marking doesn't spread to every button.
    for (CommandButton3D *w : {d.cmdWriteDCDC2, d.cmdWriteDCDC3, d.cmdWriteLDO1, d.cmdWriteLDO2})
        QCOMPARE(w->foreColor(), Colors::Red);
    QCOMPARE(d.cmdWriteLED1->foreColor(), -1);
    QCOMPARE(d.cmdReadDCDC3->foreColor(), -1);

    // The register window shows what the lists wrote, but CON_CTRL2's row
    // still shows its power-on value.
    QCOMPARE(f.regs().txtReg[CON_CTRL2]->text(), QStringLiteral("0"));
    QCOMPARE(f.regs().Reg05[7]->backColor(), Colors::Red);
    QCOMPARE(f.regs().txtReg[CON_CTRL]->text(), QStringLiteral("B0"));
    QCOMPARE(f.regs().txtReg[LDO_CTRL]->text(), QStringLiteral("23"));

    // All four sliders start at step 1. An on-time step is 10 ms and a period step is 100 ms,
    // which gives the texts below; the rate text is their ratio, 10 / 100 = 0.100.
    for (Slider *s : {d.sldLED1on, d.sldLED1period, d.sldLED2on, d.sldLED2period})
        QCOMPARE(s->value(), 1);
    QCOMPARE(d.txtLED1on->text(), QStringLiteral("10 ms"));
    QCOMPARE(d.txtLED2on->text(), QStringLiteral("10 ms"));
    QCOMPARE(d.txtLED1period->text(), QStringLiteral("100 ms"));
    QCOMPARE(d.txtLED2period->text(), QStringLiteral("100 ms"));
    QCOMPARE(d.txtLED1Rate->text(), QStringLiteral("0.100"));
    QCOMPARE(d.txtLED2Rate->toolTip(), QStringLiteral("Duty cycle."));
    // The two fields use different units: the on time is held in milliseconds (10.0), the period
    // in seconds (100 ms is 0.1).
    QCOMPARE(d.LED1OnTime, 10.0);
    QCOMPARE(d.LED2Period, 0.1);
    // At this point both LED lists stand on "Off(00)", and all ten timing controls are disabled.
    const QList<QWidget *> timing = {d.txtLED1on, d.txtLED1period, d.sldLED1on, d.sldLED1period,
                                     d.txtLED1Rate, d.txtLED2on,   d.txtLED2period, d.sldLED2on,
                                     d.sldLED2period, d.txtLED2Rate};
    for (QWidget *w : timing)
        QVERIFY(!w->isEnabled());

    // The options are numbered from 1, so slot 0 of both arrays is left out.
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!d.optConfig[size_t(i)]->value());
        QCOMPARE(f.app.ConfigSaved[size_t(i)], qint16(0));
    }
    QVERIFY(!f.app.ConfigClickBusy);
}

// The down column is the button's value and is separate from its caption, so a row can pin a
// button whose caption and value don't run in step.
void TestPanelSetup::creationState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    const char *offToggles[] = {"togCoreEnable", "togCoreDischg", "togMemEnable", "togMemDischg",
                                "togSysEnable",  "togSysDischg",  "togLDO1Enable", "togLDOSS",
                                "togLDO2Enable", "togLowRipple",  "togMaskDCDC1", "togMaskDCDC2",
                                "togMaskDCDC3",  "togMaskLDO1",   "togMaskLDO2",  "togMaskLowBatt",
                                "togMaskPwrFail"};
    for (const char *name : offToggles)
        QTest::newRow(name) << name << "OFF" << false << true;
    // For these, and for togCoreVset and togGPIO3Cntl below, the caption of the raised button
    // names a mode instead of "OFF".
    for (const char *name : {"togCoreMode", "togMemMode", "togSysMode"})
        QTest::newRow(name) << name << "PFM" << false << true;
    QTest::newRow("togCoreVset") << "togCoreVset" << "INT" << false << true;
    QTest::newRow("togGPIO3Cntl") << "togGPIO3Cntl" << "LED1" << false << true;
    QTest::newRow("togGPIO3Status") << "togGPIO3Status" << "OFF" << false << false;
    // Created pressed, but with the caption "OFF". The caption catches up when togPolling_Click()
    // runs, as pollingSwitch() shows.
    QTest::newRow("togPolling") << "togPolling" << "OFF" << true << true;
    QTest::newRow("togSingleStep") << "togSingleStep" << "<< Single-Step Mode = Off" << false << false;
}

void TestPanelSetup::creationState()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, down);
    QFETCH(bool, enabled);

    PanelFixture f;
    frmDisplay &d = f.panel();
    // Every name used in the rows needs an entry here, because the rows can't hold pointers to a
    // form that isn't built yet.
    const QHash<QString, ToggleButton *> toggles = {
        {"togCoreEnable", d.togCoreEnable},   {"togCoreMode", d.togCoreMode},
        {"togCoreDischg", d.togCoreDischg},   {"togCoreVset", d.togCoreVset},
        {"togMemEnable", d.togMemEnable},     {"togMemMode", d.togMemMode},
        {"togMemDischg", d.togMemDischg},     {"togSysEnable", d.togSysEnable},
        {"togSysMode", d.togSysMode},         {"togSysDischg", d.togSysDischg},
        {"togLDO1Enable", d.togLDO1Enable},   {"togLDOSS", d.togLDOSS},
        {"togLDO2Enable", d.togLDO2Enable},   {"togLowRipple", d.togLowRipple},
        {"togMaskDCDC1", d.togMaskDCDC1},     {"togMaskDCDC2", d.togMaskDCDC2},
        {"togMaskDCDC3", d.togMaskDCDC3},     {"togMaskLDO1", d.togMaskLDO1},
        {"togMaskLDO2", d.togMaskLDO2},       {"togMaskLowBatt", d.togMaskLowBatt},
        {"togMaskPwrFail", d.togMaskPwrFail}, {"togGPIO3Cntl", d.togGPIO3Cntl},
        {"togGPIO3Status", d.togGPIO3Status}, {"togPolling", d.togPolling},
        {"togSingleStep", d.togSingleStep}};
    ToggleButton *t = toggles.value(name);
    // A name missing from the table gives a null pointer; stopping here keeps the checks below
    // from using it.
    QVERIFY(t);
    QCOMPARE(t->text(), caption);
    QCOMPARE(t->value(), down);
    QCOMPARE(t->isEnabled(), enabled);
}

void TestPanelSetup::creationTooltips()
{
    PanelFixture f(QStringLiteral("QMX81342"));
    frmDisplay &d = f.panel();

    // Lists empty, timers stopped, no colour marks, no option chosen.
    for (ListBox *l : {d.cboCoreV, d.cboCoreSlew, d.cboCorePhase, d.cboMemPhase, d.cboLDO1, d.cboLDO2,
                       d.cboLED1, d.cboLED2}) {
        QCOMPARE(l->ListCount(), 0);
        QCOMPARE(l->ListIndex(), -1);
    }
    // The intervals are in milliseconds. Setting one doesn't start a timer, which is why the
    // activity is checked separately.
    QCOMPARE(d.Timer1->interval(), 1000);
    QCOMPARE(d.Timer2->interval(), 2000);
    QCOMPARE(d.Timer3->interval(), 2000);
    for (QTimer *t : {d.Timer1, d.Timer2, d.Timer3})
        QVERIFY(!t->isActive());
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(d.optConfig[size_t(i)]->text(), QString::number(i));
        QVERIFY(!d.optConfig[size_t(i)]->value());
    }
    QCOMPARE(d.lblNoEvm->text(), QStringLiteral("<< No EVM Connected >>"));
    QCOMPARE(d.cmdDuty1->text(), QStringLiteral("Duty"));

    QCOMPARE(d.togPolling->toolTip(), QStringLiteral("Allows real-time monitoring of all interrupts."));
    QCOMPARE(d.togLowRipple->toolTip(), QStringLiteral("For DC-to-DC converters only"));
    QCOMPARE(d.fraConfig->toolTip(), QStringLiteral("Temporary storage of different register values."));
    QCOMPARE(d.Frame2->toolTip(),
             QStringLiteral("When Active, These signals are masked from the /INT Pin on the controller."));
    QCOMPARE(d.txtLED1on->toolTip(), QStringLiteral("On time in ms (Range = 1 - 127 x10 ms steps)."));
    QCOMPARE(d.txtLED2on->toolTip(), QStringLiteral("On time in ms."));
    QCOMPARE(d.txtLED2period->toolTip(), QStringLiteral("Period in ms (Range = 1 - 127 x 100 ms steps)."));
    QCOMPARE(d.txtLED1Rate->toolTip(), QStringLiteral("Flashes per second (Frequency)."));
    QCOMPARE(d.cmdDuty2->toolTip(), QStringLiteral("Click here to change to rate in Hertz."));
    QCOMPARE(d.cmdReadLED2->toolTip(), QStringLiteral("Read LED 1 status."));
    QCOMPARE(d.cmdWriteLED2->toolTip(), QStringLiteral("Write to LED 1."));
    // The member names and the titles number the converters differently: core is DCDC3, memory is
    // DCDC2 and system is DCDC1.
    QCOMPARE(d.fraCore->title(), QStringLiteral("DCDC3"));
    QCOMPARE(d.fraMemory->title(), QStringLiteral("DCDC2"));
    QCOMPARE(d.fraSystem->title(), QStringLiteral("DCDC1"));
    QCOMPARE(d.Frame4->title(), QStringLiteral("Battery Condition/Masks"));

    // Lamps start dark; the battery indicators show one lit picture each.
    for (Lamp *lamp : {d.ImgRedLED1, d.ImgRedLED5, d.ImgRedLED6, d.ImgGrnLED1, d.ImgGrnLED6})
        QVERIFY(!lamp->isLit());
    // Comparing two booleans with != means that exactly one of these lit pictures is hidden: red
    // and green can't both show or both be dark.
    QVERIFY(d.ImgRedLED9->image(1)->isHidden() != d.ImgGrnLED7->image(1)->isHidden());
    // Picture 0 has the colour at half strength, picture 1 at full strength. Red sits in the
    // lowest byte and green in the next, so dark green is 128 << 8 = 32768.
    QCOMPARE(d.ImgRedLED1->image(0)->fillValue(), 128);
    QCOMPARE(d.ImgRedLED1->image(1)->fillValue(), 255);
    QCOMPARE(d.ImgGrnLED1->image(0)->fillValue(), 128 << 8);
    QCOMPARE(d.ImgGrnLED1->image(1)->fillValue(), 255 << 8);
    // Both pictures need the same design rectangle, or the lamp would shift when one replaces the
    // other.
    QCOMPARE(f.panel().SSResizer2->designRect(d.ImgRedLED1->image(0)),
             f.panel().SSResizer2->designRect(d.ImgRedLED1->image(1)));
}

void TestPanelSetup::pollingSwitch()
{
    PanelFixture f;
    frmDisplay &d = f.panel();
    // The simulated mouse clicks below need a visible button.
    d.show();
    // The button is already pressed when created, so no click is needed: running the handler
    // directly brings the caption and Timer1 into line with that value.
    d.togPolling_Click(); // the start-up's call
    QCOMPARE(d.togPolling->text(), QStringLiteral("ON"));
    QVERIFY(d.Timer1->isActive());

    // The first click releases the button, so its value turns false and polling stops; the second
    // click below presses it again.
    QTest::mouseClick(d.togPolling, Qt::LeftButton);
    QVERIFY(!d.togPolling->value());
    QCOMPARE(d.togPolling->text(), QStringLiteral("OFF"));
    QVERIFY(!d.Timer1->isActive());

    QTest::mouseClick(d.togPolling, Qt::LeftButton);
    QCOMPARE(d.togPolling->text(), QStringLiteral("ON"));
    QVERIFY(d.Timer1->isActive());
}

void TestPanelSetup::resizeSplitsPanes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("designHeight");
    // Without the LED sections the rest of the panel spreads over the height.
    const int compact = PanelDesign::kPaneHeightWithoutLeds;
    QTest::newRow("design size") << QSize(1200, 759) << "QMX81340" << compact;
    QTest::newRow("small") << QSize(900, 560) << "QMX81341" << compact;
    QTest::newRow("large") << QSize(1800, 1000) << "QMX81340" << compact;
    // Same window size as the first row, so a difference in the result comes from the device and
    // its design height.
    QTest::newRow("with LED sections") << QSize(1200, 759) << "QMX81342" << PanelDesign::kPaneHeight;
}

void TestPanelSetup::resizeSplitsPanes()
{
    QFETCH(QSize, size);
    QFETCH(QString, device);
    QFETCH(int, designHeight);
    PanelFixture f(device);
    frmDisplay &d = f.panel();
    d.resize(size);
    d.show();
    // Waits until the window is really on screen, so the geometry read below is that of the shown
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    // The left pane gets a fixed share of the width, rounded to whole pixels: 1200 * 0.6607529 =
    // 792.9, so 793.
    QCOMPARE(d.picInputs->width(), int(std::lround(size.width() * 0.6607529)));
    QCOMPARE(d.picInputs->height(), size.height());
    QCOMPARE(d.picStatus->height(), size.height());
    // The right pane must end exactly at the window's edge, whatever rounding did to the left one.
    QCOMPARE(d.picStatus->x() + d.picStatus->width(), size.width());

    // The controls follow their container, fonts included.
    const double sx = d.picInputs->width() / (11895.0 / 15);
    const double sy = d.picInputs->height() / (designHeight / 15.0);
    const QRect design = d.SSResizer1->designRect(d.cboCoreV);
    // The expected rectangle comes from the same scaling function, so its rounding can't cause a
    // mismatch.
    QCOMPARE(d.cboCoreV->geometry(), Resizer::scaled(design, sx, sy));
    // The font follows the smaller factor, so it can't outgrow the tighter direction, and stops at
    // 5 points. Factors 0.75 and 0.80 give 6.75 points; below about 0.56 the lower limit takes
    // over.
    QCOMPARE(d.cboCoreV->font().pointSizeF(), std::max(5.0, 9.0 * std::min(sx, sy)));
}

// Supplies main() with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestPanelSetup)
#include "tst_panelsetup.moc"
