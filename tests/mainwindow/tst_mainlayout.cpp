// The main window's layout arithmetic in twips.
#include "mainwindow/MainLayout.h"

#include <QTest>

using namespace MainLayout;

namespace {

Input normalWindow(double screenWidth, double mainWidth)
{
    Input in;
    in.screenWidth = screenWidth;
    in.mainWidth = mainWidth;
    in.mainHeight = 9000;
    in.toolbarHeight = 432;
    in.twipsPerPixel = 0; // exact twips, no pixel grid
    return in;
}

} // namespace

class tst_mainlayout : public QObject {
    Q_OBJECT
private slots:
    void scaleSize_data();
    void scaleSize();
    void widthClamps_data();
    void widthClamps();
    void minimisedWindowUntouched();
    void heightAndScaledParts();
    void panelAtRequestedAspectKeepsWidth();
    void panelRefusingItsHeightCorrectsWidth();
    void settlesOnThePixelGrid();
    void defaultPlacement_data();
    void defaultPlacement();
    void registerTiling_data();
    void registerTiling();
};

void tst_mainlayout::scaleSize_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("expected");
    QTest::newRow("unit at width 11520") << 60 << 600 << 30 << 11520.0 / kDesignWidth << 60;
    QTest::newRow("247.5 below the minimum") << 495 << 4950 << 250 << 0.5 << 250;
    QTest::newRow("7.5 to the even 8") << 8 << 16 << 4 << 0.9375 << 8;
    QTest::newRow("6.5 to the even 6") << 8 << 16 << 4 << 0.8125 << 6;
    QTest::newRow("above the maximum") << 60 << 600 << 30 << 20.0 << 600;
    QTest::newRow("max itself") << 60 << 600 << 30 << 10.0 << 600;
    QTest::newRow("rounds up past a half") << 375 << 3750 << 187 << 1.0703125 << 401;
}

void tst_mainlayout::scaleSize()
{
    QFETCH(int, value);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(double, ratio);
    QFETCH(int, expected);
    QCOMPARE(ScaleSize(value, max, min, ratio), expected);
}

void tst_mainlayout::widthClamps_data()
{
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<double>("expected");
    QTest::newRow("narrower than half the screen") << 19200.0 << 6000.0 << false << 9600.0;
    QTest::newRow("exactly half") << 19200.0 << 9600.0 << false << 9600.0;
    QTest::newRow("wider than the screen") << 19200.0 << 25000.0 << false << 19200.0;
    QTest::newRow("maximised, wider than the screen") << 19200.0 << 19500.0 << true << 19500.0;
    QTest::newRow("in between") << 19200.0 << 12330.0 << false << 12330.0;
}

void tst_mainlayout::widthClamps()
{
    QFETCH(double, screen);
    QFETCH(double, width);
    QFETCH(bool, maximised);
    QFETCH(double, expected);
    Input in = normalWindow(screen, width);
    if (maximised)
        in.state = WindowState::Maximized;
    const Result r = settle(in);
    QVERIFY(r.laidOut);
    QCOMPARE(r.mainWidth, expected);
    QCOMPARE(r.scaleRatio, expected / kDesignWidth);
    QCOMPARE(r.panelWidth, expected);
    if (maximised)
        QCOMPARE(r.mainHeight, in.mainHeight);
}

void tst_mainlayout::minimisedWindowUntouched()
{
    Input in = normalWindow(19200, 3000);
    in.state = WindowState::Minimized;
    in.mainHeight = 1234;
    const Result r = settle(in);
    QVERIFY(!r.laidOut);
    QCOMPARE(r.mainWidth, 3000.0);
    QCOMPARE(r.mainHeight, 1234.0);
    QCOMPARE(r.scaledUnit, qint16(0));
}

void tst_mainlayout::heightAndScaledParts()
{
    Input in = normalWindow(19200, 12330);
    in.picBannerWidth = 2250;
    in.statusPanel2Width = 1200;
    const Result r = settle(in);
    // Ratio 12330 / 11520 = 1.0703125.
    QCOMPARE(r.scaledUnit, qint16(64));
    QCOMPARE(r.logoHeight, 530);
    QCOMPARE(r.logoWidth, 3211);
    QCOMPARE(r.bannerLeft, 3211);
    QCOMPARE(r.bannerWidth, 12330.0 - 3211);
    QCOMPARE(r.bannerFontSize, 11);
    QCOMPARE(r.bottomStripHeight, 546);
    QCOMPARE(r.statusBarHeight, 401);
    QCOMPARE(r.statusFontSize, 9);
    QCOMPARE(r.picBannerLeft, 12330.0 - 2250 - 150);
    QCOMPARE(r.statusPanel3Width, 1500.0);
    QCOMPARE(r.statusPanel1Width, 12330.0 - 1200 - 1500);
    QCOMPARE(r.panelHeight, 12330 * 0.6328125);
    // Status bar, panel, toolbar, bottom strip and the window's own 670.
    QCOMPARE(r.mainHeight, double(float(401 + 12330 * 0.6328125 + 432 + 546 + 670)));
    QCOMPARE(r.bottomStripTop, r.mainHeight - 546);
}

void tst_mainlayout::panelAtRequestedAspectKeepsWidth()
{
    const Result r = settle(normalWindow(19200, 12330));
    QCOMPARE(r.mainWidth, 12330.0);
    QCOMPARE(r.panelHeight / r.panelWidth, 0.6328125);
}

