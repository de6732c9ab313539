#pragma once

#include "ScriptedMessageBoxes.h"
#include "core/CoreHooks.h"
#include "platform/ProgramExit.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/SimulatedEvm.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>

// Thrown by the test's program exit: the test sees that the program ended
// and nothing after the call ran.
struct ProgramEnded {};

class ScriptedExit : public ProgramExit {
public:
    [[noreturn]] void endProcess() override
    {
        ++calls;
        throw ProgramEnded{};
    }
    int calls = 0;
};

class MapSettings : public SettingsStore {
public:
    QVariant value(const QString &group, const QString &key) const override
    {
        return values.value(group + QLatin1Char('/') + key);
    }
    QHash<QString, QVariant> values; // "Group/Key" -> value
};

// Records what the core asks of the user interface.
class RecordingHooks : public CoreHooks {
public:
    explicit RecordingHooks(ProgramExit &exit) : exit_(exit) {}

    struct RowWrite {
        qint16 reg, value, startBit, nBits;
        bool operator==(const RowWrite &) const = default;
    };

    void EndProgram() override
    {
        ++endProgramCalls;
        exit_.endProcess();
    }
    bool pollingTimerEnabled() const override { return timerEnabled; }
    void setPollingTimerEnabled(bool enabled) override { timerEnabled = enabled; }
    void pollingStopped() override { ++pollingStops; }
    void setStatusLabelVisible(bool visible) override { statusLabelVisible = visible; }
    OperatingSystem operatingSystem() const override { return os; }
    void WritePrgReg(qint16 Reg, qint16 Value, qint16 StartBit, qint16 NBits) override
    {
        rows.append({Reg, Value, StartBit, NBits});
    }
    void setRegisterRowLabel(qint16 Reg, const QString &caption) override { labels[Reg] = caption; }
    void setBitButtonTooltip(qint16 Reg, qint16 Bit, const QString &tip) override
    {
        tooltips[Reg * 8 + Bit] = tip;
        tooltipOrder.append(Reg * 8 + Bit);
    }

    int endProgramCalls = 0;
    bool timerEnabled = false;
    int pollingStops = 0;
    bool statusLabelVisible = false;
    OperatingSystem os;
    QList<RowWrite> rows;
    QHash<int, QString> labels;
    QHash<int, QString> tooltips; // reg * 8 + bit
    QList<int> tooltipOrder;

private:
    ProgramExit &exit_;
};

// The scripted services one test uses, with a simulated EVM and a fresh
// program folder.
struct TestServices {
    ScriptedMessageBoxes boxes;
    ScriptedExit exit;
    MapSettings settings;
    SimulatedEvm evm;
    QTemporaryDir folder;

    Services services() { return Services{&boxes, &exit, &settings, &evm}; }

    // The application log's lines as written (CR LF split), also while the
    // log is open. Fails the test on a bare LF.
    QStringList logLines() const;
    QByteArray logBytes() const;
};
