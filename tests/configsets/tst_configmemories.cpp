// The four configuration memories: the File menu's Config items, the
// panel's option buttons and the configuration dialog.
#include "ConfigFixture.h"
#include "ExpectedBoxes.h"
#include "RetryScript.h"

#include "configsets/ConfigFile.h"
#include "configsets/ConfigFileFormat.h"
#include "configsets/ConfigMemories.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Slider.h"

#include <QFile>
#include <QLabel>

#include <QPushButton>
#include <QTest>

namespace {

// The menu tests expect this notice after a store from the Config menu items; a store through an
// option button expects labeledNotice instead.
const QString kSessionNotice =
    QStringLiteral("This only saves this configuration for this session.Use <Save File> to save up "
                   "to 4 configurations for future use.");
const QString kNotSetQuestion =
    QStringLiteral("Configuration not set. Do you want to save current settings?");
const QString kWarningTitle = QStringLiteral("Warning...");
const QString kConfigWarningTitle = QStringLiteral("Configuration Warning...");

// The number replaces %1, so k = 1 asks about "configuration 1". Yes stores over the memory, No
// only empties it, and Cancel leaves it alone; menuOnMemoryInUse has one row for each answer.
QString overwriteQuestion(int k)
{
    return QStringLiteral("Another configuration %1 has already been saved.\r"
                          "    To overwrite it with current configuration, click Yes.\r"
                          "    To delete saved configuration only, click No.\r"
                          "    To cancel this operation, click Cancel.")
        .arg(k);
}

// Expected after a Yes to kNotSetQuestion, when an option button has stored the present settings
// in memory k.
QString labeledNotice(int k)
{
    return QStringLiteral("Current configuration labeled as Config Set %1\r"
                          "You must run File, SaveFile before exiting to save all configuration "
                          "sets.")
        .arg(k);
}

} // namespace

// Every test builds its own ConfigRun, so no memory, mark or expected box carries over to the
// next. State is compared as strings of digits: marks() has five, the first for "no memory
// current" and then memories 1 to 4, while options() and ticks() have four, for memories 1 to 4.
// "00100" as marks thus means memory 2 is current.
class tst_configmemories : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void menuStoresEmptyMemory();
    void menuOnMemoryInUse_data();
    void menuOnMemoryInUse();
    void optionOnEmptyMemory_data();
    void optionOnEmptyMemory();
    void optionOnMemoryInUseOpensDialog();
    void optionClicksIgnoredWhileBusy();
    void clickOnSelectedOptionReopensDialog_data();
    void clickOnSelectedOptionReopensDialog();
    void dialogSaveStoresWithoutBusTraffic();
    void dialogLoadRecallsAndWritesAll();
    void dialogLoadSkipsRegisterWithoutValue();
    void dialogLoadRetried_data();
    void dialogLoadRetried();
    void loadsKeepLedPeriod_data();
    void loadsKeepLedPeriod();
    void dialogCancel_data();
    void dialogCancel();
    void setCurrentConfig_data();
    void setCurrentConfig();
    void anyConfigSavedCountsAnyNonZeroFlag();
};

void tst_configmemories::startState()
{
    ConfigRun s;
    // With nothing current the mark sits on the first position instead of being absent; "00000"
    // appears only after a number outside 0 to 4, see setCurrentConfig_data.
    QCOMPARE(s.marks(), QStringLiteral("10000"));
    QCOMPARE(s.options(), QStringLiteral("0000"));
    QCOMPARE(s.ticks(), QStringLiteral("0000"));
    QVERIFY(!AnyConfigSaved(*s.app));
    QCOMPARE(s.app->CurrentConfig, 0);
    QVERIFY(!s.dialog().isVisible());
    QCOMPARE(s.dialog().windowTitle(), QStringLiteral("Configuration..."));
    QCOMPARE(s.dialog().cmdLoad->text(), QStringLiteral("Load Saved Configuration"));
    QCOMPARE(s.dialog().cmdSave->text(), QStringLiteral("Save Present Configuration"));
    QCOMPARE(s.dialog().CancelButton->text(), QStringLiteral("Cancel"));
    QVERIFY(s.menuItem(1).isCheckable());
}

