#pragma once

#include <QString>
#include <QtGlobal>

// The contract of the USB-to-I2C adapter control, as the program relies on
// it. Every call is synchronous; a status of 0 means success.
class I2CAdapter {
public:
    enum Mode : qint32 { ModeWrite = 1, ModeRead = 2 };

    virtual ~I2CAdapter() = default;

    // The free adapters: `count` of them, their names joined by ",".
    virtual qint32 AdapterListFree(qint32 flag, qint32 &count, QString &names) = 0;
    // Opens the adapter of that name; 0 when it opened.
    virtual qint32 AdapterOpen(const QString &name) = 0;
    // Closes the open adapter; closing a closed adapter is harmless.
    virtual qint32 AdapterClose() = 0;
    // One I2C byte access at the 8-bit device address: mode 2 reads register
    // `reg` into `data`, mode 1 writes `data`. A failed read leaves -1 in
    // `data`. One call makes one transfer; retries are the caller's.
    virtual qint32 AdapterI2CByte(qint32 mode, qint16 deviceAddress, qint16 &reg,
                                  qint16 &data) = 0;
};

// Stands in when no adapter is configured: it lists none and opens none, so
// the detection finds no board.
class NoAdapter : public I2CAdapter {
public:
    qint32 AdapterListFree(qint32 flag, qint32 &count, QString &names) override;
    qint32 AdapterOpen(const QString &name) override;
    qint32 AdapterClose() override;
    qint32 AdapterI2CByte(qint32 mode, qint16 deviceAddress, qint16 &reg,
                          qint16 &data) override;
};
