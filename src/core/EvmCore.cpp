#include "core/EvmCore.h"

#include "core/Conversions.h"
#include "core/frmUSB.h"
#include "platform/I2CAdapter.h"
#include "platform/ProgramExit.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// What the core does before a main window stands behind it: the end of the
// program ends the process, the polling timer is a remembered flag, the
// operating system has no name.
class PlainHooks : public CoreHooks {
public:
    explicit PlainHooks(ProgramExit *exit) : exit_(exit) {}
    void EndProgram() override
    {
        if (exit_)
            exit_->endProcess();
    }
    bool pollingTimerEnabled() const override { return timer_; }
    void setPollingTimerEnabled(bool enabled) override { timer_ = enabled; }
    void pollingStopped() override {}
    void setStatusLabelVisible(bool) override {}
    // No host information without the windows above the core.
    OperatingSystem operatingSystem() const override { return {}; }
    void WritePrgReg(qint16, qint16, qint16, qint16) override {}
    void setRegisterRowLabel(qint16, const QString &) override {}
    void setBitButtonTooltip(qint16, qint16, const QString &) override {}

private:
    ProgramExit *exit_;
    bool timer_ = false;
};

const QString kWarningTitle = QStringLiteral("Warning...");

bool validRegister(qint16 reg)
{
    return reg >= 0 && reg < kRegisterCount;
}

} // namespace

EvmCore::EvmCore(const Services &services)
    : services_(services), plainHooks_(std::make_unique<PlainHooks>(services.exit)),
      hooks_(plainHooks_.get()), usb_(std::make_unique<frmUSB>(*services.adapter))
{
    ProgramFolder = QCoreApplication::applicationDirPath();
}

EvmCore::~EvmCore() = default;

void EvmCore::setHooks(CoreHooks *hooks)
{
    hooks_ = hooks ? hooks : plainHooks_.get();
}

QString EvmCore::programFile(const QString &name) const
{
    QString file = name;
    while (file.startsWith(QLatin1Char('\\')) || file.startsWith(QLatin1Char('/')))
        file.remove(0, 1);
    return ProgramFolder + QDir::separator() + file;
}

MsgAnswer EvmCore::box(const QString &text, MsgButtons buttons, const QString &title, MsgIcon icon)
{
    return services_.messages->show(text, buttons, title, icon);
}

bool EvmCore::attempt(qint32 mode, qint16 Reg, qint16 &data, Attempts &state)
{
    ++state.count;
    qint16 reg = Reg;
    const bool failed = usb().Hk47mRW1.AdapterI2CByte(mode, EvmAddress, reg, data) != 0;
    if (failed) {
        // The polling timer is switched off at the first failed attempt of
        // the call, before any box can let a tick in; Retry puts back what
        // it was then.
        if (!state.failedOnce)
            state.timerWasEnabled = hooks().pollingTimerEnabled();
        state.failedOnce = true;
        hooks().setPollingTimerEnabled(false);
    }
    return failed;
}

// Up to five attempts back to back, no pause between them; true when one
// got through. A read lands straight in the table, and a failed one leaves
// -1 there; a write sends the stored value.
bool EvmCore::fiveAttempts(qint32 mode, qint16 Reg, Attempts &state)
{
    const bool reading = mode == I2CAdapter::ModeRead;
    state.count = 0;
    while (state.count < 5) {
        qint16 sent = Regs[size_t(Reg)].Value;
        if (!attempt(mode, Reg, reading ? Regs[size_t(Reg)].Value : sent, state)) {
            if (reading && Reg == PGOODZ)
                chipPgoodz_ = Regs[PGOODZ].Value;
            return true;
        }
    }
    return false;
}

// The Polling switch must not go on showing a polling that a failure
// stopped; Retry may have put the timer back, so ask the timer itself.
void EvmCore::reportStoppedPolling(const Attempts &state)
{
    if (state.failedOnce && state.timerWasEnabled && !hooks().pollingTimerEnabled())
        hooks().pollingStopped();
}

// Only a PGOODZ byte that the chip itself gave can tell of a low supply, and
// the last one it gave still tells it when the chip then stops answering (a
// brown-out). Whatever else enters the table there (the power-on default,
// the -1 of a failed read, a value loaded or typed) is no reading: a lost
// connection must not be taken for a power failure.
bool EvmCore::chipReportsPowerFail() const
{
    return chipPgoodz_ && (*chipPgoodz_ & 0x80) != 0;
}

