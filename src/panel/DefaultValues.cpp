/*
 * Puts the panel into its start state once the register table is built. Each list is filled before
 * its selection is set, because an index needs its item to exist. The LED sections then get their
 * timing, and the configuration buttons and their saved marks are cleared last.
 */
#include "panel/DefaultValues.h"

#include "app/App.h"
#include "panel/ValueLists.h"
#include "panel/frmDisplay.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton3D.h"
#include "platform/controls/Slider.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Nothing here clears the list first, so a list that is already filled would get its items twice.
void fill(ListBox *list, const QStringList &items)
{
    for (const QString &item : items)
        list->AddItem(item);
}

// One LED section's start: sliders at 1, their read-outs, the timing values
// and the rate read-out.
void ledStart(frmDisplay &d, Slider *on, Slider *period, QLineEdit *onText, QLineEdit *periodText,
              double &onTime, double &periodSeconds, QLineEdit *rate, QPushButton *duty)
{
    period->setValueFromCode(1);
    on->setValueFromCode(1);
    onText->setText(QStringLiteral("10 ms"));
    periodText->setText(QStringLiteral("100 ms"));
    // Code 1 gives 10 ms and 0.1 s, matching the texts above. The read-out is then 10.00 Hz or a
    // duty cycle of 0.100, depending on the button's caption.
    onTime = on->value() * 10;
    periodSeconds = period->value() * 100 * 1e-3;
    d.ShowLedRate(rate, duty->text(), periodSeconds, onTime);
}

} // namespace

void DefaultValues(App &app)
{
    app.core.InitRegisterTable();
    frmDisplay &d = *app.frmDisplay;

    for (int i = 0; i <= 3; ++i) {
        d.cboMemPhase->AddItem(ValueLists::phaseItem(i));
        d.cboCorePhase->AddItem(ValueLists::phaseItem(i));
    }
    // The starts are 0.50 Cycle here and 0.75 Cycle for the core.
    d.cboMemPhase->setListIndex(2);
    d.cboCorePhase->setListIndex(3);

    fill(d.cboCoreV, ValueLists::coreVoltageItems());
    d.cboCoreV->setListIndex(0);

    fill(d.cboCoreSlew, ValueLists::slewItems());
    // Index 6 is 9.60mV/us, the last item before "None".
    d.cboCoreSlew->setListIndex(6);

    const QString &device = app.core.DeviceName;
    // For other devices the LDO item lists are empty, so there would be nothing to select.
    if (device == QLatin1String("QMX81340") || device == QLatin1String("QMX81341")) {
        fill(d.cboLDO1, ValueLists::ldo1Items(device));
        fill(d.cboLDO2, ValueLists::ldo2Items(device));
        // Index 3 is 1.30V on the QMX81340 and 1.50V on the QMX81341, as their tables differ.
        d.cboLDO1->setListIndex(3);
        d.cboLDO2->setListIndex(2);
    }

    fill(d.cboLED1, ValueLists::ledModeItems());
    d.cboLED1->setListIndex(0);
    fill(d.cboLED2, ValueLists::ledModeItems());
    d.cboLED2->setListIndex(0);

    ledStart(d, d.sldLED1on, d.sldLED1period, d.txtLED1on, d.txtLED1period, d.LED1OnTime,
             d.LED1Period, d.txtLED1Rate, d.cmdDuty1);
    ledStart(d, d.sldLED2on, d.sldLED2period, d.txtLED2on, d.txtLED2period, d.LED2OnTime,
             d.LED2Period, d.txtLED2Rate, d.cmdDuty2);

    // Both modes start at "Off(00)", so the timing controls start disabled. This also overrides
    // the enabling of LED2's sliders in Form_Load(), which ran in the panel's constructor.
    for (QWidget *w : std::initializer_list<QWidget *>{d.txtLED1on, d.txtLED1period, d.sldLED1on,
                                                       d.sldLED1period, d.txtLED1Rate, d.txtLED2on,
                                                       d.txtLED2period, d.sldLED2on,
                                                       d.sldLED2period, d.txtLED2Rate})
        w->setEnabled(false);

    // The configurations are numbered 1 to 4; element 0 of the array stays null.
    for (int i = 1; i <= 4; ++i)
        d.optConfig[size_t(i)]->setValue(false);

    for (int i = 1; i <= 4; ++i)
        app.ConfigSaved[size_t(i)] = 0;
    app.ConfigClickBusy = false;
}
