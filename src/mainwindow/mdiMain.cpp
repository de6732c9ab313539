#include "mainwindow/mdiMain.h"

#include "app/App.h"
#include "core/frmUSB.h"
#include "platform/ProgramExit.h"

mdiMain::mdiMain(App &app, QWidget *parent) : QMainWindow(parent), app_(app)
{
}

void mdiMain::EndProgram()
{
    app_.core.CloseAppLog();
    app_.core.usb().CloseDevice();
    app_.services().exit->endProcess();
}
