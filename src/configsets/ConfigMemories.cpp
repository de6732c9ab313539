/*
 * Keeps up to four register sets in App and the menu ticks that show which are in use.
 * StoreOrClearConfig asks before it touches a set already in use, then sets flag and tick, copies
 * the present registers and selects the panel's button. A flag of -1 marks a memory in use and 0
 * an empty one, with indexes from 1 to 4.
 */
#include "configsets/ConfigMemories.h"

#include "app/App.h"
#include "mainwindow/mdiMain.h"
#include "panel/frmDisplay.h"
#include "platform/controls/OptionButton3D.h"

#include <QAction>

namespace {

QString overwriteQuestion(int N)
{
    return QStringLiteral("Another configuration %1 has already been saved.\r").arg(N)
           + QStringLiteral("    To overwrite it with current configuration, click Yes.\r"
                            "    To delete saved configuration only, click No.\r"
                            "    To cancel this operation, click Cancel.");
}

void clearMemory(App &app, int N)
{
    app.ConfigSaved[size_t(N)] = 0;
    SetConfigTick(app, N, false);
    app.ConfigData[size_t(N)].fill(0);
}

} // namespace

void StoreOrClearConfig(App &app, int N)
{
    if (!isConfigIndex(N))
        return;
    if (app.ConfigSaved[size_t(N)] == -1) {
        const MsgAnswer answer = app.core.box(overwriteQuestion(N), MsgButtons::YesNoCancel,
                                              QStringLiteral("Configuration Warning..."));
        // No clears the memory and then also leaves by the next test; Cancel leaves with it
        // untouched; only Yes goes on to store.
        if (answer == MsgAnswer::No)
            clearMemory(app, N);
        if (answer != MsgAnswer::Yes)
            return;
    }
    app.ConfigSaved[size_t(N)] = -1;
    SetConfigTick(app, N, true);
    StorePresentRegisters(app, N);

    // Selecting the button opens the dialog for this memory when it was
    // not selected already.
    app.frmDisplay->optConfig[size_t(N)]->setValue(true);
    app.core.box(QStringLiteral("This only saves this configuration for this session.Use <Save "
                                "File> to save up to 4 configurations for future use."));
}

bool AnyConfigSaved(const App &app)
{
    for (int k = 1; k <= 4; ++k) {
        // Any nonzero flag counts here, while the overwrite question is asked only for exactly -1.
        if (app.ConfigSaved[size_t(k)] != 0)
            return true;
    }
    return false;
}

void StorePresentRegisters(App &app, int k)
{
    // Copies values only; the flag and the tick are left to the caller. An index out of range
    // changes nothing.
    if (!isConfigIndex(k))
        return;
    for (int r = 0; r < kRegisterCount; ++r)
        app.ConfigData[size_t(k)][size_t(r)] = app.core.Regs[size_t(r)].Value;
}

void SetConfigTick(App &app, int k, bool ticked)
{
    mdiMain &main = *app.mdiMain;
    // The array is 0-based while memories count from 1, so k = 4 picks items[3].
    QAction *items[] = {main.mnuFileConfig1, main.mnuFileConfig2, main.mnuFileConfig3,
                        main.mnuFileConfig4};
    if (isConfigIndex(k))
        items[k - 1]->setChecked(ticked);
}

void ShowCurrentConfigOption(App &app)
{
    // Taken from ConfigSelected, not ConfigSaved: the buttons follow the selection, whether or not
    // the memory holds a set.
    for (int i = 1; i <= 4; ++i)
        app.frmDisplay->optConfig[size_t(i)]->setValue(app.ConfigSelected[size_t(i)]);
}
