// The register window's commands: bit clicks, row Read and Write, Read All,
// Write All and Close Form.

#include "registers/frmRegisters.h"

#include "app/App.h"
#include "core/Conversions.h"
#include "core/frmUSB.h"
#include "panel/frmDisplay.h"
#include "platform/I2CAdapter.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/RegisterCommands.h"
#include "registers/RowDisplay.h"

#include <QFrame>
#include <QLineEdit>

using RegisterCommands::BitClick;

void frmRegisters::connectCommands()
{
    using BitHandler = void (frmRegisters::*)(qint16);
    static constexpr std::array<BitHandler, 13> bitHandlers = {
        &frmRegisters::Reg00_Click, &frmRegisters::Reg01_Click, &frmRegisters::Reg02_Click,
        &frmRegisters::Reg03_Click, &frmRegisters::Reg04_Click, &frmRegisters::Reg05_Click,
        &frmRegisters::Reg06_Click, &frmRegisters::Reg07_Click, &frmRegisters::Reg08_Click,
        &frmRegisters::Reg09_Click, &frmRegisters::Reg0A_Click, &frmRegisters::Reg0B_Click,
        &frmRegisters::Reg0C_Click};
    for (qint16 r = 0; r < 13; ++r) {
        for (qint16 k = 0; k < 8; ++k) {
            const BitHandler handler = bitHandlers[size_t(r)];
            bitButtons(r)[size_t(k)]->setClickHandler([this, handler, k] { (this->*handler)(k); });
        }
        cmdRead[size_t(r)]->setClickHandler([this, r] { cmdRead_Click(r); });
        cmdWrite[size_t(r)]->setClickHandler([this, r] { cmdWrite_Click(r); });
        panReg[size_t(r)]->setMouseTracking(true);
        panReg[size_t(r)]->installEventFilter(this);
    }
    cmdReadAll->setClickHandler([this] { cmdReadAll_Click(); });
    cmdWriteAll->setClickHandler([this] { cmdWriteAll_Click(); });
    cmdClose->setClickHandler([this] { cmdClose_Click(); });
}

void frmRegisters::Reg00_Click(qint16 Index) { bitClick(0, Index); }
void frmRegisters::Reg01_Click(qint16 Index) { bitClick(1, Index); }
void frmRegisters::Reg02_Click(qint16 Index) { bitClick(2, Index); }
void frmRegisters::Reg03_Click(qint16 Index) { bitClick(3, Index); }
void frmRegisters::Reg04_Click(qint16 Index) { bitClick(4, Index); }
void frmRegisters::Reg05_Click(qint16 Index) { bitClick(5, Index); }
void frmRegisters::Reg06_Click(qint16 Index) { bitClick(6, Index); }
void frmRegisters::Reg07_Click(qint16 Index) { bitClick(7, Index); }
void frmRegisters::Reg08_Click(qint16 Index) { bitClick(8, Index); }
void frmRegisters::Reg09_Click(qint16 Index) { bitClick(9, Index); }
void frmRegisters::Reg0A_Click(qint16 Index) { bitClick(10, Index); }
void frmRegisters::Reg0B_Click(qint16 Index) { bitClick(11, Index); }
void frmRegisters::Reg0C_Click(qint16 Index) { bitClick(12, Index); }

// An edit stays on the row, marked by a red Write text, until it is written
// or replaced by a read. It starts from the register's value: a register
// without value has none to change, and a row that holds no edit of the
// engineer's is drawn from the table first, whatever its bits were left
// showing: a row Write does not redraw them, nor does every path that
// changes the table (a Retry's re-read, for one).
void frmRegisters::bitClick(qint16 Reg, qint16 Bit)
{
    switch (RegisterCommands::bitClick(Reg, Bit)) {
    case BitClick::ReadOnly:
        app_.core.box(RegisterCommands::kReadOnlyText);
        return;
    case BitClick::Ignored:
        return;
    case BitClick::Toggles:
        break;
    }
    EvmCore &core = app_.core;
    if (!core.holdsValue(Reg)) {
        core.box(core.noValueText(quint16(1u << Reg)));
        return;
    }
    if (!rows_[size_t(Reg)].edited)
        drawRow(Reg, core.Regs[size_t(Reg)].Value, 0, 0);
    BitButtons &row = bitButtons(Reg);
    ToggleBitButton(row[size_t(Bit)]);
    rows_[size_t(Reg)].edited = true;
    const qint16 value = GetRegFromBits(row);
    txtReg[size_t(Reg)]->setText(TxtDisplay(value));
    setPending(Reg, true);
}

