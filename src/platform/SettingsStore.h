#pragma once

#include <QString>
#include <QVariant>

// The per-user settings of the program: INI format, user scope, application
// "QMX8134x Control Software". The program only reads them.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // An absent value gives an invalid QVariant.
    virtual QVariant value(const QString &group, const QString &key) const = 0;
};

class QtSettingsStore : public SettingsStore {
public:
    QVariant value(const QString &group, const QString &key) const override;
};
