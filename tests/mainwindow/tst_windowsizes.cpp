// The windows' sizes as the window manager gives them: maximised by the
// title-bar button, restored, and dragged by a corner, judged by what the X
// server holds. A window takes the size it is given, within the limits it
// tells the window manager, and lays itself out for exactly that size.
#include "WindowSystemTests.h"

#include "panel/frmDisplay.h"
#include "registers/frmRegisters.h"

#include <QLabel>
#include <QMdiArea>
#include <QScrollBar>
#include <QStatusBar>

using namespace WindowSystemTests;

namespace {

enum class Which { Main, Registers };

struct Sized : Placed {
    QWidget &window(Which which)
    {
        if (which == Which::Main)
            return main();
        return *app->frmRegisters;
    }
    // The register window shows through the toolbar's tiling, once the
    // main window stands framed, as the engineer first sees it.
    bool show(Which which)
    {
        if (!settled())
            return false;
        if (which == Which::Main)
            return true;
        main().Toolbar1_ButtonClick(QStringLiteral("Registers"));
        return settle({&main(), app->frmRegisters.get()});
    }
};

QString seen(const QWidget &window)
{
    const X11Window::Geometry g = X11Window::of(window);
    return describe(g.frame) + QStringLiteral(" around ") + describe(g.inner)
           + QStringLiteral(", laid out for ") + describe(window.geometry());
}

// The bottom edge of `child` in `window`'s coordinates.
int bottomIn(const QWidget &window, const QWidget &child)
{
    return child.mapTo(&window, QPoint(0, child.height())).y();
}

// The main window laid out for the size it has: the status bar and the
// bottom strip at its bottom edge (nothing cut off below, nothing unpainted
// under them), the panel's area scrolling only up and down, and the time
// and date shown in full.
void checkMainLaidOut(Sized &s)
{
    mdiMain &main = s.main();
    QCOMPARE(bottomIn(main, *main.SSPanel1), main.height());
    QCOMPARE(bottomIn(main, *main.StatusBar1), main.SSPanel1->mapTo(&main, QPoint()).y());
    QCOMPARE(main.SSPanel1->width(), main.width());
    const QWidget *panel = s.app->frmDisplay->parentWidget();
    const QWidget *viewport = main.mdiArea->viewport();
    QVERIFY2(panel->width() <= viewport->width(),
             qPrintable(describe(panel->geometry()) + QStringLiteral(" in ") + describe(viewport->geometry())));
    if (panel->height() > viewport->height())
        QVERIFY(main.mdiArea->verticalScrollBar()->isVisible());
    for (int i = 2; i <= 3; ++i) {
        const QLabel *clock = main.statusPanel[i];
        QVERIFY2(clock->fontMetrics().horizontalAdvance(clock->text()) <= clock->contentsRect().width(),
                 qPrintable(clock->text()));
    }
}

// The register window's controls scaled to its size: the detail panel's
// bottom and right edges where the design puts them in a window this size.
void checkRegistersLaidOut(Sized &s)
{
    const frmRegisters &registers = *s.app->frmRegisters;
    const QRect detail(registers.panRegBig->mapTo(&registers, QPoint()), registers.panRegBig->size());
    QVERIFY2(qAbs(detail.bottom() + 1 - qRound((7260.0 + 855) / 8208 * registers.height())) <= 1,
             qPrintable(describe(detail)));
    QVERIFY2(qAbs(detail.right() + 1 - qRound((60.0 + 8835) / 9036 * registers.width())) <= 1,
             qPrintable(describe(detail)));
}

void checkLaidOut(Sized &s, Which which)
{
    if (which == Which::Main)
        checkMainLaidOut(s);
    else
        checkRegistersLaidOut(s);
}

void addWindowRows()
{
    QTest::addColumn<Which>("which");
    QTest::newRow("main window") << Which::Main;
    QTest::newRow("register window") << Which::Registers;
}

} // namespace

Q_DECLARE_METATYPE(Which)

class tst_windowsizes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void maximiseAndRestore_data() { addWindowRows(); }
    void maximiseAndRestore();
    void dragBelowTheMinimum_data() { addWindowRows(); }
    void dragBelowTheMinimum();
    void dragLarger_data() { addWindowRows(); }
    void dragLarger();
    void limitsFollowTheScreen();
};

