#pragma once

class MessageBoxes;
class ProgramExit;
class SettingsStore;
class I2CAdapter;

// The platform services one run of the program uses. Not owned: main() owns
// the real ones, a test owns scripted ones.
struct Services {
    MessageBoxes *messages = nullptr;
    ProgramExit *exit = nullptr;
    SettingsStore *settings = nullptr;
    I2CAdapter *adapter = nullptr;
};
