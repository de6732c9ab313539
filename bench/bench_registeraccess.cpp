// The program's own cost per register access: ReadEVM and WriteEVMBits on
// the simulated EVM with the application log on at level 3, less the cost
// of the simulated adapter call and less what the kernel takes for the log
// lines the call appends. The log writes every line with one write() as it
// is logged, and that write alone takes a microsecond or more on many a
// file system: the kernel's cost of one such line is measured in the same
// run, on a file in the log's folder, and counted out. Not a test: it
// prints figures, and exits 1 when a call costs 1,000 ns or more beyond its
// log writes.

#include "core/AppLog.h"
#include "core/EvmCore.h"
#include "core/frmUSB.h"
#include "platform/ProgramExit.h"
#include "platform/SettingsStore.h"
#include "platform/SimulatedEvm.h"

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace {

constexpr double kTargetNs = 1000;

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

// What this process has written so far, as the kernel counts it: write
// calls and bytes. None where the kernel keeps no such count.
struct Written {
    long long calls = 0;
    long long bytes = 0;
};

std::optional<Written> writtenSoFar()
{
    std::ifstream io("/proc/self/io");
    Written w;
    bool calls = false, bytes = false;
    for (std::string key; io >> key;) {
        if (key == "syscw:")
            calls = bool(io >> w.calls);
        else if (key == "wchar:")
            bytes = bool(io >> w.bytes);
        else
            io.ignore(256, '\n');
    }
    if (!calls || !bytes)
        return std::nullopt;
    return w;
}

// One register routine's figures: its time per call, the log writes it
// makes per call with their mean length, and the kernel's time for one
// such line.
struct Figure {
    double ns = 0;
    double writesPerCall = 0;
    long long bytesPerWrite = 0;
    double lineNs = 0;
};

// The calls go in blocks, and each block is followed at once by as many
// lines, of the length the block wrote, appended to `lines` (a file in the
// log's folder, opened as the log is): the kernel's cost per line is taken
// at the same moments of the machine as the routine's.
template <typename F> std::optional<Figure> measure(int calls, AppLog &lines, F &&f)
{
    constexpr int kBlocks = 20;
    const int perBlock = std::max(1, calls / kBlocks);
    double routineNs = 0, linesNs = 0;
    long long writes = 0, bytes = 0;
    for (int block = 0; block < kBlocks; ++block) {
        const std::optional<Written> before = writtenSoFar();
        routineNs +=
            perBlock * nanosecondsPerCall(perBlock, [&](int i) { f(block * perBlock + i); });
        const std::optional<Written> after = writtenSoFar();
        if (!before || !after)
            return std::nullopt;
        const long long blockWrites = after->calls - before->calls;
        const long long blockBytes = after->bytes - before->bytes;
        writes += blockWrites;
        bytes += blockBytes;
        if (blockWrites == 0)
            continue;
        QByteArray line(std::max(0LL, blockBytes / blockWrites - 2), 'x');
        line += "\r\n";
        linesNs +=
            blockWrites * nanosecondsPerCall(int(blockWrites), [&](int) { lines.write(line); });
    }
    Figure figure;
    figure.ns = routineNs / (double(perBlock) * kBlocks);
    figure.writesPerCall = double(writes) / (double(perBlock) * kBlocks);
    if (writes > 0) {
        figure.bytesPerWrite = bytes / writes;
        figure.lineNs = linesNs / double(writes);
    }
    return figure;
}

// Prints one routine's figures; true when it keeps to the target.
bool report(const char *name, const Figure &figure, double adapterNs)
{
    const double own = figure.ns - adapterNs;
    const double beyond = own - figure.writesPerCall * figure.lineNs;
    std::printf("%s\n", name);
    std::printf("  per call, with the adapter:          %8.0f ns\n", figure.ns);
    std::printf("  program's own, with its log writes:  %8.0f ns\n", own);
    std::printf("  log writes per call:                 %8.2f of %lld bytes, %.0f ns each\n",
                figure.writesPerCall, figure.bytesPerWrite, figure.lineNs);
    std::printf("  program's own beyond its log writes: %8.0f ns\n", beyond);
    return beyond < kTargetNs;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    SilentBoxes boxes;
    RealProgramExit exit;
    NoSettings settings;
    SimulatedEvm evm;
    evm.recordTransfers = false;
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

    const double adapterOnly = nanosecondsPerCall(calls, [&](int i) {
        qint16 reg = qint16(i % 13);
        qint16 data = 0;
        evm.AdapterI2CByte(I2CAdapter::ModeRead, EvmAddress, reg, data);
    });
    AppLog lines;
    if (!lines.create(folder.path() + QStringLiteral("/LineCost.txt"))) {
        std::printf("No file for the kernel's cost per log line in %s.\n",
                    qPrintable(folder.path()));
        return 2;
    }
    for (int i = 0; i < 1000; ++i)
        lines.write("Warming up the file.\r\n");
    const std::optional<Figure> read =
        measure(calls, lines, [&](int i) { core.ReadEVM(qint16(i % 13), false); });
    const std::optional<Figure> writeBits = measure(calls, lines, [&](int i) {
        core.WriteEVMBits(DEFCORE, qint16(i % 5), 1, qint16(i & 1));
    });
    core.CloseAppLog();
    if (!read || !writeBits) {
        std::printf("The kernel keeps no count of this process's writes (/proc/self/io): the "
                    "log writes cannot be counted out.\n");
        return 2;
    }

    std::printf("calls per figure:                      %8d\n", calls);
    std::printf("simulated adapter call:                %8.0f ns\n", adapterOnly);
    const bool readKeeps = report("ReadEVM", *read, adapterOnly);
    const bool writeBitsKeeps = report("WriteEVMBits", *writeBits, adapterOnly);
    std::printf("target: below %.0f ns per call beyond its log writes\n", kTargetNs);
    return readKeeps && writeBitsKeeps ? 0 : 1;
}
