// The program's start and end as the user sees them: the device choice,
// the main window's load with and without the EVM, and the way out.
#include "StartedApp.h"

#include "ExpectedBoxes.h"

#include "core/Conversions.h"
#include "core/frmUSB.h"
#include "panel/frmDisplay.h"
#include "auxiliary/frmAbout.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/frmRegisters.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

using ExpectedBoxes::kBoardQuestion;
const QString kWarning = QStringLiteral("Warning...");
// Log lines are compared whole, so the number of stars has to match exactly.
const QString kStars(66, QLatin1Char('*'));

// A level 3 line is indented by six blanks. The level 2 line in noBoardContinue() has three and
// the level 1 banner none, so each level above 1 adds three.
QString level3(const QString &text)
{
    return QStringLiteral("      ") + text;
}

// The line for a register that answered at the first attempt. With the three blanks here and the
// six of level3(), readLine(2, 7) begins with nine blanks and goes on "Reading EVM Reg 2 = 7 after
// read# 1".
QString readLine(int reg, int value)
{
    return level3(QStringLiteral("   Reading EVM Reg %1 = %2 after read# 1").arg(reg).arg(value));
}

// The line for showing a value on the panel's row, as opposed to reading it from the chip. It says
// "Prg Reg" where readLine() says "EVM Reg".
QString rowLine(int reg, int value)
{
    return level3(QStringLiteral("   Writing Prg Reg %1 = %2").arg(reg).arg(value));
}

// How often each register was read from the chip.
QMap<int, int> readsPerRegister(const SimulatedEvm &evm)
{
    // Failed attempts count as well, and writes are left out. A register that was not read has no
    // entry at all, so an expected map must leave it out instead of listing it with 0.
    QMap<int, int> reads;
    for (const SimulatedEvm::Transfer &t : evm.transfers) {
        if (t.mode == I2CAdapter::ModeRead)
            ++reads[t.reg];
    }
    return reads;
}

} // namespace

class tst_startup : public QObject {
    Q_OBJECT
private slots:
    void continueWithoutChoiceWarnsAndStays();
    void escapeKeepsTheDeviceChoice();
    void simulatedStart_data();
    void simulatedStart();
    void switchSkipsDetection_data();
    void switchSkipsDetection();
    void debugLevelFromSettings_data();
    void debugLevelFromSettings();
    void noBoardContinue_data();
    void noBoardContinue();
    void noBoardEndsDuringLoad();
    void firstReadFails_data();
    void firstReadFails();
    void enableCopyNeedsRegCtrl();
    void fileExitWritesEndLine_data();
    void fileExitWritesEndLine();
    void closingTheWindowEnds();
};

void tst_startup::continueWithoutChoiceWarnsAndStays()
{
    StartedApp s;
    QVERIFY(!s.app->frmStartup->optQMX81340->isChecked());
    QVERIFY(!s.app->frmStartup->optQMX81341->isChecked());
    QCOMPARE(s.app->frmStartup->windowTitle(), QStringLiteral("Device Selection Form..."));

    s.ts.boxes.expect(
        QStringLiteral("No device has been selected. Please select a device before proceeding."));
    QTest::mouseClick(s.app->frmStartup->cmdOK, Qt::LeftButton);

    QVERIFY(s.ts.boxes.allShown());
    // The missing choice is caught before anything else happens: no main window, no device name,
    // no log text and no search for a board.
    QVERIFY(!s.app->mdiMain);
    QVERIFY(s.app->frmStartup->isVisible());
    QVERIFY(s.app->core.DeviceName.isEmpty());
    QVERIFY(s.ts.logBytes().isEmpty());
    QCOMPARE(s.ts.evm.listCalls, 0);
}

void tst_startup::escapeKeepsTheDeviceChoice()
{
    StartedApp s;
    // The form must really be on screen before the key is sent, or its staying open would show
    // nothing.
    QVERIFY(QTest::qWaitForWindowExposed(s.app->frmStartup.get()));
    QTest::keyClick(s.app->frmStartup.get(), Qt::Key_Escape);
    QVERIFY(s.app->frmStartup->isVisible());
    QVERIFY(!s.app->mdiMain);
}

void tst_startup::simulatedStart_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("QMX81340") << QStringLiteral("QMX81340");
    QTest::newRow("QMX81341") << QStringLiteral("QMX81341");
}

