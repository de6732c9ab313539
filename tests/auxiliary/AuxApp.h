#pragma once

#include "StartedApp.h"

#include <QLabel>

// A started program on the simulated EVM with a scripted desktop, launcher
// and file dialogs, in a fresh program folder.
struct AuxApp : StartedApp {
    AuxApp() { start(); }

    QString hint() const { return app->mdiMain->statusPanel[1]->text(); }
    // The application log's lines written from now on.
    void markLog() { logMark = ts.logLines().size(); }
    QStringList newLogLines() const { return ts.logLines().mid(logMark); }

    qsizetype logMark = 0;
};
