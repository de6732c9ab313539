/*
 * Declares the link from the core to the windows; it keeps only a reference to App and looks each
 * window up when called, so App must outlive it.
 */
#pragma once

#include "core/CoreHooks.h"

class App;

// Routes the core's calls into the windows that exist at the moment.
class AppHooks : public CoreHooks {
public:
    explicit AppHooks(App &app) : app_(app) {}

    void EndProgram() override;
    bool pollingTimerEnabled() const override;
    void setPollingTimerEnabled(bool enabled) override;
    void pollingStopped() override;
    void setStatusLabelVisible(bool visible) override;
    OperatingSystem operatingSystem() const override;
    void WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits) override;
    void setRegisterRowLabel(qint16 Reg, const QString &caption) override;
    void setBitButtonTooltip(qint16 Reg, qint16 Bit, const QString &tip) override;

private:
    App &app_;
    // Stands in for the panel's timer while there is no panel; polling counts as off until it is
    // set.
    bool timerWithoutPanel_ = false;
};
