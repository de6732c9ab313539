// Building the panel's controls at their design places (in twips).

#include "panel/frmDisplay.h"

#include "platform/Lamp.h"
#include "panel/PanelDesign.h"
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

namespace {

using namespace PanelDesign;

// Columns of toggles with their labels above, inside a frame.
constexpr int kToggleColumn0 = 210;
// The step is the toggle width plus a gap of 150 twips. Column 3, the last one used, starts at 210
// + 3 * 1350 = 4260 and ends at 5460, inside a frame 5700 wide. A fifth column would start at 5610
// and run past the frame's edge.
constexpr int kToggleColumnStep = 1350;
constexpr int kToggleWidth = 1200;
constexpr int kToggleHeight = 420;

// Lamp columns of the status frames.
constexpr int kLampColumn0 = 180;
// The step leaves 75 twips between columns of 1050. Five columns fit a status frame: column 4 runs
// from 180 + 4 * 1125 = 4680 to 5730, and these frames are 5865 wide.
constexpr int kLampColumnStep = 1125;
constexpr int kLampColumnWidth = 1050;
// At 96 dpi 15 twips make one pixel, so a lamp of 360 twips is 24 pixels square.
constexpr int kLampSide = 360;

// The new* helpers share one pattern: the parent given to the constructor owns the control under
// Qt's rules, and the resizer is told its design place. The rectangle counts from the parent's own
// corner, not the pane's, so equal numbers land in different places in different frames. A caller
// that drops the returned pointer leaks nothing.
QLabel *newLabel(const QString &text, QWidget *parent, Resizer &r, QRect twips,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(align);
    r.add(label, twips);
    return label;
}

QGroupBox *newFrame(const QString &caption, QWidget *parent, Resizer &r, QRect twips)
{
    auto *frame = new QGroupBox(caption, parent);
    r.add(frame, twips);
    return frame;
}

// The caption is only the starting text. No click handler is attached here, so the toggle does
// nothing until one is connected elsewhere.
ToggleButton *newToggle(const QString &caption, QWidget *parent, Resizer &r, QRect twips)
{
    auto *toggle = new ToggleButton(caption, parent);
    r.add(toggle, twips);
    return toggle;
}

CommandButton3D *newButton(const QString &caption, QWidget *parent, Resizer &r, QRect twips)
{
    auto *button = new CommandButton3D(caption, parent);
    r.add(button, twips);
    return button;
}

ListBox *newList(QWidget *parent, Resizer &r, QRect twips)
{
    auto *list = new ListBox(parent);
    r.add(list, twips);
    return list;
}

QLineEdit *newReadOut(QWidget *parent, Resizer &r, QRect twips, const QString &tip)
{
    auto *box = new QLineEdit(parent);
    box->setToolTip(tip);
    r.add(box, twips);
    return box;
}

// A labelled toggle in column `column` of a frame's toggle row, the label
// `labelTop` twips from the frame's top and the toggle beneath it.
ToggleButton *columnToggle(const QString &label, const QString &caption, QWidget *frame,
                           Resizer &r, int column, int labelTop)
{
    // Column 2 with labelTop 2070 gives left = 210 + 2 * 1350 = 2910. The label covers 2070 to
    // 2340 and the toggle 2370 to 2790, so the row takes 720 twips below labelTop and the frame
    // must be taller than that. Only the toggle is returned; the label stays with the frame.
    const int left = kToggleColumn0 + kToggleColumnStep * column;
    newLabel(label, frame, r, QRect(left, labelTop, kToggleWidth, 270), Qt::AlignCenter);
    return newToggle(caption, frame, r, QRect(left, labelTop + 300, kToggleWidth, kToggleHeight));
}

// The Read and Write buttons of a block, at the right of a frame's row.
void readWritePair(QWidget *frame, Resizer &r, int top, CommandButton3D *&read,
                   CommandButton3D *&write)
{
    // The pointers are references, so the caller's members or locals are set directly. The pair
    // covers 4500 to 5520, which keeps clear of lists ending at 3660 and fits frames 5700 wide or
    // more.
    read = newButton(QStringLiteral("R"), frame, r, QRect(4500, top, 480, 360));
    write = newButton(QStringLiteral("W"), frame, r, QRect(5040, top, 480, 360));
}

QRect lampRect(int column, int top)
{
    // The last term centres the lamp in its column: (1050 - 360) / 2 = 345. Column 3 gives 180 +
    // 3375 + 345 = 3900, so the lamp's middle is at 4080, the same as that of the column rectangle
    // 3555 to 4605 used for its label.
    const int left = kLampColumn0 + kLampColumnStep * column + (kLampColumnWidth - kLampSide) / 2;
    return QRect(left, top, kLampSide, kLampSide);
}

QRect lampColumnRect(int column, int top, int height)
{
    return QRect(kLampColumn0 + kLampColumnStep * column, top, kLampColumnWidth, height);
}

} // namespace

