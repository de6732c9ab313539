#pragma once

#include "platform/controls/ClickHandler.h"

#include <QPushButton>

// A two-state toggle button. A user's press or release changes its state
// and then runs its click handler; setValue() from code changes the state
// and runs nothing (the caller sets the caption too). changeValue() is the
// one exception the program needs: a change from code that runs the handler
// as a user's press does.
class ToggleButton : public QPushButton {
    Q_OBJECT
public:
    explicit ToggleButton(const QString &caption = QString(), QWidget *parent = nullptr);

    void setClickHandler(std::function<void()> handler) { click_.set(std::move(handler)); }

    bool value() const { return isChecked(); }
    void setValue(bool down);
    void changeValue(bool down);
    void setCaption(const QString &caption) { setText(caption); }

private:
    ClickHandler click_;
};
