// The program's log writer in a process of its own, for the log tests that
// need a second copy of the program beside them or a writer killed while it
// writes.
//
//   applog_writer FOLDER COUNT   logs COUNT groups, closes the log, ends
//   applog_writer FOLDER -1      logs until it is killed
//
// A group is the line "   group N" and a bit-field write on the simulated
// EVM, which logs the write, the result and an empty line. Once the first
// group is logged it prints "logging" on standard output.

#include "TestServices.h"
#include "core/EvmCore.h"
#include "core/frmUSB.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;

    ScriptedMessageBoxes boxes;
    ScriptedExit exit;
    MapSettings settings;
    SimulatedEvm evm;
    evm.recordTransfers = false;
    EvmCore core(Services{&boxes, &exit, &settings, &evm});
    core.ProgramFolder = QString::fromLocal8Bit(argv[1]);
    core.AppTitle = QStringLiteral("QMX8134xEVM Controller");
    core.OpenAppLog(QString());
    core.DebugLevel = 3;
    core.InitRegisterTable();
    core.usb().OpenFirstFreeDevice();

    const long count = std::atol(argv[2]);
    for (long n = 0; count < 0 || n < count; ++n) {
        core.WriteLog(QStringLiteral("group ") + QString::number(n), 2);
        core.WriteEVMBits(DEFCORE, 0, 1, qint16(n & 1));
        if (n == 0) {
            std::puts("logging");
            std::fflush(stdout);
        }
    }
    core.CloseAppLog();
    return 0;
}
