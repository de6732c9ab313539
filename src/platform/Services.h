#pragma once

class MessageBoxes;
class ProgramExit;
class SettingsStore;
class I2CAdapter;
class FileDialogs;
class PrinterDialogs;
class ProgramLauncher;
class ReportPrinter;
class DesktopServices;

// The platform services one run of the program uses. Not owned: main() owns
// the real ones, a test owns scripted ones.
struct Services {
    MessageBoxes *messages = nullptr;
    ProgramExit *exit = nullptr;
    SettingsStore *settings = nullptr;
    I2CAdapter *adapter = nullptr;
    FileDialogs *fileDialogs = nullptr;
    PrinterDialogs *printerDialogs = nullptr;
    ProgramLauncher *launcher = nullptr;
    ReportPrinter *printer = nullptr;
    DesktopServices *desktop = nullptr;
};
