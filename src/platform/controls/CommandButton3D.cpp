#include "platform/controls/CommandButton3D.h"

#include "platform/ScreenUnits.h"

CommandButton3D::CommandButton3D(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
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
        style += QStringLiteral("color: %1;").arg(colorFromValue(foreColor_).name());
    if (backColor_ >= 0) {
        style += QStringLiteral("background-color: %1; border: 1px solid #505050; border-radius: 2px;")
                     .arg(colorFromValue(backColor_).name());
    }
    setStyleSheet(style);
}
