#pragma once

#include "ScriptedMessageBoxes.h"

// The boxes that the tests of several subsystems or files expect, word for
// word.
namespace ExpectedBoxes {

inline const QString kWarningTitle = QStringLiteral("Warning...");

inline const QString kBoardQuestion = QStringLiteral(
    "JX5810 USB-to-I2C board not detected. Verify that JX5810 is\r"
    "connected to USB port before starting this program.\r"
    "Continue loading program anyway?");

inline const QString kEvmQuestion = QStringLiteral(
    "EVM(QMX8134x) board not detected. Verify that EVM(J4 connector) is connected\r"
    "to JX5810 board(I2C connector) and POWER IS APPLIED before starting this program.\r"
    "Continue loading program anyway?");

inline const QString kLowVin = QStringLiteral(
    "Vin is too low to read registers. The program will have to be re-started\r"
    "and the voltage increased in order to re-gain control of the EVM.");

// The register-window command's notice, before the tiling from the menu.
inline const QString kWriteConfusion = QStringLiteral(
    "When using the register window AND the main display window, please be aware of the "
    "possibility of 'Write Confusion'.\r"
    "Whichever window is used to write to the EVM will cancel any new inputs in the other window "
    "(for the register that is written to).\r"
    "Both windows will be updated to the new EVM status after any write command.");

inline QString communicationError(bool reading, int reg)
{
    return (reading ? QStringLiteral("Communication error reading register ")
                    : QStringLiteral("Communication error writing to register "))
           + QString::number(reg)
           + QStringLiteral(".\rVerify power and USB connections and click 'Retry' when ready to "
                            "continue working with EVM.\rClick 'Abort' to terminate program.\r"
                            "Click 'Ignore' to terminate communications and continue program.");
}

// The notice of an action that left registers alone for holding no value:
// one register ("06h (DEFCORE)") or several ("05h (CON_CTRL2) and 06h (DEFCORE)").
inline QString noValueNotice(const QString &oneRegister)
{
    return QStringLiteral("Register ") + oneRegister
           + QStringLiteral(" holds no value: read it before changing it.");
}
inline QString noValueNoticeOfSeveral(const QString &registers)
{
    return QStringLiteral("Registers ") + registers
           + QStringLiteral(" hold no value: read them before changing them.");
}

// The printed report that did not reach the printer, with the print
// system's reason; Set up without a printer to offer.
inline QString reportNotPrinted(const QString &reason)
{
    return QStringLiteral("The register report could not be printed.\r") + reason;
}
inline QString noPrinterToChoose(const QString &reason)
{
    return QStringLiteral("There is no printer to choose.\r") + reason;
}

inline void expectCommunicationError(ScriptedMessageBoxes &boxes, bool reading, int reg,
                                     MsgAnswer answer)
{
    boxes.expect(communicationError(reading, reg), answer, MsgButtons::AbortRetryIgnore,
                 kWarningTitle);
}

} // namespace ExpectedBoxes
