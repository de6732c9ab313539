#include "mainwindow/frmStartup.h"

frmStartup::frmStartup(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
}
