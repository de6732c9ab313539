/*
 * Turns configuration into a ready I2C adapter in two steps: configuredAdapterBackend settles on a
 * backend name, and createAdapter builds the object for it. The caller gets an owned, non-null
 * adapter in every case, because whatever cannot be built ends in a NoAdapter.
 */
#include "platform/AdapterFactory.h"

#include "platform/SettingsStore.h"
#include "platform/SimulatedEvm.h"

#ifdef __linux__
#include "platform/i2cdev/I2cDevAdapter.h"
#include "platform/i2cdev/PosixI2cSystem.h"
#endif

#include <QProcessEnvironment>

namespace {

// Backend names are compared exactly, including case, so "Simulator" counts as unknown.
const QString kSimulator = QStringLiteral("simulator");
const QString kI2cDev = QStringLiteral("i2c-dev");

QString defaultBackend()
{
#ifdef __linux__
    return kI2cDev;
#else
    return {};
#endif
}

// Null means that this platform has no i2c-dev support; createAdapter then falls through to its
// error branch.
std::unique_ptr<I2CAdapter> createI2cDevAdapter(const SettingsStore &settings)
{
#ifdef __linux__
    I2cDevOptions options;
    options.device =
        settings.value(QStringLiteral("Adapter"), QStringLiteral("Device")).toString().trimmed();
    return std::make_unique<I2cDevAdapter>(PosixI2cSystem::instance(), options);
#else
    Q_UNUSED(settings);
    return nullptr;
#endif
}

} // namespace

QString configuredAdapterBackend(const SettingsStore &settings)
{
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment()
                                        .value(QStringLiteral("QMX8134X_ADAPTER"))
                                        .trimmed();
    // Trimming comes first, so a variable holding only blanks counts as unset and the setting
    // decides.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromSettings =
        settings.value(QStringLiteral("Adapter"), QStringLiteral("Backend")).toString().trimmed();
    if (!fromSettings.isEmpty())
        return fromSettings;
    return defaultBackend();
}

std::unique_ptr<I2CAdapter> createAdapter(const QString &backend, const SettingsStore &settings,
                                          QString *error)
{
    if (backend == kSimulator)
        return std::make_unique<SimulatedEvm>();
    if (backend == kI2cDev) {
        if (std::unique_ptr<I2CAdapter> adapter = createI2cDevAdapter(settings))
            return adapter;
    }
    // Off Linux, "i2c-dev" also lands here, and the message then lists only the simulator. The
    // text is left untouched on success and for an empty name, so callers should pass in an empty
    // string.
    if (!backend.isEmpty() && error) {
        *error = QStringLiteral("Unknown adapter backend \"%1\" (from QMX8134X_ADAPTER or the "
                                "setting Adapter/Backend); known: %2. Going on without "
                                "an adapter.")
                     .arg(backend, defaultBackend().isEmpty()
                                       ? kSimulator
                                       : kSimulator + QStringLiteral(", ") + kI2cDev);
    }
    return std::make_unique<NoAdapter>();
}
