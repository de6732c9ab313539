// The panel's register field controls: every list choice and toggle change
// goes to the chip at once.

#include "panel/frmDisplay.h"

#include "app/App.h"
#include "panel/PanelFields.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ToggleButton.h"
#include "registers/frmRegisters.h"

// Each lambda captures the form, so the controls must already exist here and must not call back
// once the form is gone. Setting a list index from code runs the same handler as a user's choice,
// so UpdateControls also ends up in the list handlers connected here.
void frmDisplay::connectHandlers()
{
    cboCorePhase->setClickHandler([this] { cboCorePhase_Click(); });
    cboMemPhase->setClickHandler([this] { cboMemPhase_Click(); });
    cboCoreV->setClickHandler([this] { cboCoreV_Click(); });
    cboCoreSlew->setClickHandler([this] { cboCoreSlew_Click(); });
    cboLDO1->setClickHandler([this] { cboLDO1_Click(); });
    cboLDO2->setClickHandler([this] { cboLDO2_Click(); });

    togMaskLDO1->setClickHandler([this] { togMaskLDO1_Click(); });
    togMaskLDO2->setClickHandler([this] { togMaskLDO2_Click(); });
    togMaskDCDC3->setClickHandler([this] { togMaskDCDC3_Click(); });
    togMaskDCDC2->setClickHandler([this] { togMaskDCDC2_Click(); });
    togMaskDCDC1->setClickHandler([this] { togMaskDCDC1_Click(); });
    togMaskLowBatt->setClickHandler([this] { togMaskLowBatt_Click(); });
    togMaskPwrFail->setClickHandler([this] { togMaskPwrFail_Click(); });
    togLDOSS->setClickHandler([this] { togLDOSS_Click(); });
    togLDO1Enable->setClickHandler([this] { togLDO1Enable_Click(); });
    togLDO2Enable->setClickHandler([this] { togLDO2Enable_Click(); });
    togCoreEnable->setClickHandler([this] { togCoreEnable_Click(); });
    togMemEnable->setClickHandler([this] { togMemEnable_Click(); });
    togSysEnable->setClickHandler([this] { togSysEnable_Click(); });
    togCoreMode->setClickHandler([this] { togCoreMode_Click(); });
    togSysMode->setClickHandler([this] { togSysMode_Click(); });
    togMemMode->setClickHandler([this] { togMemMode_Click(); });
    togLowRipple->setClickHandler([this] { togLowRipple_Click(); });
    togCoreDischg->setClickHandler([this] { togCoreDischg_Click(); });
    togSysDischg->setClickHandler([this] { togSysDischg_Click(); });
    togMemDischg->setClickHandler([this] { togMemDischg_Click(); });
    togCoreVset->setClickHandler([this] { togCoreVset_Click(); });

    togPolling->setClickHandler([this] { togPolling_Click(); });

    connectCommandHandlers();
    connectLedHandlers();
}

// A list choice: the index goes out bit by bit, highest bit first, so the
// chip sees every intermediate value; the core-voltage and slew lists then
// set CON_CTRL2 bit 7. Nothing is read first: the other bits go out as
// stored.
void frmDisplay::writeListField(ListBox *list, const ListField &field, CommandButton3D *writeButton)
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    const qint16 n = qint16(list->ListIndex());
    // The width keeps leading zeros, so each bit of the field is written: index 5 in a five-bit
    // field gives 00101, and with highBit 4 the loop puts 0, 0, 1, 0, 1 into bits 4 down to 0.
    const QString BitStr = core.CBIT(n, true, field.width);
    for (qsizetype i = 0; i < BitStr.size(); ++i) {
        const qint16 digit = BitStr.at(i) == QLatin1Char('1') ? 1 : 0;
        core.WriteEVMBits(field.reg, qint16(field.highBit - i), 1, digit);
    }
    // Must stay after the loop, so that the field has its final value when bit 7 is set.
    if (field.setsCoreAdjust)
        core.WriteEVMBits(CON_CTRL2, 7, 1, 1);
    core.hooks().WritePrgReg(field.reg, core.Regs[size_t(field.reg)].Value, 0, 0);
    // Red marks the block as touched even though the bits have gone out. UpdateControls turns the
    // button black again after its own refresh has run this handler.
    writeButton->setForeColor(Colors::Red);
}