void tst_startup::simulatedStart()
{
    QFETCH(QString, device);
    StartedApp s;
    s.start(device);
    QVERIFY(s.ts.boxes.shown.isEmpty());

    App &app = *s.app;
    QCOMPARE(app.core.DeviceName, device);
    QCOMPARE(app.core.AppTitle, QStringLiteral("QMX8134xEVM Controller"));
    QVERIFY(s.main().isVisible());
    QVERIFY(!app.frmStartup->isVisible());
    QCOMPARE(s.main().windowTitle(), QStringLiteral("QMX8134xEVM Controller"));
    QCOMPARE(s.main().sspBanner->text(), QStringLiteral(" QMX8134xEVM Controller"));
    QCOMPARE(app.frmAbout->lblVersion->text(), QStringLiteral("Ver. 1.1\nBuild 0115"));
    QCOMPARE(app.frmAbout->lblDate->text(), QStringLiteral("Aug. 18, 2005"));
    QVERIFY(!app.core.Loading);
    QVERIFY(!app.core.NoEVM);
    QVERIFY(app.WebFirst);
    QVERIFY(!app.UpdatingPanel);
    QCOMPARE(app.core.DebugLevel, qint16(3));

    QCOMPARE(app.frmDisplay->lblNoEvm->text(), QStringLiteral("Device = ") + device);
    QVERIFY(!app.frmDisplay->lblNoEvm->isHidden());
    QVERIFY(s.main().mnuAnalysisTest->isEnabled());
    QVERIFY(app.frmDisplay->Timer1->isActive());
    QVERIFY(app.frmDisplay->parentWidget() && s.main().isAncestorOf(app.frmDisplay.get()));
    // The unit is still 0 when the load is broken off, as noBoardEndsDuringLoad() checks, so a
    // value other than 0 shows that the load got past that point.
    QVERIFY(s.main().ScaledUnit() != 0);

    const QStringList lines = s.ts.logLines();
    QVERIFY(lines.size() > 5);
    QCOMPARE(lines.mid(0, 3),
             (QStringList{QStringLiteral("QMX8134xEVM Controller Log File"),
                          QStringLiteral("Ver. 1.1.0115"),
                          QStringLiteral("Operating system = Windows Unknown Version  0.0 (Build 0)")}));
    // This blank line ends the header, which is five lines long. That is why the search below
    // begins at index 5, and why a log at a negative debug level has exactly five lines.
    QCOMPARE(lines.at(4), QString());

    // The detection reads REG_CTRL before it reports the board as found, so that line comes ahead
    // of the message and again in the full reading after it.
    QStringList expected{level3(QStringLiteral("Registry values loaded.")), level3(QString()),
                         level3(QString()), readLine(REG_CTRL, s.ts.evm.chip[REG_CTRL]),
                         level3(QStringLiteral("EVM board found and opened for access."))};
    // PGOODZ is taken from the simulation's pgoodz(), while the other registers are expected as
    // they stand in its chip array.
    for (int r = 0; r < kRegisterCount; ++r)
        expected << readLine(r, r == PGOODZ ? s.ts.evm.pgoodz() : s.ts.evm.chip[size_t(r)]);
    expected << QString() << kStars << QStringLiteral("Program loaded and ready to run.")
             << kStars << QString();
    // Other lines may stand between the expected ones; what counts is that all are there in this
    // order. An empty result means that none is missing.
    const QString missing = firstMissingInOrder(lines.mid(5), expected);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing or out of order: ") + missing));
    // The banner closes the start.
    QCOMPARE(lines.mid(lines.size() - 4),
             (QStringList{kStars, QStringLiteral("Program loaded and ready to run."), kStars,
                          QString()}));

    // Each register is read twice after the detection, by Read All and then
    // quietly; REG_CTRL once more by the detection, MASK twice more by the
    // two mask toggles.
    QMap<int, int> reads;
    for (const SimulatedEvm::Transfer &t : s.ts.evm.transfers) {
        if (t.mode == I2CAdapter::ModeRead)
            ++reads[t.reg];
    }
    // This gives 3 reads for REG_CTRL, 4 for MASK and 2 for any other register.
    for (int r = 0; r < kRegisterCount; ++r)
        QCOMPARE(reads.value(r), 2 + (r == REG_CTRL ? 1 : 0) + (r == MASK ? 2 : 0));

    // Until the first poll, PGOODZ's bits 1 to 5 show the REG_CTRL enables.
    QCOMPARE(app.core.Regs[PGOODZ].Value & 0x3E, app.core.Regs[REG_CTRL].Value & 0x3E);
}

