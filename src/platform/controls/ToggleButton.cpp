#include "platform/controls/ToggleButton.h"

#include <QSignalBlocker>

ToggleButton::ToggleButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { click_.run(); });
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
