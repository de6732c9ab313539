#pragma once

#include "core/AppLog.h"
#include "core/Constants.h"
#include "core/CoreHooks.h"
#include "core/LogLine.h"
#include "core/RegRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"

#include <array>
#include <memory>
#include <optional>

class frmUSB;

// The EVM core: the register table, register access through the adapter
// with retries and the communication-error dialog, bit-field writes, the
// hardware detection and the application log, with the flags they share.
class EvmCore {
public:
    explicit EvmCore(const Services &services);
    ~EvmCore();
    EvmCore(const EvmCore &) = delete;
    EvmCore &operator=(const EvmCore &) = delete;

    // Shared state.
    std::array<RegRecord, kRegisterCount> Regs;
    bool NoEVM = false;           // chip traffic switched off
    bool DisableEVMCheck = false; // the command-line switch
    bool Loading = false;         // the start-up is running
    qint16 DebugLevel = 0;        // highest log level written
    QString AppTitle;
    QString DeviceName;

    // The program folder (the executable's folder; tests point it elsewhere)
    // and a file in it.
    QString ProgramFolder;
    QString programFile(const QString &name) const;

    const Services &services() const { return services_; }
    frmUSB &usb() { return *usb_; }

    // The UI behind the core; nullptr restores the plain stand-in.
    void setHooks(CoreHooks *hooks);
    CoreHooks &hooks() { return *hooks_; }

    // Register table.
    void InitRegisterTable();

    // Register access.
    void ReadEVM(qint16 Reg, bool Quiet);
    void WriteEVM(qint16 Reg);
    qint16 ReadBit(qint16 Reg, qint16 Bit);
    // One read of register Reg (0 to 12) straight through the adapter,
    // whatever NoEVM says: no retry, no box, no log line. The byte lands in
    // Regs, -1 when the read failed. Returns the adapter's status.
    qint32 readRegisterOnce(qint16 Reg);

    // Bit fields and conversions.
    void WriteEVMBits(qint16 Reg, qint16 StartBit, qint16 NBits, qint16 Value);
    QString CBIT(qint16 Value, bool StripZeros, qint16 Width);
    // The value of "&H" followed by hexadecimal digits of either case; no
    // value when a digit is missing or wrong or the value passes 7FFF. A
    // text without the "&H" prefix gives 0.
    std::optional<qint16> HexToInt(const QString &Text);

    // A register holding no value (-1) is never written: a write that meets
    // one leaves it so, logs it and notes it here, and the user's action
    // around it says so once at its end (NoValueNotice).
    bool holdsValue(qint16 Reg) const { return Regs[size_t(Reg)].Value != -1; }
    void noteNoValue(qint16 Reg);
    // Nor is a register set from a panel control that shows no value of the
    // chip's (one the refresh left as it was for want of a value): noted
    // the same way, for the same box.
    void noteNoControlValue(qint16 Reg);

    // One user's action: at the end of the outermost one, one OK box names
    // every register its writes left alone for holding no value. A quiet one
    // (the panel refresh) keeps what it met to itself. Nested ones add to the
    // outermost.
    class NoValueNotice {
    public:
        enum Kind { Tell, Quiet };
        explicit NoValueNotice(EvmCore &core, Kind kind = Tell);
        ~NoValueNotice();
        NoValueNotice(const NoValueNotice &) = delete;
        NoValueNotice &operator=(const NoValueNotice &) = delete;

    private:
        EvmCore &core_;
        Kind kind_;
        quint16 before_ = 0;        // what a quiet one found noted when it began
        quint16 controlsBefore_ = 0;
    };

    // The notice's text for the registers of two masks (bit r for register
    // r): those holding no value, and those a control without value would
    // have set. Empty when both are.
    QString noValueText(quint16 registers, quint16 controls = 0) const;

    // Hardware detection.
    void DetectHardware(qint16 RegA, qint16 RegB);

    // Application log.
    void OpenAppLog(const QString &FileName);
    void WriteLog(const QString &Text, qint16 Level);
    // The same for text built in place, at the line's own level.
    void WriteLog(LogLine &line);
    void WriteLog(LogLine &&line) { WriteLog(line); }
    // Whether a line of that level would be written (saves building it).
    bool logs(qint16 Level) const { return Level <= DebugLevel && log_.isOpen(); }
    void CloseAppLog();
    bool appLogOpen() const { return log_.isOpen(); }

    MsgAnswer box(const QString &text, MsgButtons buttons = MsgButtons::OK,
                  const QString &title = kDefaultBoxTitle, MsgIcon icon = MsgIcon::None);

private:
    enum class Direction { Read, Write };
    struct Attempts {
        qint16 count = 0;             // attempts of the present round of five
        bool failedOnce = false;      // some attempt of the call failed
        bool timerWasEnabled = false; // the polling timer before the first failure
    };
    // One transfer through the adapter; true when it failed.
    bool attempt(qint32 mode, qint16 Reg, qint16 &data, Attempts &state);
    bool fiveAttempts(qint32 mode, qint16 Reg, Attempts &state);
    // Asks Abort, Retry or Ignore and acts on the answer; true when the
    // failed access is to be made again.
    bool communicationFailure(qint16 Reg, Direction direction, bool timerWasEnabled);
    void redetect();
    void reportStoppedPolling(const Attempts &state);

    // The last PGOODZ byte the chip gave; none before its first reading.
    std::optional<qint16> chipPgoodz_;
    bool chipReportsPowerFail() const;

    Services services_;
    std::unique_ptr<CoreHooks> plainHooks_;
    CoreHooks *hooks_ = nullptr;
    std::unique_ptr<frmUSB> usb_;
    AppLog log_;
    quint16 noValue_ = 0;        // registers left alone, bit r for register r
    quint16 noControlValue_ = 0; // the same for a control without value
    int noValueNoticeDepth_ = 0; // NoValueNotice scopes open
};
