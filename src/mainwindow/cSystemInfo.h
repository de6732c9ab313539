#pragma once

#include <QString>

// A snapshot of the computer the program runs on, taken when the object is
// created.
class cSystemInfo {
public:
    cSystemInfo();

    QString WinName() const { return winName_; }
    QString WinVersion() const { return winVersion_; }
    QString CPUVersion() const { return cpuVersion_; }
    QString GetOpSystem() const;

    // The operating-system name for the version numbers a Windows host
    // reports, and the processor name for its processor type.
    static QString winNameFor(int major, int minor);
    static QString winVersionText(int major, int minor, int build);
    static QString cpuNameFor(int processorType);

private:
    QString winName_;
    QString winVersion_;
    QString cpuVersion_;
};
