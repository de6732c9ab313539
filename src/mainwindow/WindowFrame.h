#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

// The frame the window manager puts around a top-level window: its title
// bar and borders, which the program does not size but must leave room for.
namespace WindowFrame {

// The frame's margins around the window's inner area; none while the window
// manager has not framed the window (or where there is no window manager).
QMargins margins(const QWidget &window);
bool isKnown(const QWidget &window);

// Puts the window's frame, taken to be `frame` around the inner area, with
// its top-left corner at `corner`. Works for a window not framed yet too:
// placed before its first showing, it appears there.
void moveTo(QWidget &window, QPoint corner, const QMargins &frame);

} // namespace WindowFrame
