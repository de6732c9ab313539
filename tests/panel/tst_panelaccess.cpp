// The panel and the register window driven as an assistive tool drives
// them, through Qt's accessibility interface: each control's handler runs
// once, and the chip sees what a click would have sent.
#include "ExpectedBoxes.h"
#include "PanelTraffic.h"
#include "configsets/frmConfig.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton3D.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Both windows shown over a simulated EVM, with a device that has both LED
// sections.
struct Shown : StartedPanel {
    Shown() : StartedPanel(QStringLiteral("QMX81342"))
    {
        regs().show();
        QVERIFY(QTest::qWaitForWindowExposed(&regs()));
    }
};

QAccessibleInterface *accessible(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// An action the control offers, taken as an assistive tool takes it.
void toolAction(QWidget *w, const QString &action)
{
    QAccessibleActionInterface *actions = accessible(w)->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(action));
    actions->doAction(action);
}

// Qt's press action clicks after a short delay: wait for the first click
// and long enough for a second one to show.
void toolPresses(CommandButton3D *button, const std::function<bool()> &done)
{
    toolAction(button, QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(done());
    QTest::qWait(150);
}

void toolPicksItem(ListBox *list, int row)
{
    toolAction(list, QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(list->view()->isVisible());
    QAccessibleInterface *item = accessible(list)->child(0)->child(row);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), list->List(row));
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

const QString kToggle = QAccessibleActionInterface::toggleAction();

struct Case {
    const char *name;
    std::function<void(Shown &)> prepare; // from code: nothing recorded after it
    std::function<void(Shown &)> act;     // the tool's action
    Transfers chipSaw;
    std::function<void(Shown &)> check; // what the user sees afterwards
    QString box;                        // the one box the action shows, if any
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        {"Polling toggle",
         [](Shown &f) { f.panel().togPolling_Click(); }, // the start-up's call: "ON"
         [](Shown &f) { toolAction(f.panel().togPolling, kToggle); },
         {},
         [](Shown &f) {
             QVERIFY(!f.panel().togPolling->value());
             QCOMPARE(f.panel().togPolling->text(), QStringLiteral("OFF"));
             QVERIFY(!f.panel().Timer1->isActive());
         }},
        {"DCDC1 mask toggle",
         [](Shown &f) { f.ts.evm.chip[MASK] = 0xC4; },
         [](Shown &f) { toolAction(f.panel().togMaskDCDC1, kToggle); },
         {{kRead, MASK, 0xC4, 0}, {kWrite, MASK, 0xE4, 0}},
         [](Shown &f) {
             QCOMPARE(f.panel().togMaskDCDC1->text(), QStringLiteral("ON"));
             QCOMPARE(f.regs().txtReg[MASK]->text(), QStringLiteral("E4"));
         }},
        {"memory option button already selected",
         [](Shown &f) {
             f.app.ConfigSaved[2] = -1;
             f.panel().optConfig[2]->setValue(true); // opens the dialog
             f.app.frmConfig->hide();
             f.app.CurrentConfig = 0;
         },
         [](Shown &f) { toolAction(f.panel().optConfig[2], kToggle); },
         {},
         [](Shown &f) {
             QCOMPARE(f.app.CurrentConfig, 2);
             QVERIFY(f.app.frmConfig->isVisible());
             QVERIFY(f.panel().optConfig[2]->value());
             QVERIFY(!f.app.ConfigClickBusy);
         }},
        {"core voltage list",
         [](Shown &f) { QCOMPARE(f.stored(DEFCORE), 0x00); },
         [](Shown &f) { toolPicksItem(f.panel().cboCoreV, 21); },
         // Index 21 bit by bit, 4 down to 0: 1, 0, 1, 0, 1; then CON_CTRL2 bit 7.
         writes(DEFCORE, {0x10, 0x10, 0x14, 0x14, 0x15}) + writes(CON_CTRL2, {0x80}),
         [](Shown &f) {
             QCOMPARE(f.panel().cboCoreV->ListIndex(), 21);
             QVERIFY(!f.panel().cboCoreV->view()->isVisible());
             QCOMPARE(f.panel().cmdWriteDCDC3->foreColor(), Colors::Red);
         }},
        {"LED1 on-time slider",
         [](Shown &f) { f.panel().cboLED1->setListIndex(2); }, // Blink enables it
         [](Shown &f) { accessible(f.panel().sldLED1on)->valueInterface()->setCurrentValue(50); },
         {},
         [](Shown &f) {
             QCOMPARE(f.panel().txtLED1on->text(), QStringLiteral("500 ms"));
             QCOMPARE(f.panel().sldLED1period->value(), 5); // gave way
             QCOMPARE(f.panel().cmdWriteLED1->foreColor(), Colors::Red);
         }},
        {"register window bit button",
         [](Shown &f) { QCOMPARE(f.regs().txtReg[REG_CTRL]->text(), QStringLiteral("FF")); },
         [](Shown &f) {
             CommandButton3D *bit = f.regs().Reg03[3];
             toolPresses(bit, [bit] { return bit->backColor() == Colors::Red; });
         },
         {},
         [](Shown &f) {
             QCOMPARE(f.regs().txtReg[REG_CTRL]->text(), QStringLiteral("F7"));
             QCOMPARE(f.regs().cmdWrite[REG_CTRL]->foreColor(), Colors::Red);
             QCOMPARE(f.stored(REG_CTRL), 0xFF); // an edit, not yet written
         }},
        {"register window bit button, register without value",
         [](Shown &f) {
             f.app.core.Regs[REG_CTRL].Value = -1;
             f.regs().WritePrgReg(REG_CTRL, -1, 0, 0);
         },
         [](Shown &f) {
             toolPresses(f.regs().Reg03[3], [&f] { return !f.ts.boxes.shown.isEmpty(); });
         },
         {},
         [](Shown &f) {
             QCOMPARE(f.regs().txtReg[REG_CTRL]->text(), QStringLiteral("FFFF"));
             QCOMPARE(f.regs().Reg03[3]->backColor(), Colors::Green);
             QVERIFY(f.regs().cmdWrite[REG_CTRL]->foreColor() != Colors::Red);
             QCOMPARE(f.stored(REG_CTRL), -1);
         },
         ExpectedBoxes::noValueNotice(QStringLiteral("03h (REG_CTRL)"))},
        // A refresh left the mode list without value (LED1_ON has none); the
        // tool's pick is the engineer's choice, and LED1_PER takes it.
        {"LED1 mode list after a refresh without value",
         [](Shown &f) {
             f.app.core.Regs[LED1_ON].Value = -1;
             f.app.core.Regs[LED1_PER].Value = 0x05;
             f.panel().UpdateControls();
         },
         [](Shown &f) { toolPicksItem(f.panel().cboLED1, 2); },
         writes(LED1_PER, {0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x85}),
         [](Shown &f) {
             QCOMPARE(f.panel().cboLED1->ListIndex(), 2);
             QCOMPARE(f.stored(LED1_ON), -1);
         },
         ExpectedBoxes::noValueNotice(QStringLiteral("09h (LED1_ON)"))},
        {"DCDC2 Write button",
         [](Shown &f) { f.panel().cmdWriteDCDC2->setForeColor(Colors::Red); },
         [](Shown &f) {
             toolPresses(f.panel().cmdWriteDCDC2, [&f] { return !f.ts.evm.transfers.isEmpty(); });
         },
         {{kRead, CON_CTRL, 0xB0, 0}}, // reads back what its list wrote
         [](Shown &f) { QCOMPARE(f.panel().cmdWriteDCDC2->foreColor(), Colors::Black); }},
    };
    return all;
}

} // namespace

class TestPanelAccess : public QObject {
    Q_OBJECT
private slots:
    void toolChangesAsAClickDoes_data();
    void toolChangesAsAClickDoes();
};

void TestPanelAccess::toolChangesAsAClickDoes_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

void TestPanelAccess::toolChangesAsAClickDoes()
{
    QFETCH(int, index);
    const Case &c = cases()[size_t(index)];
    Shown f;
    if (c.prepare)
        c.prepare(f);
    f.ts.evm.clearRecord();
    if (!c.box.isEmpty())
        f.ts.boxes.expect(c.box);

    c.act(f);

    QCOMPARE(f.ts.evm.transfers, c.chipSaw);
    if (c.check)
        c.check(f);
    QVERIFY2(f.ts.boxes.failures.isEmpty(), qPrintable(f.ts.boxes.failures.join('\n')));
    QVERIFY(f.ts.boxes.allShown());
    QCOMPARE(f.ts.boxes.shown.size(), c.box.isEmpty() ? 0 : 1);
}

QTEST_MAIN(TestPanelAccess)
#include "tst_panelaccess.moc"
