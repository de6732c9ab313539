#pragma once

#include "platform/controls/ClickHandler.h"

#include <QComboBox>

class QItemSelection;
class QWheelEvent;

// A drop-down list. A user's choice runs its click handler, whatever the
// means: the pointer, the keys, or an assistive tool that picks an item of
// the open list. So does setting the selected index from code, also when
// that index is already selected.
class ListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    void setClickHandler(std::function<void()> handler) { click_.set(std::move(handler)); }

    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    void AddItem(const QString &text) { addItem(text); }
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    QString Text() const { return currentText(); }

    // Opens the list only while it is enabled: assistive tools reach a
    // disabled list that the pointer cannot open.
    void showPopup() override;

signals:
    // The user chose an item (not code): just before the click handler runs.
    void chosenByUser();

protected:
    // Every choice goes to the chip at once: a wheel turn over a list the
    // user is not working in must not pick an item.
    void wheelEvent(QWheelEvent *event) override;

private:
    void pickedInOpenList(const QItemSelection &selected);
    void userChoice(int index);
    ClickHandler click_;
};
