// The about box and the disclaimer.
#include "AuxApp.h"

#include "auxiliary/AboutText.h"
#include "auxiliary/frmAbout.h"
#include "auxiliary/frmDisclaimer.h"
#include "platform/ScreenUnits.h"
#include "platform/controls/CommandButton3D.h"

#include <QTest>

// Checks the about box and the disclaimer on two levels: two plain text and placement functions
// run against tables of values, and the windows are read inside a program started by AuxApp. Each
// window test starts its own program, so a resized box or an open disclaimer cannot leak into the
// next test. Qt Test pairs a slot with the one named like it plus _data and runs it once per row;
// the column names and types there must match the QFETCH lines.
class tst_about : public QObject {
    Q_OBJECT
private slots:
    void creditPlacement_data();
    void creditPlacement();
    void namesToLines_data();
    void namesToLines();
    void aboutBoxAfterStart();
    void loadAboutShowsWhatItIsTold_data();
    void loadAboutShowsWhatItIsTold();
    void narrowBoxNarrowsTheCredit();
    void disclaimerOpensBesideTheAboutBox();
};

// The rows pin two cases. While (box - credit) / 2 is at least 50 the credit keeps its width and
// is centred; below 50 it starts at 100 and gets the box's width less 200.
void tst_about::creditPlacement_data()
{
    QTest::addColumn<double>("box");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");
    QTest::newRow("centred") << 6000.0 << 3000.0 << 1500.0 << 3000.0;
    // Half units survive: (6000 - 2999) / 2 = 1500.5, so the placement must not round to whole
    // numbers.
    QTest::newRow("odd difference") << 6000.0 << 2999.0 << 1500.5 << 2999.0;
    // The limit itself still counts as fitting: (6000 - 5900) / 2 = 50. One unit more of credit,
    // in the next row, gives 49.5 and switches to the narrowed form.
    QTest::newRow("left exactly 50") << 6000.0 << 5900.0 << 50.0 << 5900.0;
    QTest::newRow("left just below 50") << 6000.0 << 5901.0 << 100.0 << 5800.0;
    // A credit wider than the box gives a negative left of -1500, which has to take the same
    // narrowed form.
    QTest::newRow("wider than the box") << 6000.0 << 9000.0 << 100.0 << 5800.0;
    // (3000 - 2950) / 2 = 25 is too little, and 3000 - 200 = 2800 shows that the narrowed width
    // follows the box, not the credit.
    QTest::newRow("small box") << 3000.0 << 2950.0 << 100.0 << 2800.0;
}

void tst_about::creditPlacement()
{
    QFETCH(double, box);
    QFETCH(double, credit);
    QFETCH(double, left);
    QFETCH(double, width);
    // The parentheses around the expected value keep the comma inside its braces from splitting
    // the macro's arguments.
    QCOMPARE(AboutText::placeCredit(box, credit), (AboutText::Placement{left, width}));
}

// Each comma becomes a line end and nothing else changes: blanks are not trimmed and an empty name
// leaves an empty line.
void tst_about::namesToLines_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("lines");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one name") << QStringLiteral("A. Tester") << QStringLiteral("A. Tester");
    QTest::newRow("two names") << QStringLiteral("A. Tester,B. Prober")
                               << QStringLiteral("A. Tester\nB. Prober");
    QTest::newRow("blank after comma kept") << QStringLiteral("A, B") << QStringLiteral("A\n B");
    QTest::newRow("empty between") << QStringLiteral("A,,B") << QStringLiteral("A\n\nB");
}

void tst_about::namesToLines()
{
    QFETCH(QString, names);
    QFETCH(QString, lines);
    QCOMPARE(AboutText::namesToLines(names), lines);
}

