/*
 * Lays out registered controls in proportion to their container. An event filter on the container
 * catches each resize and runs apply, which derives both scales from the current size. Geometry
 * and fonts are recomputed from the stored design values, not from the last pixels, so rounding
 * errors do not add up.
 */
#include "platform/Resizer.h"

#include "platform/ScreenUnits.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

Resizer::Resizer(QWidget *container, QSize designTwips, double designFontPoints)
    : QObject(container), container_(container), design_(designTwips), designFont_(designFontPoints)
{
    container_->installEventFilter(this);
}

void Resizer::add(QWidget *control, QRect twips, double fontPoints)
{
    entries_.append({control, twips, fontPoints < 0 ? designFont_ : fontPoints});
    const double sx = scaleX();
    const double sy = scaleY();
    control->setGeometry(scaled(twips, sx, sy));
}

QRect Resizer::designRect(const QWidget *control) const
{
    for (const Entry &e : entries_) {
        if (e.control == control)
            return e.twips;
    }
    return {};
}

void Resizer::setDesignSize(QSize designTwips)
{
    design_ = designTwips;
    apply();
}

double Resizer::scaleX() const
{
    const double designPixels = design_.width() / double(kTwipsPerPixel);
    // A design 9600 twips wide is 640 pixels, so a container of 800 gives 1.25. A zero width on
    // either side gives 1.0, which also avoids a division by zero.
    return designPixels > 0 && container_->width() > 0 ? container_->width() / designPixels : 1.0;
}

double Resizer::scaleY() const
{
    const double designPixels = design_.height() / double(kTwipsPerPixel);
    return designPixels > 0 && container_->height() > 0 ? container_->height() / designPixels
                                                        : 1.0;
}

QRect Resizer::scaled(QRect twips, double sx, double sy)
{
    // Scale the edges rather than the sizes, so neighbouring controls that
    // touch in the design still touch after rounding.
    const auto px = [](double twipsValue, double s) {
        return int(std::lround(twipsValue / kTwipsPerPixel * s));
    };
    const int left = px(twips.x(), sx);
    const int top = px(twips.y(), sy);
    // At scale 1, spans 0 to 100 and 100 to 200 twips get edges at 0, 7 and 13, hence widths 7 and
    // 6; rounding each width would give 7 twice and run one pixel past the edge at 13.
    const int right = px(double(twips.x()) + twips.width(), sx);
    const int bottom = px(double(twips.y()) + twips.height(), sy);
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void Resizer::apply()
{
    const double sx = scaleX();
    const double sy = scaleY();
    const double fontScale = std::min(sx, sy);
    for (const Entry &e : entries_) {
        // The QPointer turns null once its control is destroyed, while the entry stays in the
        // list.
        if (!e.control)
            continue;
        e.control->setGeometry(scaled(e.twips, sx, sy));
        QFont font = e.control->font();
        // Text never shrinks below 5 points: 9 points at scale 0.5 would be 4.5 and becomes 5.
        font.setPointSizeF(std::max(5.0, e.fontPoints * fontScale));
        e.control->setFont(font);
    }
}

bool Resizer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container_ && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}
