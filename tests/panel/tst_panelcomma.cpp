/*
 * Checks that the numbers in the panel's lists and in its LED1 rate box show a decimal comma once
 * the start values are set.
 */
#include "PanelFixture.h"
#include "platform/controls/ListBox.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

// Run with a German locale: every number in the lists shows the user's
// decimal comma.
class TestPanelComma : public QObject {
    Q_OBJECT
private slots:
    void itemsUseTheUsersSeparator();
};

void TestPanelComma::itemsUseTheUsersSeparator()
{
    // The process must already run under a comma locale; otherwise the test ends here, before the
    // windows exist.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    PanelFixture f;
    f.startValues();
    frmDisplay &d = f.panel();
    QCOMPARE(d.cboMemPhase->List(2), QStringLiteral("0,50 Cycle"));
    QCOMPARE(d.cboCoreV->List(0), QStringLiteral("0,800V"));
    QCOMPARE(d.cboCoreV->List(30), QStringLiteral("1,550V"));
    // Items 0 to 30 average 0,025V apart, which would put item 31 at 1,575V; it is 1,600V.
    QCOMPARE(d.cboCoreV->List(31), QStringLiteral("1,600V"));
    QCOMPARE(d.cboCoreSlew->List(3), QStringLiteral("1,20mV/us"));
    QCOMPARE(d.cboCoreSlew->List(7), QStringLiteral("None"));
    QCOMPARE(d.cboLDO1->Text(), QStringLiteral("1,30V"));
    QCOMPARE(d.cboLDO2->Text(), QStringLiteral("1,10V"));
    QCOMPARE(d.txtLED1Rate->text(), QStringLiteral("0,100"));
}

QTEST_MAIN(TestPanelComma)
#include "tst_panelcomma.moc"
