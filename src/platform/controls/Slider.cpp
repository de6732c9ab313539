/*
 * Runs the scroll handler on value changes, except those made while setValueFromCode() has its
 * flag raised.
 */
#include "platform/controls/Slider.h"

#include "platform/controls/ControlAccessibility.h"

Slider::Slider(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    installControlAccessibility();
    connect(this, &QSlider::valueChanged, this, [this](int) {
        if (!fromCode_)
            scroll_.run();
    });
}

void Slider::setValueFromCode(int value)
{
    fromCode_ = true;
    setValue(value);
    fromCode_ = false;
}
