#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps a container's controls in proportion to the container: each control
// is registered with its design rectangle in twips (relative to its own
// parent, which may itself be a registered control), and whenever the
// container changes size every control gets its rectangle scaled by the
// container's size over its design size. Fonts scale with the smaller of the
// two factors, so text keeps fitting its control.
class Resizer : public QObject {
    Q_OBJECT
public:
    Resizer(QWidget *container, QSize designTwips, double designFontPoints = 9.0);

    // Registers a control; fontPoints < 0 takes the design font size.
    void add(QWidget *control, QRect twips, double fontPoints = -1.0);

    QRect designRect(const QWidget *control) const;

    // A new design size for the container (say, when part of it is hidden
    // for good and the rest should fill it); applied at once.
    void setDesignSize(QSize designTwips);
    double scaleX() const;
    double scaleY() const;

    // Applies the present container size to every control.
    void apply();

    // The pixel rectangle a design rectangle gets at the given scale.
    static QRect scaled(QRect twips, double sx, double sy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QPointer<QWidget> control;
        QRect twips;
        double fontPoints;
    };
    QWidget *container_;
    QSize design_;
    double designFont_;
    QList<Entry> entries_;
};
