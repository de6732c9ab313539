#include "auxiliary/frmTest.h"

frmTest::frmTest(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
}
