#pragma once

#include <QDialog>

class App;
class QLabel;

// The disclaimer window.
class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(App &app, QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;

private:
    App &app_;
};
