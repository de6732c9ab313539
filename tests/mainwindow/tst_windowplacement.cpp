// Where the windows end up once the window system has answered: the
// start-up's centring, the register-window tiling and the status bar's
// default size and place. Runs on the offscreen platform and, under window
// managers, on real frames as the X server holds them.
#include "ExpectedBoxes.h"
#include "WindowSystemTests.h"

#include "panel/frmDisplay.h"
#include "platform/controls/CommandButton3D.h"
#include "registers/frmRegisters.h"

#include <QApplication>
#include <QExposeEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTimer>

using namespace WindowSystemTests;

namespace {

// How the window system answers a restore, as the program hears it: as the
// window manager sends it (icewm sends the normal state alone, openbox a
// new geometry with it), with exposes before the state, or not at all (the
// state held back for good).
enum class Answer { AsSent, ExposesFirst, None };

// Stands between the window system and the program's main window from the
// command on, until the normal state has reached the program (or for good,
// for no answer). The program's own watch on the window sees only what
// passes: an application's filter sees every event before the receiver's
// own filters do.
class AnswerFilter : public QObject {
public:
    AnswerFilter(QWindow *window, Answer answer) : window_(window), answer_(answer)
    {
        if (answer_ != Answer::AsSent)
            qApp->installEventFilter(this);
    }
    ~AnswerFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_ || done_)
            return false;
        const QEvent::Type type = event->type();
        const bool stateNormal = type == QEvent::WindowStateChange
                                 && !(window_->windowStates() & Qt::WindowMaximized);
        switch (answer_) {
        case Answer::AsSent:
            return false;
        case Answer::ExposesFirst:
            if (!stateNormal)
                return false;
            // Held back, and handed on after two exposes.
            done_ = true;
            QTimer::singleShot(0, window_, [window = window_] {
                for (int i = 0; i < 2; ++i) {
                    QExposeEvent expose(QRegion(QRect(QPoint(), window->size())));
                    QCoreApplication::sendEvent(window, &expose);
                }
                QWindowStateChangeEvent state(Qt::WindowMaximized);
                QCoreApplication::sendEvent(window, &state);
            });
            return true;
        case Answer::None:
            return stateNormal;
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
    Answer answer_;
    bool done_ = false;
};

const std::pair<const char *, Answer> kAnswers[] = {
    {"as sent", Answer::AsSent}, {"exposes first", Answer::ExposesFirst}, {"no answer", Answer::None}};

// The program waits this long at most for a restore's answer; a test that
// holds the answer back gives it this long and more.
constexpr int kBeyondTheBound = 1000;

// Makes the panel's polling fall due at once and again and again; a tick
// that ran inside a command would read the chip before the command
// returned. Gives the bus traffic so far.
qsizetype pollAtOnce(Placed &s)
{
    s.app->frmDisplay->Timer1->start(0);
    return s.ts.evm.transfers.size();
}

// Called as the command returns: the polling waited for it, and ran once it
// had returned. The polling goes back to its pace.
bool polledOnlyAfter(Placed &s, qsizetype traffic)
{
    const bool inside = s.ts.evm.transfers.size() != traffic;
    const bool after = QTest::qWaitFor([&] { return s.ts.evm.transfers.size() > traffic; });
    s.app->frmDisplay->Timer1->start(1000);
    return !inside && after;
}

// The program asked for the main window's frame at `corner`, and the
// window manager put it there (or kept it on the screen its own way).
void checkMainFrameAt(Placed &s, const Requests &requests, QPoint corner)
{
    const QRect frame = frameOf(s.main());
    const QPoint asked = requests.lastFrameCorner();
    const QString seen = describe(frame) + QStringLiteral(", asked for at %1,%2, expected at %3,%4")
                                               .arg(asked.x()).arg(asked.y()).arg(corner.x()).arg(corner.y());
    QVERIFY2(!requests.asked.isEmpty() && asked == corner, qPrintable(seen));
    QVERIFY2(standsAt(frame, corner, s.area()), qPrintable(seen));
    // The program asked for the height its layout gives that width: what
    // its menu bar, toolbar, strips and the panel at its aspect need.
    const QRect size = requests.asked.last();
    const int chrome = s.main().height() - s.main().mdiArea->viewport()->height();
    QCOMPARE(size.height(), chrome + qRound(size.width() * 0.6328125));
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class tst_windowplacement : public QObject {
    Q_OBJECT
private slots:
    void startupCentresTheFrame_data();
    void startupCentresTheFrame();
    void startupCentringYieldsToTheEngineer_data();
    void startupCentringYieldsToTheEngineer();
    void registerTiling_data();
    void registerTiling();
    void statusBarClick_data();
    void statusBarClick();
    void secondPlacementWhileTheFirstWaits_data();
    void secondPlacementWhileTheFirstWaits();
};

void tst_windowplacement::startupCentresTheFrame_data()
{
    QTest::addColumn<bool>("earlyReport");
    QTest::newRow("as the window system reports") << false;
    // A report that comes before the window manager has framed the window
    // tells nothing of the frame: the centring waits for a later one.
    QTest::newRow("a report before the frame is known") << true;
}

// The main window opens in the middle of the screen's free area, title bar
// and borders counted; where it is too big for the screen its frame starts
// at the area's edge, never above or left of it.
void tst_windowplacement::startupCentresTheFrame()
{
    QFETCH(bool, earlyReport);
    Placed s;
    Requests requests(&s.main());
    if (earlyReport) {
        QWindow *window = s.main().windowHandle();
        QExposeEvent expose(QRegion(QRect(QPoint(), window->size())));
        QCoreApplication::sendEvent(window, &expose);
    }
    QVERIFY(s.settled());
    const QRect area = s.area();
    const QRect frame = frameOf(s.main());
    const QPoint centred = area.topLeft()
                           + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                    std::max(0, (area.height() - frame.height()) / 2));
    // Where the frame was known as the window showed (offscreen), it was
    // centred then.
    const QPoint asked = requests.asked.isEmpty() ? frame.topLeft() : requests.lastFrameCorner();
    const QString seen = describe(frame) + QStringLiteral(" in ") + describe(area)
                         + QStringLiteral(", asked for at %1,%2").arg(asked.x()).arg(asked.y());
    QVERIFY2(qAbs(asked.x() - centred.x()) <= 1 && qAbs(asked.y() - centred.y()) <= 1, qPrintable(seen));
    QVERIFY2(standsAt(frame, asked, area), qPrintable(seen));
    // Where the screen has room for it, the window is as tall as its layout
    // asks: the panel's area exactly as tall as the panel.
    if (frame.height() <= area.height())
        QCOMPARE(s.main().mdiArea->viewport()->height(), s.app->frmDisplay->parentWidget()->height());
}

void tst_windowplacement::startupCentringYieldsToTheEngineer_data()
{
    QTest::addColumn<QPoint>("moveBy");
    QTest::addColumn<int>("narrowerBy");
    QTest::newRow("moved") << QPoint(30, 30) << 0;
    QTest::newRow("resized") << QPoint() << 40;
}

// The engineer moves or sizes the window as it opens, before the window
// manager has reported its frame: it stays where they put it (or where the
// window manager pulls it onto the screen), not centred again once the frame
// is known.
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
    Requests requests(&main);
    QVERIFY(s.settled());

