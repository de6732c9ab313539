#include "auxiliary/frmDisclaimer.h"

frmDisclaimer::frmDisclaimer(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
}
