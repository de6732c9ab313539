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
        // The polling timer is switched off at the first failed attempt,
        // before any box can let a tick in; Retry puts back what it was.
        if (state.count == 1)
            state.timerWasEnabled = hooks().pollingTimerEnabled();
        hooks().setPollingTimerEnabled(false);
    } else if (state.count > 1) {
        // A success after failed attempts leaves the timer off.
        reportStoppedPolling(state.timerWasEnabled);
    }
    return failed;
}

// The Polling switch must not go on showing a polling that a failure
// stopped; Retry may have put the timer back, so ask the timer itself.
void EvmCore::reportStoppedPolling(bool timerWasEnabled)
{
    if (timerWasEnabled && !hooks().pollingTimerEnabled())
        hooks().pollingStopped();
}

// Only a PGOODZ byte that the chip itself gave can tell of a low supply.
// Whatever else the table holds there (the power-on default, the -1 of a
// failed read, a value loaded or typed) is no reading: a lost connection
// must not be taken for a power failure.
void EvmCore::notePgoodzRead(qint16 Reg, bool succeeded)
{
    if (Reg == PGOODZ)
        chipPgoodz_ = succeeded ? std::optional<qint16>(Regs[PGOODZ].Value) : std::nullopt;
}

bool EvmCore::chipReportsPowerFail()
{
    return chipPgoodz_ == Regs[PGOODZ].Value && ReadBit(PGOODZ, 7) == 1;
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
    bool failed = false;
    do {
        // A read lands straight in the table; a failed one leaves -1 there.
        failed = attempt(I2CAdapter::ModeRead, Reg, Regs[size_t(Reg)].Value, state);
        notePgoodzRead(Reg, !failed);
        if (failed && state.count >= 5 && chipReportsPowerFail() && !Loading) {
            box(QStringLiteral("Vin is too low to read registers. The program will have to be "
                               "re-started\rand the voltage increased in order to re-gain "
                               "control of the EVM."));
            break;
        }
        if (failed && state.count >= 5) {
            WriteLog(QStringLiteral("Register ") + plainNumber(Reg) + QStringLiteral(" reading error."), 3);
            if (Quiet)
                break;
            communicationFailure(Reg, Direction::Read, state.timerWasEnabled);
            return;
        }
    } while (failed);
    if (failed)
        reportStoppedPolling(state.timerWasEnabled);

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
    bool failed = false;
    do {
        qint16 data = Regs[size_t(Reg)].Value;
        failed = attempt(I2CAdapter::ModeWrite, Reg, data, state);
        if (failed && state.count >= 5) {
            WriteLog(QStringLiteral("Error writing to register ") + signedNumber(Reg) + QLatin1Char('.'), 3);
            communicationFailure(Reg, Direction::Write, state.timerWasEnabled);
            return;
        }
    } while (failed);

    WriteLog(
        LogLine(3).put("   Writing EVM Reg ").plain(Reg).put(" = ").plain(Regs[size_t(Reg)].Value));
}

void EvmCore::communicationFailure(qint16 Reg, Direction direction, bool timerWasEnabled)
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
    switch (answer) {
    case MsgAnswer::Abort:
        hooks().EndProgram();
        return;
    case MsgAnswer::Retry:
        NoEVM = false;
        hooks().setStatusLabelVisible(false);
        hooks().setPollingTimerEnabled(timerWasEnabled);
        DetectHardware(REG_CTRL, CON_CTRL);
        break;
    default: // Ignore
        Regs[size_t(Reg)].Value = -1;
        hooks().setStatusLabelVisible(true);
        break;
    }
    reportStoppedPolling(timerWasEnabled);
}

qint32 EvmCore::readRegisterOnce(qint16 Reg)
{
    qint16 reg = Reg;
    qint16 &value = Regs[size_t(Reg)].Value;
    const qint32 status =
        usb().Hk47mRW1.AdapterI2CByte(I2CAdapter::ModeRead, EvmAddress, reg, value);
    notePgoodzRead(Reg, status == 0);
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
