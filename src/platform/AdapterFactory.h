#pragma once

#include "platform/I2CAdapter.h"

#include <QString>
#include <memory>

class SettingsStore;

// Which adapter the program drives: the environment variable
// QMX8134X_ADAPTER, else the setting Adapter/Backend, else (neither set or
// both empty) real hardware on the kernel's i2c-dev interface.
QString configuredAdapterBackend(const SettingsStore &settings);

// The adapter for a backend name: "simulator" is the simulated EVM, "i2c-dev"
// a USB-to-I2C bridge with a kernel driver (the setting Adapter/Device may
// name its bus). An empty name means no adapter; an unknown one is reported
// in `error` and gives no adapter either, never a silent stand-in.
std::unique_ptr<I2CAdapter> createAdapter(const QString &backend, const SettingsStore &settings,
                                          QString *error);
