// The program's own cost per register access: ReadEVM and WriteEVMBits on
// the simulated EVM with the application log on at level 3, less the cost
// of the simulated adapter call itself. Not a test: it prints figures.

#include "core/EvmCore.h"
#include "core/frmUSB.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"
#include "platform/SimulatedEvm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

// Answers every message box with OK at once, so a question from the core cannot stop the run to
// wait for a user.
class SilentBoxes : public MessageBoxes {
public:
    MsgAnswer show(const QString &, MsgButtons, const QString &, MsgIcon) override
    {
        return MsgAnswer::OK;
    }
};

// Gives an invalid QVariant for every key, so the figures do not depend on the settings of the
// machine.
class NoSettings : public SettingsStore {
public:
    QVariant value(const QString &, const QString &) const override { return {}; }
};

// Returns the mean time of one call of f, which gets the loop index. The cost of the loop itself
// is in every figure and so largely drops out when two figures are subtracted. calls must be
// positive, as it is the divisor.
template <typename F> double nanosecondsPerCall(int calls, F &&f)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        f(i);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / calls;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    SilentBoxes boxes;
    RealProgramExit exit;
    NoSettings settings;
    SimulatedEvm evm;
    evm.recordTransfers = false;
    // Declared before the core and so destroyed after it: the folder is removed only when the core
    // is gone.
    QTemporaryDir folder;

    EvmCore core(Services{&boxes, &exit, &settings, &evm});
    core.ProgramFolder = folder.path();
    core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
    core.OpenAppLog(QString());
    core.DebugLevel = 3;
    core.InitRegisterTable();
    core.usb().OpenFirstFreeDevice();

    const int calls = argc > 1 ? std::atoi(argv[1]) : 200000;

    // Warm up caches and the file.
    for (int i = 0; i < 1000; ++i)
        core.ReadEVM(qint16(i % 13), false);

    // The baseline walks the same registers 0 to 12 as the ReadEVM figure, but calls the adapter
    // directly, so the difference is what the core adds.
    const double adapterOnly = nanosecondsPerCall(calls, [&](int i) {
        qint16 reg = qint16(i % 13);
        qint16 data = 0;
        evm.AdapterI2CByte(I2CAdapter::ModeRead, EvmAddress, reg, data);
    });
    const double read = nanosecondsPerCall(calls, [&](int i) { core.ReadEVM(qint16(i % 13), false); });
    // The bit alternates for each register too, because 5 is odd: register 0 is written with 0 at
    // i = 0, with 1 at i = 5 and with 0 at i = 10.
    const double writeBits = nanosecondsPerCall(calls, [&](int i) {
        core.WriteEVMBits(DEFCORE, qint16(i % 5), 1, qint16(i & 1));
    });
    core.CloseAppLog();

    std::printf("calls per figure:            %d\n", calls);
    std::printf("simulated adapter call:      %8.0f ns\n", adapterOnly);
    std::printf("ReadEVM, program's own cost: %8.0f ns per call (%.0f ns with the adapter)\n",
                read - adapterOnly, read);
    std::printf("WriteEVMBits, program's own: %8.0f ns per call (%.0f ns with the adapter)\n",
                writeBits - adapterOnly, writeBits);
    std::printf("target: below 2500 ns per call\n");
    // The exit code is 0 only when both differences are under the target: 3000 ns with a 600 ns
    // adapter leaves 2400 and passes.
    return (read - adapterOnly < 2500 && writeBits - adapterOnly < 2500) ? 0 : 1;
}