void tst_configmemories::menuStoresEmptyMemory()
{
    ConfigRun s;
    bool dialogOpenAtNotice = false;
    s.ts.boxes.expect(kSessionNotice);
    // The callback samples the dialog while the notice is still up. After trigger() returns, one
    // could no longer tell whether the dialog opened before or after the notice.
    s.ts.boxes.whileShown = [&](const ScriptedMessageBoxes::Box &) {
        dialogOpenAtNotice = s.dialog().isVisible();
    };

    // Item 2 is used, so the expected digits below sit in the second of four positions.
    s.menuItem(2).trigger();

    QVERIFY(s.ts.boxes.allShown());
    QVERIFY(dialogOpenAtNotice);
    // A stored memory is flagged with -1 and an empty one with 0.
    QCOMPARE(s.app->ConfigSaved[2], qint16(-1));
    // Nothing has changed the registers since the run was built, so registerPattern(1) is the
    // starting content of the present table.
    QCOMPARE(s.memory(2), registerPattern(1));
    QCOMPARE(s.ticks(), QStringLiteral("0100"));
    QCOMPARE(s.options(), QStringLiteral("0100"));
    QCOMPARE(s.app->CurrentConfig, 2);
    // Storing selects the option button and sets CurrentConfig, the memory the dialog works on,
    // but it does not move the current mark. CurrentConfig and the mark are separate states, and
    // these tests check both.
    QCOMPARE(s.marks(), QStringLiteral("10000"));
    QVERIFY(!s.app->ConfigClickBusy);
    // The store takes its values from the register table, so it needs no bus transfer.
    QVERIFY(s.ts.evm.transfers.isEmpty());
}

void tst_configmemories::menuOnMemoryInUse_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<qint16>("flag");
    QTest::addColumn<QString>("ticks");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("cleared");
    // Cancel changes nothing: the flag stays -1, the tick stays and the memory keeps pattern 1.
    // The No row drops flag, tick and contents together, and the Yes row ends with the same flag
    // and tick as Cancel but with pattern 2 stored.
    QTest::newRow("Cancel") << MsgAnswer::Cancel << qint16(-1) << "1000" << false << false;
    QTest::newRow("No") << MsgAnswer::No << qint16(0) << "0000" << false << true;
    QTest::newRow("Yes") << MsgAnswer::Yes << qint16(-1) << "1000" << true << false;
}

void tst_configmemories::menuOnMemoryInUse()
{
    QFETCH(MsgAnswer, answer);
    QFETCH(qint16, flag);
    QFETCH(QString, ticks);
    QFETCH(bool, overwritten);
    QFETCH(bool, cleared);

    ConfigRun s;
    // Memory 1 stored through the menu; its dialog closed; memory 1 made
    // current; then the registers change.
    s.ts.boxes.expect(kSessionNotice);
    s.menuItem(1).trigger();
    // The first store leaves the dialog open. Hiding it directly runs none of its buttons, so no
    // Load, Save or Cancel handling disturbs the setup, and the last check can tell whether the
    // menu opened it again.
    s.dialog().hide();
    s.panel().SetCurrentConfig(1);
    // Pattern 2 differs from the stored pattern 1, which lets the comparison below tell an
    // overwritten memory from an untouched one.
    s.setPresent(registerPattern(2));

    s.ts.boxes.expect(overwriteQuestion(1), answer, MsgButtons::YesNoCancel, kConfigWarningTitle);
    // Only Yes leads to a second box, because only Yes stores again.
    if (answer == MsgAnswer::Yes)
        s.ts.boxes.expect(kSessionNotice);
    s.menuItem(1).trigger();

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.app->ConfigSaved[1], flag);
    QCOMPARE(s.ticks(), ticks);
    // The two flags are never both true in the rows: No gives an empty set, Yes the present
    // pattern 2, Cancel the old pattern 1.
    const RegisterSet expected =
        cleared ? RegisterSet{} : (overwritten ? registerPattern(2) : registerPattern(1));
    QCOMPARE(s.memory(1), expected);
    // The option button and the current mark stay as they were.
    QCOMPARE(s.options(), QStringLiteral("1000"));
    QCOMPARE(s.marks(), QStringLiteral("01000"));
    QVERIFY(!s.dialog().isVisible());
}

