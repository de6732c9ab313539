#pragma once

#include <QDialog>

class App;

// The configuration dialog.
class frmConfig : public QDialog {
    Q_OBJECT
public:
    explicit frmConfig(App &app, QWidget *parent = nullptr);

private:
    App &app_;
};
