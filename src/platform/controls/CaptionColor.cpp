#include "platform/controls/CaptionColor.h"

#include "platform/ScreenUnits.h"

QString captionColorRule(int color)
{
    // A colour without the pseudo-state would be taken for the disabled
    // state too: the caption of a disabled button would look enabled.
    return QStringLiteral("*:enabled { color: %1; }").arg(colorFromValue(color).name());
}
