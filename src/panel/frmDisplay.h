#pragma once

#include <QWidget>

class App;
class QLabel;
class QTimer;

// The control panel: the engineer's main working window, the main window's
// one child.
class frmDisplay : public QWidget {
    Q_OBJECT
public:
    explicit frmDisplay(App &app, QWidget *parent = nullptr);

    QTimer *Timer1 = nullptr;   // the polling timer
    QLabel *lblNoEvm = nullptr; // the status label

private:
    App &app_;
};
