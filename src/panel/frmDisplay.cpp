#include "panel/frmDisplay.h"

#include "app/App.h"
#include "panel/LedRate.h"
#include "panel/PanelDesign.h"
#include "platform/Lamp.h"
#include "platform/Resizer.h"
#include "platform/controls/CommandButton3D.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton3D.h"
#include "platform/controls/Slider.h"
#include "platform/controls/ToggleButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <cmath>

namespace {

// Share of the panel's width that the inputs pane takes.
constexpr double kInputsShare = 0.6607529;

QTimer *newTimer(int interval, QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setInterval(interval);
    return timer;
}

} // namespace

frmDisplay::frmDisplay(App &app, QWidget *parent) : QWidget(parent), app_(app)
{
    SSSplitter1 = new QSplitter(Qt::Horizontal, this);
    SSSplitter1->setChildrenCollapsible(false);
    SSSplitter1->setHandleWidth(1);
    createInputs();
    createStatus();
    SSSplitter1->addWidget(picInputs);
    SSSplitter1->addWidget(picStatus);

    Timer1 = newTimer(1000, this);
    Timer2 = newTimer(2000, this);
    Timer3 = newTimer(2000, this);

    // Polling starts down but captioned "OFF": the start-up's call of its
    // handler switches it on.
    togPolling->setValue(true);

    connectHandlers();
    connectConfigHandlers();
    Form_Load();
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::Form_Load()
{
    const QString &device = app_.core.DeviceName;
    const bool led2Usable = device != QLatin1String("QMX81340");
    const bool ledShown = device != QLatin1String("QMX81341") && device != QLatin1String("QMX81340");
    fraLED1->setVisible(ledShown);
    fraLED2->setVisible(ledShown);
    if (!ledShown) {
        // The LED sections take the bottom of the design; without them the
        // rest of the panel spreads over the whole height.
        SSResizer1->setDesignSize(QSize(PanelDesign::kInputsWidth, PanelDesign::kPaneHeightWithoutLeds));
        SSResizer2->setDesignSize(QSize(PanelDesign::kStatusWidth, PanelDesign::kPaneHeightWithoutLeds));
    }
    cboLED2->setEnabled(led2Usable);
    for (QLabel *label : lblLED2)
        label->setEnabled(led2Usable);
    cmdDuty2->setEnabled(led2Usable);
    cmdReadLED2->setEnabled(led2Usable);
    cmdWriteLED2->setEnabled(led2Usable);
    sldLED2on->setEnabled(led2Usable);
    sldLED2period->setEnabled(led2Usable);
}

void frmDisplay::Form_Resize()
{
    SSSplitter1->setGeometry(rect());
    const int left = int(std::lround(width() * kInputsShare));
    SSSplitter1->setSizes({left, std::max(0, width() - left - SSSplitter1->handleWidth())});
}

void frmDisplay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDisplay::ShowLedRate(QLineEdit *ReadOut, const QString &Mode, double Period, double OnTime)
{
    const LedReadout readout = ledRateReadout(Mode, Period, OnTime);
    ReadOut->setText(readout.text);
    ReadOut->setToolTip(readout.toolTip);
}

void frmDisplay::togPolling_Click()
{
    if (togPolling->value()) {
        togPolling->setCaption(QStringLiteral("ON"));
        Timer1->start();
    } else {
        togPolling->setCaption(QStringLiteral("OFF"));
        Timer1->stop();
    }
}

// A failed register access has stopped the polling timer: the switch comes
// up, as a release would leave it, so that the panel never shows a polling
// that has stopped. Pressing it again restarts the polling.
void frmDisplay::showPollingStopped()
{
    togPolling->setValue(false);
    togPolling->setCaption(QStringLiteral("OFF"));
}
