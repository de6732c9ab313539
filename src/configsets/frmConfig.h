#pragma once

#include <QDialog>

class App;
class QPushButton;

// The configuration dialog: recalls the current memory to the chip, or
// stores the present registers into it. Not modal; each button hides it.
class frmConfig : public QDialog {
    Q_OBJECT
public:
    explicit frmConfig(App &app, QWidget *parent = nullptr);

    void cmdLoad_Click();
    void cmdSave_Click();
    void CancelButton_Click();

    QPushButton *cmdLoad = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *CancelButton = nullptr;

    // Escape and the close box answer as Cancel does.
    void reject() override;

private:
    App &app_;
};
