#include "auxiliary/frmAbout.h"

frmAbout::frmAbout(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
}