void EvmCore::ReadEVM(qint16 Reg, bool Quiet)
{
    if (!validRegister(Reg)) {
        box(QStringLiteral("Invalid register in ReadEVM function."));
        return;
    }
    if (NoEVM || DisableEVMCheck)
        return;

    Attempts state;
    bool givenUp = false; // the dialog's answer ended the read
    while (!givenUp && !fiveAttempts(I2CAdapter::ModeRead, Reg, state)) {
        if (chipReportsPowerFail() && !Loading) {
            box(QStringLiteral("Vin is too low to read registers. The program will have to be "
                               "re-started\rand the voltage increased in order to re-gain "
                               "control of the EVM."));
            break;
        }
        WriteLog(QStringLiteral("Register ") + plainNumber(Reg) + QStringLiteral(" reading error."), 3);
        if (Quiet)
            break;
        givenUp = !communicationFailure(Reg, Direction::Read, state.timerWasEnabled);
    }
    reportStoppedPolling(state);
    if (givenUp)
        return;

    WriteLog(LogLine(3)
                 .put("   Reading EVM Reg ")
                 .plain(Reg)
                 .put(" = ")
                 .plain(Regs[size_t(Reg)].Value)
                 .put(" after read# ")
                 .plain(state.count));
}

void EvmCore::WriteEVM(qint16 Reg)
{
    if (!validRegister(Reg)) {
        box(QStringLiteral("Invalid register in WriteEVM function>"));
        return;
    }
    if (NoEVM || DisableEVMCheck)
        return;
    // No value, nothing to send: no attempt, and no dialog that would switch
    // traffic off although the bus is fine.
    if (!holdsValue(Reg)) {
        noteNoValue(Reg);
        return;
    }

    Attempts state;
    bool givenUp = false; // the dialog's answer ended the write
    while (!givenUp && !fiveAttempts(I2CAdapter::ModeWrite, Reg, state)) {
        WriteLog(QStringLiteral("Error writing to register ") + signedNumber(Reg) + QLatin1Char('.'), 3);
        givenUp = !communicationFailure(Reg, Direction::Write, state.timerWasEnabled);
    }
    reportStoppedPolling(state);
    if (givenUp)
        return;

    WriteLog(
        LogLine(3).put("   Writing EVM Reg ").plain(Reg).put(" = ").plain(Regs[size_t(Reg)].Value));
}

bool EvmCore::communicationFailure(qint16 Reg, Direction direction, bool timerWasEnabled)
{
    const QString first = direction == Direction::Read
                              ? QStringLiteral("Communication error reading register ")
                              : QStringLiteral("Communication error writing to register ");
    const QString text = first + plainNumber(Reg) + QStringLiteral(".\r")
                         + QStringLiteral("Verify power and USB connections and click 'Retry' when "
                                          "ready to continue working with EVM.\r")
                         + QStringLiteral("Click 'Abort' to terminate program.\r")
                         + QStringLiteral("Click 'Ignore' to terminate communications and continue "
                                          "program.");
    const MsgAnswer answer = box(text, MsgButtons::AbortRetryIgnore, kWarningTitle);

    NoEVM = true;
    usb().Hk47mRW1.AdapterClose();
    if (answer == MsgAnswer::Abort) {
        hooks().EndProgram();
        return false;
    }
    if (answer == MsgAnswer::Retry) {
        NoEVM = false;
        hooks().setStatusLabelVisible(false);
        hooks().setPollingTimerEnabled(timerWasEnabled);
        redetect();
        // Found again: the access that failed is made once more. Otherwise
        // the engineer chose to go on without the board or the EVM, which
        // ends the access as Ignore does.
        if (!NoEVM)
            return true;
        hooks().setPollingTimerEnabled(false);
    }
    // Ignore: what the chip holds there is unknown now.
    Regs[size_t(Reg)].Value = -1;
    hooks().setStatusLabelVisible(true);
    return false;
}

// The detection's reads only tell whether the EVM answers: a value waiting
// to go to the chip (a recall, Write All, a field merge) must not be
// replaced by the chip's byte, nor by the -1 of a read that failed.
void EvmCore::redetect()
{
    std::array<qint16, kRegisterCount> values;
    for (size_t r = 0; r < values.size(); ++r)
        values[r] = Regs[r].Value;
    DetectHardware(REG_CTRL, CON_CTRL);
    for (size_t r = 0; r < values.size(); ++r)
        Regs[r].Value = values[r];
}

qint32 EvmCore::readRegisterOnce(qint16 Reg)
{
    qint16 reg = Reg;
    qint16 &value = Regs[size_t(Reg)].Value;
    const qint32 status =
        usb().Hk47mRW1.AdapterI2CByte(I2CAdapter::ModeRead, EvmAddress, reg, value);
    if (status == 0 && Reg == PGOODZ)
        chipPgoodz_ = value;
    return status;
}

qint16 EvmCore::ReadBit(qint16 Reg, qint16 Bit)
{
    if (!validRegister(Reg) || Bit < 0 || Bit > 7) {
        box(QStringLiteral("Invalid entry in ReadBit Function."));
        return -1;
    }
    return qint16((Regs[size_t(Reg)].Value >> Bit) & 1);
}