// The panel owns its lamps through lamps_, and callers get a plain pointer they must not delete.
// Each Lamp is a separate heap object, so earlier pointers stay valid when the vector grows. The
// caller still has to give the lamp its place.
Lamp *frmDisplay::newLamp(bool red, QWidget *parent)
{
    lamps_.push_back(std::make_unique<Lamp>(red ? LampImage::Colour::Red : LampImage::Colour::Green,
                                            parent));
    return lamps_.back().get();
}

// Builds the whole input pane. It has to run before connectCommandHandlers and
// connectConfigHandlers, which use the buttons created here without testing for null.
void frmDisplay::createInputs()
{
    // The pane is created without a parent, so it belongs to nobody until it is put into a window
    // or layout.
    picInputs = new QWidget;
    picInputs->setObjectName(QStringLiteral("picInputs"));
    // The frame builders below dereference SSResizer1, so it must exist before the first of them
    // is called. Its design size is the one all the pane's rectangles are laid out against.
    SSResizer1 = new Resizer(picInputs, QSize(kInputsWidth, kPaneHeight));
    createCoreFrame();
    createMemoryFrame();
    createSystemFrame();
    createLdoFrame();
    createConfigFrame();
    createControlArea();
    createLedFrame(1);
    createLedFrame(2);
}

// This frame is named DCDC3 on screen, and its buttons run the DCDC3 handlers, although its
// members say Core. Rows are 480 twips apart; each label sits 30 lower than its list and is 60
// shorter, so their middles agree: 450 + 150 = 420 + 180.
void frmDisplay::createCoreFrame()
{
    Resizer &r = *SSResizer1;
    fraCore = newFrame(QStringLiteral("DCDC3"), picInputs, r, QRect(120, 120, 5700, 3150));
    newLabel(QStringLiteral("Output Voltage:"), fraCore, r, QRect(210, 450, 1620, 300));
    cboCoreV = newList(fraCore, r, QRect(1860, 420, 1800, 360));
    newLabel(QStringLiteral("Slew Rate :"), fraCore, r, QRect(210, 930, 1620, 300));
    cboCoreSlew = newList(fraCore, r, QRect(1860, 900, 1800, 360));
    newLabel(QStringLiteral("Phase Delay:"), fraCore, r, QRect(210, 1410, 1620, 300));
    cboCorePhase = newList(fraCore, r, QRect(1860, 1380, 1800, 360));
    readWritePair(fraCore, r, 420, cmdReadDCDC3, cmdWriteDCDC3);
    togCoreEnable = columnToggle(QStringLiteral(" Enable"), QStringLiteral("OFF"), fraCore, r, 0, 2070);
    togCoreMode = columnToggle(QStringLiteral("Mode"), QStringLiteral("PFM"), fraCore, r, 1, 2070);
    togCoreDischg = columnToggle(QStringLiteral("Dischg"), QStringLiteral("OFF"), fraCore, r, 2, 2070);
    togCoreVset = columnToggle(QStringLiteral("Vset"), QStringLiteral("INT"), fraCore, r, 3, 2070);
}

// Members named Mem belong to the frame shown as DCDC2. Its top of 3390 follows from the frame
// above: 120 + 3150, plus a gap of 120. Changing one frame's height means moving those beneath it.
void frmDisplay::createMemoryFrame()
{
    Resizer &r = *SSResizer1;
    fraMemory = newFrame(QStringLiteral("DCDC2"), picInputs, r, QRect(120, 3390, 5700, 2040));
    newLabel(QStringLiteral("Phase Delay"), fraMemory, r, QRect(210, 450, 1620, 300));
    cboMemPhase = newList(fraMemory, r, QRect(1860, 420, 1800, 360));
    readWritePair(fraMemory, r, 420, cmdReadDCDC2, cmdWriteDCDC2);
    togMemEnable = columnToggle(QStringLiteral(" Enable"), QStringLiteral("OFF"), fraMemory, r, 0, 1080);
    togMemMode = columnToggle(QStringLiteral(" Mode"), QStringLiteral("PFM"), fraMemory, r, 1, 1080);
    togMemDischg = columnToggle(QStringLiteral("Dischg"), QStringLiteral("OFF"), fraMemory, r, 2, 1080);
}

