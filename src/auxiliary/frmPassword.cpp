/*
 * Asks for a password and, when it is accepted, opens the test window. A press of OK is counted
 * first; then the entry is checked against rules built from the application's settings, and the
 * dialog either gives way to the test window or shows a refusal that depends on the count.
 * Accepted and refused presses share that one count.
 */
#include "auxiliary/frmPassword.h"

#include "app/App.h"
#include "auxiliary/TestModePassword.h"
#include "auxiliary/frmTest.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// From this press on OK does nothing.
constexpr qint16 kDeadPress = 4;
} // namespace

frmPassword::frmPassword(App &app, QWidget *parent)
    : QDialog(parent)
    , app_(app)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Test Mode Password"));
    setModal(false);

    lblEnter = new QLabel(QStringLiteral("Enter Password"), this);
    lblEmployee = new QLabel(QStringLiteral("(Enter your QV employee number)"), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK also answers the Enter key, and such a press counts like a click.
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::cmdCancel_Click);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblEnter, 0, 0, 1, 2);
    grid->addWidget(lblEmployee, 1, 0, 1, 2);
    grid->addWidget(txtPassword, 2, 0, 1, 2);
    grid->addWidget(cmdOK, 3, 0);
    grid->addWidget(cmdCancel, 3, 1);
}

void frmPassword::cmdOK_Click()
{
    // Counting stops at the first dead press, so the count cannot wrap.
    if (OkPressCount < kDeadPress)
        ++OkPressCount;
    // The third press is still checked; the fourth raises the count to 4 and returns here before
    // the entry is read.
    if (OkPressCount >= kDeadPress)
        return;

    const QString entry = txtPassword->text();
    if (TestModePassword::accepted(entry, TestModePassword::rulesFrom(*app_.services().settings))) {
        AcceptedEntry = entry;
        hide();
        openTestWindow();
    } else {
        refuse();
    }
    // Reached after acceptance and refusal alike, so the next try starts with an empty field.
    txtPassword->clear();
}

void frmPassword::refuse()
{
    // The count already includes the press being refused: 1 and 2 leave the dialog open, 3 takes
    // the default branch and hides it. An accepted press counts too, so a first wrong entry after
    // one accepted press gets the second message.
    switch (OkPressCount) {
    case 1:
        app_.core.box(QStringLiteral("Sorry - Invalid password, try again."));
        break;
    case 2:
        app_.core.box(QStringLiteral("Sorry - Invalid password, you only have one more chance."));
        break;
    default:
        app_.core.box(QStringLiteral("Sorry - Invalid password, bye."));
        hide();
        break;
    }
}

void frmPassword::openTestWindow()
{
    // A window that is still held is only shown again, which keeps its log and step. A new one
    // needs Form_Load after construction, since the constructor neither opens the log nor starts
    // the timer.
    if (!app_.frmTest) {
        app_.frmTest = std::make_unique<::frmTest>(app_, parentWidget());
        app_.frmTest->Form_Load();
    }
    app_.frmTest->show();
}

void frmPassword::cmdCancel_Click()
{
    hide();
}
