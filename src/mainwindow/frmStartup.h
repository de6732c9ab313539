#pragma once

#include <QDialog>

class App;

// The device choice window the program starts with.
class frmStartup : public QDialog {
    Q_OBJECT
public:
    explicit frmStartup(App &app, QWidget *parent = nullptr);

private:
    App &app_;
};