// The Sys members are DCDC1 on screen. This block has toggles only, with no list and no Read or
// Write button.
void frmDisplay::createSystemFrame()
{
    Resizer &r = *SSResizer1;
    fraSystem = newFrame(QStringLiteral("DCDC1"), picInputs, r, QRect(120, 5550, 5700, 1380));
    togSysEnable = columnToggle(QStringLiteral(" Enable"), QStringLiteral("OFF"), fraSystem, r, 0, 420);
    togSysMode = columnToggle(QStringLiteral(" Mode"), QStringLiteral("PFM"), fraSystem, r, 1, 420);
    togSysDischg = columnToggle(QStringLiteral("Dischg"), QStringLiteral("OFF"), fraSystem, r, 2, 420);
}

void frmDisplay::createLdoFrame()
{
    Resizer &r = *SSResizer1;
    fraLDO = newFrame(QStringLiteral("LDOs"), picInputs, r, QRect(5940, 120, 5835, 3150));
    newLabel(QStringLiteral("Vo1 (Vdc):"), fraLDO, r, QRect(210, 450, 1620, 300));
    cboLDO1 = newList(fraLDO, r, QRect(1860, 420, 1800, 360));
    // Each output has its own pair on its own row, but both Read handlers fetch the same two
    // registers, REG_CTRL and LDO_CTRL. What differs is which Write button gets its text set back
    // to black.
    readWritePair(fraLDO, r, 420, cmdReadLDO1, cmdWriteLDO1);
    newLabel(QStringLiteral("Vo2 (Vdc):"), fraLDO, r, QRect(210, 930, 1620, 300));
    cboLDO2 = newList(fraLDO, r, QRect(1860, 900, 1800, 360));
    readWritePair(fraLDO, r, 900, cmdReadLDO2, cmdWriteLDO2);
    togLDO1Enable = columnToggle(QStringLiteral(" Enable1"), QStringLiteral("OFF"), fraLDO, r, 0, 2070);
    togLDOSS = columnToggle(QStringLiteral("Soft Start"), QStringLiteral("OFF"), fraLDO, r, 1, 2070);
    togLDO2Enable = columnToggle(QStringLiteral(" Enable2"), QStringLiteral("OFF"), fraLDO, r, 2, 2070);
}

void frmDisplay::createConfigFrame()
{
    Resizer &r = *SSResizer1;
    fraConfig = newFrame(QStringLiteral("Present Configuration"), picInputs, r,
                         QRect(5940, 3390, 5835, 1050));
    fraConfig->setToolTip(QStringLiteral("Temporary storage of different register values."));
    // The index is the number on the button and the configuration number passed to
    // optConfig_Click, so it starts at 1. Element 0 gets no button, and code walking this array
    // must start at 1 as well.
    for (int i = 1; i <= 4; ++i) {
        optConfig[size_t(i)] = new OptionButton3D(QString::number(i), fraConfig);
        // The i - 1 puts button 1 in the first place: lefts are 300, 1650, 3000 and 4350, and the
        // last ends at 5250.
        r.add(optConfig[size_t(i)], QRect(300 + 1350 * (i - 1), 480, 900, 360));
    }
}

