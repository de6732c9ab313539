#pragma once

#include <QDialog>

class App;

// The test window.
class frmTest : public QDialog {
    Q_OBJECT
public:
    explicit frmTest(App &app, QWidget *parent = nullptr);

private:
    App &app_;
};
