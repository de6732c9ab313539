#pragma once

#include "auxiliary/TestLog.h"

#include <QDialog>

class App;
class CommandButton3D;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;

// The production test window. It keeps the test log while it is loaded and
// holds the panel's polling off meanwhile. Exit (or closing it) unloads it;
// the next accepted password creates it again.
class frmTest : public QDialog {
    Q_OBJECT
public:
    explicit frmTest(App &app, QWidget *parent = nullptr);
    ~frmTest() override;

    void Form_Load();
    void Form_Unload();
    void UpdateTest();

    void cmdReset_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    void Timer1_Timer();

    QLineEdit *txtSection = nullptr;
    QLineEdit *txtStep = nullptr;
    QLineEdit *txtName = nullptr;
    QTextEdit *txtInstructions = nullptr;
    CommandButton3D *cmdBack = nullptr;
    CommandButton3D *cmdNext = nullptr;
    CommandButton3D *cmdReset = nullptr;
    CommandButton3D *cmdExit = nullptr;
    QTimer *Timer1 = nullptr;

    qint16 TestStep = 0;

    // Escape leaves the window as Exit does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void openTestLog();
    void writeHeader();

    App &app_;
    TestLog TestLogStream;
    bool loaded_ = false;
};