// These controls sit straight on the pane without a frame, so their rectangles count from the
// pane's corner. That is why they start at 6060, which is 120 inside the right-hand column at
// 5940.
void frmDisplay::createControlArea()
{
    Resizer &r = *SSResizer1;
    QLabel *heading = newLabel(QStringLiteral("Control"), picInputs, r, QRect(6060, 4650, 3000, 300));
    // font() yields the label's font for copying, so making the copy bold changes nothing on
    // screen until setFont hands it back. The same copy serves the notice below.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    cmdReadAll = newButton(QStringLiteral("Read All"), picInputs, r, QRect(6060, 5040, 1800, 480));
    cmdWriteAll = newButton(QStringLiteral("Write All"), picInputs, r, QRect(8040, 5040, 1800, 480));
    newLabel(QStringLiteral("Polling"), picInputs, r, QRect(6060, 5760, 1200, 300), Qt::AlignCenter);
    // Timer1_Timer asks this toggle at each tick and reads the status registers only while its
    // value is true.
    togPolling = newToggle(QStringLiteral("OFF"), picInputs, r, QRect(6060, 6060, 1200, 420));
    togPolling->setToolTip(QStringLiteral("Allows real-time monitoring of all interrupts."));
    newLabel(QStringLiteral(" Low Ripple"), picInputs, r, QRect(7500, 5760, 1200, 300), Qt::AlignCenter);
    togLowRipple = newToggle(QStringLiteral("OFF"), picInputs, r, QRect(7500, 6060, 1200, 420));
    togLowRipple->setToolTip(QStringLiteral("For DC-to-DC converters only"));
    lblNoEvm = newLabel(QStringLiteral("<< No EVM Connected >>"), picInputs, r,
                        QRect(6060, 6660, 5550, 330));
    lblNoEvm->setFont(bold);
    lblNoEvm->setStyleSheet(QStringLiteral("color: #c00000;"));
}

