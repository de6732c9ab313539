#include "platform/controls/OptionButton3D.h"

#include "platform/controls/CaptionColor.h"
#include "platform/controls/ControlAccessibility.h"

#include <QSignalBlocker>

OptionButton3D::OptionButton3D(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    installControlAccessibility();
    connect(this, &QRadioButton::clicked, this, [this] { click_.run(); });
    // A selection from code, or one that is not a click, runs the handler
    // when the button was not selected.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !clicking_)
            click_.run();
    });
}

void OptionButton3D::nextCheckState()
{
    clicking_ = true;
    QRadioButton::nextCheckState();
    clicking_ = false;
}

void OptionButton3D::setValue(bool selected)
{
    if (selected) {
        setChecked(true); // runs the handler through toggled() when it changes
        return;
    }
    // Clearing one button of an exclusive group needs the group switched off.
    const QSignalBlocker block(this);
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton3D::setForeColor(int value)
{
    setStyleSheet(captionColorRule(value));
}
