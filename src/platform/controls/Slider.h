#pragma once

#include "platform/controls/ClickHandler.h"

#include <QSlider>

// A slider. A user's move (drag, track click, keys, a value an assistive
// tool sets) runs its scroll handler; a value set from code runs nothing.
// While disabled it takes no value from a tool, as it takes none from the
// pointer.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);

    void setScrollHandler(std::function<void()> handler) { scroll_.set(std::move(handler)); }
    void setValueFromCode(int value);

private:
    ClickHandler scroll_;
    bool fromCode_ = false;
};
