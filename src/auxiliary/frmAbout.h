#pragma once

#include <QDialog>

class App;
class CommandButton3D;
class QLabel;

// The about box: title, version, build and date, the programming credit and
// the people who helped, with the way to the disclaimer. Modeless; Return
// hides it.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(App &app, QWidget *parent = nullptr);

    void LoadAbout(const QString &Title, bool ShowAssistance, bool ShowBeta);

    void cbClose_Click();
    void cmdDisclaimer_Click();

    QLabel *lblVersion = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblBeta = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lblCoding = nullptr;
    QLabel *lblTechnical = nullptr;
    QLabel *sspTechnical = nullptr;
    QLabel *lblAssistance = nullptr;
    QLabel *sspAssistance = nullptr;
    CommandButton3D *cmdDisclaimer = nullptr;
    CommandButton3D *cbClose = nullptr;

private:
    void createControls();
    void placeCredit();
    void Form_Load();

    App &app_;
};
