#pragma once

#include "PanelFixture.h"
#include "platform/I2CAdapter.h"

#include <QList>

// Bus traffic as the simulated EVM records it, for the panel's tests.
using Transfer = SimulatedEvm::Transfer;
using Transfers = QList<Transfer>;

// How QTest shows a transfer in a failed comparison.
inline char *toString(const SimulatedEvm::Transfer &t)
{
    return qstrdup(QStringLiteral("%1 reg %2 data %3 status %4")
                       .arg(t.mode == I2CAdapter::ModeRead ? QStringLiteral("R") : QStringLiteral("W"))
                       .arg(t.reg)
                       .arg(t.data, 0, 16)
                       .arg(t.status)
                       .toLatin1()
                       .constData());
}

inline constexpr qint32 kWrite = I2CAdapter::ModeWrite;
inline constexpr qint32 kRead = I2CAdapter::ModeRead;

inline Transfers writes(qint16 reg, std::initializer_list<int> values)
{
    Transfers t;
    for (int v : values)
        t.append({kWrite, reg, qint16(v), 0});
    return t;
}

// The registers read, in order, and what was written, in order.
inline QList<int> readRegisters(const Transfers &transfers)
{
    QList<int> regs;
    for (const Transfer &t : transfers)
        if (t.mode == kRead)
            regs.append(t.reg);
    return regs;
}

inline Transfers writesOnly(const Transfers &transfers)
{
    Transfers w;
    for (const Transfer &t : transfers)
        if (t.mode == kWrite)
            w.append(t);
    return w;
}

// The panel after the start values, shown, on a simulated EVM that answers,
// with nothing recorded yet.
struct StartedPanel : PanelFixture {
    explicit StartedPanel(const QString &device = QStringLiteral("QMX81340")) : PanelFixture(device)
    {
        startValues();
        panel().show();
        connectEvm();
    }

    // The log lines written from now on.
    void markLog()
    {
        openLog();
        logStart = ts.logLines().size();
    }
    QStringList newLogLines() const { return ts.logLines().mid(logStart); }

    qsizetype logStart = 0;
};