void tst_configmemories::optionOnEmptyMemory_data()
{
    QTest::addColumn<int>("current"); // 0: no memory current
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("marks");
    // A No puts the selection back where it was: no button when nothing is current, button 2 when
    // memory 2 is current. The mark does not move. Only Yes selects button 3 and moves the mark to
    // "00010".
    QTest::newRow("No, none current") << 0 << MsgAnswer::No << "0000" << "10000";
    QTest::newRow("No, 2 current") << 2 << MsgAnswer::No << "0100" << "00100";
    QTest::newRow("Yes") << 0 << MsgAnswer::Yes << "0010" << "00010";
}

void tst_configmemories::optionOnEmptyMemory()
{
    QFETCH(int, current);
    QFETCH(MsgAnswer, answer);
    QFETCH(QString, options);
    QFETCH(QString, marks);

    ConfigRun s;
    if (current) {
        // Pattern 7 is different from the present registers, so memory 2 cannot be mistaken for a
        // copy of them.
        s.putMemory(current, registerPattern(7));
        s.panel().SetCurrentConfig(current);
        s.option(current).setValue(true); // memory in use: opens the dialog
        // Closed without its buttons, so that button 2 stays selected and the final visibility
        // check starts from a hidden dialog.
        s.dialog().hide();
    }
    s.ts.boxes.expect(kNotSetQuestion, answer, MsgButtons::YesNo, kWarningTitle);
    if (answer == MsgAnswer::Yes)
        s.ts.boxes.expect(labeledNotice(3));

    s.option(3).click();

    QVERIFY(s.ts.boxes.allShown());
    QCOMPARE(s.options(), options);
    QCOMPARE(s.marks(), marks);
    QCOMPARE(s.app->ConfigSaved[3], qint16(answer == MsgAnswer::Yes ? -1 : 0));
    // On Yes the present registers, still pattern 1, go into memory 3; on No it stays empty.
    QCOMPARE(s.memory(3), answer == MsgAnswer::Yes ? registerPattern(1) : RegisterSet{});
    // The File menu ticks do not follow a store made through the option buttons, not even after
    // Yes. The same store from the menu does set the tick, see menuStoresEmptyMemory.
    QCOMPARE(s.ticks(), QStringLiteral("0000"));
    QVERIFY(!s.dialog().isVisible());
    QVERIFY(!s.app->ConfigClickBusy);
}

void tst_configmemories::optionOnMemoryInUseOpensDialog()
{
    ConfigRun s;
    s.putMemory(4, registerPattern(4));

    s.option(4).click();

    QVERIFY(s.dialog().isVisible());
    // The dialog must not block the panel, which stays usable while it is open.
    QVERIFY(!s.dialog().isModal());
    QCOMPARE(s.app->CurrentConfig, 4);
    // Opening the dialog for memory 4 does not make that memory current. The mark moves only when
    // Save or Load is pressed.
    QCOMPARE(s.marks(), QStringLiteral("10000"));
    QVERIFY(!s.app->ConfigClickBusy);
    QVERIFY(s.writeAllPresses.isEmpty());
}

void tst_configmemories::optionClicksIgnoredWhileBusy()
{
    ConfigRun s;
    s.putMemory(2, registerPattern(4));
    // Set by hand to stand for a click that is still being handled.
    s.app->ConfigClickBusy = true;

    s.option(2).click(); // in use: would open the dialog
    s.option(3).click(); // empty: would ask

    QVERIFY(!s.dialog().isVisible());
    QCOMPARE(s.app->CurrentConfig, 0);
    // An ignored click must leave the guard set, as it belongs to the click that raised it.
    // Clearing it here would let further clicks in too early.
    QVERIFY(s.app->ConfigClickBusy);
    QVERIFY(s.ts.boxes.shown.isEmpty());
}

