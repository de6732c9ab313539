#pragma once

#include "core/EvmCore.h"

#include <array>
#include <memory>

class frmStartup;
class mdiMain;
class frmDisplay;
class frmRegisters;
class frmAbout;
class frmConfig;
class frmDisclaimer;
class frmPassword;
class frmTest;
class cSystemInfo;
class AppHooks;

// The one object that owns the program: the EVM core with the shared
// register table and flags, the state of the windows, and every window.
// Each window holds a reference to it; a test builds a fresh one.
class App {
public:
    explicit App(const Services &services);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    const Services &services() const { return core.services(); }

    EvmCore core;

    // The whole command line after the program name.
    QString CommandLine;

    // State of the panel and its neighbours.
    bool UpdatingPanel = false;
    bool WebFirst = false;
    // The configuration memories 1..4 (element 0 unused, except in
    // ConfigSelected, where it means "no memory is current").
    std::array<qint16, 5> ConfigSaved{}; // -1 in use, 0 empty (a file may hold other words)
    std::array<std::array<qint16, kRegisterCount>, 5> ConfigData{};
    std::array<bool, 5> ConfigSelected{};
    int CurrentConfig = 0;
    bool ConfigClickBusy = false;
    // Base name of the configuration file last chosen to save or load.
    QString ConfigFileName;

    // The windows. Each exists once. The main window comes before the
    // panel: the panel sits inside it, and is destroyed first.
    std::unique_ptr<::frmStartup> frmStartup;
    std::unique_ptr<::mdiMain> mdiMain;
    std::unique_ptr<::frmDisplay> frmDisplay;
    std::unique_ptr<::frmRegisters> frmRegisters;
    std::unique_ptr<::frmAbout> frmAbout;
    std::unique_ptr<::frmConfig> frmConfig;
    std::unique_ptr<::frmDisclaimer> frmDisclaimer;
    std::unique_ptr<::frmPassword> frmPassword;
    std::unique_ptr<::frmTest> frmTest;

    // The host-information object the main window keeps for the run.
    std::unique_ptr<::cSystemInfo> SystemInfo;

private:
    std::unique_ptr<AppHooks> hooks_;
};
