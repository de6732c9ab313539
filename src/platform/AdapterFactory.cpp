#include "platform/AdapterFactory.h"

#include "platform/SettingsStore.h"
#include "platform/SimulatedEvm.h"

#include <QProcessEnvironment>

QString configuredAdapterBackend(const SettingsStore &settings)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains(QStringLiteral("QMX8134X_ADAPTER")))
        return env.value(QStringLiteral("QMX8134X_ADAPTER")).trimmed();
    return settings.value(QStringLiteral("Adapter"), QStringLiteral("Backend")).toString().trimmed();
}

std::unique_ptr<I2CAdapter> createAdapter(const QString &backend, const SettingsStore &,
                                          QString *error)
{
    if (backend == QLatin1String("simulator"))
        return std::make_unique<SimulatedEvm>();
    if (!backend.isEmpty() && error) {
        *error = QStringLiteral("Unknown adapter backend \"%1\" (from QMX8134X_ADAPTER or the "
                                "setting Adapter/Backend); known: simulator. Going on without "
                                "an adapter.")
                     .arg(backend);
    }
    return std::make_unique<NoAdapter>();
}
