// The panel's register commands: Read All, Write All, the block Read and
// Write buttons, and the polling tick.

#include "panel/frmDisplay.h"

#include "app/App.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ToggleButton.h"

#include <QTimer>

void frmDisplay::connectCommandHandlers()
{
    cmdReadAll->setClickHandler([this] { cmdReadAll_Click(); });
    cmdWriteAll->setClickHandler([this] { cmdWriteAll_Click(); });
    cmdReadDCDC2->setClickHandler([this] { cmdReadDCDC2_Click(); });
    cmdReadDCDC3->setClickHandler([this] { cmdReadDCDC3_Click(); });
    cmdReadLDO1->setClickHandler([this] { cmdReadLDO1_Click(); });
    cmdReadLDO2->setClickHandler([this] { cmdReadLDO2_Click(); });
    cmdWriteDCDC2->setClickHandler([this] { cmdWriteDCDC2_Click(); });
    cmdWriteDCDC3->setClickHandler([this] { cmdWriteDCDC3_Click(); });
    cmdWriteLDO1->setClickHandler([this] { cmdWriteLDO1_Click(); });
    cmdWriteLDO2->setClickHandler([this] { cmdWriteLDO2_Click(); });
    connect(Timer1, &QTimer::timeout, this, &frmDisplay::Timer1_Timer);
}

// Every register from the chip; a register that yields no value ends the
// command there, with the panel as it was.
void frmDisplay::cmdReadAll_Click()
{
    EvmCore &core = app_.core;
    core.WriteLog(QStringLiteral("ReadAll initiated..."), 3);
    for (qint16 r = 0; r < kRegisterCount; ++r) {
        core.ReadEVM(r, false);
        if (core.Regs[size_t(r)].Value == -1)
            return;
        core.hooks().WritePrgReg(r, core.Regs[size_t(r)].Value, 0, 0);
    }
    app_.UpdatingPanel = true;
    UpdateControls();
    UpdateStatusLamps();
    core.WriteLog(QStringLiteral("ReadAll complete..."), 3);
    core.WriteLog(QString(), 3);
    app_.UpdatingPanel = false;
}

// Every stored value to the chip, the read-only registers included; LED1
// first from its controls. A register without value is skipped, and one box
// at the end names every one skipped.
void frmDisplay::cmdWriteAll_Click()
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    core.WriteLog(QStringLiteral("WriteAll initiated..."), 3);
    cmdWriteLED1->press();
    for (qint16 r = 0; r < kRegisterCount; ++r) {
        core.WriteEVM(r);
        core.hooks().WritePrgReg(r, core.Regs[size_t(r)].Value, 0, 0);
    }
    UpdateStatusLamps();
    core.WriteLog(QStringLiteral("WriteAll complete..."), 3);
    core.WriteLog(QString(), 3);
}

void frmDisplay::readAndShow(std::initializer_list<qint16> reads, std::initializer_list<qint16> shown)
{
    EvmCore &core = app_.core;
    for (qint16 r : reads)
        core.ReadEVM(r, false);
    for (qint16 r : shown)
        core.hooks().WritePrgReg(r, core.Regs[size_t(r)].Value, 0, 0);
    UpdateControls();
    UpdateStatusLamps();
}

void frmDisplay::cmdReadDCDC2_Click()
{
    readAndShow({REG_CTRL, CON_CTRL, CON_CTRL2, CON_CTRL}, {REG_CTRL, CON_CTRL, CON_CTRL2});
}

void frmDisplay::cmdReadDCDC3_Click()
{
    readAndShow({REG_CTRL, CON_CTRL, CON_CTRL2, CON_CTRL, DEFCORE, DEFSLEW},
                {REG_CTRL, CON_CTRL, CON_CTRL2, DEFCORE, DEFSLEW});
}

void frmDisplay::cmdReadLDO1_Click()
{
    readAndShow({REG_CTRL, LDO_CTRL}, {REG_CTRL, LDO_CTRL});
    cmdWriteLDO1->setForeColor(Colors::Black);
}

void frmDisplay::cmdReadLDO2_Click()
{
    readAndShow({REG_CTRL, LDO_CTRL}, {REG_CTRL, LDO_CTRL});
    cmdWriteLDO2->setForeColor(Colors::Black);
}

// The block Write buttons write nothing: the lists already sent their
// fields. They read the block back, show it and clear the mark.
namespace {

void readBack(EvmCore &core, std::initializer_list<qint16> regs)
{
    for (qint16 r : regs) {
        core.ReadEVM(r, false);
        core.hooks().WritePrgReg(r, core.Regs[size_t(r)].Value, 0, 0);
    }
}

} // namespace

void frmDisplay::cmdWriteDCDC2_Click()
{
    readBack(app_.core, {CON_CTRL});
    cmdWriteDCDC2->setForeColor(Colors::Black);
}

void frmDisplay::cmdWriteDCDC3_Click()
{
    readBack(app_.core, {CON_CTRL, DEFCORE, DEFSLEW});
    cmdWriteDCDC3->setForeColor(Colors::Black);
}

void frmDisplay::cmdWriteLDO1_Click()
{
    app_.core.WriteLog(QStringLiteral("Changing LDO 1 voltage to ") + cboLDO1->Text().trimmed(), 3);
    readBack(app_.core, {LDO_CTRL});
    cmdWriteLDO1->setForeColor(Colors::Black);
}

void frmDisplay::cmdWriteLDO2_Click()
{
    app_.core.WriteLog(QStringLiteral("Changing LDO 2 voltage to ") + cboLDO2->Text().trimmed(), 3);
    readBack(app_.core, {LDO_CTRL});
    cmdWriteLDO2->setForeColor(Colors::Black);
}

// The polling tick: the two status registers, quietly, while polling is
// switched on. A tick while it is off (someone else started the timer)
// reads nothing.
void frmDisplay::Timer1_Timer()
{
    EvmCore &core = app_.core;
    if (togPolling->value()) {
        core.ReadEVM(PGOODZ, true);
        core.hooks().WritePrgReg(PGOODZ, core.Regs[PGOODZ].Value, 0, 0);
        core.ReadEVM(REG_CTRL, true);
        core.hooks().WritePrgReg(REG_CTRL, core.Regs[REG_CTRL].Value, 0, 0);
        UpdateStatusLamps();
    }
    PollHook();
}

void frmDisplay::PollHook()
{
}
