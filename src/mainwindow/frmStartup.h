#pragma once

#include <QDialog>

class App;
class QKeyEvent;
class CommandButton3D;
class OptionButton3D;

// The device choice window the program starts with: the chip cannot be
// identified over the bus, so the user names the fitted family member.
class frmStartup : public QDialog {
    Q_OBJECT
public:
    explicit frmStartup(App &app, QWidget *parent = nullptr);

    void Form_Load();
    void cmdOK_Click();

    OptionButton3D *optQMX81340 = nullptr;
    OptionButton3D *optQMX81341 = nullptr;
    CommandButton3D *cmdOK = nullptr;

protected:
    // The window has Continue and nothing else: Escape must not close it
    // (it is the only window, so closing would end the program).
    void keyPressEvent(QKeyEvent *event) override;

private:
    App &app_;
};
