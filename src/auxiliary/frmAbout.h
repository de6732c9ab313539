#pragma once

#include <QDialog>

class App;
class QLabel;

// The about box.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(App &app, QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDate = nullptr;

private:
    App &app_;
};
