#include "mainwindow/WindowFrame.h"

#include <QWidget>
#include <QWindow>

namespace WindowFrame {

QMargins margins(const QWidget &window)
{
    // Asked of the platform window, which reads the frame off the window
    // system; the widget's own frame geometry is a copy that is brought up to
    // date only when the widget moves, and a window framed where it stands
    // does not move.
    const QWindow *handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool isKnown(const QWidget &window)
{
    return window.isVisible() && !margins(window).isNull();
}

void moveTo(QWidget &window, QPoint corner, const QMargins &frame)
{
    // Qt's own move() of a shown window goes by the frame it knows, and right
    // after the first showing it knows none: the inner area is placed instead.
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

} // namespace WindowFrame