void tst_startup::switchSkipsDetection_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("isSwitch");
    QTest::newRow("exact") << QStringLiteral("disableevmcheck") << true;
    QTest::newRow("mixed case, blanks") << QStringLiteral("  DisableEVMCheck \t") << true;
    // Case and outer blanks do not matter, but the rest of the command line must be the switch and
    // nothing more, so an extra word leaves the detection on.
    QTest::newRow("followed by a word") << QStringLiteral("disableevmcheck now") << false;
    QTest::newRow("two words") << QStringLiteral("disable evmcheck") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_startup::switchSkipsDetection()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, isSwitch);
    StartedApp s;
    // Has to be set before start(), because the detection that it may switch off runs during the
    // load.
    s.app->CommandLine = commandLine;
    s.start();

    QCOMPARE(s.app->core.DisableEVMCheck, isSwitch);
    // The switch makes the program behave as if an EVM were there, even in its log. Only the
    // untouched adapter counters below show that nobody looked for one.
    QVERIFY(!s.app->core.NoEVM);
    QVERIFY(s.main().mnuAnalysisTest->isEnabled());
    QCOMPARE(s.app->frmDisplay->lblNoEvm->text(), QStringLiteral("Device = QMX81340"));
    const QString found = level3(QStringLiteral("EVM board found and opened for access."));
    QVERIFY(s.ts.logLines().contains(found));
    if (isSwitch) {
        QCOMPARE(s.ts.evm.listCalls, 0);
        QCOMPARE(s.ts.evm.openCalls, 0);
        QVERIFY(s.ts.evm.transfers.isEmpty());
    } else {
        QVERIFY(s.ts.evm.openCalls > 0);
        QVERIFY(!s.ts.evm.transfers.isEmpty());
    }
}

void tst_startup::debugLevelFromSettings_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("level");
    // An invalid QVariant means that the setting is not stored at all, which gives the default of
    // 3.
    QTest::newRow("absent") << QVariant() << 3;
    QTest::newRow("4") << QVariant(QStringLiteral("4")) << 4;
    QTest::newRow("blanks around 2") << QVariant(QStringLiteral(" 2 ")) << 2;
    QTest::newRow("2.5 goes to the even 2") << QVariant(QStringLiteral("2.5")) << 2;
    // Text that is present but unusable gives 0, not the default of 3. The level is a qint16 with
    // a maximum of 32767, so 70000 falls in this group too.
    QTest::newRow("not a number") << QVariant(QStringLiteral("verbose")) << 0;
    QTest::newRow("empty") << QVariant(QString()) << 0;
    QTest::newRow("out of range") << QVariant(QStringLiteral("70000")) << 0;
    QTest::newRow("negative") << QVariant(QStringLiteral("-1")) << -1;
}

void tst_startup::debugLevelFromSettings()
{
    QFETCH(QVariant, setting);
    QFETCH(int, level);
    StartedApp s;
    // An empty string is still a valid QVariant and is stored, which keeps the "empty" row apart
    // from the "absent" one.
    if (setting.isValid())
        s.ts.settings.values.insert(QStringLiteral("Debug/Level"), setting);
    s.start();

    QCOMPARE(int(s.app->core.DebugLevel), level);
    const QStringList lines = s.ts.logLines();
    // The header passes whatever the level.
    QCOMPARE(lines.value(0), QStringLiteral("QMX8134xEVM Controller Log File"));
    // Level 2 lies between the two limits: the registry line is missing, but the banner text is
    // there. At level 0 both are missing.
    QCOMPARE(lines.contains(level3(QStringLiteral("Registry values loaded."))), level >= 3);
    QCOMPARE(lines.contains(QStringLiteral("Program loaded and ready to run.")), level >= 1);
}

void tst_startup::noBoardContinue_data()
{
    QTest::addColumn<bool>("boardPresent");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("detectionLine");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("debugLevel");
    for (int level : {3, 0, -1}) {
        // Without a board there is nothing to talk to, so no transfer takes place. With a board
        // but no chip, two registers at five attempts each give 10.
        QTest::addRow("no board, debug level %d", level)
            << false << kBoardQuestion << QStringLiteral("No JX5810 board detected...") << 0
            << level;
        // REG_CTRL and CON_CTRL, five quiet attempts each.
        QTest::addRow("board without EVM, debug level %d", level)
            << true << ExpectedBoxes::kEvmQuestion << QStringLiteral("No EVM detected...") << 10
            << level;
    }
}

