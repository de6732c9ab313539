#include "platform/SettingsStore.h"

#include "core/Constants.h"

#include <QSettings>

QVariant QtSettingsStore::value(const QString &group, const QString &key) const
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, AppName);
    settings.beginGroup(group);
    return settings.value(key);
}
