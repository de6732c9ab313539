// Where the windows end up once the window system has answered: the
// register-window tiling and the status bar's default size and place. Runs
// on the offscreen platform and, under a window manager, on real frames.
#include "ExpectedBoxes.h"
#include "StartedApp.h"

#include "mainwindow/mdiMain.h"
#include "panel/frmDisplay.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/frmRegisters.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A window manager frames every window on X11 here (the tests run there
// only under one); the offscreen platform has no frames.
bool framesExpected()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool ready(QWidget *window)
{
    const bool framed = window->frameGeometry() != window->geometry();
    return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()
           && (framed || !framesExpected());
}

// Lets the window system answer: waits until every window is exposed,
// framed where frames are expected, and has kept its place and size for a
// while.
bool settle(const QList<QWidget *> &windows)
{
    QList<QRect> last;
    int steady = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QTest::qWait(20);
        QList<QRect> now;
        bool allReady = true;
        for (QWidget *window : windows) {
            now << window->frameGeometry() << window->geometry();
            allReady = allReady && ready(window);
        }
        steady = allReady && now == last ? steady + 1 : 0;
        last = now;
        if (steady >= 8)
            return true;
    }
    return false;
}

// A started program whose main window the window system has placed.
struct Placed : StartedApp {
    Placed() { start(); }
    bool settled() { return settle({&main()}); }
    bool maximise()
    {
        main().showMaximized();
        return settle({&main()}) && main().isMaximized();
    }
    QRect area() { return main().screen()->availableGeometry(); }

    // Makes the panel's polling fall due at once and again and again; a
    // tick that ran inside a command would read the chip before the
    // command returned. Gives the bus traffic so far.
    qsizetype pollAtOnce()
    {
        app->frmDisplay->Timer1->start(0);
        return ts.evm.transfers.size();
    }
    // Called as the command returns: the polling waited for it, and ran
    // once it had returned. The polling goes back to its pace.
    bool polledOnlyAfter(qsizetype traffic)
    {
        const bool inside = ts.evm.transfers.size() != traffic;
        const bool after = QTest::qWaitFor([&] { return ts.evm.transfers.size() > traffic; });
        app->frmDisplay->Timer1->start(1000);
        return !inside && after;
    }
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class tst_windowplacement : public QObject {
    Q_OBJECT
private slots:
    void startupCentresTheFrame();
    void startupCentringYieldsToTheEngineer_data();
    void startupCentringYieldsToTheEngineer();
    void registerTiling_data();
    void registerTiling();
    void statusBarClick_data();
    void statusBarClick();
};

// The main window opens in the middle of the screen's free area, title bar
// and borders counted; where it is too big for the screen its frame starts
// at the area's edge, never above or left of it.
void tst_windowplacement::startupCentresTheFrame()
{
    Placed s;
    QVERIFY(s.settled());
    const QRect area = s.area();
    const QRect frame = s.main().frameGeometry();
    const QString seen = describe(frame) + QStringLiteral(" in ") + describe(area);
    QVERIFY2(frame.top() >= area.top() && frame.left() >= area.left(), qPrintable(seen));
    const QPoint offset = frame.topLeft() - area.topLeft();
    QVERIFY2(qAbs(offset.x() - std::max(0, (area.width() - frame.width()) / 2)) <= 1,
             qPrintable(seen));
    QVERIFY2(qAbs(offset.y() - std::max(0, (area.height() - frame.height()) / 2)) <= 1,
             qPrintable(seen));
}

void tst_windowplacement::startupCentringYieldsToTheEngineer_data()
{
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<int>("narrowerBy");
    QTest::newRow("moved") << QPoint(30, 30) << 0;
    QTest::newRow("resized") << QPoint() << 40;
}

// The engineer moves or sizes the window as it opens, before the window
// manager has reported its frame: it stays where they put it, not centred
// again once the frame is known.
void tst_windowplacement::startupCentringYieldsToTheEngineer()
{
    QFETCH(QPoint, moveBy);
    QFETCH(int, narrowerBy);
    Placed s;
    mdiMain &main = s.main();
    if (narrowerBy != 0)
        main.resize(main.width() - narrowerBy, main.height());
    if (!moveBy.isNull())
        main.move(main.pos() + moveBy);
    // A move places the frame's corner, and a frame not known yet counts as
    // none: the window manager may put either corner there.
    const QPoint left = main.geometry().topLeft();
    QVERIFY(s.settled());

    const QString seen = describe(main.frameGeometry()) + QStringLiteral(" around ")
                         + describe(main.geometry()) + QStringLiteral(", left at ")
                         + QStringLiteral("%1,%2").arg(left.x()).arg(left.y());
    QVERIFY2(main.geometry().topLeft() == left || main.frameGeometry().topLeft() == left,
             qPrintable(seen));
}

void tst_windowplacement::registerTiling_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("afterClose");
    QTest::addColumn<bool>("pollingDue");
    // The first tiling shows the register window for the first time: no
    // frame of its own is known yet.
    QTest::newRow("menu") << true << false << false << false;
    QTest::newRow("menu, maximised") << true << true << false << false;
    QTest::newRow("toolbar") << false << false << false << false;
    QTest::newRow("menu, after Close Form") << true << false << true << false;
    // The restore is answered after the command: a timer tick due meanwhile
    // runs after it too.
    QTest::newRow("menu, maximised, polling due") << true << true << false << true;
    QTest::newRow("toolbar, maximised, polling due") << false << true << false << true;
}

