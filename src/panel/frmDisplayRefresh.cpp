// The panel refresh from the stored register values, and the status lamps.

#include "panel/frmDisplay.h"

#include "app/App.h"
#include "panel/LedSection.h"
#include "panel/LedTiming.h"
#include "panel/PanelFields.h"
#include "panel/WindowTimer.h"
#include "platform/Lamp.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QLineEdit>
#include <QPushButton>

void frmDisplay::UpdateControls()
{
    // A register without value keeps its controls as they are and runs none
    // of their handlers; a write the refresh would still make into one (such
    // as CON_CTRL2 bit 7 after the core-voltage list) is simply not made,
    // and nothing is shown for it.
    EvmCore::NoValueNotice quiet(app_.core, EvmCore::NoValueNotice::Quiet);
    app_.core.WriteLog(QStringLiteral("Updating controls..."), 3);

    // The two battery masks keep what the start-up or the user gave them.
    refreshToggle(togMaskLDO1, ToggleFields::MaskLDO1);
    refreshToggle(togMaskLDO2, ToggleFields::MaskLDO2);
    refreshToggle(togMaskDCDC3, ToggleFields::MaskDCDC3);
    refreshToggle(togMaskDCDC2, ToggleFields::MaskDCDC2);
    refreshToggle(togMaskDCDC1, ToggleFields::MaskDCDC1);

    refreshToggle(togLDOSS, ToggleFields::LDOSS);
    refreshToggle(togLDO1Enable, ToggleFields::LDO1Enable);
    refreshToggle(togLDO2Enable, ToggleFields::LDO2Enable);
    refreshToggle(togCoreEnable, ToggleFields::CoreEnable);
    refreshToggle(togMemEnable, ToggleFields::MemEnable);
    refreshToggle(togSysEnable, ToggleFields::SysEnable);

    refreshToggle(togCoreMode, ToggleFields::CoreMode);
    refreshToggle(togSysMode, ToggleFields::SysMode);
    refreshToggle(togMemMode, ToggleFields::MemMode);
    refreshToggle(togLowRipple, ToggleFields::LowRipple);

    // Setting a list runs its handler, which sends the field back to the
    // chip as it stands.
    refreshListField(cboCorePhase, CON_CTRL, 4, 2);
    refreshListField(cboMemPhase, CON_CTRL, 6, 2);

    refreshToggle(togCoreDischg, ToggleFields::CoreDischg);
    refreshToggle(togSysDischg, ToggleFields::SysDischg);
    refreshToggle(togMemDischg, ToggleFields::MemDischg);
    refreshToggle(togCoreVset, ToggleFields::CoreVset);

    refreshListField(cboCoreV, DEFCORE, 0, 5);
    refreshListField(cboCoreSlew, DEFSLEW, 0, 3);
    refreshListField(cboLDO1, LDO_CTRL, 0, 3);
    refreshListField(cboLDO2, LDO_CTRL, 4, 3);

    const LedSection led1 = ledSection(1);
    const LedSection led2 = ledSection(2);
    refreshLedSliders(led1);
    refreshLedSliders(led2);
    refreshLedReadouts(led1);
    refreshLedReadouts(led2);

    // The list handlers above marked their blocks; the panel now shows the
    // stored values, so nothing is pending.
    for (CommandButton3D *button : {cmdWriteLED2, cmdWriteDCDC2, cmdWriteLDO1, cmdWriteDCDC3,
                                    cmdWriteLDO2, cmdWriteLED1})
        button->setForeColor(Colors::Black);

    refreshGpio3();
    refreshGpio3LampTimers();
}

void frmDisplay::refreshToggle(ToggleButton *toggle, const ToggleField &field)
{
    ToggleRegBits(toggle, field.reg, field.bit, 1, 1, 0, QString::fromLatin1(field.downCaption),
                  QString::fromLatin1(field.upCaption), true);
}

// A list whose items do not reach the index keeps its selection, and its
// handler does not run.
void frmDisplay::refreshList(ListBox *list, int index)
{
    if (index < 0 || index >= list->ListCount())
        return;
    list->setListIndex(index);
}

void frmDisplay::refreshListField(ListBox *list, qint16 reg, qint16 lowBit, qint16 count)
{
    if (app_.core.holdsValue(reg))
        refreshList(list, storedBits(reg, lowBit, count));
}

qint16 frmDisplay::storedBits(qint16 reg, qint16 lowBit, qint16 count)
{
    qint16 value = 0;
    for (qint16 i = 0; i < count; ++i)
        value = qint16(value | (app_.core.ReadBit(reg, qint16(lowBit + i)) << i));
    return value;
}

// Both sliders before the mode list: a mode handler that writes (outside a
// Read All) sends the stored on-time and period, not the period the slider
// showed before. The mode takes a bit of each register.
void frmDisplay::refreshLedSliders(const LedSection &led)
{
    EvmCore &core = app_.core;
    const bool onHeld = core.holdsValue(led.onReg);
    const bool periodHeld = core.holdsValue(led.perReg);
    if (onHeld)
        led.on->setValueFromCode(storedBits(led.onReg, 0, 7));
    if (periodHeld)
        led.period->setValueFromCode(storedBits(led.perReg, 0, 7));
    setHoldsValue(led.on, onHeld);
    setHoldsValue(led.period, periodHeld);
    setHoldsValue(led.mode, onHeld && periodHeld);
    if (onHeld && periodHeld)
        refreshList(led.mode, core.ReadBit(led.onReg, 7) + 2 * core.ReadBit(led.perReg, 7));
}

