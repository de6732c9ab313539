#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

// A caption laid out to fit a control: its lines and the font they are in.
struct CaptionLayout {
    QStringList lines;
    QFont font;
};

// The caption on one line in `font` if it fits `room`, else on two lines
// broken at a blank or after a hyphen (the narrower break first), else the
// same in a font half a point smaller, down to `minPoints`; at `minPoints`
// the best it can do.
CaptionLayout fitCaption(const QString &caption, const QFont &font, QSize room, double minPoints);
