#pragma once

#include <QWidget>

class App;
class CommandButton3D;
class QLabel;
class QTimer;
class ToggleButton;

// The control panel: the engineer's main working window, the main window's
// one child.
class frmDisplay : public QWidget {
    Q_OBJECT
public:
    explicit frmDisplay(App &app, QWidget *parent = nullptr);

    // Routines other windows call.
    void UpdateControls();
    void UpdateStatusLamps();
    void SetCurrentConfig(int Index);
    void togPolling_Click();

    QTimer *Timer1 = nullptr;   // the polling timer
    QLabel *lblNoEvm = nullptr; // the status label
    CommandButton3D *cmdReadAll = nullptr;
    CommandButton3D *cmdWriteAll = nullptr;
    ToggleButton *togPolling = nullptr;
    ToggleButton *togMaskLowBatt = nullptr;
    ToggleButton *togMaskPwrFail = nullptr;

private:
    App &app_;
};