    // The program did not move the window again once its frame was known.
    QCOMPARE(requests.asked.size(), 0);
    const X11Window::Geometry g = X11Window::of(main);
    const QString seen = describe(g.frame) + QStringLiteral(" around ") + describe(g.inner)
                         + QStringLiteral(", left at ") + QStringLiteral("%1,%2").arg(left.x()).arg(left.y());
    const QPoint frameOffset = g.inner.topLeft() - g.frame.topLeft();
    QVERIFY2(g.inner.topLeft() == left || standsAt(g.frame, left, s.area())
                 || standsAt(g.frame, left - frameOffset, s.area()),
             qPrintable(seen));
}

void tst_windowplacement::registerTiling_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("afterClose");
    QTest::addColumn<bool>("pollingDue");
    // The first tiling shows the register window for the first time: no
    // frame of its own is known yet.
    QTest::newRow("menu") << true << false << Answer::AsSent << false << false;
    QTest::newRow("toolbar") << false << false << Answer::AsSent << false << false;
    QTest::newRow("menu, after Close Form") << true << false << Answer::AsSent << true << false;
    for (const bool menu : {true, false}) {
        const char *command = menu ? "menu" : "toolbar";
        for (const auto &[name, answer] : kAnswers)
            QTest::addRow("%s, maximised, %s", command, name) << menu << true << answer << false << false;
        // The restore is answered after the command: a timer tick due
        // meanwhile runs after it too.
        QTest::addRow("%s, maximised, polling due", command) << menu << true << Answer::AsSent << false << true;
    }
}

void tst_windowplacement::registerTiling()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, maximised);
    QFETCH(Answer, answer);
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

    const qsizetype traffic = pollingDue ? pollAtOnce(s) : 0;
    Requests requests(&s.main());
    {
        AnswerFilter filter(s.main().windowHandle(), answer);
        tile();
        // The register window shows as the command runs, before the main
        // window's restore is answered.
        QVERIFY(registers.isVisible());
        if (pollingDue)
            QVERIFY(polledOnlyAfter(s, traffic));
        if (answer == Answer::None)
            QTest::qWait(kBeyondTheBound);
        QVERIFY(settle({&s.main(), &registers}));
    }

    const QRect area = s.area();
    const QRect mainFrame = frameOf(s.main());
    const QRect registersFrame = frameOf(registers);
    const QString seen = describe(mainFrame) + QStringLiteral(" and ") + describe(registersFrame);
    QVERIFY(!s.main().isMaximized());
    QVERIFY(!X11Window::maximisedByWindowManager(s.main()));
    QVERIFY2(area.contains(mainFrame) && area.contains(registersFrame), qPrintable(seen));
    checkMainFrameAt(s, requests, area.topLeft());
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
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("pollingDue");
    // 12330 twips (822 pixels) is narrower than a wide screen: the window is
    // centred by the constants 12330 and 9247; on a narrower one its frame
    // takes the screen's width at the corner.
    for (const bool centred : {true, false}) {
        const char *branch = centred ? "centred" : "screen width";
        QTest::addRow("%s", branch) << centred << false << Answer::AsSent << false;
        for (const auto &[name, answer] : kAnswers)
            QTest::addRow("%s, maximised, %s", branch, name) << centred << true << answer << false;
        QTest::addRow("%s, maximised, polling due", branch) << centred << true << Answer::AsSent << true;
    }
}

