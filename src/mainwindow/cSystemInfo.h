#pragma once

#include <QLocale>
#include <QString>

class EvmCore;

// A failed query of the user's locale, named by the routine it failed in.
struct SystemInfoError {
    QString source;
};

// A snapshot of the computer the program runs on, taken when the object is
// created, and two checks of the user's regional settings.
class cSystemInfo {
public:
    // The snapshot alone, as the log header needs it.
    cSystemInfo();
    // The snapshot plus the locale checks, which show their message and end
    // the program through the core.
    explicit cSystemInfo(EvmCore &core, const QLocale &locale = QLocale::system());

    // The user's decimal separator. Unless Skip, a separator other than "."
    // ends the program after a message. Throws SystemInfoError when the
    // locale gives no separator.
    QString GetDecimalSpecifier(const bool &Skip);
    // 0 when the user's country is one the program accepts; otherwise ends
    // the program after a message.
    qint16 DetectLocale();
    // One item of the user's locale by its Windows code (14 = decimal
    // separator, 8 = native country name); "" for an item the host lacks.
    QString GetInfo(qint32 LCType) const;

    qint32 VirtualMemoryFree() const;
    qint32 VirtualMemoryTotal() const { return virtualMemoryTotal_; }
    qint32 MemoryFree() const { return memoryFree_; }
    qint32 MemoryTotal() const { return memoryTotal_; }
    QString WinVersion() const { return winVersion_; }
    QString WinName() const { return winName_; }
    QString CPUVersion() const { return cpuVersion_; }
    QString IEVersion() const { return ieVersion_; }
    QString GetOpSystem() const;

    // The operating-system name for the version numbers a Windows host
    // reports, and the processor name for its processor type.
    static QString winNameFor(int major, int minor);
    static QString winVersionText(int major, int minor, int build);
    static QString cpuNameFor(int processorType);
    // The processor type a Windows host reports for a CPU architecture
    // as Qt names it; 0 for one Windows has no number for.
    static int processorTypeFor(const QString &architecture);
    // A byte count in KB, to the nearest integer (a half to the even
    // neighbour), held within 32 bits.
    static qint32 kilobytes(double bytes);
    // One locale item by its Windows code.
    static QString localeItem(const QLocale &locale, qint32 LCType);

private:
    void LoadSystemInfo();
    void endProgramAfter(const QString &message);

    EvmCore *core_ = nullptr;
    QLocale locale_;
    QString winName_;
    QString winVersion_;
    QString cpuVersion_;
    qint32 memoryTotal_ = 0;
    qint32 memoryFree_ = 0;
    qint32 virtualMemoryTotal_ = 0;
    double virtualMemoryFree_ = 0;
    QString ieVersion_;
};
