/*
 * Opens the INI settings afresh for each read, so no QSettings object is kept between calls.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

QVariant QtSettingsStore::value(const QString &group, const QString &key) const
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application_);
    settings.beginGroup(group);
    return settings.value(key);
}
