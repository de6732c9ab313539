#pragma once

#include <QMainWindow>

class App;

// The main window: a multiple-document parent whose one child is the
// control panel.
class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(App &app, QWidget *parent = nullptr);

    // The one way out of the program. Does not return.
    void EndProgram();

private:
    App &app_;
};
