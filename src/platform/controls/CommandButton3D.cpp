#include "platform/controls/CommandButton3D.h"

#include "platform/ScreenUnits.h"
#include "platform/controls/CaptionColor.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// The smallest font a fitted caption is drawn in.
constexpr double kMinCaptionPoints = 5.0;

} // namespace

CommandButton3D::CommandButton3D(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
    // Passing true drops a click that arrives while the handler is still running, for example from
    // an event loop the handler itself opened.
    connect(this, &QPushButton::clicked, this, [this] { click_.run(true); });
}

void CommandButton3D::setForeColor(int value)
{
    if (foreColor_ == value)
        return;
    foreColor_ = value;
    applyColors();
}

void CommandButton3D::setBackColor(int value)
{
    if (backColor_ == value)
        return;
    backColor_ = value;
    applyColors();
}

void CommandButton3D::applyColors()
{
    QString style;
    if (foreColor_ >= 0)
        style += captionColorRule(foreColor_);
    if (backColor_ >= 0) {
        style += QStringLiteral("* { background-color: %1; border: 1px solid #505050; "
                                "border-radius: 2px; }")
                     .arg(colorFromValue(backColor_).name());
    }
    setStyleSheet(style);
}

void CommandButton3D::setCaptionFits(bool fits)
{
    captionFits_ = fits;
    update();
}

QRect CommandButton3D::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Two pixels each side, so that no letter touches the border.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return contents.adjusted(2, 0, -2, 0);
}

CaptionLayout CommandButton3D::captionLayout() const
{
    if (!captionFits_)
        return {{text()}, font()};
    return fitCaption(text(), font(), captionRect().size(), kMinCaptionPoints);
}

void CommandButton3D::paintEvent(QPaintEvent *event)
{
    if (!captionFits_) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const CaptionLayout caption = captionLayout();
    painter.setFont(caption.font);
    // Disabled, the caption looks so whatever colour it was given.
    const bool enabled = option.state & QStyle::State_Enabled;
    if (!enabled)
        painter.setPen(option.palette.color(QPalette::Disabled, QPalette::ButtonText));
    else if (foreColor_ >= 0)
        painter.setPen(colorFromValue(foreColor_));
    else
        painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(captionRect(), Qt::AlignCenter, caption.lines.join(QLatin1Char('\n')));
}
