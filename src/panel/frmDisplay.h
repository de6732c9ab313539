#pragma once

#include <QSet>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class App;
class CommandButton3D;
class Lamp;
class ListBox;
class OptionButton3D;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTimer;
class Resizer;
class Slider;
class ToggleButton;
struct ListField;
struct LedSection;
struct ToggleField;

// The control panel: the engineer's main working window, the main window's
// one child. Inputs on the left, status on the right.
class frmDisplay : public QWidget {
    Q_OBJECT
public:
    explicit frmDisplay(App &app, QWidget *parent = nullptr);
    ~frmDisplay() override;

    // Routines other windows call.
    void UpdateControls();
    void UpdateStatusLamps();
    void SetCurrentConfig(int Index);
    void optConfig_Click(int Index);
    void togPolling_Click();
    // The Polling switch up and "OFF" after a failure stopped the timer.
    void showPollingStopped();

    // The one routine behind every register toggle: a user's change reads
    // the register, captions the toggle, writes the field and shows the
    // register; a refresh only sets state and caption from the stored bit.
    void ToggleRegBits(ToggleButton *Ctl, qint16 Reg, qint16 Bit, qint16 NBits, qint16 DownValue,
                       qint16 UpValue, const QString &DownCaption, const QString &UpCaption,
                       bool RefreshOnly);
    // Fills an LED rate read-out for the Duty/Rate button's caption.
    void ShowLedRate(QLineEdit *ReadOut, const QString &Mode, double Period, double OnTime);

    void Form_Load();
    void Form_Resize();

    // Value lists.
    void cboCorePhase_Click();
    void cboMemPhase_Click();
    void cboCoreV_Click();
    void cboCoreSlew_Click();
    void cboLDO1_Click();
    void cboLDO2_Click();

    // Register toggles.
    void togMaskLDO1_Click();
    void togMaskLDO2_Click();
    void togMaskDCDC3_Click();
    void togMaskDCDC2_Click();
    void togMaskDCDC1_Click();
    void togMaskLowBatt_Click();
    void togMaskPwrFail_Click();
    void togLDOSS_Click();
    void togLDO1Enable_Click();
    void togLDO2Enable_Click();
    void togCoreEnable_Click();
    void togMemEnable_Click();
    void togSysEnable_Click();
    void togCoreMode_Click();
    void togSysMode_Click();
    void togMemMode_Click();
    void togLowRipple_Click();
    void togCoreDischg_Click();
    void togSysDischg_Click();
    void togMemDischg_Click();
    void togCoreVset_Click();

    // Register commands and polling.
    void cmdReadAll_Click();
    void cmdWriteAll_Click();
    void cmdReadDCDC2_Click();
    void cmdReadDCDC3_Click();
    void cmdReadLDO1_Click();
    void cmdReadLDO2_Click();
    void cmdWriteDCDC2_Click();
    void cmdWriteDCDC3_Click();
    void cmdWriteLDO1_Click();
    void cmdWriteLDO2_Click();
    void Timer1_Timer();
    // Runs at the end of every polling tick; does nothing yet.
    void PollHook();

    // LED flashers and the GPIO3 lamp.
    void cboLED1_Click();
    void cboLED2_Click();
    void sldLED1on_Scroll();
    void sldLED1period_Scroll();
    void sldLED2on_Scroll();
    void sldLED2period_Scroll();
    void cmdDuty1_Click();
    void cmdDuty2_Click();
    void cmdReadLED1_Click();
    void cmdReadLED2_Click();
    void cmdWriteLED1_Click();
    void cmdWriteLED2_Click();
    void Timer2_Timer();
    void Timer3_Timer();
    void togGPIO3Cntl_Click();
    void togGPIO3Status_Click();

    // Timers: polling, and the GPIO3 lamp's period and on-time.
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

    // Layout.
    QSplitter *SSSplitter1 = nullptr;
    QWidget *picInputs = nullptr;
    QWidget *picStatus = nullptr;
    Resizer *SSResizer1 = nullptr;
    Resizer *SSResizer2 = nullptr;