void tst_startup::noBoardContinue()
{
    QFETCH(bool, boardPresent);
    QFETCH(QString, question);
    QFETCH(QString, detectionLine);
    QFETCH(int, reads);
    QFETCH(int, debugLevel);
    StartedApp s;
    s.ts.settings.values.insert(QStringLiteral("Debug/Level"), QString::number(debugLevel));
    s.ts.evm.boardPresent = boardPresent;
    s.ts.evm.chipPresent = false;
    s.ts.boxes.expect(question, MsgAnswer::Yes, MsgButtons::YesNo, kWarning);
    s.start();

    QVERIFY(s.ts.boxes.allShown());
    QVERIFY(s.app->core.NoEVM);
    QCOMPARE(s.app->frmDisplay->lblNoEvm->text(), QStringLiteral("<< No EVM Connected >>"));
    QVERIFY(!s.app->frmDisplay->lblNoEvm->isHidden());
    // The item is disabled because the missing EVM was noticed by the detection. When the link is
    // given up later it stays enabled, as firstReadFails() shows.
    QVERIFY(!s.main().mnuAnalysisTest->isEnabled());
    QCOMPARE(s.ts.evm.transfers.size(), reads);
    // The polling toggle is down as designed: the timer runs without EVM too.
    QVERIFY(s.app->frmDisplay->Timer1->isActive());

    // The detection's line is a level-0 line: written at debug level 0, and
    // like every line after the header not at a negative one.
    const QStringList lines = s.ts.logLines();
    QCOMPARE(lines.contains(detectionLine), debugLevel >= 0);
    // The conditions follow the order of the lines in the log, not that of the levels: the level 2
    // line comes before the level 1 banner. At level 0 the detection line alone is expected.
    QStringList expected;
    if (debugLevel >= 0)
        expected << detectionLine;
    if (debugLevel >= 2)
        expected << QStringLiteral("   Program opened with no EVM found.");
    if (debugLevel >= 1)
        expected << QString() << kStars;
    const QString missing = firstMissingInOrder(lines, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    if (debugLevel < 0)
        QCOMPARE(lines.size(), 5);
    QVERIFY(!lines.contains(level3(QStringLiteral("EVM board found and opened for access."))));
}

void tst_startup::noBoardEndsDuringLoad()
{
    StartedApp s;
    s.ts.evm.boardPresent = false;
    s.ts.boxes.expect(kBoardQuestion, MsgAnswer::No, MsgButtons::YesNo, kWarning);
    // The scripted exit throws instead of ending the process, so the state at that moment can
    // still be examined.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, s.start());

    QCOMPARE(s.ts.exit.calls, 1);
    QCOMPARE(s.main().ScaledUnit(), qint16(0));
    const QStringList lines = s.ts.logLines();
    QCOMPARE(lines.value(0), QStringLiteral("QMX8134xEVM Controller Log File"));
    QVERIFY(!lines.contains(QStringLiteral("*** End ***")));
    QVERIFY(!lines.contains(QStringLiteral("Program loaded and ready to run.")));
    // The detection line is missing although the default debug level would let it through: after a
    // No the program ends before writing it.
    QVERIFY(!lines.contains(QStringLiteral("No JX5810 board detected...")));
    // The process would end here: the file as it stands ends with the last
    // line, with nothing after it.
    QFile file(s.ts.folder.filePath(QStringLiteral("Applog.txt")));
    // The file is opened a second time, so this reads what has reached the disk, not what the
    // program may still hold in memory.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.size(), s.ts.logBytes().size());
}

void tst_startup::firstReadFails_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("noEvm");
    // VERSION does not answer: Read All asks. Retry runs the detection
    // again and reads VERSION once more, which now answers, and Read All
    // goes on; the start's second reading reads every register quietly:
    // VERSION fails there again, without a box, and the reading goes on.
    QTest::newRow("Retry") << int(MsgAnswer::Retry) << false;
    // Ignore switches the traffic off: Read All ends there, and the second
    // reading stops at once.
    QTest::newRow("Ignore") << int(MsgAnswer::Ignore) << true;
}

