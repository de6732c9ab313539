#pragma once

#include <QString>

// The few places where the EVM core must reach the user interface. The main
// window fills them in at start-up; until then, and in tests of the core
// alone, a plain implementation stands in.
class CoreHooks {
public:
    virtual ~CoreHooks() = default;

    // Ends the program (the main window's EndProgram). Does not return in
    // the running program.
    virtual void EndProgram() = 0;

    // The control panel's polling timer.
    virtual bool pollingTimerEnabled() const = 0;
    virtual void setPollingTimerEnabled(bool enabled) = 0;
    // A failed register access has left the polling timer stopped that ran
    // before it: the panel's Polling switch shows polling off.
    virtual void pollingStopped() = 0;

    // The control panel's status label.
    virtual void setStatusLabelVisible(bool visible) = 0;

    // The host's operating system as the log header names it: the host
    // information's name and version, looked up at the call.
    struct OperatingSystem {
        QString WinName;
        QString WinVersion;
    };
    virtual OperatingSystem operatingSystem() const = 0;

    // The register window's row display and the row decorations that the
    // register table sets once at start-up.
    virtual void WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits) = 0;
    virtual void setRegisterRowLabel(qint16 Reg, const QString &caption) = 0;
    virtual void setBitButtonTooltip(qint16 Reg, qint16 Bit, const QString &tip) = 0;
};
