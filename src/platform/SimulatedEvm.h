#pragma once

#include "platform/I2CAdapter.h"

#include <QList>
#include <array>
#include <functional>

// The simulated EVM: a JX5810 interface board and, behind it, a QMX8134x
// chip, both of which can be present or absent.
//
// Model:
// - The board lists itself as one free adapter, "JX5810-SIM", while present
//   and not open; opening it by that name succeeds.
// - A transfer succeeds when the board is open, the chip is present, the
//   device address is 0x90, the register is 0..12 and no failure switch
//   applies. A failed read leaves -1 in the data argument.
// - The chip's thirteen registers start at their power-on values. VERSION
//   (00h) and PGOODZ (01h) are read-only: writes to them are acknowledged
//   and dropped. PGOODZ is computed on every read: bits 1..5 are 0 (power
//   good) for each output enabled in REG_CTRL and 1 for each disabled one,
//   bit 6 is the low-battery condition, bit 7 the power-fail condition.
// - A write carries a 16-bit data word; one outside 0..255 is refused with a
//   non-zero status and nothing is stored.
// - Failure switches: the next N transfers, every transfer of one register,
//   every transfer from now on, or those a test's rule picks.
// - Every transfer is recorded (mode, register, data, status) for the tests.
class SimulatedEvm : public I2CAdapter {
public:
    struct Transfer {
        qint32 mode;
        qint16 reg;
        qint16 data;   // the value written, or the value read (-1 on failure)
        qint32 status; // 0 = done
        bool operator==(const Transfer &) const = default;
    };

    static constexpr qint16 kDeviceAddress = 0x90;
    static inline const QString kBoardName = QStringLiteral("JX5810-SIM");

    SimulatedEvm();

    // The hardware.
    bool boardPresent = true;
    bool chipPresent = true;
    bool lowBattery = false;
    bool powerFail = false;
    std::array<quint8, 13> chip{};

    void resetChip();
    quint8 pgoodz() const;

    // Failure switches.
    void failNextTransfers(int n) { failNext_ = n; }
    void failRegister(int reg) { failRegister_ = reg; }
    void failFromNow() { failAll_ = true; }
    // Fails each transfer for which the rule says so (mode, register).
    std::function<bool(qint32 mode, qint16 reg)> failWhen;
    void clearFailures();

    // What happened. The benchmark switches the record off.
    bool recordTransfers = true;
    QList<Transfer> transfers;
    int listCalls = 0;
    int openCalls = 0;
    int closeCalls = 0;
    bool isOpen() const { return open_; }
    void clearRecord();

    qint32 AdapterListFree(qint32 flag, qint32 &count, QString &names) override;
    qint32 AdapterOpen(const QString &name) override;
    qint32 AdapterClose() override;
    qint32 AdapterI2CByte(qint32 mode, qint16 deviceAddress, qint16 &reg,
                          qint16 &data) override;

private:
    bool transferFails(qint32 mode, qint16 deviceAddress, qint16 reg);

    bool open_ = false;
    int failNext_ = 0;
    int failRegister_ = -1;
    bool failAll_ = false;
};
