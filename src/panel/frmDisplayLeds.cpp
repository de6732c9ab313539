// The LED flasher sections and the on-screen GPIO3 lamp.

#include "panel/frmDisplay.h"

#include "app/App.h"
#include "panel/LedSection.h"
#include "panel/LedTiming.h"
#include "panel/WindowTimer.h"
#include "platform/Lamp.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kBlink = 2;
constexpr int kOn = 3;

} // namespace

void frmDisplay::connectLedHandlers()
{
    cboLED1->setClickHandler([this] { cboLED1_Click(); });
    cboLED2->setClickHandler([this] { cboLED2_Click(); });
    for (ListBox *mode : {cboLED1, cboLED2})
        connect(mode, &ListBox::chosenByUser, this, [this, mode] { setHoldsValue(mode, true); });
    sldLED1on->setScrollHandler([this] { sldLED1on_Scroll(); });
    sldLED1period->setScrollHandler([this] { sldLED1period_Scroll(); });
    sldLED2on->setScrollHandler([this] { sldLED2on_Scroll(); });
    sldLED2period->setScrollHandler([this] { sldLED2period_Scroll(); });
    connect(cmdDuty1, &QPushButton::clicked, this, &frmDisplay::cmdDuty1_Click);
    connect(cmdDuty2, &QPushButton::clicked, this, &frmDisplay::cmdDuty2_Click);
    cmdReadLED1->setClickHandler([this] { cmdReadLED1_Click(); });
    cmdReadLED2->setClickHandler([this] { cmdReadLED2_Click(); });
    cmdWriteLED1->setClickHandler([this] { cmdWriteLED1_Click(); });
    cmdWriteLED2->setClickHandler([this] { cmdWriteLED2_Click(); });
    connect(Timer2, &QTimer::timeout, this, &frmDisplay::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &frmDisplay::Timer3_Timer);
    togGPIO3Cntl->setClickHandler([this] { togGPIO3Cntl_Click(); });
    togGPIO3Status->setClickHandler([this] { togGPIO3Status_Click(); });
}

LedSection frmDisplay::ledSection(int led)
{
    if (led == 1)
        return {1,           LED1_ON,       LED1_PER,    cboLED1,  sldLED1on,   sldLED1period,
                txtLED1on,   txtLED1period, txtLED1Rate, cmdDuty1, cmdReadLED1, cmdWriteLED1,
                LED1OnTime,  LED1Period};
    return {2,          LED2_ON,       LED2_PER,    cboLED2,  sldLED2on,   sldLED2period,
            txtLED2on,  txtLED2period, txtLED2Rate, cmdDuty2, cmdReadLED2, cmdWriteLED2,
            LED2OnTime, LED2Period};
}

// ---- Mode lists -------------------------------------------------------------

void frmDisplay::cboLED1_Click() { ledModeChosen(ledSection(1)); }
void frmDisplay::cboLED2_Click() { ledModeChosen(ledSection(2)); }

// The timing inputs are usable in "Blink" only; a choice goes to the chip at
// once through the section's Write button. Ignored while Read All or the
// start values fill the panel.
void frmDisplay::ledModeChosen(const LedSection &led)
{
    if (app_.UpdatingPanel)
        return;
    EvmCore::NoValueNotice notice(app_.core);
    const int index = led.mode->ListIndex();
    if (index >= 0 && index <= kOn) {
        const bool blink = index == kBlink;
        for (QWidget *w : std::initializer_list<QWidget *>{led.onText, led.periodText, led.on,
                                                           led.period, led.rate})
            w->setEnabled(blink);
    }
    led.write->setForeColor(Colors::Red);
    led.write->press();
}

// ---- Sliders ------------------------------------------------------------------

void frmDisplay::sldLED1on_Scroll() { ledOnTimeScrolled(ledSection(1)); }
void frmDisplay::sldLED1period_Scroll() { ledPeriodScrolled(ledSection(1)); }
void frmDisplay::sldLED2on_Scroll() { ledOnTimeScrolled(ledSection(2)); }
void frmDisplay::sldLED2period_Scroll() { ledPeriodScrolled(ledSection(2)); }

void frmDisplay::setHoldsValue(const QWidget *control, bool holds)
{
    if (holds)
        withoutValue_.remove(control);
    else
        withoutValue_.insert(control);
}

// The slider moved keeps its value; the other gives way so that the
// on-time never exceeds the period.
void frmDisplay::ledOnTimeScrolled(const LedSection &led)
{
    setHoldsValue(led.on, true);
    led.onText->setText(LedTiming::msText(LedTiming::onTimeMs(led.on->value())));
    const int period = LedTiming::periodAfterOnTimeMove(led.on->value(), led.period->value());
    if (period != led.period->value()) {
        led.period->setValueFromCode(period);
        led.periodText->setText(LedTiming::msText(LedTiming::periodMs(period)));
    }
    showLedTiming(led);
    led.write->setForeColor(Colors::Red);
}

