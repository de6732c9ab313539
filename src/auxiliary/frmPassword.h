#pragma once

#include <QDialog>

class App;

// The test mode's password dialog.
class frmPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmPassword(App &app, QWidget *parent = nullptr);

private:
    App &app_;
};