// UpdateControls reloads this list from CON_CTRL bits 4 and 5, so the field must cover the same
// two bits: index 2 means bit 5 set and bit 4 clear.
void frmDisplay::cboCorePhase_Click()
{
    writeListField(cboCorePhase, ListFields::CorePhase, cmdWriteDCDC3);
}

void frmDisplay::cboMemPhase_Click()
{
    writeListField(cboMemPhase, ListFields::MemPhase, cmdWriteDCDC2);
}

// The refresh takes five bits of DEFCORE, so indexes 0 to 31 can come back. One past the last item
// leaves the selection alone and does not run this handler.
void frmDisplay::cboCoreV_Click()
{
    writeListField(cboCoreV, ListFields::CoreV, cmdWriteDCDC3);
}

void frmDisplay::cboCoreSlew_Click()
{
    writeListField(cboCoreSlew, ListFields::CoreSlew, cmdWriteDCDC3);
}

void frmDisplay::cboLDO1_Click()
{
    writeListField(cboLDO1, ListFields::LDO1, cmdWriteLDO1);
}

// Both LDO lists live in LDO_CTRL: the refresh takes LDO1 from bits 0 to 2 and LDO2 from bits 4 to
// 6, so index 5 here stands for bits 6 and 4 set.
void frmDisplay::cboLDO2_Click()
{
    writeListField(cboLDO2, ListFields::LDO2, cmdWriteLDO2);
}

// Works in two directions. With RefreshOnly the stored bit sets position and caption, and nothing
// is written. Otherwise the toggle has already flipped when this runs, and its new position picks
// the caption and the value to send. For togGPIO3Cntl, down writes 1 to CON_CTRL2 bit 3 and shows
// LEVEL; up writes 0 and shows LED1.
void frmDisplay::ToggleRegBits(ToggleButton *Ctl, qint16 Reg, qint16 Bit, qint16 NBits,
                               qint16 DownValue, qint16 UpValue, const QString &DownCaption,
                               const QString &UpCaption, bool RefreshOnly)
{
    EvmCore &core = app_.core;
    if (RefreshOnly) {
        // A register without value tells nothing about the toggle.
        if (!core.holdsValue(Reg))
            return;
        // Tests a single bit and takes 1 as down, whatever NBits and DownValue say, so a caller's
        // values must agree with that, as 1, 1, 0 does.
        const bool down = core.ReadBit(Reg, Bit) == 1;
        Ctl->setValue(down);
        Ctl->setCaption(down ? DownCaption : UpCaption);
        return;
    }
    // Read first, so the write carries the chip's present other bits.
    core.ReadEVM(Reg, false);
    if (!core.holdsValue(Reg)) {
        // Nothing to merge the field into: the toggle goes back to where the
        // click found it, caption and all, and nothing is sent.
        Ctl->setValue(!Ctl->value());
        core.noteNoValue(Reg);
        core.hooks().WritePrgReg(Reg, core.Regs[size_t(Reg)].Value, 0, 0);
        return;
    }
    qint16 value = UpValue;
    if (Ctl->value()) {
        Ctl->setCaption(DownCaption);
        value = DownValue;
    } else {
        Ctl->setCaption(UpCaption);
    }
    core.WriteEVMBits(Reg, Bit, NBits, value);
    core.hooks().WritePrgReg(Reg, core.Regs[size_t(Reg)].Value, 0, 0);
}