void frmDisplay::ledPeriodScrolled(const LedSection &led)
{
    setHoldsValue(led.period, true);
    led.periodText->setText(LedTiming::msText(LedTiming::periodMs(led.period->value())));
    const int on = LedTiming::onTimeAfterPeriodMove(led.on->value(), led.period->value());
    if (on != led.on->value()) {
        led.on->setValueFromCode(on);
        led.onText->setText(LedTiming::msText(LedTiming::onTimeMs(on)));
    }
    showLedTiming(led);
    led.write->setForeColor(Colors::Red);
}

// The timing values from the sliders, and the rate read-out.
void frmDisplay::showLedTiming(const LedSection &led)
{
    led.onTime = LedTiming::onTimeValue(led.on->value());
    led.periodSeconds = LedTiming::periodValue(led.period->value());
    ShowLedRate(led.rate, led.duty->text(), led.periodSeconds, led.onTime);
}

// ---- Duty/Rate ------------------------------------------------------------------

void frmDisplay::cmdDuty1_Click() { ledDutyClicked(ledSection(1)); }
void frmDisplay::cmdDuty2_Click() { ledDutyClicked(ledSection(2)); }

void frmDisplay::ledDutyClicked(const LedSection &led)
{
    if (led.duty->text() == QLatin1String("Duty")) {
        led.duty->setText(QStringLiteral("Rate"));
        led.duty->setToolTip(QStringLiteral("Click here to change to duty cycle."));
    } else {
        led.duty->setText(QStringLiteral("Duty"));
        led.duty->setToolTip(QStringLiteral("Click here to change to rate in Hertz."));
    }
    ShowLedRate(led.rate, led.duty->text(), led.periodSeconds, led.onTime);
}

// ---- Write ----------------------------------------------------------------------

// Digits "0"/"1", most significant first, from `highBit` down; each bit is
// one register write.
void frmDisplay::writeLedDigits(qint16 reg, qint16 highBit, const QString &digits)
{
    for (qsizetype i = 0; i < digits.size(); ++i)
        app_.core.WriteEVMBits(reg, qint16(highBit - i), 1,
                               digits.at(i) == QLatin1Char('1') ? 1 : 0);
}

// In "Blink" the timing codes go out bit by bit, then the mode digits:
// the high one in the period register, the low one in the on-time register.
// A register whose mode digit or time code would come from a control that
// shows no value goes out not at all.
void frmDisplay::ledWriteRegisters(const LedSection &led)
{
    EvmCore &core = app_.core;
    const int index = led.mode->ListIndex();
    const bool blink = index == kBlink;
    const auto fromPanel = [&](qint16 reg, const Slider *time) {
        if (holdsValue(led.mode) && (!blink || holdsValue(time)))
            return true;
        if (core.holdsValue(reg))
            core.noteNoControlValue(reg);
        else
            core.noteNoValue(reg);
        return false;
    };
    const bool onFromPanel = fromPanel(led.onReg, led.on);
    const bool periodFromPanel = fromPanel(led.perReg, led.period);
    if (blink && onFromPanel)
        writeLedDigits(led.onReg, 6, core.CBIT(qint16(led.on->value()), true, 7));
    if (blink && periodFromPanel)
        writeLedDigits(led.perReg, 6, core.CBIT(qint16(led.period->value()), true, 7));
    const QString mode = core.CBIT(qint16(index), true, 2);
    if (periodFromPanel)
        core.WriteEVMBits(led.perReg, 7, 1, mode.at(0) == QLatin1Char('1') ? 1 : 0);
    if (onFromPanel)
        core.WriteEVMBits(led.onReg, 7, 1, mode.at(1) == QLatin1Char('1') ? 1 : 0);
}

void frmDisplay::cmdWriteLED1_Click()
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    const LedSection led = ledSection(1);
    ledWriteRegisters(led);
    core.hooks().WritePrgReg(LED1_ON, core.Regs[LED1_ON].Value, 0, 0);
    core.hooks().WritePrgReg(LED1_PER, core.Regs[LED1_PER].Value, 0, 0);
    if (!togGPIO3Cntl->value())
        gpio3LampFollowsLed1();
    // Re-applies the inputs' enable state; its press of this button does
    // nothing while this handler runs.
    cboLED1_Click();
    cmdWriteLED1->setForeColor(Colors::Black);
}

