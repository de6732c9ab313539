// The main window's menus and toolbar, the commands behind them, help, the
// register-window tiling, the test-mode gate and the status bar.
#include "StartedApp.h"

#include "ExpectedBoxes.h"

#include "auxiliary/frmAbout.h"
#include "auxiliary/frmPassword.h"
#include "mainwindow/MainCommands.h"
#include "panel/frmDisplay.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/frmRegisters.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

namespace {

// Stands in for the commands that reach outside the window. Each override carries nothing out and
// only appends its own name and argument to calls, so comparing that list with an expected one
// checks which commands ran, with what argument, how often and in what order.
class RecordingCommands : public MainCommands {
public:
    // The argument goes between the parentheses just as it was passed, so a call with an empty
    // name is written as "LoadFile()", the form the Open rows expect.
    void LoadFile(const QString &f) override { calls << QStringLiteral("LoadFile(%1)").arg(f); }
    void SaveFile(const QString &f) override { calls << QStringLiteral("SaveFile(%1)").arg(f); }
    void PrintRegisterStatus() override { calls << QStringLiteral("PrintRegisterStatus()"); }
    void SetUpPrinter() override { calls << QStringLiteral("SetUpPrinter()"); }
    void OpenDocument(const QString &p) override { calls << QStringLiteral("OpenDocument(%1)").arg(p); }
    void OpenDatasheet(const QString &p) override { calls << QStringLiteral("OpenDatasheet(%1)").arg(p); }
    void RunExternalProgram(const QString &p) override
    {
        calls << QStringLiteral("RunExternalProgram(%1)").arg(p);
    }
    void SaveClearConfig(int i) override { calls << QStringLiteral("SaveClearConfig(%1)").arg(i); }
    QStringList calls;
};

// A started program whose outside commands are recorded.
struct Recorded : StartedApp {
    RecordingCommands commands;
    explicit Recorded(const QString &device = QStringLiteral("QMX81340"))
    {
        // The recorder is put in after start(), so whatever the start itself does is not in calls,
        // and a test sees just what it triggers afterwards.
        start(device);
        main().setCommands(&commands);
    }
};

// "level|name|caption|visible|enabled" for every item, in menu order.
void describeMenu(const QList<QAction *> &actions, int level, QStringList &out)
{
    // Goes depth first: an item's line comes before those of its submenu, which are one level
    // higher. Separators leave no line, so moving or adding one does not change the result.
    for (QAction *a : actions) {
        if (a->isSeparator())
            continue;
        // The two flags come out as 1 or 0. The File menu on the bar gives "1|mnuFile|&File|1|1",
        // and its first item "2|mnuFileOpen|&Open File|1|1".
        out << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(level)
                   .arg(a->objectName(), a->text())
                   .arg(a->isVisible())
                   .arg(a->isEnabled());
        if (a->menu())
            describeMenu(a->menu()->actions(), level + 1, out);
    }
}

// Finds a toolbar action by the key in its data, not by its tool tip or position. The result is
// null for an unknown key, and the tests trigger it at once, so the key must be one of those
// listed in toolbarButtons().
QAction *toolbarButton(mdiMain &main, const QString &key)
{
    for (QAction *a : main.Toolbar1->actions()) {
        if (a->data().toString() == key)
            return a;
    }
    return nullptr;
}

const QString kHelpQuestion =
    QStringLiteral("Could not locate help file.\rDo you want to try to find it?");

// Sends the event straight to the widget and returns once it has been handled, so a test can
// compare the outcome on its next line without waiting.
void mouse(QWidget *w, QEvent::Type type)
{
    const QPointF at(2, 2);
    // A move has no button as its cause but reports the left one as held down. Qt passes such a
    // move on even to a widget that has no mouse tracking; with no button held it would be dropped
    // there.
    QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

// Qt Test runs each private slot as a test, and one with a partner ending in _data once per row of
// that partner. Every test builds its own Recorded, so no window, expected box or recorded call
// carries over from one to the next.
class tst_menustoolbar : public QObject {
    Q_OBJECT
private slots:
    void menuTree();
    void toolbarButtons();
    void toolbarDispatch_data();
    void toolbarDispatch();
    void menuCommands_data();
    void menuCommands();
    void supportAsksForQMX81340_data();
    void supportAsksForQMX81340();
    void writeToRegistersPressesWriteAll();
    void helpMenuOnlyTells();
    void getHelp_data();
    void getHelp();
    void testModeGate();
    void testModeAfterIgnore();
    void registerTiling_data();
    void registerTiling();
    void statusBarHints();
};

void tst_menustoolbar::menuTree()
{
    Recorded s;
    QStringList tree;
    describeMenu(s.main().menuBar()->actions(), 1, tree);
    const QStringList expected{
        "1|mnuFile|&File|1|1",
        "2|mnuFileOpen|&Open File|1|1",
        "2|mnuFileSave|&Save File|1|1",
        "2|mnuFileConfig|Save/Clear &Configuration...|1|1",
        "3|mnuFileConfig1|Config &1|1|1",
        "3|mnuFileConfig2|Config &2|1|1",
        "3|mnuFileConfig3|Config &3|1|1",
        "3|mnuFileConfig4|Config &4|1|1",
        "2|mnuFileExit|E&xit|1|1",
        "1|mnuPrint|&Print|1|1",
        "2|mnuPrintInputs|&Current Register Values|1|1",
        "2|mnuPrintSetup|Set&up|1|1",
        "1|mnuAnalysis|&Analysis|1|1",
        "2|mnuAnalysisSch|&Schematic|0|0",
        "2|mnuAnalysisReg|&Registers|1|1",
        "2|mnuAnalysisInt|&Interrupts|0|0",
        "2|mnuAnalysisBOM|&Bill of Materials|0|0",
        "2|mnuAnalysisTest|&EVM Test Mode|1|1",
        "1|mnuDevices|&Support|1|1",
        "1|mnuHelp|&Help|1|1",
        "2|mnuHelpAbout|&About...|1|1",
        "2|mnuHelpDisclaimer|&Disclaimer|1|1",
        "2|mnuHelpHelp|&Help|1|1",
    };
    // The lists are compared whole and in order, so an item that is added, removed, renamed,
    // moved, hidden or disabled fails here. Hidden items are listed too, with 0|0 at the end.
    QCOMPARE(tree, expected);
    // Support is a command on the bar itself. An empty submenu would add no line to the tree, so
    // its absence has to be checked separately.
    QVERIFY(!s.main().mnuDevices->menu());
    QList<QMenu *> menus = s.main().menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        for (QAction *a : menu->actions()) {
            // Shortcuts and check marks do not appear in the tree's lines, hence these two checks.
            // A failure gives the item's object name.
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->objectName()));
            QVERIFY2(!a->isChecked(), qPrintable(a->objectName()));
        }
    }
}

