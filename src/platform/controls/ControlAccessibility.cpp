/*
 * Supplies Qt's accessibility framework with its own interfaces for option buttons and sliders.
 * accessibleControl() is the factory that picks the interface by class name, and
 * installControlAccessibility() registers it. Actions and values from an assistive tool are turned
 * into ordinary clicks and value changes, so the controls' handlers run as they do for the
 * pointer.
 */
#include "platform/controls/ControlAccessibility.h"

#include "platform/controls/OptionButton3D.h"
#include "platform/controls/Slider.h"

#include <QAccessibleWidget>

namespace {

// An option button: every action is a click.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton3D *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            // An ampersand in the caption marks the shortcut letter and is not meant to be read
            // out: "&Auto" becomes "Auto".
            return button()->text().remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        // Toggle and press both end in click(), which emits clicked() even when the button is
        // already selected, so its handler runs then too. Other actions keep Qt's behaviour.
        if (actionName != toggleAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (widget()->isEnabled())
            button()->click();
    }

private:
    OptionButton3D *button() const { return static_cast<OptionButton3D *>(widget()); }
};

// A slider: its value as a number, set only while the slider is enabled.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(Slider *slider) : QAccessibleWidget(slider, QAccessible::Slider)
    {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    // Qt reaches the value methods below only through this cast. The explicit static_cast matters
    // because the value interface is a second base class, and its address can differ from that of
    // the object.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override
    {
        // setValue() rather than setValueFromCode(), so that a tool's change runs the scroll
        // handler as a drag does.
        if (widget()->isEnabled())
            slider()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    Slider *slider() const { return static_cast<Slider *>(widget()); }
};

// Returning null tells Qt to go on looking for another interface for the object. A returned
// interface belongs to Qt, which deletes it.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String(OptionButton3D::staticMetaObject.className())) {
        if (auto *button = qobject_cast<OptionButton3D *>(object))
            return new OptionButtonAccessible(button);
    }
    if (className == QLatin1String(Slider::staticMetaObject.className())) {
        if (auto *slider = qobject_cast<Slider *>(object))
            return new SliderAccessible(slider);
    }
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    // The static's initialiser runs on the first call only, so the factory is registered once
    // however many controls are created.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}
