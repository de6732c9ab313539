#include "platform/controls/ToggleButton.h"

#include <QSignalBlocker>

ToggleButton::ToggleButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    // A click runs the handler once it has drawn the new state.
    connect(this, &QPushButton::clicked, this, [this] { click_.run(); });
    // An assistive tool's toggle action changes the state without a click.
    connect(this, &QPushButton::toggled, this, [this] {
        if (!clicking_)
            click_.run();
    });
}

void ToggleButton::nextCheckState()
{
    clicking_ = true;
    QPushButton::nextCheckState();
    clicking_ = false;
}

void ToggleButton::setValue(bool down)
{
    const QSignalBlocker block(this);
    setChecked(down);
}

void ToggleButton::changeValue(bool down)
{
    if (isChecked() == down)
        return;
    setValue(down);
    click_.run();
}
