#pragma once

#include <QDialog>

class App;

// The disclaimer window.
class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(App &app, QWidget *parent = nullptr);

private:
    App &app_;
};
