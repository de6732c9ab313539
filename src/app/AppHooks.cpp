/*
 * Passes what the core asks for on to the windows that App holds, testing the window pointer on
 * each call, so the core also runs when a window has not been created. Without its window a
 * request is dropped, with two exceptions: ending the program falls back to ending the process,
 * and the state of the polling timer is kept in a flag here.
 */
#include "app/AppHooks.h"

#include "app/App.h"
#include "mainwindow/cSystemInfo.h"
#include "mainwindow/mdiMain.h"
#include "panel/frmDisplay.h"
#include "platform/ProgramExit.h"
#include "registers/frmRegisters.h"

#include <QLabel>
#include <QTimer>

void AppHooks::EndProgram()
{
    if (app_.mdiMain)
        app_.mdiMain->EndProgram();
    else
        app_.services().exit->endProcess();
}

bool AppHooks::pollingTimerEnabled() const
{
    return app_.frmDisplay ? app_.frmDisplay->Timer1->isActive() : timerWithoutPanel_;
}

void AppHooks::setPollingTimerEnabled(bool enabled)
{
    // The flag counts only while there is no panel. Once the panel exists, its Timer1 alone holds
    // the state, and pollingTimerEnabled() reads it there.
    if (!app_.frmDisplay) {
        timerWithoutPanel_ = enabled;
        return;
    }
    if (enabled)
        app_.frmDisplay->Timer1->start();
    else
        app_.frmDisplay->Timer1->stop();
}

void AppHooks::pollingStopped()
{
    if (app_.frmDisplay)
        app_.frmDisplay->showPollingStopped();
}

void AppHooks::setStatusLabelVisible(bool visible)
{
    if (app_.frmDisplay)
        app_.frmDisplay->lblNoEvm->setVisible(visible);
}

CoreHooks::OperatingSystem AppHooks::operatingSystem() const
{
    // A snapshot of its own, released at once.
    const cSystemInfo info;
    return {info.WinName(), info.WinVersion()};
}

void AppHooks::WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits)
{
    if (app_.frmRegisters)
        app_.frmRegisters->WritePrgReg(Reg, Value, StartBit, NBits);
}

void AppHooks::setRegisterRowLabel(qint16 Reg, const QString &caption)
{
    if (app_.frmRegisters)
        app_.frmRegisters->setRowLabel(Reg, caption);
}

void AppHooks::setBitButtonTooltip(qint16 Reg, qint16 Bit, const QString &tip)
{
    if (app_.frmRegisters)
        app_.frmRegisters->setBitTooltip(Reg, Bit, tip);
}
