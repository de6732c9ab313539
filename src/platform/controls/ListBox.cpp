#include "platform/controls/ListBox.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QWheelEvent>

ListBox::ListBox(QWidget *parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, &ListBox::userChoice);
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListBox::pickedInOpenList);
}

// The pointer and the keys move the open list's current item along with its
// selection, and the list takes their choice on a click or Enter. An
// assistive tool's action on an item selects it and leaves the current item
// where it was: that selection is the user's choice, as a click on the item
// is.
void ListBox::pickedInOpenList(const QItemSelection &selected)
{
    if (!view()->isVisible() || selected.indexes().isEmpty())
        return;
    const QModelIndex picked = selected.indexes().constFirst();
    if (picked == view()->currentIndex())
        return;
    // As the pointer would have: later selections of this item (a style's
    // flash as the list closes) are no new choice.
    view()->setCurrentIndex(picked);
    setCurrentIndex(picked.row());
    hidePopup();
    userChoice(picked.row());
}

void ListBox::userChoice(int)
{
    emit chosenByUser();
    click_.run();
}

void ListBox::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    click_.run();
}

void ListBox::showPopup()
{
    if (isEnabled())
        QComboBox::showPopup();
}

void ListBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
