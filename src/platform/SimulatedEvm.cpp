#include "platform/SimulatedEvm.h"

namespace {
// Power-on values of the chip's thirteen registers, 00h to 0Ch.
constexpr std::array<quint8, 13> kPowerOn = {0x00, 0xFF, 0xC0, 0xFF, 0xB0, 0x00, 0x00,
                                             0x06, 0x23, 0x00, 0x00, 0x00, 0x00};
constexpr int kPgoodz = 1;
constexpr int kRegCtrl = 3;
} // namespace

SimulatedEvm::SimulatedEvm()
{
    resetChip();
}

void SimulatedEvm::resetChip()
{
    chip = kPowerOn;
}

quint8 SimulatedEvm::pgoodz() const
{
    quint8 value = 0;
    for (int bit = 1; bit <= 5; ++bit) {
        // A clear control bit sets the same bit here: FFh gives 0, FBh gives 04h.
        if (!(chip[kRegCtrl] & (1 << bit)))
            value |= quint8(1 << bit);
    }
    if (lowBattery)
        value |= 0x40;
    if (powerFail)
        value |= 0x80;
    return value;
}

void SimulatedEvm::clearFailures()
{
    failNext_ = 0;
    failRegister_ = -1;
    failAll_ = false;
    failWhen = nullptr;
}

void SimulatedEvm::clearRecord()
{
    transfers.clear();
    listCalls = openCalls = closeCalls = 0;
}

qint32 SimulatedEvm::AdapterListFree(qint32, qint32 &count, QString &names)
{
    ++listCalls;
    const bool free = boardPresent && !open_;
    count = free ? 1 : 0;
    names = free ? kBoardName : QString();
    return 0;
}

qint32 SimulatedEvm::AdapterOpen(const QString &name)
{
    ++openCalls;
    if (!boardPresent || open_ || name != kBoardName)
        return 1;
    open_ = true;
    return 0;
}

qint32 SimulatedEvm::AdapterClose()
{
    ++closeCalls;
    open_ = false;
    return 0;
}

bool SimulatedEvm::transferFails(qint32 mode, qint16 deviceAddress, qint16 reg)
{
    if (failNext_ > 0) {
        --failNext_;
        return true;
    }
    if (failWhen && failWhen(mode, reg))
        return true;
    return failAll_ || reg == failRegister_ || !open_ || !boardPresent || !chipPresent
           || deviceAddress != kDeviceAddress || reg < 0 || reg > 12;
}

qint32 SimulatedEvm::AdapterI2CByte(qint32 mode, qint16 deviceAddress, qint16 &reg,
                                    qint16 &data)
{
    qint32 status = 0;
    if (mode == ModeRead) {
        if (transferFails(mode, deviceAddress, reg)) {
            data = -1;
            status = 1;
        } else {
            data = reg == kPgoodz ? pgoodz() : chip[size_t(reg)];
        }
    } else if (mode == ModeWrite) {
        if (transferFails(mode, deviceAddress, reg) || data < 0 || data > 255) {
            status = 1;
        } else if (reg > kPgoodz) {
            chip[size_t(reg)] = quint8(data);
        }
    } else {
        status = 1;
    }
    if (recordTransfers)
        transfers.append({mode, reg, data, status});
    return status;
}