void tst_menustoolbar::toolbarButtons()
{
    Recorded s;
    QStringList buttons;
    for (QAction *a : s.main().Toolbar1->actions()) {
        // Only actions with a key in their data count as buttons here; separators and anything
        // else without one are passed over.
        if (a->data().isValid()) {
            buttons << a->data().toString() + QLatin1Char('|') + a->toolTip();
            QVERIFY2(!a->icon().isNull(), qPrintable(a->toolTip()));
        }
    }
    QCOMPARE(buttons, (QStringList{"Open|Open File", "Save|Save File",
                                   "Print|Print Current Register Values",
                                   "Create|Write to Registers",
                                   "Schematic|QMX81340 EVM Schematic", "Registers|Registers",
                                   "Interrupts|Interrupts",
                                   "Parts|QMX81230 EVM Bill of Materials", "Calc|Calculator",
                                   "NotePad|NotePad", "Help|Help"}));
}

void tst_menustoolbar::toolbarDispatch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("call");
    QTest::newRow("Open") << "Open" << "LoadFile()";
    QTest::newRow("Save") << "Save" << "SaveFile()";
    QTest::newRow("Print") << "Print" << "PrintRegisterStatus()";
    // %1 is the program folder, which differs from run to run and is filled in by
    // toolbarDispatch(). With /tmp/t as the folder this row expects
    // "OpenDocument(/tmp/t/QMX81340WZN_SCH1.pdf)".
    QTest::newRow("Schematic") << "Schematic" << "OpenDocument(%1/QMX81340WZN_SCH1.pdf)";
    QTest::newRow("Parts") << "Parts" << "OpenDocument(%1/KWDB517a_bom.pdf)";
    QTest::newRow("Calc") << "Calc" << "RunExternalProgram(Calc)";
    QTest::newRow("NotePad") << "NotePad" << "RunExternalProgram(Notepad)";
    // An empty call means that the button is there but must run no command at all.
    QTest::newRow("Interrupts") << "Interrupts" << QString();
}

