#pragma once

#include "ScriptedDesktop.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedLauncher.h"
#include "TestServices.h"
#include "app/App.h"
#include "mainwindow/frmStartup.h"
#include "mainwindow/mdiMain.h"
#include "platform/controls/OptionButton3D.h"

#include <QLabel>
#include <memory>

// A started program on the simulated EVM with a scripted desktop, launcher
// and file dialogs, in a fresh program folder.
struct AuxApp {
    TestServices ts;
    ScriptedLauncher launcher;
    ScriptedFileDialogs dialogs;
    ScriptedDesktop desktop;
    std::unique_ptr<App> app;

    AuxApp()
    {
        Services services = ts.services();
        services.launcher = &launcher;
        services.fileDialogs = &dialogs;
        services.desktop = &desktop;
        app = std::make_unique<App>(services);
        app->core.ProgramFolder = ts.folder.path();
        app->frmStartup = std::make_unique<frmStartup>(*app);
        app->frmStartup->show();
        app->frmStartup->optQMX81340->setValue(true);
        app->frmStartup->cmdOK_Click();
    }

    QString hint() const { return app->mdiMain->statusPanel[1]->text(); }
    // The application log's lines written from now on.
    void markLog() { logMark = ts.logLines().size(); }
    QStringList newLogLines() const { return ts.logLines().mid(logMark); }

    qsizetype logMark = 0;
};
