#pragma once

#include "platform/controls/ClickHandler.h"

#include <QRadioButton>

// An option button. A user's click runs its click handler, also on the
// button already selected, whatever the means: the pointer, the keys or an
// assistive tool's action. Selecting it from code runs the handler when the
// button was not selected; clearing it from code runs nothing.
class OptionButton3D : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton3D(const QString &caption = QString(), QWidget *parent = nullptr);

    void setClickHandler(std::function<void()> handler) { click_.set(std::move(handler)); }

    bool value() const { return isChecked(); }
    void setValue(bool selected);

    // Colour of the caption: 24-bit, red in the low byte. A disabled button
    // draws its caption as disabled, whatever its colour.
    void setForeColor(int value);

protected:
    void nextCheckState() override;

private:
    ClickHandler click_;
    bool clicking_ = false; // the selection changes as part of a click
};