void tst_startup::firstReadFails()
{
    QFETCH(int, answer);
    QFETCH(bool, noEvm);
    StartedApp s;
    s.ts.evm.failRegister(VERSION);
    ExpectedBoxes::expectCommunicationError(s.ts.boxes, true, VERSION, MsgAnswer(answer));
    int versionReads = 0;
    s.ts.boxes.whileShown = [&](const ScriptedMessageBoxes::Box &) {
        s.ts.evm.clearFailures();
        s.ts.evm.failWhen = [&](qint32, qint16 reg) { return reg == VERSION && ++versionReads > 1; };
    };
    s.start();

    // That box and no other.
    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.app->core.NoEVM, noEvm);
    QVERIFY(s.main().mnuAnalysisTest->isEnabled());
    QCOMPARE(s.app->core.Regs[VERSION].Value, qint16(-1));

    // The second reading in the log: VERSION's row, then each further
    // register read and shown, until the PGOODZ row takes the enables.
    const QStringList lines = s.ts.logLines();
    const qsizetype from = lines.lastIndexOf(rowLine(VERSION, -1));
    QVERIFY(from > lines.indexOf(level3(QStringLiteral("EVM board found and opened for access."))));
    qsizetype to = from + 1;
    while (to < lines.size() && !lines.at(to).contains(QStringLiteral("Reading Prg Reg 1 = ")))
        ++to;
    QStringList expected;
    QMap<int, int> reads{{VERSION, 5}, {REG_CTRL, 1}};
    if (!noEvm) {
        // The chip holds its power-on values but for CON_CTRL2's bit 7,
        // which the panel refresh after Read All set.
        SimulatedEvm poweredOn;
        poweredOn.chip[CON_CTRL2] |= 0x80;
        for (int r = 1; r < kRegisterCount; ++r) {
            const int value = r == PGOODZ ? poweredOn.pgoodz() : poweredOn.chip[size_t(r)];
            expected << readLine(r, value) << rowLine(r, value);
        }
        // Read All's five attempts, its one more after Retry and the quiet
        // five; the detection after Retry reads REG_CTRL once more; the
        // mask toggles read MASK.
        for (int r = 1; r < kRegisterCount; ++r)
            reads[r] = 2;
        reads[VERSION] = 11;
        reads[REG_CTRL] = 4;
        reads[MASK] = 4;
    }
    QCOMPARE(lines.mid(from + 1, to - from - 1), expected);
    QCOMPARE(readsPerRegister(s.ts.evm), reads);
}

// REG_CTRL silent in the start's second reading: no enable bits of it go
// into PGOODZ, which keeps what the chip gave.
void tst_startup::enableCopyNeedsRegCtrl()
{
    StartedApp s;
    s.ts.evm.chip[REG_CTRL] = 0x29; // DCDC1, DCDC3 and LDO1 on
    int regCtrlReads = 0;
    // The detection's read and Read All's get through.
    s.ts.evm.failWhen = [&](qint32 mode, qint16 reg) {
        return mode == I2CAdapter::ModeRead && reg == REG_CTRL && ++regCtrlReads > 2;
    };
    s.start();

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.app->core.Regs[REG_CTRL].Value, qint16(-1));
    QCOMPARE(s.app->core.Regs[PGOODZ].Value, qint16(s.ts.evm.pgoodz()));
    QCOMPARE(s.app->frmRegisters->txtReg[PGOODZ]->text(), hexText(qint16(s.ts.evm.pgoodz())));
}

void tst_startup::fileExitWritesEndLine_data()
{
    QTest::addColumn<int>("debugLevel");
    // The end line is a level-0 line: written at debug level 0, and like
    // every line after the header not at a negative one.
    QTest::newRow("debug level 3") << 3;
    QTest::newRow("debug level 0") << 0;
    QTest::newRow("debug level -1") << -1;
}

void tst_startup::fileExitWritesEndLine()
{
    QFETCH(int, debugLevel);
    StartedApp s;
    s.ts.settings.values.insert(QStringLiteral("Debug/Level"), QString::number(debugLevel));
    s.start();
    // Two further windows are opened so that the exit has something to close besides the main
    // window.
    s.app->frmAbout->show();
    s.app->frmRegisters->show();
    // The link must be open at this point, or finding it closed at the end would say nothing about
    // the exit.
    QVERIFY(s.ts.evm.isOpen());

    QVERIFY_THROWS_EXCEPTION(ProgramEnded, s.main().mnuFileExit_Click());

    QCOMPARE(s.ts.exit.calls, 1);
    const QStringList lines = s.ts.logLines();
    // At a negative level the exit adds nothing, so the log is still the five lines of its header.
    if (debugLevel < 0) {
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.value(0), QStringLiteral("QMX8134xEVM Controller Log File"));
    } else {
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.at(lines.size() - 3), QString());
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("*** End ***"));
        // The last line begins with a time such as "9:05:07". The hour may have one digit or two,
        // and the pattern has no end mark, so more text may follow.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}"))
                     .match(lines.last())
                     .hasMatch(),
                 qPrintable(lines.last()));
    }
    QVERIFY(!s.app->core.appLogOpen());
    QVERIFY(!s.ts.evm.isOpen());
    QVERIFY(!s.app->frmAbout->isVisible());
    QVERIFY(!s.app->frmRegisters->isVisible());
}

void tst_startup::closingTheWindowEnds()
{
    StartedApp s;
    s.start();
    // Closing the window must end the program just as the File menu does. The end line is last but
    // one because the line with the time comes after it.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, s.main().MDIForm_Unload());
    QCOMPARE(s.ts.logLines().value(s.ts.logLines().size() - 2), QStringLiteral("*** End ***"));
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
