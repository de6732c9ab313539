#include "auxiliary/frmTest.h"

frmTest::frmTest(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("EVM Test Mode"));
}
