#include "mainwindow/WindowFrame.h"

#include <QWidget>

namespace WindowFrame {

QMargins margins(const QWidget &window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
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
