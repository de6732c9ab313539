// The panel's configuration-memory option buttons and the current mark.

#include "panel/frmDisplay.h"

#include "app/App.h"
#include "configsets/ConfigMemories.h"
#include "configsets/frmConfig.h"
#include "mainwindow/mdiMain.h"
#include "platform/controls/OptionButton3D.h"

namespace {

// A memory in use: it becomes the dialog's memory and the dialog opens.
void openConfigDialog(App &app, int Index)
{
    app.CurrentConfig = Index;
    if (!app.frmConfig)
        app.frmConfig = std::make_unique<frmConfig>(app, app.mdiMain.get());
    // Not modal: the engineer may go on working on the panel meanwhile.
    app.frmConfig->show();
    app.frmConfig->raise();
}

// An empty memory: offer to store the present registers into it.
void offerToStoreConfig(App &app, frmDisplay &panel, int Index)
{
    EvmCore &core = app.core;
    const MsgAnswer answer =
        core.box(QStringLiteral("Configuration not set. Do you want to save current settings?"),
                 MsgButtons::YesNo, QStringLiteral("Warning..."));
    if (answer != MsgAnswer::Yes) {
        ShowCurrentConfigOption(app);
        return;
    }
    StorePresentRegisters(app, Index);
    app.ConfigSaved[size_t(Index)] = -1;
    panel.SetCurrentConfig(Index);
    core.box(QStringLiteral("Current configuration labeled as Config Set %1\r"
                            "You must run File, SaveFile before exiting to save all "
                            "configuration sets.")
                 .arg(Index));
}

} // namespace

void frmDisplay::connectConfigHandlers()
{
    for (int i = 1; i <= 4; ++i)
        optConfig[size_t(i)]->setClickHandler([this, i] { optConfig_Click(i); });
}

void frmDisplay::SetCurrentConfig(int Index)
{
    app_.ConfigSelected.fill(false);
    if (Index >= 0 && Index <= 4)
        app_.ConfigSelected[size_t(Index)] = true;
}

void frmDisplay::optConfig_Click(int Index)
{
    // Selections made below raise clicks of their own; they are ignored.
    if (app_.ConfigClickBusy)
        return;
    app_.ConfigClickBusy = true;
    if (isConfigIndex(Index)) {
        if (app_.ConfigSaved[size_t(Index)] == -1)
            openConfigDialog(app_, Index);
        else
            offerToStoreConfig(app_, *this, Index);
    }
    app_.ConfigClickBusy = false;
}

