#include "platform/controls/ListBox.h"

#include <QSignalBlocker>

ListBox::ListBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { click_.run(); });
}

void ListBox::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    click_.run();
}
