#pragma once

#include <QDialog>

class App;

// The about box.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(App &app, QWidget *parent = nullptr);

private:
    App &app_;
};