void tst_configmemories::clickOnSelectedOptionReopensDialog_data()
{
    QTest::addColumn<QString>("closedBy");
    QTest::addColumn<int>("memory"); // the memory whose button ends selected
    QTest::addColumn<int>("writeAlls");
    // The writeAlls column counts presses over the whole test, so the single press of the Load row
    // comes from closing the dialog and not from the later click.
    QTest::newRow("Save") << "Save" << 4 << 0;
    QTest::newRow("Load") << "Load" << 4 << 1;
    // Cancel selects the current memory's button from code, which runs its
    // click once; the dialog still ends hidden.
    QTest::newRow("Cancel, memory 2 current") << "Cancel" << 2 << 0;
}

// After the dialog closes, the memory's button stays selected; the
// engineer's click on it opens that memory's dialog again.
void tst_configmemories::clickOnSelectedOptionReopensDialog()
{
    QFETCH(QString, closedBy);
    QFETCH(int, memory);
    QFETCH(int, writeAlls);

    ConfigRun s;
    s.putMemory(2, registerPattern(2));
    s.putMemory(4, registerPattern(4));
    // Gives Cancel a memory to fall back to. The dialog is opened for memory 4, and after Cancel
    // button 2 is the selected one.
    s.panel().SetCurrentConfig(2);
    s.option(4).click();
    frmConfig &d = s.dialog();
    // Any text other than "Save" or "Load" picks the Cancel button, which the row named "Cancel"
    // relies on.
    QPushButton *button = closedBy == QLatin1String("Save")   ? d.cmdSave
                          : closedBy == QLatin1String("Load") ? d.cmdLoad
                                                              : d.CancelButton;
    button->click();
    QVERIFY(!d.isVisible());
    // Precondition of the click below: the button is already selected, so its value will not
    // change and the dialog must open for the click itself.
    QVERIFY(s.option(memory).value());
    QCOMPARE(s.app->CurrentConfig, memory);
    s.app->CurrentConfig = 0; // shows whether the click below runs
    // Drops the transfers recorded so far, so the check at the end covers only the second click.
    s.ts.evm.clearRecord();

    OptionButton3D &option = s.option(memory);
    // A real mouse event goes through the control's own mouse handling, as the engineer's click
    // does. The point lies 4 pixels from the left edge at half height, inside the control.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(4, option.height() / 2));

    QVERIFY(d.isVisible());
    QCOMPARE(s.app->CurrentConfig, memory);
    QVERIFY(option.value());
    QVERIFY(!s.app->ConfigClickBusy);
    QCOMPARE(s.writeAllPresses.size(), writeAlls);
    QVERIFY(s.ts.evm.transfers.isEmpty());
    QVERIFY(s.ts.boxes.shown.isEmpty());
}

void tst_configmemories::dialogSaveStoresWithoutBusTraffic()
{
    ConfigRun s;
    s.putMemory(4, registerPattern(4));
    s.option(4).click();
    // Changed after the dialog opened: finding pattern 9 in memory 4 shows that Save takes the
    // registers at the press, not those from when the dialog came up.
    s.setPresent(registerPattern(9));

    s.dialog().cmdSave->click();

    QCOMPARE(s.memory(4), registerPattern(9));
    // Save also makes the dialog's memory the current one; the last digit stands for memory 4.
    QCOMPARE(s.marks(), QStringLiteral("00001"));
    QCOMPARE(s.app->ConfigSaved[4], qint16(-1));
    QCOMPARE(s.ticks(), QStringLiteral("0000"));
    QVERIFY(!s.dialog().isVisible());
    QVERIFY(s.ts.evm.transfers.isEmpty());
    QVERIFY(s.writeAllPresses.isEmpty());
}

