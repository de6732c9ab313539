#pragma once

#include "TestServices.h"
#include "app/App.h"
#include "core/Conversions.h"
#include "core/frmUSB.h"
#include "panel/DefaultValues.h"
#include "panel/frmDisplay.h"
#include "platform/ScreenUnits.h"
#include "registers/frmRegisters.h"

#include <memory>

// The two windows over a fresh App, as the start-up creates them.
struct PanelFixture {
    explicit PanelFixture(const QString &device = QStringLiteral("QMX81340")) : app(ts.services())
    {
        app.core.ProgramFolder = ts.folder.path();
        app.core.DeviceName = device;
        app.core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
        app.frmRegisters = std::make_unique<frmRegisters>(app);
        app.frmDisplay = std::make_unique<frmDisplay>(app);
    }

    // The start values, without an EVM, as the start-up runs them.
    void startValues()
    {
        app.core.NoEVM = true;
        app.UpdatingPanel = true;
        DefaultValues(app);
        app.core.NoEVM = false;
        app.UpdatingPanel = false;
    }

    // A simulated EVM that answers, with an empty transfer record.
    void connectEvm()
    {
        app.core.usb().OpenFirstFreeDevice();
        ts.evm.clearRecord();
    }

    void openLog()
    {
        app.core.DebugLevel = 3;
        app.core.OpenAppLog(QString());
    }

    frmDisplay &panel() { return *app.frmDisplay; }
    frmRegisters &regs() { return *app.frmRegisters; }
    qint16 stored(int reg) const { return app.core.Regs[size_t(reg)].Value; }

    TestServices ts;
    App app;
};

// A log line as WriteLog writes it at level 3.
inline QString level3(const QString &text)
{
    return QString(6, QLatin1Char(' ')) + text;
}
