/*
 * Moves register values between the current configuration memory and the register table, then
 * hides the dialog. CurrentConfig picks the memory, so it must be set before a button is clicked.
 * Loading runs from ConfigData through core.Regs to the chip; saving fills the memory and sends
 * nothing. Load, save and cancel all clear ConfigClickBusy on their way out.
 */
#include "configsets/frmConfig.h"

#include "app/App.h"
#include "configsets/ConfigMemories.h"
#include "panel/frmDisplay.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/frmRegisters.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *newButton(const QString &caption, QWidget *parent, QVBoxLayout *layout)
{
    auto *button = new QPushButton(caption, parent);
    // Dialog buttons are auto-default unless told otherwise, and Enter could then load or
    // overwrite a memory.
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

frmConfig::frmConfig(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmConfig"));
    setWindowTitle(QStringLiteral("Configuration..."));
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    cmdLoad = newButton(QStringLiteral("Load Saved Configuration"), this, layout);
    cmdSave = newButton(QStringLiteral("Save Present Configuration"), this, layout);
    CancelButton = newButton(QStringLiteral("Cancel"), this, layout);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    connect(cmdLoad, &QPushButton::clicked, this, &frmConfig::cmdLoad_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmConfig::cmdSave_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmConfig::CancelButton_Click);
}

void frmConfig::cmdLoad_Click()
{
    const int k = app_.CurrentConfig;
    frmDisplay &panel = *app_.frmDisplay;
    // Guards the ConfigData index; for a number outside 1 to 4 the registers keep their values.
    if (isConfigIndex(k)) {
        for (int r = 0; r < kRegisterCount; ++r) {
            const qint16 value = app_.ConfigData[size_t(k)][size_t(r)];
            app_.core.Regs[size_t(r)].Value = value;
            app_.frmRegisters->WritePrgReg(qint16(r), value, 0, 0);
        }
    }
    // The table must be complete by now, since the steps below work from the recalled values.
    panel.SetCurrentConfig(k);
    panel.UpdateControls();
    panel.UpdateStatusLamps();
    app_.ConfigClickBusy = false;
    // Write All sends the thirteen recalled values to the chip.
    panel.cmdWriteAll->press();
    hide();
}

void frmConfig::cmdSave_Click()
{
    StorePresentRegisters(app_, app_.CurrentConfig);
    app_.frmDisplay->SetCurrentConfig(app_.CurrentConfig);
    app_.ConfigClickBusy = false;
    hide();
}

void frmConfig::CancelButton_Click()
{
    ShowCurrentConfigOption(app_);
    app_.ConfigClickBusy = false;
    hide();
}

void frmConfig::reject()
{
    // The base class's reject would hide the dialog but leave ConfigClickBusy set.
    CancelButton_Click();
}