void tst_configmemories::dialogLoadRecallsAndWritesAll()
{
    ConfigRun s;
    s.putMemory(4, registerPattern(4));
    s.option(4).click();
    s.app->ConfigClickBusy = true; // the dialog's buttons clear it

    s.dialog().cmdLoad->click();

    // The table is compared with the pattern as afterPanelRefresh returns it, but the memory
    // further down with the plain pattern: Load must not write refreshed values back into the
    // memory.
    QCOMPARE(s.present(), afterPanelRefresh(registerPattern(4)));
    QVERIFY(s.rowsShow(registerPattern(4)));
    QCOMPARE(s.marks(), QStringLiteral("00001"));
    QCOMPARE(s.memory(4), registerPattern(4));
    // Write All goes out once, with the recalled values in place and the
    // guard already cleared, before the dialog hides.
    QCOMPARE(s.writeAllPresses.size(), 1);
    QCOMPARE(s.writeAllPresses[0].regs, afterPanelRefresh(registerPattern(4)));
    QVERIFY(!s.writeAllPresses[0].clickBusy);
    QVERIFY(s.writeAllPresses[0].dialogVisible);
    QVERIFY(!s.dialog().isVisible());
}

// Memory 4 holds no value for CON_CTRL2. Load sends every other register
// through Write All and nothing of CON_CTRL2 (no communication dialog), and
// one box at the end names it.
void tst_configmemories::dialogLoadSkipsRegisterWithoutValue()
{
    ConfigRun s(false);
    const RegisterSet memory = registerPattern(4);
    // Checks the test's own premise. A register value fits in 0 to 255, so -1 in the 16-bit entry
    // can mark "no value"; if the pattern ever gave CON_CTRL2 a value, the test would stop here.
    QCOMPARE(memory[CON_CTRL2], qint16(-1));
    s.putMemory(4, memory);
    s.option(4).click();
    s.ts.evm.chip[CON_CTRL2] = 0x00;
    s.ts.evm.clearRecord();
    s.ts.boxes.expect(ExpectedBoxes::noValueNotice(QStringLiteral("05h (CON_CTRL2)")));

    s.dialog().cmdLoad->click();

    QVERIFY2(s.ts.boxes.failures.isEmpty(), qPrintable(s.ts.boxes.failures.join('\n')));
    QVERIFY(s.ts.boxes.allShown());
    // Reads of CON_CTRL2 are allowed; only a write to it fails the test.
    for (const SimulatedEvm::Transfer &t : s.ts.evm.transfers)
        QVERIFY(t.reg != CON_CTRL2 || t.mode != I2CAdapter::ModeWrite);
    QCOMPARE(s.ts.evm.chip[CON_CTRL2], quint8(0x00));
    // The comparison starts at MASK, so registers below it are not checked. Both sides are cast to
    // int because the chip holds unsigned bytes and the memory 16-bit values.
    for (int r = MASK; r < kRegisterCount; ++r) {
        if (r != CON_CTRL2)
            QCOMPARE(int(s.ts.evm.chip[size_t(r)]), int(memory[size_t(r)]));
    }
    QCOMPARE(s.present(), memory);
    // A register without value must not be taken for a missing EVM.
    QVERIFY(!s.app->core.NoEVM);
    QVERIFY(!s.dialog().isVisible());
}

void tst_configmemories::dialogLoadRetried_data()
{
    QTest::addColumn<bool>("evmAnswers"); // to the detection that Retry runs
    QTest::newRow("detection finds the EVM") << true;
    QTest::newRow("detection finds no EVM, go on without") << false;
}