    // DCDC3.
    QGroupBox *fraCore = nullptr;
    ListBox *cboCoreV = nullptr;
    ListBox *cboCoreSlew = nullptr;
    ListBox *cboCorePhase = nullptr;
    ToggleButton *togCoreEnable = nullptr;
    ToggleButton *togCoreMode = nullptr;
    ToggleButton *togCoreDischg = nullptr;
    ToggleButton *togCoreVset = nullptr;
    CommandButton3D *cmdReadDCDC3 = nullptr;
    CommandButton3D *cmdWriteDCDC3 = nullptr;

    // DCDC2.
    QGroupBox *fraMemory = nullptr;
    ListBox *cboMemPhase = nullptr;
    ToggleButton *togMemEnable = nullptr;
    ToggleButton *togMemMode = nullptr;
    ToggleButton *togMemDischg = nullptr;
    CommandButton3D *cmdReadDCDC2 = nullptr;
    CommandButton3D *cmdWriteDCDC2 = nullptr;

    // DCDC1.
    QGroupBox *fraSystem = nullptr;
    ToggleButton *togSysEnable = nullptr;
    ToggleButton *togSysMode = nullptr;
    ToggleButton *togSysDischg = nullptr;

    // LDOs.
    QGroupBox *fraLDO = nullptr;
    ListBox *cboLDO1 = nullptr;
    ListBox *cboLDO2 = nullptr;
    ToggleButton *togLDO1Enable = nullptr;
    ToggleButton *togLDOSS = nullptr;
    ToggleButton *togLDO2Enable = nullptr;
    CommandButton3D *cmdReadLDO1 = nullptr;
    CommandButton3D *cmdWriteLDO1 = nullptr;
    CommandButton3D *cmdReadLDO2 = nullptr;
    CommandButton3D *cmdWriteLDO2 = nullptr;

    // LED flashers.
    QGroupBox *fraLED1 = nullptr;
    ListBox *cboLED1 = nullptr;
    Slider *sldLED1on = nullptr;
    Slider *sldLED1period = nullptr;
    QLineEdit *txtLED1on = nullptr;
    QLineEdit *txtLED1period = nullptr;
    QLineEdit *txtLED1Rate = nullptr;
    QPushButton *cmdDuty1 = nullptr;
    CommandButton3D *cmdReadLED1 = nullptr;
    CommandButton3D *cmdWriteLED1 = nullptr;

    QGroupBox *fraLED2 = nullptr;
    ListBox *cboLED2 = nullptr;
    Slider *sldLED2on = nullptr;
    Slider *sldLED2period = nullptr;
    QLineEdit *txtLED2on = nullptr;
    QLineEdit *txtLED2period = nullptr;
    QLineEdit *txtLED2Rate = nullptr;
    QPushButton *cmdDuty2 = nullptr;
    CommandButton3D *cmdReadLED2 = nullptr;
    CommandButton3D *cmdWriteLED2 = nullptr;
    // LED2's "Per", "On", "On" and "Period" labels, enabled with its inputs.
    std::array<QLabel *, 4> lblLED2 = {};

    // Configuration memories: elements 1 to 4.
    QGroupBox *fraConfig = nullptr;
    std::array<OptionButton3D *, 5> optConfig = {};

    // Commands and switches outside the frames.
    CommandButton3D *cmdReadAll = nullptr;
    CommandButton3D *cmdWriteAll = nullptr;
    QLabel *lblNoEvm = nullptr; // the status label
    ToggleButton *togPolling = nullptr;
    ToggleButton *togLowRipple = nullptr;

