#pragma once

#include <QWidget>
#include <array>

class Resizer;

// One lamp picture: a round lamp drawn dark or lit in red or green.
class LampImage : public QWidget {
    Q_OBJECT
public:
    enum class Colour { Red, Green };
    LampImage(Colour colour, bool lit, QWidget *parent = nullptr);

    Colour colour() const { return colour_; }
    bool lit() const { return lit_; }
    // The fill colour as a 24-bit value (red in the low byte).
    int fillValue() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colour colour_;
    bool lit_;
};

// A status lamp: a pair of pictures at one place, element 0 the dark lamp,
// element 1 the lit lamp. Lit means element 1 shown and element 0 hidden.
class Lamp {
public:
    Lamp(LampImage::Colour colour, QWidget *parent);

    LampImage *image(int index) const { return images_[size_t(index)]; }
    void setLit(bool lit);
    bool isLit() const;

    // Puts both pictures at the same design place.
    void place(Resizer &resizer, QRect twips);

private:
    std::array<LampImage *, 2> images_{};
};
