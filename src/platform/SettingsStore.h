#pragma once

#include <QString>
#include <QVariant>

// The per-user settings of the program: INI format, user scope, under the
// program's application name. The program only reads them.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // An absent value gives an invalid QVariant.
    virtual QVariant value(const QString &group, const QString &key) const = 0;
};

// The settings of the application named `application`.
class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString &application) : application_(application) {}
    QVariant value(const QString &group, const QString &key) const override;

private:
    QString application_;
};