// The recall's first write (CON_CTRL, from the refresh's phase list) fails
// five times; Retry. The detection's reads take nothing into the table: the
// recall goes on with the memory's values and ends with them on the chip;
// or, without the EVM, the failed register is left without value as after
// Ignore, and the memory's other values stay in the table.
void tst_configmemories::dialogLoadRetried()
{
    QFETCH(bool, evmAnswers);
    ConfigRun s(false);
    RegisterSet memory = registerPattern(4);
    memory[REG_CTRL] = 0x2A;
    memory[CON_CTRL] = 0x9A;
    // Replaces the -1 of pattern 4, so the box about missing values does not join the scripted
    // ones.
    memory[CON_CTRL2] = 0x00;
    s.putMemory(4, memory);
    s.option(4).click();
    // The chip starts with values unlike the memory's: FFh against 2Ah, and 65h against 9Ah, where
    // every bit differs. Had the detection's reads reached the table, the comparisons below would
    // show it.
    s.ts.evm.chip[REG_CTRL] = 0xFF;
    s.ts.evm.chip[CON_CTRL] = 0x65;
    scriptRetryAfterFiveFailedWrites(s.ts.boxes, s.ts.evm, CON_CTRL, evmAnswers);
    // Clearing here makes the transfer positions count from the Load press.
    s.ts.evm.clearRecord();

    s.dialog().cmdLoad->click();

    QVERIFY2(s.ts.boxes.failures.isEmpty(), qPrintable(s.ts.boxes.failures.join('\n')));
    QVERIFY(s.ts.boxes.allShown());
    // Positions 0 to 4 are the five failed writes, so position 5 is the first read of the
    // detection that Retry starts. It returns the chip's FFh with status 0, or -1 with status 1
    // when the EVM does not answer.
    QCOMPARE(s.ts.evm.transfers.at(5), (SimulatedEvm::Transfer{I2CAdapter::ModeRead, REG_CTRL,
                                                               qint16(evmAnswers ? 0xFF : -1),
                                                               evmAnswers ? 0 : 1}));
    QVERIFY(!s.dialog().isVisible());
    if (evmAnswers) {
        const RegisterSet recalled = afterPanelRefresh(memory);
        QCOMPARE(s.present(), recalled);
        for (int r = MASK; r < kRegisterCount; ++r)
            QCOMPARE(int(s.ts.evm.chip[size_t(r)]), int(recalled[size_t(r)]));
        QVERIFY(!s.app->core.NoEVM);
    } else {
        RegisterSet expected = afterPanelRefresh(memory);
        // The register whose write failed loses its value in the table, and the chip keeps its old
        // 65h.
        expected[CON_CTRL] = -1;
        QCOMPARE(s.present(), expected);
        QCOMPARE(s.ts.evm.chip[CON_CTRL], quint8(0x65));
        QVERIFY(s.app->core.NoEVM);
        // isHidden() reports the label's own state, whereas isVisible() would also depend on its
        // parent windows being shown.
        QVERIFY(!s.panel().lblNoEvm->isHidden());
    }
}

void tst_configmemories::loadsKeepLedPeriod_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("dialog Load") << false;
    QTest::newRow("configuration file load") << true;
}