// One layout serves both LEDs: controls are built into locals and handed to one set of members at
// the end. 1 selects the left column and the LED1 members; any other number selects the right
// column and the LED2 members.
void frmDisplay::createLedFrame(int led)
{
    Resizer &r = *SSResizer1;
    const bool one = led == 1;
    const QString name = QStringLiteral("LED%1").arg(led);
    QGroupBox *frame = newFrame(name, picInputs, r, QRect(one ? 120 : 5940, 7170, one ? 5700 : 5835, 2640));
    ListBox *mode = newList(frame, r, QRect(210, 420, 1950, 360));
    // readWritePair fills these through its reference parameters; they are not yet the members
    // that the rest of the panel uses.
    CommandButton3D *read = nullptr;
    CommandButton3D *write = nullptr;
    readWritePair(frame, r, 420, read, write);
    read->setToolTip(QStringLiteral("Read LED 1 status."));
    write->setToolTip(QStringLiteral("Write to LED 1."));

    QLabel *onLabel = newLabel(QStringLiteral("On"), frame, r, QRect(210, 990, 510, 300));
    auto *on = new Slider(frame);
    r.add(on, QRect(750, 960, 2250, 360));
    QLabel *onTextLabel = newLabel(QStringLiteral("On"), frame, r, QRect(3120, 990, 750, 300),
                                   Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit *onText = newReadOut(frame, r, QRect(3930, 960, 1590, 360),
                                   one ? QStringLiteral("On time in ms (Range = 1 - 127 x10 ms steps).")
                                       : QStringLiteral("On time in ms."));

    QLabel *perLabel = newLabel(QStringLiteral("Per"), frame, r, QRect(210, 1530, 510, 300));
    auto *period = new Slider(frame);
    r.add(period, QRect(750, 1500, 2250, 360));
    QLabel *periodTextLabel = newLabel(QStringLiteral("Period"), frame, r, QRect(3120, 1530, 750, 300),
                                       Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit *periodText = newReadOut(frame, r, QRect(3930, 1500, 1590, 360),
                                       QStringLiteral("Period in ms (Range = 1 - 127 x 100 ms steps)."));

    auto *duty = new QPushButton(QStringLiteral("Duty"), frame);
    duty->setToolTip(QStringLiteral("Click here to change to rate in Hertz."));
    r.add(duty, QRect(750, 2040, 1200, 390));
    newLabel(QStringLiteral("Rate"), frame, r, QRect(3120, 2070, 750, 300), Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit *rate = newReadOut(frame, r, QRect(3930, 2040, 1590, 360),
                                 QStringLiteral("Flashes per second (Frequency)."));

    // By the steps named in the first LED's tips, the top position of 127 means 127 * 10 = 1270 ms
    // on time and 127 * 100 = 12700 ms period.
    for (Slider *s : {on, period}) {
        s->setRange(0, 127);
        s->setSingleStep(1);
        s->setPageStep(5);
    }

    // A control added above must be stored in both branches if other code is to reach it.
    // cmdWriteAll_Click, for one, presses cmdWriteLED1 and relies on this assignment.
    if (one) {
        fraLED1 = frame;
        cboLED1 = mode;
        cmdReadLED1 = read;
        cmdWriteLED1 = write;
        sldLED1on = on;
        sldLED1period = period;
        txtLED1on = onText;
        txtLED1period = periodText;
        txtLED1Rate = rate;
        cmdDuty1 = duty;
    } else {
        fraLED2 = frame;
        cboLED2 = mode;
        cmdReadLED2 = read;
        cmdWriteLED2 = write;
        sldLED2on = on;
        sldLED2period = period;
        txtLED2on = onText;
        txtLED2period = periodText;
        txtLED2Rate = rate;
        cmdDuty2 = duty;
        // Only the second LED's labels are kept. They are stored by position, period label first
        // and on label second, which is not the order they were created in. The Rate label is not
        // among them.
        lblLED2 = {perLabel, onLabel, onTextLabel, periodTextLabel};
    }
}

// The status pane repeats the scheme of createInputs with a resizer of its own, so the two panes
// scale separately. SSResizer2 must exist before the heading and the four frames are made.
void frmDisplay::createStatus()
{
    picStatus = new QWidget;
    picStatus->setObjectName(QStringLiteral("picStatus"));
    SSResizer2 = new Resizer(picStatus, QSize(kStatusWidth, kPaneHeight));
    QLabel *heading = newLabel(QStringLiteral("Status"), picStatus, *SSResizer2, QRect(150, 120, 3000, 330));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    createMaskFrame();
    createPGoodFrame();
    createBatteryFrame();
    createGpioFrame();
    togSingleStep = newToggle(QStringLiteral("<< Single-Step Mode = Off"), picStatus, *SSResizer2,
                              QRect(120, 7260, 3900, 420));
    // Disabled, it takes no clicks or keys and serves as a display that only code can change.
    togSingleStep->setEnabled(false);
}

void frmDisplay::createMaskFrame()
{
    Resizer &r = *SSResizer2;
    Frame2 = newFrame(QStringLiteral("Mask Interrupts"), picStatus, r, QRect(120, 510, 5865, 1740));
    Frame2->setToolTip(
        QStringLiteral("When Active, These signals are masked from the /INT Pin on the controller."));
    const std::array<QString, 5> names = {QStringLiteral("DCDC1"), QStringLiteral("DCDC2"),
                                          QStringLiteral("DCDC3"), QStringLiteral("LDO1"),
                                          QStringLiteral("LDO2")};
    // The arrays hold addresses of the pointer members, because the members have no controls yet
    // and the loop is to assign them. Names, lamps and toggles are matched by index alone: i = 2
    // gives DCDC3, ImgRedLED3 and togMaskDCDC3. Reordering one array without the others would
    // mislabel a column.
    std::array<Lamp **, 5> lamps = {&ImgRedLED1, &ImgRedLED2, &ImgRedLED3, &ImgRedLED4, &ImgRedLED5};
    std::array<ToggleButton **, 5> toggles = {&togMaskDCDC1, &togMaskDCDC2, &togMaskDCDC3,
                                              &togMaskLDO1, &togMaskLDO2};
    for (int i = 0; i < 5; ++i) {
        *lamps[size_t(i)] = newLamp(true, Frame2);
        (*lamps[size_t(i)])->place(r, lampRect(i, 390));
        newLabel(names[size_t(i)], Frame2, r, lampColumnRect(i, 810, 270), Qt::AlignCenter);
        *toggles[size_t(i)] = newToggle(QStringLiteral("OFF"), Frame2, r, lampColumnRect(i, 1140, 390));
    }
}

void frmDisplay::createPGoodFrame()
{
    Resizer &r = *SSResizer2;
    Frame3 = newFrame(QStringLiteral("PGood"), picStatus, r, QRect(120, 2400, 5865, 1290));
    const std::array<QString, 5> names = {QStringLiteral("DCDC1"), QStringLiteral("DCDC2"),
                                          QStringLiteral("DCDC3"), QStringLiteral("LDO1"),
                                          QStringLiteral("LDO2")};
    // As in the mask frame, the order here must follow the names. These lamps are green and have
    // no toggles, since they only report.
    std::array<Lamp **, 5> lamps = {&ImgGrnLED1, &ImgGrnLED2, &ImgGrnLED3, &ImgGrnLED4, &ImgGrnLED5};
    for (int i = 0; i < 5; ++i) {
        *lamps[size_t(i)] = newLamp(false, Frame3);
        (*lamps[size_t(i)])->place(r, lampRect(i, 420));
        newLabel(names[size_t(i)], Frame3, r, lampColumnRect(i, 840, 270), Qt::AlignCenter);
    }
}

void frmDisplay::createBatteryFrame()
{
    Resizer &r = *SSResizer2;
    Frame4 = newFrame(QStringLiteral("Battery Condition/Masks"), picStatus, r, QRect(120, 3840, 5865, 1740));
    // The two conditions: a red and a green lit picture at one place, one of
    // them shown.
    ImgRedLED9 = newLamp(true, Frame4);
    // The numbers do not pair up: ImgGrnLED7 shares its place with ImgRedLED9, while ImgGrnLED8
    // shares with ImgRedLED8. Code that shows one of a pair must hide the other, or the two
    // pictures overlap.
    ImgGrnLED7 = newLamp(false, Frame4);
    ImgRedLED8 = newLamp(true, Frame4);
    ImgGrnLED8 = newLamp(false, Frame4);
    ImgRedLED9->place(r, lampRect(0, 390));
    ImgGrnLED7->place(r, lampRect(0, 390));
    ImgRedLED8->place(r, lampRect(1, 390));
    ImgGrnLED8->place(r, lampRect(1, 390));
    // Until the lamps are first drawn from the chip, the green pictures show.
    for (Lamp *lamp : {ImgRedLED9, ImgRedLED8}) {
        // Both pictures of the red lamp are hidden, not merely one, so nothing of it covers the
        // green lamp at the same spot. Showing red later means making a picture visible again.
        lamp->image(0)->setVisible(false);
        lamp->image(1)->setVisible(false);
    }
    ImgGrnLED7->setLit(true);
    ImgGrnLED8->setLit(true);
    newLabel(QStringLiteral("Low Batt"), Frame4, r, lampColumnRect(0, 810, 270), Qt::AlignCenter);
    newLabel(QStringLiteral("Pwr Fail"), Frame4, r, lampColumnRect(1, 810, 270), Qt::AlignCenter);

    // The two masks, set apart from the conditions.
    ImgRedLED6 = newLamp(true, Frame4);
    // The red lamps' numbers run on from the mask frame's 1 to 5, so 6 and 7 are masks while 8 and
    // 9 are conditions.
    ImgRedLED7 = newLamp(true, Frame4);
    // Column 2 stays empty to separate the groups; the masks' lamps start at 3900 and 5025.
    ImgRedLED6->place(r, lampRect(3, 390));
    ImgRedLED7->place(r, lampRect(4, 390));
    newLabel(QStringLiteral("Low Batt"), Frame4, r, lampColumnRect(3, 810, 270), Qt::AlignCenter);
    newLabel(QStringLiteral("Pwr Fail"), Frame4, r, lampColumnRect(4, 810, 270), Qt::AlignCenter);
    togMaskLowBatt = newToggle(QStringLiteral("OFF"), Frame4, r, lampColumnRect(3, 1140, 390));
    togMaskPwrFail = newToggle(QStringLiteral("OFF"), Frame4, r, lampColumnRect(4, 1140, 390));
}

void frmDisplay::createGpioFrame()
{
    Resizer &r = *SSResizer2;
    Frame1 = newFrame(QStringLiteral("GPIO3"), picStatus, r, QRect(120, 5700, 5865, 1380));
    // Here the toggle stands above its label, the reverse of columnToggle: it ends at 810 and the
    // label begins at 870.
    togGPIO3Cntl = newToggle(QStringLiteral("LED1"), Frame1, r, lampColumnRect(0, 420, 390));
    newLabel(QStringLiteral("Control"), Frame1, r, lampColumnRect(0, 870, 270), Qt::AlignCenter);
    togGPIO3Status = newToggle(QStringLiteral("OFF"), Frame1, r, lampColumnRect(1, 420, 390));
    // The level is shown, not set by the user, so the toggle accepts no input.
    togGPIO3Status->setEnabled(false);
    newLabel(QStringLiteral("Level"), Frame1, r, lampColumnRect(1, 870, 270), Qt::AlignCenter);
    ImgGrnLED6 = newLamp(false, Frame1);
    // The top of 435 lines the lamp up with the toggles beside it: 435 + 180 and 420 + 195 both
    // give 615.
    ImgGrnLED6->place(r, lampRect(2, 435));
    newLabel(QStringLiteral("Status"), Frame1, r, lampColumnRect(2, 870, 270), Qt::AlignCenter);
}