void tst_mainlayout::panelRefusingItsHeightCorrectsWidth()
{
    // A panel that will not be lower than 9000 twips: the window's width
    // follows the panel's height instead.
    Input in = normalWindow(19200, 12330);
    in.panelTakes = [](double &, double &h) { h = std::max(h, 9000.0); };
    const Result r = settle(in);
    QVERIFY(r.passes >= 2);
    QCOMPARE(float(r.mainWidth), float(9000 * 1.5802469));
    QCOMPARE(float(r.panelHeight), 9000.0f);
    const double ratio = r.panelHeight / r.panelWidth;
    QVERIFY(ratio >= 0.6012 && ratio <= 0.6644);

    // Without the correction the window would have kept its 12330.
    QCOMPARE(pass(normalWindow(19200, 12330)).mainWidth, 12330.0);
}

void tst_mainlayout::settlesOnThePixelGrid()
{
    // An odd pixel count: half the screen falls between two pixels.
    Input in = normalWindow(1365 * 15, 300 * 15);
    in.twipsPerPixel = 15;
    const Result r = settle(in);
    QCOMPARE(std::fmod(r.mainWidth, 15.0), 0.0);
    QCOMPARE(std::fmod(r.mainHeight, 15.0), 0.0);
    // A second settle from the result changes nothing.
    in.mainWidth = r.mainWidth;
    in.mainHeight = r.mainHeight;
    const Result again = settle(in);
    QCOMPARE(again.passes, 1);
    QCOMPARE(again.mainWidth, r.mainWidth);
}

void tst_mainlayout::defaultPlacement_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<double>("frameWidth");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::newRow("1280 x 1024") << 19200.0 << 15360.0 << 0.0 << 12330.0 << (19200.0 - 12330) / 2
                                 << (15360.0 - 9247) / 2;
    // The frame goes at the centred place; the inner width stays 12330.
    QTest::newRow("1280 x 1024, framed") << 19200.0 << 15360.0 << 30.0 << 12330.0
                                         << (19200.0 - 12330) / 2 << (15360.0 - 9247) / 2;
    // 12330 is wider than an 800 pixel screen: full width at the corner.
    QTest::newRow("800 x 600") << 12000.0 << 9000.0 << 0.0 << 12000.0 << 0.0 << 0.0;
    // The frame takes the screen's width, the inner width what is left.
    QTest::newRow("800 x 600, framed") << 12000.0 << 9000.0 << 30.0 << 11970.0 << 0.0 << 0.0;
    // One pixel wider than 12330: centred without a frame; with one the
    // frame does not fit beside the screen's edges and takes its width.
    QTest::newRow("823 pixels") << 12345.0 << 9000.0 << 0.0 << 12330.0 << 7.5
                                << (9000.0 - 9247) / 2;
    QTest::newRow("823 pixels, framed") << 12345.0 << 9000.0 << 30.0 << 12315.0 << 0.0 << 0.0;
    // Half of a wide screen is more than 12330; the centring still uses it.
    QTest::newRow("1920 x 1080") << 28800.0 << 16200.0 << 0.0 << 14400.0 << (28800.0 - 12330) / 2
                                 << (16200.0 - 9247) / 2;
}

void tst_mainlayout::defaultPlacement()
{
    QFETCH(double, screenWidth);
    QFETCH(double, screenHeight);
    QFETCH(double, frameWidth);
    QFETCH(double, width);
    QFETCH(double, left);
    QFETCH(double, top);
    Input in = normalWindow(screenWidth, 9999);
    in.state = WindowState::Maximized;
    in.frameWidth = frameWidth;
    const Placement p = MainLayout::defaultPlacement(in, screenHeight);
    QCOMPARE(p.layout.mainWidth, width);
    QCOMPARE(p.left, left);
    QCOMPARE(p.top, top);
    // The height is the layout's own, whatever the centring assumed.
    QCOMPARE(p.layout.mainHeight, settle(normalWindow(screenWidth, width)).mainHeight);
}

void tst_mainlayout::registerTiling_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("mainFrame");
    QTest::addColumn<double>("registersFrame");
    QTest::addColumn<double>("mainWidth");
    QTest::addColumn<double>("registersWidth");
    QTest::newRow("1280, no frames") << 19200.0 << 0.0 << 0.0 << 11520.0 << 7680.0;
    // Borders of two pixels a window: the frames take 60 % and 40 %.
    QTest::newRow("1280, framed") << 19200.0 << 30.0 << 30.0 << 11490.0 << 7650.0;
    QTest::newRow("800, unequal frames") << 12000.0 << 30.0 << 60.0 << 7170.0 << 4740.0;
}

void tst_mainlayout::registerTiling()
{
    QFETCH(double, screenWidth);
    QFETCH(double, mainFrame);
    QFETCH(double, registersFrame);
    QFETCH(double, mainWidth);
    QFETCH(double, registersWidth);
    // To the twip: the shares are taken in single precision.
    const Tiling t = MainLayout::registerTiling(screenWidth, mainFrame, registersFrame);
    QCOMPARE(qRound(t.mainWidth), qRound(mainWidth));
    QCOMPARE(qRound(t.registersWidth), qRound(registersWidth));
    // Side by side, the two frames fill the screen's width.
    QCOMPARE(qRound(t.mainWidth + mainFrame + t.registersWidth + registersFrame),
             qRound(screenWidth));
}

QTEST_MAIN(tst_mainlayout)
#include "tst_mainlayout.moc"
