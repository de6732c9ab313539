#include "panel/frmDisplay.h"

#include <QLabel>
#include <QTimer>

frmDisplay::frmDisplay(App &app, QWidget *parent) : QWidget(parent), app_(app)
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    lblNoEvm = new QLabel(QStringLiteral("<< No EVM Connected >>"), this);
}
