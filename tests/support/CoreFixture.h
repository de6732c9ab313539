#pragma once

#include "TestServices.h"
#include "core/EvmCore.h"
#include "core/frmUSB.h"

// An EVM core on the simulated EVM with recorded UI hooks: the register
// table built, the log open at level 3 in a fresh folder, the adapter open,
// the polling timer on and nothing recorded yet.
struct CoreFixture {
    TestServices ts;
    EvmCore core{ts.services()};
    RecordingHooks hooks{ts.exit};

    CoreFixture()
    {
        core.setHooks(&hooks);
        core.ProgramFolder = ts.folder.path();
        core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
        core.OpenAppLog(QString());
        core.DebugLevel = 3;
        core.InitRegisterTable();
        core.usb().OpenFirstFreeDevice();
        hooks.timerEnabled = true;
        hooks.rows.clear();
        ts.evm.clearRecord();
        headerLines = ts.logLines().size();
    }

    // The log lines written since the fixture was set up.
    QStringList newLogLines() const { return ts.logLines().mid(headerLines); }

    qsizetype headerLines = 0;
};