void tst_menustoolbar::toolbarDispatch()
{
    QFETCH(QString, key);
    QFETCH(QString, call);
    Recorded s;
    toolbarButton(s.main(), key)->trigger();
    // The empty row has to become an empty list, because a list holding one empty string would not
    // equal it. Rows without %1 come back from arg() unchanged.
    const QStringList expected =
        call.isEmpty() ? QStringList() : QStringList{call.arg(s.ts.folder.path())};
    QCOMPARE(s.commands.calls, expected);

    // Keys are compared exactly.
    s.commands.calls.clear();
    // The handler is called directly, since no button carries these altered keys. Had it ignored
    // case or trimmed blanks, a command would show up in calls.
    s.main().Toolbar1_ButtonClick(key.toLower());
    s.main().Toolbar1_ButtonClick(key + QLatin1Char(' '));
    QVERIFY(s.commands.calls.isEmpty());
}

void tst_menustoolbar::menuCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("call");
    QTest::newRow("Open File") << "mnuFileOpen" << "LoadFile()";
    QTest::newRow("Save File") << "mnuFileSave" << "SaveFile()";
    // The first and the last of the four Config items, to show that each passes its own number on.
    QTest::newRow("Config 1") << "mnuFileConfig1" << "SaveClearConfig(1)";
    QTest::newRow("Config 4") << "mnuFileConfig4" << "SaveClearConfig(4)";
    QTest::newRow("Current Register Values") << "mnuPrintInputs" << "PrintRegisterStatus()";
    QTest::newRow("Print Setup") << "mnuPrintSetup" << "SetUpPrinter()";
}

void tst_menustoolbar::menuCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, call);
    Recorded s;
    // Looks the action up by object name, so the names in the rows must be those menuTree() lists.
    s.main().findChild<QAction *>(item)->trigger();
    QCOMPARE(s.commands.calls, QStringList{call});
}

void tst_menustoolbar::supportAsksForQMX81340_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("QMX81340 chosen") << QStringLiteral("QMX81340");
    QTest::newRow("QMX81341 chosen") << QStringLiteral("QMX81341");
}

void tst_menustoolbar::supportAsksForQMX81340()
{
    QFETCH(QString, device);
    Recorded s(device);
    s.main().mnuDevices->trigger();
    // The same data sheet is asked for whichever device the program was started with.
    QCOMPARE(s.commands.calls, QStringList{QStringLiteral("OpenDatasheet(QMX81340)")});
}

void tst_menustoolbar::writeToRegistersPressesWriteAll()
{
    Recorded s;
    int presses = 0;
    // The handler counts the clicks that reach the panel's button. Together with the empty calls
    // below, this shows that the toolbar goes through that button and not through MainCommands.
    s.app->frmDisplay->cmdWriteAll->setClickHandler([&] { ++presses; });
    toolbarButton(s.main(), QStringLiteral("Create"))->trigger();
    QCOMPARE(presses, 1);
    QVERIFY(s.commands.calls.isEmpty());
}

void tst_menustoolbar::helpMenuOnlyTells()
{
    Recorded s;
    s.ts.boxes.expect(QStringLiteral("No help available at this time."));
    s.main().mnuHelpHelp->trigger();
    QVERIFY(s.ts.boxes.allShown());
    // Unlike the toolbar's Help button, which getHelp() covers, this item starts no viewer.
    QVERIFY(s.launcher.starts.isEmpty());

    s.main().mnuHelpAbout->trigger();
    QVERIFY(s.app->frmAbout->isVisible());
}