void frmRegisters::setPending(qint16 Reg, bool pending)
{
    cmdWrite[size_t(Reg)]->setForeColor(pending ? Colors::Red : Colors::Black);
}

// After the window's reads and writes the panel follows the register table.
void frmRegisters::refreshPanel()
{
    if (!app_.frmDisplay)
        return;
    app_.frmDisplay->UpdateControls();
    app_.frmDisplay->UpdateStatusLamps();
}

// One attempt straight through the adapter, also while no EVM is in use: a
// failed read leaves the register without value, and the row shows it so.
void frmRegisters::cmdRead_Click(qint16 Index)
{
    setPending(Index, false);
    app_.core.WriteLog(QStringLiteral("Reading EVM Reg ") + plainNumber(Index), 3);
    app_.core.readRegisterOnce(Index);
    WritePrgReg(Index, app_.core.Regs[size_t(Index)].Value, 0, 0);
    refreshPanel();
}

// The value box's text as a whole number in the chosen base, blanks around
// it ignored in either base. A text that is no such number gives no value.
std::optional<qint16> frmRegisters::typedValue(qint16 Reg)
{
    const QString text = txtReg[size_t(Reg)]->text().trimmed();
    if (!hexChosen())
        return RowDisplay::decimalValue(text);
    return app_.core.HexToInt(QStringLiteral("&H") + text);
}

// The value box's text goes to the register table and the chip, exactly as
// typed or not at all: a text that is no number, or one outside the byte
// the chip takes, is refused before it reaches the table or the bus, and
// the row keeps its pending edit.
void frmRegisters::cmdWrite_Click(qint16 Index)
{
    EvmCore &core = app_.core;
    core.WriteLog(QStringLiteral("Writing EVM Reg ") + plainNumber(Index), 3);
    const std::optional<qint16> value = typedValue(Index);
    if (!value || !RegisterCommands::isRegisterByte(*value)) {
        core.box(RegisterCommands::kNotAByteText);
        return;
    }
    core.Regs[size_t(Index)].Value = *value;
    core.WriteEVM(Index);
    // The edit went out with the box, typed or clicked; the row sends the
    // table from now on.
    rows_[size_t(Index)].edited = false;
    txtReg[size_t(Index)]->setModified(false);
    setPending(Index, false);
    refreshPanel();
}

void frmRegisters::cmdReadAll_Click()
{
    EvmCore &core = app_.core;
    for (qint16 r = 0; r < 13; ++r) {
        core.ReadEVM(r, false);
        WritePrgReg(r, core.Regs[size_t(r)].Value, 0, 0);
        setPending(r, false);
    }
    refreshPanel();
}

// Sends each row's edit, or else the register's value (which the row shows
// unless something changed the table without drawing it), one attempt each
// straight through the adapter; the read-only VERSION and PGOODZ always
// send their values. The first refusal stops the command with the rest
// unwritten. A register without value and without an edit has nothing to
// send: it is skipped, and one box names it.
void frmRegisters::cmdWriteAll_Click()
{
    EvmCore &core = app_.core;
    EvmCore::NoValueNotice notice(core);
    for (qint16 r = 0; r < 13; ++r) {
        const bool edited = r >= MASK && rows_[size_t(r)].edited;
        if (!core.holdsValue(r) && !edited) {
            core.noteNoValue(r);
            continue;
        }
        qint16 value = edited ? GetRegFromBits(bitButtons(r)) : core.Regs[size_t(r)].Value;
        qint16 reg = r;
        const qint16 status =
            qint16(core.usb().Hk47mRW1.AdapterI2CByte(I2CAdapter::ModeWrite, EvmAddress, reg, value));
        if (status != 0) {
            core.box(RegisterCommands::writeAllErrorText(r));
            return;
        }
        core.Regs[size_t(r)].Value = value;
        WritePrgReg(r, value, 0, 0);
        setPending(r, false);
    }
    refreshPanel();
}

void frmRegisters::cmdClose_Click()
{
    hide();
}