namespace {

// Whether the screen shows the click's centred branch or its full-width one.
bool centredBranch(Placed &s)
{
    const X11Window::Geometry g = X11Window::of(s.main());
    return s.area().width() > 822 + g.frame.width() - g.inner.width();
}

void checkDefaultPlace(Placed &s, const Requests &requests, bool centred)
{
    const QRect area = s.area();
    QVERIFY(!s.main().isMaximized());
    QVERIFY(!X11Window::maximisedByWindowManager(s.main()));
    if (centred) {
        const int left = qRound((area.width() * 15 - 12330) / 2.0 / 15);
        const int top = qRound((area.height() * 15 - 9247) / 2.0 / 15);
        QCOMPARE(s.main().width(), 822);
        checkMainFrameAt(s, requests, area.topLeft() + QPoint(left, top));
    } else {
        checkMainFrameAt(s, requests, area.topLeft());
        QCOMPARE(frameOf(s.main()).width(), area.width());
    }
    QCOMPARE(s.app->frmDisplay->height(), qRound(s.main().width() * 0.6328125));
}

} // namespace

void tst_windowplacement::statusBarClick()
{
    QFETCH(bool, centred);
    QFETCH(bool, maximised);
    QFETCH(Answer, answer);
    QFETCH(bool, pollingDue);
    Placed s;
    QVERIFY(s.settled());
    if (centred != centredBranch(s))
        QSKIP("This screen shows the status-bar click's other branch.");

    if (maximised) {
        QVERIFY(s.maximise());
    } else {
        s.main().resize(s.main().width() - 40, s.main().height());
        s.main().move(s.area().topLeft() + QPoint(30, 30));
        QVERIFY(s.settled());
    }
    const qsizetype traffic = pollingDue ? pollAtOnce(s) : 0;
    Requests requests(&s.main());
    {
        AnswerFilter filter(s.main().windowHandle(), answer);
        QTest::mouseClick(s.main().statusPanel[1], Qt::LeftButton);
        if (pollingDue)
            QVERIFY(polledOnlyAfter(s, traffic));
        if (answer == Answer::None)
            QTest::qWait(kBeyondTheBound);
        QVERIFY(s.settled());
    }
    checkDefaultPlace(s, requests, centred);
}

void tst_windowplacement::secondPlacementWhileTheFirstWaits_data()
{
    QTest::addColumn<bool>("tilingFirst");
    QTest::newRow("tiling, then the status bar") << true;
    QTest::newRow("the status bar, then tiling") << false;
}

// Two commands before the window manager has answered the first one's
// restore: each does what it does besides placing the main window (the
// tiling shows the register window and refreshes its rows), and the main
// window goes where the last one puts it.
void tst_windowplacement::secondPlacementWhileTheFirstWaits()
{
    QFETCH(bool, tilingFirst);
    Placed s;
    QVERIFY(s.settled());
    QVERIFY(s.maximise());
    frmRegisters &registers = *s.app->frmRegisters;
    const bool centred = centredBranch(s);

    const qsizetype logMark = s.ts.logLines().size();
    Requests requests(&s.main());
    const auto tile = [&] { s.main().Toolbar1_ButtonClick(QStringLiteral("Registers")); };
    const auto click = [&] { QTest::mouseClick(s.main().statusPanel[1], Qt::LeftButton); };
    if (tilingFirst) {
        tile();
        click();
    } else {
        click();
        tile();
    }
    QVERIFY(registers.isVisible());
    QCOMPARE(s.ts.logLines().mid(logMark).filter(QStringLiteral("Writing Prg Reg")).size(),
             kRegisterCount);
    QVERIFY(settle({&s.main(), &registers}));

    const QRect area = s.area();
    if (tilingFirst) {
        checkDefaultPlace(s, requests, centred);
    } else {
        checkMainFrameAt(s, requests, area.topLeft());
        QCOMPARE(frameOf(s.main()).width(), qRound(area.width() * 0.6));
    }
    // The register window stands where the tiling put it, whatever the main
    // window did after.
    const QRect registersFrame = frameOf(registers);
    QCOMPARE(registersFrame.topLeft(), QPoint(area.left() + qRound(area.width() * 0.6), area.top()));
    QCOMPARE(registersFrame.width(), qRound(area.width() * 0.4));
}

QTEST_MAIN(tst_windowplacement)
#include "tst_windowplacement.moc"