void tst_menustoolbar::getHelp_data()
{
    QTest::addColumn<bool>("helpFileThere");
    QTest::addColumn<QString>("viewerSetting");
    QTest::addColumn<bool>("firstStartWorks");
    QTest::addColumn<int>("answer"); // 0 no question, 1 Yes, 2 No
    QTest::addColumn<QString>("chosen"); // "" cancelled, else a file in the folder
    QTest::addColumn<QStringList>("expectedStarts");
    QTest::addColumn<bool>("notLoaded");

    const QString help = QStringLiteral("QMX8134x Control Software.hlp");
    QTest::newRow("help file there") << true << QString() << true << 0 << QString()
                                     << QStringList{"xdg-open|" + help} << false;
    QTest::newRow("viewer from the settings") << true << QStringLiteral("yelp") << true << 0
                                              << QString() << QStringList{"yelp|" + help} << false;
    // Answering No ends it quietly: no file dialog, no start and no further message.
    QTest::newRow("missing, No") << false << QString() << true << 2 << QString() << QStringList{}
                                 << false;
    QTest::newRow("missing, Yes, a file found")
        << false << QString() << true << 1 << QStringLiteral("my help.hlp")
        << QStringList{"xdg-open|my help.hlp"} << false;
    QTest::newRow("missing, Yes, cancelled") << false << QString() << true << 1 << QString()
                                             << QStringList{} << true;
    // The file is there, but the failed start leads to the same question as a missing file. The
    // answer is Yes and the dialog is cancelled, so the one failed start stays the only one and
    // the message that nothing was loaded follows.
    QTest::newRow("viewer does not start")
        << true << QString() << false << 1 << QString() << QStringList{"xdg-open|" + help} << true;
}

