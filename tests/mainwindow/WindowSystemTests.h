#pragma once

// What the window tests share: waiting until the window system has answered,
// judged by what the X server holds, and a program started for it.

#include "StartedApp.h"
#include "X11Window.h"

#include "mainwindow/mdiMain.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace WindowSystemTests {

// A window manager frames every window on X11 here (the tests run there
// only under one); the offscreen platform has no frames.
inline bool framesExpected()
{
    return X11Window::available();
}

inline QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window the window system has answered for: shown, framed where frames
// are expected, and standing where the program believes it stands (a
// request the window manager has not answered yet leaves the two apart).
inline bool answered(QWidget *window)
{
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        return false;
    const X11Window::Geometry g = X11Window::of(*window);
    return g.inner == window->geometry() && (g.frame != g.inner || !framesExpected());
}

// Lets the window system answer: waits until every window has been
// answered for and has kept its place and size for a while.
inline bool settle(const QList<QWidget *> &windows)
{
    QList<QRect> last;
    int steady = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QTest::qWait(20);
        QList<QRect> now;
        bool allAnswered = true;
        for (QWidget *window : windows) {
            const X11Window::Geometry g = X11Window::of(*window);
            now << g.frame << g.inner;
            allAnswered = allAnswered && answered(window);
        }
        steady = allAnswered && now == last ? steady + 1 : 0;
        last = now;
        if (steady >= 8)
            return true;
    }
    // What the window system and the program last said of each window.
    for (QWidget *window : windows) {
        const X11Window::Geometry g = X11Window::of(*window);
        qWarning("Not settled: %s: the X server has %s around %s, the program %s%s",
                 qPrintable(window->objectName()), qPrintable(describe(g.frame)),
                 qPrintable(describe(g.inner)), qPrintable(describe(window->geometry())),
                 window->windowHandle() && window->windowHandle()->isExposed() ? "" : ", not exposed");
    }
    return false;
}

inline QRect frameOf(const QWidget &window)
{
    return X11Window::of(window).frame;
}

// The places the program itself asks for a window, as it asks for them:
// the window's geometry after each of its own moves and resizes (set from
// code), not after the window system's reports.
class Requests : public QObject {
public:
    explicit Requests(QWidget *window) : window_(window) { window_->installEventFilter(this); }
    ~Requests() override { window_->removeEventFilter(this); }
    QList<QRect> asked;

    // Where the last request put the frame's corner, counted with the frame
    // the window system has put around the window.
    QPoint lastFrameCorner() const
    {
        const X11Window::Geometry g = X11Window::of(*window_);
        return asked.isEmpty() ? QPoint() : asked.last().topLeft() - (g.inner.topLeft() - g.frame.topLeft());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && !event->spontaneous()
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            asked << window_->geometry();
        return false;
    }

private:
    QWidget *window_;
};

// Whether a frame stands with its corner at `corner` within `area`: exactly
// there, or pulled into the area by the window manager. A frame larger than
// the area stands wherever the window manager keeps it: some keep the title
// bar on the screen, others the bottom edge above a task bar, and some place
// such a window anew.
inline bool standsAt(const QRect &frame, QPoint corner, const QRect &area)
{
    if (frame.width() > area.width() || frame.height() > area.height())
        return true;
    const QPoint pulled(std::clamp(corner.x(), area.left(), area.right() - frame.width() + 1),
                        std::clamp(corner.y(), area.top(), area.bottom() - frame.height() + 1));
    return frame.topLeft() == corner || frame.topLeft() == pulled;
}

// A started program whose main window the window system has placed.
struct Placed : StartedApp {
    Placed() { start(); }
    bool settled() { return settle({&main()}); }
    // Maximised by the window manager, as its title-bar button does it.
    bool maximise()
    {
        if (X11Window::available())
            X11Window::askMaximised(main(), true);
        else
            main().showMaximized();
        return QTest::qWaitFor([&] { return main().isMaximized(); }, 10000) && settled()
               && X11Window::maximisedByWindowManager(main());
    }
    QRect area() { return main().screen()->availableGeometry(); }
};

} // namespace WindowSystemTests
