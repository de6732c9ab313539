#pragma once

#include "platform/controls/ClickHandler.h"

#include <QComboBox>

// A drop-down list. A user's choice runs its click handler, and so does
// setting the selected index from code, also when that index is already
// selected.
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

private:
    ClickHandler click_;
};
