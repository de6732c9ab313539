#include "registers/frmRegisters.h"

frmRegisters::frmRegisters(App &app, QWidget *parent) : QWidget(parent), app_(app)
{
}

void frmRegisters::WritePrgReg(qint16, qint16, qint16, qint16)
{
}

void frmRegisters::setRowLabel(qint16, const QString &)
{
}

void frmRegisters::setBitTooltip(qint16, qint16, const QString &)
{
}

void frmRegisters::SetRegBit(qint16, qint16, qint16)
{
}