// The panel shows LED1 blinking with period 10 (8Ah); memory 2 holds period
// 20 (94h). The refresh of the load sets both sliders before the mode list,
// so the mode handler's LED1 Write sends 94h, and so does everything after.
void tst_configmemories::loadsKeepLedPeriod()
{
    QFETCH(bool, fromFile);
    ConfigRun s(false);
    s.ts.evm.chip[LED1_ON] = 0x05;
    s.ts.evm.chip[LED1_PER] = 0x8A;
    // Brings the chip's values into both the table and the panel. 8Ah is 80h plus 10, hence the
    // slider value checked next.
    s.panel().cmdReadAll->press();
    QCOMPARE(s.panel().sldLED1period->value(), 10);
    QCOMPARE(s.panel().cboLED1->ListIndex(), 2);
    // A copy of the present registers with one change, so the LED1 period is the only difference
    // the load brings.
    RegisterSet memory = s.present();
    memory[LED1_PER] = 0x94;
    s.ts.evm.clearRecord();

    if (fromFile) {
        ConfigFileFormat::Memories memories{};
        memories[2] = memory;
        const QString path = s.ts.folder.filePath(QStringLiteral("blink.pdr"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The flags are indexed by memory number, as in ConfigSaved: -1 at index 2 marks memory 2
        // as stored, matching memories[2].
        file.write(ConfigFileFormat::fileImage(QStringLiteral("01.02.2024"), {0, 0, -1, 0, 0},
                                               memories));
        // Closing flushes the bytes to disk before LoadFile reads them.
        file.close();
        // The path has to be queued before the load starts, since the file dialog takes its answer
        // from this list.
        s.dialogs.answers << path;
        LoadFile(*s.app, QString());
    } else {
        s.putMemory(2, memory);
        s.option(2).click();
        s.dialog().cmdLoad->click();
    }

    QVERIFY2(s.ts.boxes.failures.isEmpty(), qPrintable(s.ts.boxes.failures.join('\n')));
    int periodWrites = 0;
    for (const SimulatedEvm::Transfer &t : s.ts.evm.transfers) {
        if (t.mode == I2CAdapter::ModeWrite && t.reg == LED1_PER) {
            // Each write is checked, not just the final value: a write of the old 8Ah followed by
            // 94h would leave the chip right but still fail here.
            QCOMPARE(t.data, qint16(0x94));
            ++periodWrites;
        }
    }
    // Without this count the loop would also pass if the period were never written.
    QVERIFY(periodWrites > 0);
    QCOMPARE(s.ts.evm.chip[LED1_PER], quint8(0x94));
    QCOMPARE(s.present()[LED1_PER], qint16(0x94));
    // 94h is 80h plus 20, so the slider has moved from 10 to 20.
    QCOMPARE(s.panel().sldLED1period->value(), 20);
}

void tst_configmemories::dialogCancel_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("dialogMemory");
    QTest::addColumn<bool>("byEscape");
    // With nothing to reselect, all buttons end up off and CurrentConfig stays 4, the memory whose
    // dialog was cancelled. In the other two rows it falls back to 2.
    QTest::newRow("no memory current") << 0 << "0000" << 4 << false;
    QTest::newRow("memory 2 current") << 2 << "0100" << 2 << false;
    QTest::newRow("memory 2 current, Escape") << 2 << "0100" << 2 << true;
}

void tst_configmemories::dialogCancel()
{
    QFETCH(int, current);
    QFETCH(QString, options);
    QFETCH(int, dialogMemory);
    QFETCH(bool, byEscape);

    ConfigRun s;
    s.putMemory(2, registerPattern(2));
    s.putMemory(4, registerPattern(4));
    if (current)
        s.panel().SetCurrentConfig(current);
    s.option(4).click();
    const RegisterSet before = s.present();

    if (byEscape) {
        // The key event needs a window that is really on screen, so the test waits until the
        // dialog is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&s.dialog()));
        QTest::keyClick(&s.dialog(), Qt::Key_Escape);
    } else {
        s.dialog().CancelButton->click();
    }

    QCOMPARE(s.options(), options);
    // Reselecting the current memory's button runs its click again, which
    // makes it the dialog's memory; the dialog still ends hidden.
    QCOMPARE(s.app->CurrentConfig, dialogMemory);
    QVERIFY(!s.dialog().isVisible());
    QVERIFY(!s.app->ConfigClickBusy);
    // Cancel must leave the present registers as they were when the dialog opened.
    QCOMPARE(s.present(), before);
    QVERIFY(s.writeAllPresses.isEmpty());
    QVERIFY(s.ts.boxes.shown.isEmpty());
}

void tst_configmemories::setCurrentConfig_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("marks");
    QTest::newRow("2 then 0") << 2 << 0 << "10000";
    QTest::newRow("0 then 4") << 0 << 4 << "00001";
    // 5 is beyond the last memory: the mark of 3 is taken away and no other is set, not even the
    // one for "none".
    QTest::newRow("outside") << 3 << 5 << "00000";
}

void tst_configmemories::setCurrentConfig()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, marks);
    ConfigRun s;
    s.panel().SetCurrentConfig(first);
    s.panel().SetCurrentConfig(second);
    QCOMPARE(s.marks(), marks);
    // SetCurrentConfig moves only the marks; the option buttons stay as they are.
    QCOMPARE(s.options(), QStringLiteral("0000"));
}

void tst_configmemories::anyConfigSavedCountsAnyNonZeroFlag()
{
    ConfigRun s;
    // The stores write -1, but AnyConfigSaved must accept every non-zero word, so 5 counts as
    // saved too.
    s.app->ConfigSaved[3] = 5; // a word a file may hold
    QVERIFY(AnyConfigSaved(*s.app));
    s.app->ConfigSaved[3] = 0;
    QVERIFY(!AnyConfigSaved(*s.app));
}

// The tests use real widgets and so need the application object this macro creates. The moc file
// is included after it because the Q_OBJECT class is declared in this source file, not in a
// header.
QTEST_MAIN(tst_configmemories)
#include "tst_configmemories.moc"
