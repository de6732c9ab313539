#pragma once

#include "StartedApp.h"

#include "configsets/frmConfig.h"
#include "panel/frmDisplay.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/OptionButton3D.h"
#include "registers/frmRegisters.h"

#include <QAction>
#include <QLineEdit>
#include <array>

using RegisterSet = std::array<qint16, kRegisterCount>;

// What the panel refresh that follows a load leaves in the table: the list
// handlers it runs send every field back as stored, and the core-voltage and
// slew lists set CON_CTRL2 bit 7, unless CON_CTRL2 holds no value: then it
// stays so.
inline RegisterSet afterPanelRefresh(RegisterSet set)
{
    if (set[CON_CTRL2] != -1)
        set[CON_CTRL2] = qint16((set[CON_CTRL2] & 0x7F) | 0x80);
    return set;
}

// A set of register values where each register differs from its
// neighbours; register 5 holds no value.

inline RegisterSet registerPattern(int seed)
{
    RegisterSet set{};
    for (int r = 0; r < kRegisterCount; ++r)
        set[size_t(r)] = qint16((seed * 31 + r * 17) % 256);
    set[5] = -1;
    return set;
}

// A log line as WriteLog writes it at that level.
inline QString logLine(const QString &text, int level)
{
    return QString(3 * (level - 1), QLatin1Char(' ')) + text;
}

// A started program with the panel's Write All replaced by a recorder, so
// that what the memories send through it can be seen.
struct ConfigRun : StartedApp {
    struct WriteAllPress {
        RegisterSet regs;
        bool clickBusy;
        bool dialogVisible;
    };
    QList<WriteAllPress> writeAllPresses;

    // With `recordWriteAll` false the panel's Write All stays the panel's.
    explicit ConfigRun(bool recordWriteAll = true)
    {
        start();
        if (recordWriteAll) {
            panel().cmdWriteAll->setClickHandler([this] {
                writeAllPresses.append({present(), app->ConfigClickBusy, dialog().isVisible()});
            });
        }
        setPresent(registerPattern(1));
        ts.evm.clearRecord();
    }

    frmDisplay &panel() { return *app->frmDisplay; }
    frmConfig &dialog() { return *app->frmConfig; }
    OptionButton3D &option(int k) { return *panel().optConfig[size_t(k)]; }
    QAction &menuItem(int k)
    {
        QAction *items[] = {main().mnuFileConfig1, main().mnuFileConfig2, main().mnuFileConfig3,
                            main().mnuFileConfig4};
        return *items[k - 1];
    }

    RegisterSet present() const
    {
        RegisterSet set{};
        for (int r = 0; r < kRegisterCount; ++r)
            set[size_t(r)] = app->core.Regs[size_t(r)].Value;
        return set;
    }
    void setPresent(const RegisterSet &set)
    {
        for (int r = 0; r < kRegisterCount; ++r)
            app->core.Regs[size_t(r)].Value = set[size_t(r)];
    }
    RegisterSet memory(int k) const { return app->ConfigData[size_t(k)]; }

    // Memory k in use with these values, as a store would leave it.
    void putMemory(int k, const RegisterSet &set)
    {
        app->ConfigSaved[size_t(k)] = -1;
        app->ConfigData[size_t(k)] = set;
    }

    // "1" for a selected option button, "0" otherwise, buttons 1 to 4.
    QString options()
    {
        QString s;
        for (int k = 1; k <= 4; ++k)
            s += option(k).value() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QString ticks()
    {
        QString s;
        for (int k = 1; k <= 4; ++k)
            s += menuItem(k).isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QString marks() const
    {
        QString s;
        for (bool mark : app->ConfigSelected)
            s += mark ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    // Whether the register window's rows show exactly these values.
    bool rowsShow(const RegisterSet &set)
    {
        frmRegisters &w = *app->frmRegisters;
        for (int r = 0; r < kRegisterCount; ++r) {
            // A register without value shows all eight bits set.
            if (frmRegisters::GetRegFromBits(w.bitButtons(qint16(r))) != (set[size_t(r)] & 0xFF))
                return false;
        }
        return true;
    }

    int logSize() const { return int(ts.logLines().size()); }
    QStringList logSince(int from) const { return ts.logLines().mid(from); }
};
