#include "panel/frmDisplay.h"

#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ToggleButton.h"

#include <QLabel>
#include <QTimer>

frmDisplay::frmDisplay(App &app, QWidget *parent) : QWidget(parent), app_(app)
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    lblNoEvm = new QLabel(QStringLiteral("<< No EVM Connected >>"), this);
    cmdReadAll = new CommandButton3D(QStringLiteral("Read All"), this);
    cmdWriteAll = new CommandButton3D(QStringLiteral("Write All"), this);
    togPolling = new ToggleButton(QStringLiteral("OFF"), this);
    togPolling->setValue(true);
    togMaskLowBatt = new ToggleButton(QStringLiteral("OFF"), this);
    togMaskPwrFail = new ToggleButton(QStringLiteral("OFF"), this);
}

void frmDisplay::UpdateControls()
{
}

void frmDisplay::UpdateStatusLamps()
{
}

void frmDisplay::SetCurrentConfig(int)
{
}

void frmDisplay::togPolling_Click()
{
}
