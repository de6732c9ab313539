#pragma once

#include <QDialog>

class App;
class QLabel;
class QLineEdit;
class QPushButton;

// The test mode's password dialog: an accepted employee number opens the
// test window. OK works three times in a run, accepted or not.
class frmPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmPassword(App &app, QWidget *parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel *lblEnter = nullptr;
    QLabel *lblEmployee = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // OK presses in this run (counted up to the first dead one).
    qint16 OkPressCount = 0;
    QString AcceptedEntry;

private:
    void refuse();
    void openTestWindow();

    App &app_;
};
