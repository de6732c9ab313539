#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// A top-level window as the X server holds it, asked over a connection of
// the test's own: not the copy Qt keeps, and not through the program. Also
// the engineer's hands on it: the window manager's maximise and restore, and
// a drag of the frame's corner with the pointer. Where the program does not
// run on X11 (the offscreen platform), Qt's own geometry and the platform's
// frame stand in, and the hands do nothing.
namespace X11Window {

bool available();

struct Geometry {
    QRect inner; // the window's own area, in root coordinates
    QRect frame; // with the window manager's frame around it
};
Geometry of(const QWidget &window);

// Whether the window manager has the window maximised (_NET_WM_STATE).
bool maximisedByWindowManager(const QWidget &window);

// Asks the window manager to maximise or restore the window, as its
// title-bar button does: the program hears of it only from the window
// manager.
void askMaximised(const QWidget &window, bool maximised);

// Presses the pointer on the frame's bottom-right corner, moves it by
// `delta` in steps and lets go, as the engineer drags the corner.
void dragCorner(const QWidget &window, QPoint delta);

} // namespace X11Window
