/*
 * Draws round status lamps and switches them by showing one of two stacked pictures. Each picture
 * is painted for a fixed colour and state, so a change of state only swaps visibility. Lamp keeps
 * no flag of its own: isLit reads the state back from the widgets that setLit showed or hid.
 */
#include "platform/Lamp.h"

#include "platform/Resizer.h"
#include "platform/ScreenUnits.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

LampImage::LampImage(Colour colour, bool lit, QWidget *parent)
    : QWidget(parent), colour_(colour), lit_(lit)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

int LampImage::fillValue() const
{
    const int level = lit_ ? 255 : 128;
    // Red sits in the low byte and green in the next: dark green is 128 << 8 = 32768.
    return colour_ == Colour::Red ? level : level << 8;
}

void LampImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) - 2.0;
    if (side <= 0)
        return;
    const QRectF lamp((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const QColor fill = colorFromValue(fillValue());

    // Bezel, then the lens.
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, side / 14.0)));
    p.setBrush(fill);
    p.drawEllipse(lamp);

    if (lit_) {
        // A lit lamp glows: a lighter spot towards the upper left.
        QRadialGradient glow(lamp.center() - QPointF(side * 0.18, side * 0.18), side * 0.45);
        glow.setColorAt(0.0, fill.lighter(185));
        glow.setColorAt(0.35, fill.lighter(135));
        // Alpha 0 in the lamp's own colour lets the glow fade into the lens without an edge.
        glow.setColorAt(1.0, QColor(fill.red(), fill.green(), fill.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(lamp.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08));
    } else {
        // A dark lamp keeps only a faint reflection.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QRectF(lamp.x() + side * 0.22, lamp.y() + side * 0.15, side * 0.3, side * 0.2));
    }
}

Lamp::Lamp(LampImage::Colour colour, QWidget *parent)
{
    images_[0] = new LampImage(colour, false, parent);
    images_[1] = new LampImage(colour, true, parent);
    setLit(false);
}

void Lamp::setLit(bool lit)
{
    images_[1]->setVisible(lit);
    images_[0]->setVisible(!lit);
}

bool Lamp::isLit() const
{
    // isHidden tells the explicit setting, so the answer holds even while the parent window is not
    // shown; isVisible would be false then.
    return !images_[1]->isHidden() && images_[0]->isHidden();
}

void Lamp::place(Resizer &resizer, QRect twips)
{
    resizer.add(images_[0], twips);
    resizer.add(images_[1], twips);
}