    // Status pane.
    QGroupBox *Frame2 = nullptr; // Mask Interrupts
    QGroupBox *Frame3 = nullptr; // PGood
    QGroupBox *Frame4 = nullptr; // Battery Condition/Masks
    QGroupBox *Frame1 = nullptr; // GPIO3
    ToggleButton *togMaskDCDC1 = nullptr;
    ToggleButton *togMaskDCDC2 = nullptr;
    ToggleButton *togMaskDCDC3 = nullptr;
    ToggleButton *togMaskLDO1 = nullptr;
    ToggleButton *togMaskLDO2 = nullptr;
    ToggleButton *togMaskLowBatt = nullptr;
    ToggleButton *togMaskPwrFail = nullptr;
    ToggleButton *togGPIO3Cntl = nullptr;
    ToggleButton *togGPIO3Status = nullptr;
    ToggleButton *togSingleStep = nullptr;
    Lamp *ImgRedLED1 = nullptr;
    Lamp *ImgRedLED2 = nullptr;
    Lamp *ImgRedLED3 = nullptr;
    Lamp *ImgRedLED4 = nullptr;
    Lamp *ImgRedLED5 = nullptr;
    Lamp *ImgRedLED6 = nullptr;
    Lamp *ImgRedLED7 = nullptr;
    Lamp *ImgRedLED8 = nullptr;
    Lamp *ImgRedLED9 = nullptr;
    Lamp *ImgGrnLED1 = nullptr;
    Lamp *ImgGrnLED2 = nullptr;
    Lamp *ImgGrnLED3 = nullptr;
    Lamp *ImgGrnLED4 = nullptr;
    Lamp *ImgGrnLED5 = nullptr;
    Lamp *ImgGrnLED6 = nullptr;
    Lamp *ImgGrnLED7 = nullptr;
    Lamp *ImgGrnLED8 = nullptr;

    // The LED timing last shown: on-times in ms, periods in seconds.
    double LED1OnTime = 0;
    double LED2OnTime = 0;
    double LED1Period = 0;
    double LED2Period = 0;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Building the two panes.
    void createInputs();
    void createCoreFrame();
    void createMemoryFrame();
    void createSystemFrame();
    void createLdoFrame();
    void createLedFrame(int led);
    void createConfigFrame();
    void createControlArea();
    void createStatus();
    void createMaskFrame();
    void createPGoodFrame();
    void createBatteryFrame();
    void createGpioFrame();
    void connectHandlers();
    void connectConfigHandlers();
    void connectCommandHandlers();
    void connectLedHandlers();
    Lamp *newLamp(bool red, QWidget *parent);

    void writeListField(ListBox *list, const ListField &field, CommandButton3D *writeButton);
    void toggleChanged(ToggleButton *toggle, const ToggleField &field);

    // Refresh helpers.
    void refreshToggle(ToggleButton *toggle, const ToggleField &field);
    void refreshList(ListBox *list, int index);
    void refreshListField(ListBox *list, qint16 reg, qint16 lowBit, qint16 count);
    qint16 storedBits(qint16 reg, qint16 lowBit, qint16 count);
    void refreshLedSliders(const LedSection &led);
    void refreshLedReadouts(const LedSection &led);
    void refreshGpio3();
    void refreshGpio3LampTimers();

    // Block reads.
    void readAndShow(std::initializer_list<qint16> reads, std::initializer_list<qint16> shown);

    // One LED section's handlers, for either flasher.
    LedSection ledSection(int led);
    void ledModeChosen(const LedSection &led);
    void ledOnTimeScrolled(const LedSection &led);
    void ledPeriodScrolled(const LedSection &led);
    void ledDutyClicked(const LedSection &led);
    void ledRead(const LedSection &led);
    void ledWriteRegisters(const LedSection &led);
    void showLedTiming(const LedSection &led);
    void writeLedDigits(qint16 reg, qint16 highBit, const QString &digits);
    void gpio3LampFollowsLed1();

    // Controls that a refresh or a read left as they were for want of a
    // value: they show nothing the chip gave, and no write takes a field
    // from them until the table or the engineer sets them.
    void setHoldsValue(const QWidget *control, bool holds);
    bool holdsValue(const QWidget *control) const { return !withoutValue_.contains(control); }

    App &app_;
    std::vector<std::unique_ptr<Lamp>> lamps_;
    QSet<const QWidget *> withoutValue_;
};
