#pragma once

#include "platform/controls/CaptionFit.h"
#include "platform/controls/ClickHandler.h"

#include <QPushButton>

// A three-D command button: a user's click runs its click handler, and so
// does press() from code, except while the button's own click handler is
// running (then the press does nothing). It carries a text colour, a back
// colour and a tag.
class CommandButton3D : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton3D(const QString &caption = QString(), QWidget *parent = nullptr);

    void setClickHandler(std::function<void()> handler) { click_.set(std::move(handler)); }
    void press() { click_.run(true); }
    bool clickRunning() const { return click_.running(); }

    // Colour values: 24-bit, red in the low byte. -1 is the system's colour.
    // A disabled button draws its caption as disabled, whatever its colour.
    void setForeColor(int value);
    int foreColor() const { return foreColor_; }
    void setBackColor(int value);
    int backColor() const { return backColor_; }

    int Tag = 0;

    // A caption too long for the button goes on two lines or in a smaller
    // font, so that it shows in full; off by default.
    void setCaptionFits(bool fits);
    // The caption as the button draws it, and the area it is drawn in.
    // Without fitting, the caption is one line in the button's font.
    CaptionLayout captionLayout() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColors();
    bool captionFits_ = false;
    ClickHandler click_;
    int foreColor_ = -1;
    int backColor_ = -1;
};