void tst_about::aboutBoxAfterStart()
{
    AuxApp a;
    const frmAbout &about = *a.app->frmAbout;

    QCOMPARE(about.windowTitle(), QStringLiteral("About QMX8134x Control Software..."));
    QCOMPARE(about.lblTitle->text(), QStringLiteral("QMX8134xEVM Controller"));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("Ver. 1.1\nBuild 0115"));
    QCOMPARE(about.lblDate->text(), QStringLiteral("Aug. 18, 2005"));
    QCOMPARE(about.lblCoding->text(), QStringLiteral("Coding by ") + AboutText::kProgrammer);
    QCOMPARE(about.lblTechnical->text(), QStringLiteral("Technical Assistance  provided by"));
    QCOMPARE(about.sspTechnical->text(), AboutText::kTechnicalAssistance);
    QCOMPARE(about.sspAssistance->text(), QString());
    // isHidden() reads the label's own flag. isVisible() would be false for every label here,
    // because the window itself is not shown.
    QVERIFY(about.lblBeta->isHidden());
    QVERIFY(about.lblAssistance->isHidden());
    QVERIFY(about.sspAssistance->isHidden());
    QVERIFY(!about.isVisible());

    // The credit fits, so it sits in the middle at its own width.
    const QRect credit = about.lblCoding->geometry();
    QVERIFY(credit.x() > twipsToPixels(50));
    // One pixel of tolerance covers the rounding between twips and pixels and the whole-number
    // division by two.
    QVERIFY(qAbs(credit.x() - (about.width() - credit.width()) / 2) <= 1);
}

void tst_about::loadAboutShowsWhatItIsTold_data()
{
    QTest::addColumn<bool>("assistance");
    QTest::addColumn<bool>("beta");
    QTest::newRow("neither") << false << false;
    QTest::newRow("assistance") << true << false;
    QTest::newRow("beta") << false << true;
    QTest::newRow("both") << true << true;
}

void tst_about::loadAboutShowsWhatItIsTold()
{
    QFETCH(bool, assistance);
    QFETCH(bool, beta);
    AuxApp a;
    frmAbout &about = *a.app->frmAbout;

    // The window stays closed during this call, so the checks below again read the hidden flags
    // rather than visibility.
    about.LoadAbout(QStringLiteral("About this"), assistance, beta);

    QCOMPARE(about.windowTitle(), QStringLiteral("About this"));
    QCOMPARE(!about.lblBeta->isHidden(), beta);
    QCOMPARE(!about.lblAssistance->isHidden(), assistance);
    QCOMPARE(!about.sspAssistance->isHidden(), assistance);
    // The technical label depends on neither flag and has to stay in all four rows.
    QVERIFY(!about.lblTechnical->isHidden());
}

void tst_about::narrowBoxNarrowsTheCredit()
{
    AuxApp a;
    frmAbout &about = *a.app->frmAbout;
    // Taken before LoadAbout runs, since that call gives the label a new width.
    const int textWidth = about.lblCoding->width();
    // A box only a little wider than the credit leaves less than 50 twips
    // on each side.
    about.resize(textWidth + 4, about.height());

    about.LoadAbout(QStringLiteral("About"), false, false);

    // Read back from the window after the call, so the expected width rests on the size the box
    // really has.
    const int boxTwips = int(pixelsToTwips(about.width()));
    QCOMPARE(about.lblCoding->x(), twipsToPixels(100));
    QCOMPARE(about.lblCoding->width(), twipsToPixels(boxTwips - 200));
    // The label is now narrower than its text, so the text has to wrap to stay readable.
    QVERIFY(about.lblCoding->wordWrap());
}

// The two windows are independent: neither blocks the other, and either can be closed while the
// other stays open.
void tst_about::disclaimerOpensBesideTheAboutBox()
{
    AuxApp a;
    frmAbout &about = *a.app->frmAbout;
    frmDisclaimer &disclaimer = *a.app->frmDisclaimer;
    a.app->mdiMain->mnuHelpAbout->trigger();
    QVERIFY(about.isVisible());
    QVERIFY(!disclaimer.isVisible());

    QTest::mouseClick(about.cmdDisclaimer, Qt::LeftButton);
    QVERIFY(disclaimer.isVisible());
    QVERIFY(about.isVisible());
    QVERIFY(!about.isModal());
    QVERIFY(!disclaimer.isModal());
    QCOMPARE(disclaimer.windowTitle(), QStringLiteral("Disclaimer"));
    QCOMPARE(disclaimer.lblTitle->text(), QStringLiteral("QMX8134xEVM Controller"));
    QVERIFY(!disclaimer.lblDisclaimer->text().isEmpty());

    QTest::mouseClick(disclaimer.cbClose, Qt::LeftButton);
    QVERIFY(!disclaimer.isVisible());
    QVERIFY(about.isVisible());

    // Opened again to try the other order: this time the about box closes first and the disclaimer
    // must survive it.
    QTest::mouseClick(about.cmdDisclaimer, Qt::LeftButton);
    QTest::mouseClick(about.cbClose, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QVERIFY(disclaimer.isVisible());
    QVERIFY(a.ts.boxes.shown.isEmpty());
}

QTEST_MAIN(tst_about)
#include "tst_about.moc"