// Handles fields one bit wide where down means 1; flags in the field select the follow-up steps.
// These come after ToggleRegBits because they use the stored registers it has just read and
// written. A click that was put back still gets this far, so the PGOODZ step has to test
// holdsValue again.
void frmDisplay::toggleChanged(ToggleButton *toggle, const ToggleField &field)
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    ToggleRegBits(toggle, field.reg, field.bit, 1, 1, 0, QString::fromLatin1(field.downCaption),
                  QString::fromLatin1(field.upCaption), false);
    if (field.lamps)
        UpdateStatusLamps();
    // An enable bit of a register without value is no news of the output.
    if (field.pgoodCopy && core.holdsValue(field.reg)) {
        // Until PGOODZ is next read, show the output as good exactly while it
        // is enabled.
        core.hooks().WritePrgReg(REG_CTRL, core.Regs[REG_CTRL].Value, 0, 0);
        // An output has the same bit number in REG_CTRL and PGOODZ, so field.bit serves both. The
        // window pointer may be null, and then only this step is skipped.
        if (app_.frmRegisters)
            app_.frmRegisters->SetRegBit(PGOODZ, field.bit, core.ReadBit(REG_CTRL, field.bit));
    }
    if (field.emptyLogLine)
        core.WriteLog(QString(), 3);
}

// Each handler must pair its toggle with the same ToggleFields entry that refreshToggle uses in
// UpdateControls; otherwise a click would write one bit and the refresh would show another.
void frmDisplay::togMaskLDO1_Click() { toggleChanged(togMaskLDO1, ToggleFields::MaskLDO1); }
void frmDisplay::togMaskLDO2_Click() { toggleChanged(togMaskLDO2, ToggleFields::MaskLDO2); }
void frmDisplay::togMaskDCDC3_Click() { toggleChanged(togMaskDCDC3, ToggleFields::MaskDCDC3); }
void frmDisplay::togMaskDCDC2_Click() { toggleChanged(togMaskDCDC2, ToggleFields::MaskDCDC2); }
void frmDisplay::togMaskDCDC1_Click() { toggleChanged(togMaskDCDC1, ToggleFields::MaskDCDC1); }
// UpdateControls does not refresh this toggle or togMaskPwrFail, so a refresh never moves them to
// match the stored bits.
void frmDisplay::togMaskLowBatt_Click() { toggleChanged(togMaskLowBatt, ToggleFields::MaskLowBatt); }
void frmDisplay::togMaskPwrFail_Click() { toggleChanged(togMaskPwrFail, ToggleFields::MaskPwrFail); }
void frmDisplay::togLDOSS_Click() { toggleChanged(togLDOSS, ToggleFields::LDOSS); }
void frmDisplay::togLDO1Enable_Click() { toggleChanged(togLDO1Enable, ToggleFields::LDO1Enable); }
void frmDisplay::togLDO2Enable_Click() { toggleChanged(togLDO2Enable, ToggleFields::LDO2Enable); }
void frmDisplay::togCoreEnable_Click() { toggleChanged(togCoreEnable, ToggleFields::CoreEnable); }
void frmDisplay::togMemEnable_Click() { toggleChanged(togMemEnable, ToggleFields::MemEnable); }
void frmDisplay::togSysEnable_Click() { toggleChanged(togSysEnable, ToggleFields::SysEnable); }
void frmDisplay::togCoreMode_Click() { toggleChanged(togCoreMode, ToggleFields::CoreMode); }
void frmDisplay::togSysMode_Click() { toggleChanged(togSysMode, ToggleFields::SysMode); }
void frmDisplay::togMemMode_Click() { toggleChanged(togMemMode, ToggleFields::MemMode); }
void frmDisplay::togLowRipple_Click() { toggleChanged(togLowRipple, ToggleFields::LowRipple); }
void frmDisplay::togCoreDischg_Click() { toggleChanged(togCoreDischg, ToggleFields::CoreDischg); }
void frmDisplay::togSysDischg_Click() { toggleChanged(togSysDischg, ToggleFields::SysDischg); }
void frmDisplay::togMemDischg_Click() { toggleChanged(togMemDischg, ToggleFields::MemDischg); }
void frmDisplay::togCoreVset_Click() { toggleChanged(togCoreVset, ToggleFields::CoreVset); }
