/*
 * Looks first for the USB adapter, then for the board behind it, and sets NoEVM when the user
 * chooses to go on without either. Answering No ends the program through the hooks.
 */
#include "core/EvmCore.h"

#include "core/frmUSB.h"

void EvmCore::DetectHardware(qint16 RegA, qint16 RegB)
{
    const QString title = QStringLiteral("Warning...");
    // Must come before the reads: ReadEVM returns at once while NoEVM is set.
    NoEVM = false;

    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt)
        opened = usb().OpenFirstFreeDevice();
    if (!opened) {
        const MsgAnswer answer =
            box(QStringLiteral("JX5810 USB-to-I2C board not detected. Verify that JX5810 is\r"
                               "connected to USB port before starting this program.\r"
                               "Continue loading program anyway?"),
                MsgButtons::YesNo, title);
        if (answer == MsgAnswer::No) {
            hooks().EndProgram();
            // EndProgram can return when the plain hooks have no exit service.
            return;
        }
        WriteLog(QStringLiteral("No JX5810 board detected..."), 0);
        NoEVM = true;
        return;
    }

    // A missing EVM shows as -1 left by the failed read, nothing else.
    ReadEVM(RegA, true);
    // The quiet read shows no failure dialog, whose Retry would call this function again. One
    // register that answers is proof enough.
    if (Regs[size_t(RegA)].Value != -1)
        return;
    ReadEVM(RegB, true);
    if (Regs[size_t(RegB)].Value != -1)
        return;

    const MsgAnswer answer = box(
        QStringLiteral("EVM(QMX8134x) board not detected. Verify that EVM(J4 connector) is connected\r"
                       "to JX5810 board(I2C connector) and POWER IS APPLIED before starting this program.\r"
                       "Continue loading program anyway?"),
        MsgButtons::YesNo, title);
    WriteLog(QStringLiteral("No EVM detected..."), 0);
    if (answer == MsgAnswer::No)
        hooks().EndProgram();
    else
        NoEVM = true;
}
