/*
 * Builds a small window around a borrowed I2CAdapter and reduces opening and closing it to two
 * calls. The adapter is kept by reference, so it must outlive the window.
 */
#include "core/frmUSB.h"

#include "platform/I2CAdapter.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmUSB::frmUSB(I2CAdapter &adapter, QWidget *parent) : QWidget(parent), Hk47mRW1(adapter)
{
    setWindowTitle(QStringLiteral("USB Driver Installation"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("JX5810 USB-to-I2C interface"), this));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

bool frmUSB::OpenFirstFreeDevice()
{
    qint32 count = 0;
    QString names;
    Hk47mRW1.AdapterListFree(1, count, names);
    if (count < 1)
        return false;
    // The names come as one comma-separated text: from "A,B" this takes "A".
    QString name = names.section(QLatin1Char(','), 0, 0);
    return Hk47mRW1.AdapterOpen(name) == 0;
}

void frmUSB::CloseDevice()
{
    Hk47mRW1.AdapterClose();
}
