#pragma once

#include "platform/controls/ClickHandler.h"

#include <QRadioButton>

// An option button. A user's selection runs its click handler when the
// button was not selected; selecting it from code does the same. Clearing
// it from code runs nothing.
class OptionButton3D : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton3D(const QString &caption = QString(), QWidget *parent = nullptr);

    void setClickHandler(std::function<void()> handler) { click_.set(std::move(handler)); }

    bool value() const { return isChecked(); }
    void setValue(bool selected);

    // Colour of the caption: 24-bit, red in the low byte.
    void setForeColor(int value);

private:
    ClickHandler click_;
};
