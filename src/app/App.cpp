#include "app/App.h"

#include "app/AppHooks.h"
#include "auxiliary/frmAbout.h"
#include "auxiliary/frmDisclaimer.h"
#include "auxiliary/frmPassword.h"
#include "auxiliary/frmTest.h"
#include "configsets/frmConfig.h"
#include "mainwindow/cSystemInfo.h"
#include "mainwindow/frmStartup.h"
#include "mainwindow/mdiMain.h"
#include "panel/frmDisplay.h"
#include "registers/frmRegisters.h"

App::App(const Services &services) : core(services), hooks_(std::make_unique<AppHooks>(*this))
{
    core.setHooks(hooks_.get());
}

App::~App()
{
    // The windows go before the core, and the core must not call into them
    // while they do.
    core.setHooks(nullptr);
}
