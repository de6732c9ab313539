#include "auxiliary/frmAbout.h"

#include <QLabel>
#include <QVBoxLayout>

frmAbout::frmAbout(App &app, QWidget *parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    lblTitle = new QLabel(this);
    lblVersion = new QLabel(this);
    lblDate = new QLabel(this);
    auto *column = new QVBoxLayout(this);
    column->addWidget(lblTitle);
    column->addWidget(lblVersion);
    column->addWidget(lblDate);
}
