/*
 * Paints two pictures, each made of a gradient background, the chip drawing and a caption. Sizes
 * are in logical pixels, and the chip and the font are measured from the height alone, so extra
 * width only gives the background and the caption more room. canvas() deals with the device pixel
 * ratio, which leaves the drawing code free of it.
 */
#include "mainwindow/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {

namespace {

const QColor kNavy(0x1c, 0x3a, 0x6b);
const QColor kSteel(0x3d, 0x6f, 0xb0);
const QColor kAmber(0xf2, 0xa9, 0x00);

// A size of 100 x 30 at ratio 2 gives 200 x 60 real pixels, on which a painter still counts 100 x
// 30. The fill is needed because a new pixmap's content is undefined and the banner's rounded
// corners leave some of it uncovered.
QPixmap canvas(const QSize &size, qreal dpr)
{
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A chip seen from above: a dark body with pins on two sides and a lit
// lightning mark, the power chip the program drives.
void drawChip(QPainter &p, const QRectF &box)
{
    // The height is cut into nine strips, with pins in strips 1, 3, 5 and 7 counted from 0: a box
    // 90 high gets pins 10 high at 10, 30, 50 and 70.
    const qreal pin = box.height() / 9;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0xbe, 0xc6));
    for (int i = 0; i < 4; ++i) {
        const qreal y = box.top() + pin * (1 + 2 * i);
        p.drawRect(QRectF(box.left(), y, box.width(), pin));
    }
    // The bars above span the whole box. The body covers their middle and leaves 14 % of the width
    // showing at each side as pins, so it must be drawn after them.
    const QRectF body = box.adjusted(box.width() * 0.14, 0, -box.width() * 0.14, 0);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, QColor(0x2b, 0x2f, 0x36));
    shade.setColorAt(1, QColor(0x10, 0x12, 0x16));
    p.setBrush(shade);
    p.drawRoundedRect(body, body.width() * 0.08, body.width() * 0.08);

    QPainterPath bolt;
    const qreal w = body.width(), h = body.height();
    const QPointF o = body.topLeft();
    bolt.moveTo(o + QPointF(w * 0.58, h * 0.12));
    bolt.lineTo(o + QPointF(w * 0.30, h * 0.56));
    bolt.lineTo(o + QPointF(w * 0.50, h * 0.56));
    bolt.lineTo(o + QPointF(w * 0.40, h * 0.88));
    bolt.lineTo(o + QPointF(w * 0.72, h * 0.42));
    bolt.lineTo(o + QPointF(w * 0.52, h * 0.42));
    bolt.closeSubpath();
    p.setBrush(kAmber);
    p.drawPath(bolt);
}

} // namespace

QPixmap logo(const QSize &size, qreal dpr)
{
    QPixmap pixmap = canvas(size, dpr);
    // An empty size gives a null pixmap, on which no painter can begin.
    if (size.isEmpty())
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    QLinearGradient back(area.topLeft(), area.bottomLeft());
    back.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
    back.setColorAt(1, QColor(0xdc, 0xe3, 0xee));
    p.fillRect(area, back);

    const qreal h = area.height();
    const QRectF chip(h * 0.25, h * 0.14, h * 0.9, h * 0.72);
    drawChip(p, chip);

    QFont font = p.font();
    font.setBold(true);
    // QFont takes no pixel size of 0 or less, hence the floor: height 40 gives int(18.4) = 18,
    // height 10 gives 6 instead of 4.
    font.setPixelSize(qMax(6, int(h * 0.46)));
    p.setFont(font);
    p.setPen(kNavy);
    const QRectF text(chip.right() + h * 0.3, 0, area.width() - chip.right() - h * 0.4, h);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QMX Power"));
    return pixmap;
}

QPixmap toolbarBanner(const QSize &size, qreal dpr)
{
    QPixmap pixmap = canvas(size, dpr);
    if (size.isEmpty())
        return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    QLinearGradient back(area.topLeft(), area.topRight());
    back.setColorAt(0, kSteel);
    back.setColorAt(1, kNavy);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    const qreal h = area.height();
    drawChip(p, QRectF(h * 0.22, h * 0.2, h * 0.7, h * 0.6));

    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, int(h * 0.42)));
    p.setFont(font);
    p.setPen(Qt::white);
    // The chip ends at 0.22 + 0.7 = 0.92 heights, so a caption starting at 1.1 heights stays clear
    // of it.
    p.drawText(area.adjusted(h * 1.1, 0, -h * 0.25, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("QMX8134x EVM"));
    return pixmap;
}

} // namespace Artwork
