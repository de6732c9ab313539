#pragma once

#include "ScriptedDesktop.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedLauncher.h"
#include "TestServices.h"
#include "app/App.h"
#include "mainwindow/frmStartup.h"
#include "mainwindow/mdiMain.h"
#include "platform/controls/OptionButton3D.h"

#include <QStringList>
#include <memory>

// One program run for a test: scripted services (desktop, launcher, file
// dialogs), a fresh program folder and the device choice window, driven as
// the user drives it.
struct StartedApp {
    TestServices ts;
    ScriptedLauncher launcher;
    ScriptedFileDialogs dialogs;
    ScriptedDesktop desktop;
    std::unique_ptr<App> app;

    StartedApp()
    {
        Services services = ts.services();
        services.launcher = &launcher;
        services.fileDialogs = &dialogs;
        services.desktop = &desktop;
        app = std::make_unique<App>(services);
        app->core.ProgramFolder = ts.folder.path();
        app->frmStartup = std::make_unique<frmStartup>(*app);
        app->frmStartup->show();
    }

    // Chooses the device and presses Continue; the main window's load runs
    // inside.
    void start(const QString &device = QStringLiteral("QMX81340"))
    {
        OptionButton3D *option = device == QLatin1String("QMX81341")
                                     ? app->frmStartup->optQMX81341
                                     : app->frmStartup->optQMX81340;
        option->setValue(true);
        app->frmStartup->cmdOK_Click();
    }

    mdiMain &main() { return *app->mdiMain; }
};

// The first expected line that does not appear after the previous one in
// `lines`; empty when all appear in this order.
inline QString firstMissingInOrder(const QStringList &lines, const QStringList &expected)
{
    qsizetype at = 0;
    for (const QString &line : expected) {
        at = lines.indexOf(line, at);
        if (at < 0)
            return line.isEmpty() ? QStringLiteral("<empty line>") : line;
        ++at;
    }
    return QString();
}
