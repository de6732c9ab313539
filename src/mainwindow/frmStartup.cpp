/*
 * Asks which chip is fitted and starts the main window for it. The constructor builds the widgets
 * and ends with Form_Load, which clears both options. Continue runs cmdOK_Click, which refuses an
 * empty choice, and otherwise stores the title and device name in the shared core, creates and
 * loads the main window, and hides this one.
 */
#include "mainwindow/frmStartup.h"

#include "app/App.h"
#include "mainwindow/mdiMain.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/OptionButton3D.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

frmStartup::frmStartup(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmStartup"));
    setWindowTitle(QStringLiteral("Device Selection Form..."));

    auto *note = new QLabel(
        QStringLiteral("Note - This software can be used with multiple devices within the "
                       "QMX8134x family.  There is no way that the software can detect which "
                       "device is connected.  Please select the desired device from the list "
                       "below."),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);

    auto *devices = new QGroupBox(this);
    auto *choices = new QVBoxLayout(devices);
    optQMX81340 = new OptionButton3D(QStringLiteral("QMX81340"), devices);
    optQMX81341 = new OptionButton3D(QStringLiteral("QMX81341"), devices);
    choices->addWidget(optQMX81340);
    choices->addWidget(optQMX81341);

    cmdOK = new CommandButton3D(QStringLiteral("Continue"), this);
    cmdOK->setDefault(true);
    cmdOK->setClickHandler([this] { cmdOK_Click(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->setSpacing(12);
    column->addWidget(note);
    column->addWidget(devices);
    column->addLayout(buttons);
    setFixedWidth(420);

    Form_Load();
}

void frmStartup::Form_Load()
{
    // Nothing is preselected: the user must say which chip is fitted.
    optQMX81340->setValue(false);
    optQMX81341->setValue(false);
}

void frmStartup::cmdOK_Click()
{
    QString device;
    // With neither option set, device stays empty and the test below keeps the window open, before
    // anything in the core has changed.
    if (optQMX81340->value())
        device = QStringLiteral("QMX81340");
    else if (optQMX81341->value())
        device = QStringLiteral("QMX81341");
    if (device.isEmpty()) {
        app_.core.box(
            QStringLiteral("No device has been selected. Please select a device before proceeding."));
        return;
    }
    // Both must be set before MDIForm_Load: its setCaptions reads AppTitle and its startWithEvm
    // reads DeviceName.
    app_.core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
    app_.core.DeviceName = device;

    // The main window's load runs to its end before the window shows.
    app_.mdiMain = std::make_unique<::mdiMain>(app_);
    app_.mdiMain->MDIForm_Load();
    app_.mdiMain->show();
    hide();
}

void frmStartup::keyPressEvent(QKeyEvent *event)
{
    // QDialog turns Escape into reject(), which would hide the window, so the key is consumed
    // here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Other keys still need the base class, which lets Enter press the default button.
    QDialog::keyPressEvent(event);
}