void frmDisplay::refreshLedReadouts(const LedSection &led)
{
    led.onText->setText(LedTiming::msText(LedTiming::onTimeMs(led.on->value())));
    led.onTime = LedTiming::onTimeValue(led.on->value());
    led.periodSeconds = LedTiming::periodValue(led.period->value());
    led.periodText->setText(LedTiming::msText(LedTiming::periodMs(led.period->value())));
    ShowLedRate(led.rate, led.duty->text(), led.periodSeconds, led.onTime);
}

void frmDisplay::refreshGpio3()
{
    EvmCore &core = app_.core;
    // Without a value the two toggles stay as they are, and nothing says
    // that GPIO3 follows LED1.
    if (!core.holdsValue(CON_CTRL2))
        return;
    if (core.ReadBit(CON_CTRL2, 3) == 1) {
        // A level output.
        togGPIO3Cntl->setCaption(QStringLiteral("LEVEL"));
        togGPIO3Cntl->setValue(true);
        togGPIO3Status->setEnabled(true);
        const bool high = core.ReadBit(CON_CTRL2, 4) == 1;
        togGPIO3Status->setValue(high);
        togGPIO3Status->setCaption(high ? QStringLiteral("ON") : QStringLiteral("OFF"));
    } else {
        // Following LED1: LED1's registers go out with the panel's values,
        // unless one of them holds no value.
        togGPIO3Cntl->setCaption(QStringLiteral("LED1"));
        togGPIO3Cntl->setValue(false);
        togGPIO3Status->setEnabled(false);
        if (core.holdsValue(LED1_ON) && core.holdsValue(LED1_PER))
            cmdWriteLED1->press();
    }
}

void frmDisplay::refreshGpio3LampTimers()
{
    if (togGPIO3Status->isEnabled()) {
        Timer2->stop();
        Timer3->stop();
        UpdateStatusLamps();
        return;
    }
    // The lamp flashes with LED1's timing whatever LED1's mode.
    setTimerInterval(*Timer2, LedTiming::wholeMs(LED1Period * 1000));
    setTimerInterval(*Timer3, LedTiming::wholeMs(LED1OnTime));
    enableTimer(*Timer2);
}

namespace {

// A lamp lit by one stored bit being 1.
struct MaskLamp {
    Lamp *frmDisplay::*lamp;
    qint16 bit;
};

// A power-good lamp: lit while the output is enabled and PGOODZ reports it
// good (0).
struct PGoodLamp {
    Lamp *frmDisplay::*lamp;
    qint16 bit;
};

// A battery condition: a red and a green lit picture at one place, exactly
// one of them shown.
struct ConditionLamp {
    Lamp *frmDisplay::*red;
    Lamp *frmDisplay::*green;
    qint16 bit;
};

constexpr MaskLamp kMaskLamps[] = {
    {&frmDisplay::ImgRedLED1, 5}, {&frmDisplay::ImgRedLED2, 4}, {&frmDisplay::ImgRedLED3, 3},
    {&frmDisplay::ImgRedLED4, 1}, {&frmDisplay::ImgRedLED5, 2}, {&frmDisplay::ImgRedLED6, 6},
    {&frmDisplay::ImgRedLED7, 7},
};

constexpr PGoodLamp kPGoodLamps[] = {
    {&frmDisplay::ImgGrnLED1, 5}, {&frmDisplay::ImgGrnLED2, 4}, {&frmDisplay::ImgGrnLED3, 3},
    {&frmDisplay::ImgGrnLED4, 1}, {&frmDisplay::ImgGrnLED5, 2},
};

constexpr ConditionLamp kConditionLamps[] = {
    {&frmDisplay::ImgRedLED9, &frmDisplay::ImgGrnLED7, 6}, // low battery
    {&frmDisplay::ImgRedLED8, &frmDisplay::ImgGrnLED8, 7}, // power fail
};

} // namespace

void frmDisplay::UpdateStatusLamps()
{
    EvmCore &core = app_.core;
    for (const MaskLamp &l : kMaskLamps)
        (this->*l.lamp)->setLit(core.ReadBit(MASK, l.bit) == 1);
    for (const PGoodLamp &l : kPGoodLamps)
        (this->*l.lamp)->setLit(core.ReadBit(REG_CTRL, l.bit) == 1 && core.ReadBit(PGOODZ, l.bit) == 0);
    for (const ConditionLamp &l : kConditionLamps) {
        const bool alarm = core.ReadBit(PGOODZ, l.bit) == 1;
        (this->*l.red)->image(1)->setVisible(alarm);
        (this->*l.green)->image(1)->setVisible(!alarm);
    }
}
