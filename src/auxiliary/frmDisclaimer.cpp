#include "auxiliary/frmDisclaimer.h"

#include <QLabel>
#include <QVBoxLayout>

frmDisclaimer::frmDisclaimer(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmDisclaimer"));
    setWindowTitle(QStringLiteral("Disclaimer"));
    lblTitle = new QLabel(this);
    auto *column = new QVBoxLayout(this);
    column->addWidget(lblTitle);
}