void frmDisplay::cmdWriteLED2_Click()
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    ledWriteRegisters(ledSection(2));
    core.hooks().WritePrgReg(LED2_PER, core.Regs[LED2_PER].Value, 0, 0);
    core.hooks().WritePrgReg(LED2_ON, core.Regs[LED2_ON].Value, 0, 0);
    cmdWriteLED2->setForeColor(Colors::Black);
}

// The GPIO3 lamp shows what the pin does while it follows LED1. A lamp in
// its lit phase is left to its on-time timer.
void frmDisplay::gpio3LampFollowsLed1()
{
    switch (cboLED1->ListIndex()) {
    case 0:
    case 1:
        Timer2->stop();
        ImgGrnLED6->setLit(false);
        break;
    case kBlink:
        if (LED1OnTime > 0) {
            setTimerInterval(*Timer2, LedTiming::wholeMs(LED1Period * 1000));
            setTimerInterval(*Timer3, LedTiming::wholeMs(LED1OnTime));
            enableTimer(*Timer2);
        } else {
            Timer2->stop();
            ImgGrnLED6->setLit(false);
        }
        break;
    case kOn:
        Timer2->stop();
        ImgGrnLED6->setLit(true);
        break;
    default:
        break;
    }
}

// ---- Read -----------------------------------------------------------------------

void frmDisplay::cmdReadLED1_Click() { ledRead(ledSection(1)); }
void frmDisplay::cmdReadLED2_Click() { ledRead(ledSection(2)); }

// The section from the chip, as read: no coupling of the two times. Setting
// the mode list writes the mode back through the section's Write button. A
// read that left no value moves no slider, and half a mode is no mode: -1
// is nothing the chip gave.
void frmDisplay::ledRead(const LedSection &led)
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    core.ReadEVM(led.onReg, false);
    const bool onHeld = core.holdsValue(led.onReg);
    if (onHeld)
        led.on->setValueFromCode(core.Regs[size_t(led.onReg)].Value & 127);
    setHoldsValue(led.on, onHeld);
    core.hooks().WritePrgReg(led.onReg, core.Regs[size_t(led.onReg)].Value, 0, 0);

    core.ReadEVM(led.perReg, false);
    const bool periodHeld = core.holdsValue(led.perReg);
    if (periodHeld)
        led.period->setValueFromCode(core.Regs[size_t(led.perReg)].Value & 127);
    setHoldsValue(led.period, periodHeld);
    core.hooks().WritePrgReg(led.perReg, core.Regs[size_t(led.perReg)].Value, 0, 0);

    setHoldsValue(led.mode, onHeld && periodHeld);
    if (onHeld && periodHeld)
        led.mode->setListIndex(2 * core.ReadBit(led.perReg, 7) + core.ReadBit(led.onReg, 7));

    led.onText->setText(LedTiming::msText(LedTiming::onTimeMs(led.on->value())));
    led.periodText->setText(LedTiming::msText(LedTiming::periodMs(led.period->value())));
    showLedTiming(led);
    led.write->setForeColor(Colors::Black);
}

// ---- GPIO3 lamp timers --------------------------------------------------------

// A period tick lights the lamp for the on-time.
void frmDisplay::Timer2_Timer()
{
    ImgGrnLED6->setLit(true);
    enableTimer(*Timer3);
    QCoreApplication::processEvents();
}

void frmDisplay::Timer3_Timer()
{
    ImgGrnLED6->setLit(false);
    Timer3->stop();
    QCoreApplication::processEvents();
}

// ---- GPIO3 toggles ------------------------------------------------------------

void frmDisplay::togGPIO3Cntl_Click()
{
    EvmCore::NoValueNotice notice(app_.core);
    ToggleRegBits(togGPIO3Cntl, CON_CTRL2, 3, 1, 1, 0, QStringLiteral("LEVEL"),
                  QStringLiteral("LED1"), false);
    togGPIO3Status->setEnabled(togGPIO3Cntl->value());
    if (togGPIO3Status->isEnabled()) {
        // A level output: the lamp keeps the picture it shows now.
        Timer2->stop();
        Timer3->stop();
        UpdateStatusLamps();
    } else if (app_.core.holdsValue(CON_CTRL2)) {
        // GPIO3 follows LED1. A click that found no value went back instead,
        // and sends nothing more.
        cmdWriteLED1->press();
    }
    app_.core.WriteLog(QString(), 3);
}

void frmDisplay::togGPIO3Status_Click()
{
    EvmCore::NoValueNotice notice(app_.core);
    ToggleRegBits(togGPIO3Status, CON_CTRL2, 4, 1, 1, 0, QStringLiteral("ON"),
                  QStringLiteral("OFF"), false);
    UpdateStatusLamps();
    app_.core.WriteLog(QString(), 3);
}