void tst_windowplacement::registerTiling()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, maximised);
    QFETCH(bool, afterClose);
    QFETCH(bool, pollingDue);
    Placed s;
    QVERIFY(s.settled());
    frmRegisters &registers = *s.app->frmRegisters;
    const auto tile = [&] {
        if (fromMenu) {
            s.ts.boxes.expect(ExpectedBoxes::kWriteConfusion);
            s.main().mnuAnalysisReg->trigger();
        } else {
            s.main().Toolbar1_ButtonClick(QStringLiteral("Registers"));
        }
        QVERIFY(s.ts.boxes.allShown());
    };
    if (afterClose) {
        tile();
        QVERIFY(settle({&s.main(), &registers}));
        QTest::mouseClick(registers.cmdClose, Qt::LeftButton);
        QVERIFY(!registers.isVisible());
        registers.move(registers.pos() + QPoint(40, 40));
        s.main().move(s.main().pos() + QPoint(30, 30));
        QVERIFY(s.settled());
    }
    if (maximised)
        QVERIFY(s.maximise());

    const qsizetype traffic = pollingDue ? s.pollAtOnce() : 0;
    tile();
    if (pollingDue)
        QVERIFY(s.polledOnlyAfter(traffic));
    QVERIFY(settle({&s.main(), &registers}));

    const QRect area = s.area();
    const QRect mainFrame = s.main().frameGeometry();
    const QRect registersFrame = registers.frameGeometry();
    const QString seen = describe(mainFrame) + QStringLiteral(" and ") + describe(registersFrame);
    QVERIFY(!s.main().isMaximized());
    QVERIFY2(area.contains(mainFrame) && area.contains(registersFrame), qPrintable(seen));
    QCOMPARE(mainFrame.topLeft(), area.topLeft());
    QCOMPARE(registersFrame.topLeft(), QPoint(mainFrame.right() + 1, area.top()));
    // The split is counted on the frames.
    QCOMPARE(mainFrame.width(), qRound(area.width() * 0.6));
    QCOMPARE(registersFrame.width(), qRound(area.width() * 0.4));
    // The panel keeps its aspect and the register window its height, both
    // on the inner areas.
    QCOMPARE(s.app->frmDisplay->height(), qRound(s.main().width() * 0.6328125));
    QCOMPARE(registers.height(), qRound(registers.width() * 1.06272f));
}

void tst_windowplacement::statusBarClick_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("pollingDue");
    // 12330 twips (822 pixels) is narrower than a wide screen: the window is
    // centred by the constants 12330 and 9247; on a narrower one its frame
    // takes the screen's width at the corner.
    QTest::newRow("centred") << true << false << false;
    QTest::newRow("centred, maximised") << true << true << false;
    QTest::newRow("centred, maximised, polling due") << true << true << true;
    QTest::newRow("screen width") << false << false << false;
    QTest::newRow("screen width, maximised") << false << true << false;
    QTest::newRow("screen width, maximised, polling due") << false << true << true;
}

void tst_windowplacement::statusBarClick()
{
    QFETCH(bool, centred);
    QFETCH(bool, maximised);
    QFETCH(bool, pollingDue);
    Placed s;
    QVERIFY(s.settled());
    const QRect area = s.area();
    const int frameWidth = s.main().frameGeometry().width() - s.main().width();
    const int defaultFrameWidth = 822 + frameWidth;
    if (centred != (area.width() > defaultFrameWidth))
        QSKIP("This screen shows the status-bar click's other branch.");

    if (maximised) {
        QVERIFY(s.maximise());
    } else {
        s.main().resize(s.main().width() - 40, s.main().height());
        s.main().move(area.topLeft() + QPoint(30, 30));
        QVERIFY(s.settled());
    }
    const qsizetype traffic = pollingDue ? s.pollAtOnce() : 0;
    QTest::mouseClick(s.main().statusPanel[1], Qt::LeftButton);
    if (pollingDue)
        QVERIFY(s.polledOnlyAfter(traffic));
    QVERIFY(s.settled());

    const QRect mainFrame = s.main().frameGeometry();
    QVERIFY(!s.main().isMaximized());
    if (centred) {
        const int left = qRound((area.width() * 15 - 12330) / 2.0 / 15);
        const int top = qRound((area.height() * 15 - 9247) / 2.0 / 15);
        QCOMPARE(s.main().width(), 822);
        QCOMPARE(mainFrame.topLeft(), area.topLeft() + QPoint(left, top));
        QVERIFY2(area.contains(mainFrame), qPrintable(describe(mainFrame)));
    } else {
        QCOMPARE(mainFrame.topLeft(), area.topLeft());
        QCOMPARE(mainFrame.width(), area.width());
    }
    QCOMPARE(s.app->frmDisplay->height(), qRound(s.main().width() * 0.6328125));
}

QTEST_MAIN(tst_windowplacement)
#include "tst_windowplacement.moc"