void tst_windowsizes::init()
{
    if (!X11Window::available())
        QSKIP("Sizes are the window manager's to give: these run under one.");
}

// Maximised, the window fills the screen's free area and no more, whatever
// its panel asks for, and stays maximised; restored, it has the size and
// place it had before.
void tst_windowsizes::maximiseAndRestore()
{
    QFETCH(Which, which);
    Sized s;
    QVERIFY(s.show(which));
    QWidget &window = s.window(which);
    const X11Window::Geometry before = X11Window::of(window);

    X11Window::askMaximised(window, true);
    QVERIFY(QTest::qWaitFor([&] { return window.isMaximized(); }, 10000));
    QVERIFY(settle({&window}));
    QVERIFY2(X11Window::maximisedByWindowManager(window), qPrintable(seen(window)));
    // Some window managers put a maximised window's borders beyond the
    // screen's edges.
    const X11Window::Geometry maximised = X11Window::of(window);
    QVERIFY2(s.area().contains(maximised.inner) && maximised.frame.contains(s.area()),
             qPrintable(seen(window) + QStringLiteral(" in ") + describe(s.area())));
    checkLaidOut(s, which);

    X11Window::askMaximised(window, false);
    QVERIFY(QTest::qWaitFor([&] { return !window.isMaximized(); }, 10000));
    QVERIFY(settle({&window}));
    QVERIFY(!X11Window::maximisedByWindowManager(window));
    QVERIFY2(X11Window::of(window).inner == before.inner,
             qPrintable(seen(window) + QStringLiteral(", before ") + describe(before.inner)));
    checkLaidOut(s, which);
}

// A drag towards a size below the window's minimum stops at the minimum:
// for the main window half the screen's width and the height laid out for
// it, for the register window half its design size.
void tst_windowsizes::dragBelowTheMinimum()
{
    QFETCH(Which, which);
    Sized s;
    QVERIFY(s.show(which));
    QWidget &window = s.window(which);
    const QSize least = window.minimumSize();
    if (which == Which::Main)
        QCOMPARE(least.width(), window.screen()->geometry().width() / 2);

    X11Window::dragCorner(window, QPoint(-window.width(), -window.height()));
    QVERIFY(settle({&window}));
    QVERIFY2(X11Window::of(window).inner.size() == least,
             qPrintable(seen(window) + QStringLiteral(", at least %1x%2").arg(least.width()).arg(least.height())));
    checkLaidOut(s, which);
}

// Dragged larger, the window keeps the size the window manager gives it
// and lays itself out for it: nothing unpainted beside or below.
void tst_windowsizes::dragLarger()
{
    QFETCH(Which, which);
    Sized s;
    QVERIFY(s.show(which));
    QWidget &window = s.window(which);
    // Near the free area's corner, so that the drag has room.
    const QRect area = s.area();
    window.move(area.topLeft() + QPoint(20, 20));
    QVERIFY(settle({&window}));
    const QRect before = X11Window::of(window).inner;
    const QPoint room = area.bottomRight() - X11Window::of(window).frame.bottomRight();
    // A main window at its least width may already take a tall screen's
    // height: it is dragged wider only.
    const QPoint by(std::min(120, room.x() - 10), room.y() > 30 ? std::min(90, room.y() - 10) : 0);
    QVERIFY2(by.x() > 20, qPrintable(seen(window)));

    X11Window::dragCorner(window, by);
    QVERIFY(settle({&window}));
    const QRect after = X11Window::of(window).inner;
    QVERIFY2(after.width() > before.width() && (by.y() == 0 || after.height() > before.height()),
             qPrintable(seen(window) + QStringLiteral(", before ") + describe(before)));
    checkLaidOut(s, which);
}

// The limits the window manager is told follow from the screen: the main
// window between half the screen's width and all of it, never taller at
// least than the free area.
void tst_windowsizes::limitsFollowTheScreen()
{
    Sized s;
    QVERIFY(s.settled());
    const QRect screen = s.main().screen()->geometry();
    QCOMPARE(s.main().minimumWidth(), screen.width() / 2);
    QCOMPARE(s.main().maximumWidth(), screen.width());
    const X11Window::Geometry g = X11Window::of(s.main());
    QVERIFY(s.main().minimumHeight() <= s.area().height() - (g.frame.height() - g.inner.height()));
}

QTEST_MAIN(tst_windowsizes)
#include "tst_windowsizes.moc"
