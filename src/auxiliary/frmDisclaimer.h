#pragma once

#include <QDialog>

class App;
class CommandButton3D;
class QLabel;

// The disclaimer window: the program's title over a fixed no-warranty
// text. Modeless; Return hides it.
class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(App &app, QWidget *parent = nullptr);

    void cbClose_Click();

    QLabel *Picture1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblDisclaimer = nullptr;
    CommandButton3D *cbClose = nullptr;

private:
    App &app_;
};
