#pragma once

#include "platform/controls/ClickHandler.h"

#include <QPushButton>

// A two-state toggle button. A user's change of its state runs its click
// handler once, whatever the means: a press or release with the pointer or
// the keys, or an assistive tool's toggle or press action. setValue() from
// code changes the state and runs nothing (the caller sets the caption too).
// changeValue() is the one exception the program needs: a change from code
// that runs the handler as a user's press does.
class ToggleButton : public QPushButton {
    Q_OBJECT
public:
    explicit ToggleButton(const QString &caption = QString(), QWidget *parent = nullptr);

    void setClickHandler(std::function<void()> handler) { click_.set(std::move(handler)); }

    bool value() const { return isChecked(); }
    void setValue(bool down);
    void changeValue(bool down);
    void setCaption(const QString &caption) { setText(caption); }

protected:
    void nextCheckState() override;

private:
    ClickHandler click_;
    bool clicking_ = false; // the state changes as part of a click
};