void tst_menustoolbar::getHelp()
{
    QFETCH(bool, helpFileThere);
    QFETCH(QString, viewerSetting);
    QFETCH(bool, firstStartWorks);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(QStringList, expectedStarts);
    QFETCH(bool, notLoaded);

    Recorded s;
    const auto touch = [&](const QString &name) {
        QFile file(s.ts.folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    if (helpFileThere)
        touch(QStringLiteral("QMX8134x Control Software.hlp"));
    if (!chosen.isEmpty()) {
        touch(chosen);
        s.dialogs.answers << s.ts.folder.filePath(chosen);
    }
    // The setting has to be in place before the button is pressed. With it the expected program is
    // yelp; without it, xdg-open.
    if (!viewerSetting.isEmpty())
        s.ts.settings.values.insert(QStringLiteral("Programs/Help"), viewerSetting);
    if (!firstStartWorks)
        s.launcher.results << false;
    if (answer)
        s.ts.boxes.expect(kHelpQuestion, answer == 1 ? MsgAnswer::Yes : MsgAnswer::No,
                          MsgButtons::YesNo);
    if (notLoaded)
        s.ts.boxes.expect(QStringLiteral("File could not be loaded."));

    toolbarButton(s.main(), QStringLiteral("Help"))->trigger();

    QVERIFY(s.ts.boxes.allShown());
    // The file dialog may open only after a Yes, and then just once.
    QCOMPARE(s.dialogs.openedWith.size(), answer == 1 ? 1 : 0);
    QStringList starts;
    for (const ScriptedLauncher::Start &start : s.launcher.starts) {
        QCOMPARE(start.arguments.size(), 1); // one argument, blanks and all
        // Cuts off the folder and the slash after it, so that the rows can name bare files. With
        // /tmp/t, six characters long, mid(7) turns "/tmp/t/my help.hlp" into "my help.hlp".
        starts << start.program + QLatin1Char('|')
                      + start.arguments.first().mid(s.ts.folder.path().size() + 1);
    }
    QCOMPARE(starts, expectedStarts);
}

void tst_menustoolbar::testModeGate()
{
    Recorded s;
    // The password window does not exist until the item is chosen, so a null pointer shows that
    // the gate has not been passed. testModeAfterIgnore() relies on this too.
    QVERIFY(!s.app->frmPassword);
    s.main().mnuAnalysisTest->trigger();
    QVERIFY(s.app->frmPassword);
    QVERIFY(s.app->frmPassword->isVisible());
}

void tst_menustoolbar::testModeAfterIgnore()
{
    Recorded s;
    // The link is given up after the start: the item stays enabled but
    // the gate says no.
    s.ts.evm.failFromNow();
    ExpectedBoxes::expectCommunicationError(s.ts.boxes, true, REG_CTRL, MsgAnswer::Ignore);
    // This read fails, and the Ignore answer to its error box is what sets NoEVM. The box must be
    // announced before the read that brings it up.
    s.app->core.ReadEVM(REG_CTRL, false);
    QVERIFY(s.app->core.NoEVM);
    QVERIFY(s.main().mnuAnalysisTest->isEnabled());

    s.ts.boxes.expect(
        QStringLiteral("Sorry, this option is not available without an EVM installed properly."));
    s.main().mnuAnalysisTest->trigger();
    QVERIFY(s.ts.boxes.allShown());
    QVERIFY(!s.app->frmPassword);
}

void tst_menustoolbar::registerTiling_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("menu") << true << false;
    QTest::newRow("menu, maximised") << true << true;
    QTest::newRow("toolbar") << false << false;
}

void tst_menustoolbar::registerTiling()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, maximised);
    Recorded s;
    if (maximised) {
        s.main().showMaximized();
        QVERIFY(s.main().isMaximized());
    }
    // Taken after maximising and just before the trigger, so the lines counted below come from the
    // command and not from the start.
    const qsizetype logMark = s.ts.logLines().size();
    if (fromMenu) {
        // Only the menu item brings up this box; the toolbar button goes ahead without it.
        s.ts.boxes.expect(ExpectedBoxes::kWriteConfusion);
        s.main().mnuAnalysisReg->trigger();
    } else {
        toolbarButton(s.main(), QStringLiteral("Registers"))->trigger();
    }
    QVERIFY(s.ts.boxes.allShown());

    // A maximised main window is restored first: the register window shows
    // once the window system has answered. Where the two windows end up is
    // tst_windowplacement's to check.
    frmRegisters &registers = *s.app->frmRegisters;
    QVERIFY(!s.main().isMaximized());
    QTRY_VERIFY(registers.isVisible());

    // The toolbar shows every stored value on its row again; the menu does not.
    const QStringList rowLines = s.ts.logLines().mid(logMark).filter(QStringLiteral("Writing Prg Reg"));
    // One line per register from the toolbar, none from the menu. The first must be register 0
    // with the value the core holds for it.
    QCOMPARE(rowLines.size(), fromMenu ? 0 : kRegisterCount);
    if (!fromMenu) {
        QCOMPARE(rowLines.first(), QStringLiteral("         Writing Prg Reg 0 = ")
                                       + QString::number(s.app->core.Regs[0].Value));
    }
}

void tst_menustoolbar::statusBarHints()
{
    Recorded s;
    QLabel *hint = s.main().statusPanel[1];
    QCOMPARE(hint->text(), QStringLiteral("Click here to restore default window size."));
    mouse(s.main().StatusBar1, QEvent::MouseMove);
    QCOMPARE(hint->text(), QStringLiteral("Click here to return to the default screen size."));
    // The banner clears the hint before the next move. Otherwise the text left by the status bar
    // would still be there, and the move over the hint itself would prove nothing.
    mouse(s.main().sspBanner, QEvent::MouseMove);
    QCOMPARE(hint->text(), QString());
    mouse(hint, QEvent::MouseMove);
    QCOMPARE(hint->text(), QStringLiteral("Click here to return to the default screen size."));
    mouse(s.main().imgQVBug, QEvent::MouseMove);
    QCOMPARE(hint->text(), QString());
    // The click's default size and place: tst_windowplacement.
}

QTEST_MAIN(tst_menustoolbar)
#include "tst_menustoolbar.moc"
